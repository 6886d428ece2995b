// The "Texts", "Styled Texts" and "Comments" notes of the "Important Notes" page.
#include "content/pages/page_texts.h"
#include "content/reference_text.h"

#include <QStringView>

#include <span>

namespace Descriptions {
namespace {

// The example script is shown as a user types it into FileMaker, escapes
// included. Zero-width spaces after ";" (and after the backslash that opens the
// escaped text argument) give the pane places to break the calls.
// The first example is followed by two empty lines.
constexpr QStringView textLines[] = {
    u"Entering texts in FileMaker\u2019s \"Specify Calculation\" dialog box:",
    u"",
    u"Inside the FileMaker text that holds the chart script, every double quote must be "
        u"escaped by a backslash in front of it (\\\"). For example:",
    u"",
    u"qbGR_DrawChart(",
    u"\"OpenDrawing(180;\u200B50)",
    u"   AddText(20;\u200B30;\\\"Company Universal Exports\\\")",
    u" CloseDrawing()\")",
    u"",
    u"",
    u"A double quote inside a text argument is escaped twice, once for qbGRAPH (\\\") and "
        u"again for FileMaker (\\\\\\\"), so that three backslashes stand in front of it. For "
        u"example:",
    u"",
    u"qbGR_DrawChart(",
    u"\"OpenDrawing(180;\u200B50)",
    u"   AddText(20;\u200B30;\\\u200B\"Company \\\\\\\"Universal Exports\\\\\\\"\\\")",
    u" CloseDrawing()\")",
};

constexpr QStringView styledTextLines[] = {
    u"Since qbGRAPH 5 any portion of the text of a text element can be styled by enclosing it "
        u"in a <span> tag or in one of the other simple HTML tags from the following list:",
    u"",
    u"\"...<b>bold text</b>...\"",
    u"\"...<i>italic text</i>...\"",
    u"\"...<u>underline text</u>...\"",
    u"\"...<span listOfAttributes>any text</span>...\"",
    u"",
    u"<span> Span Attributes:",
    u"",
    u"font:",
    u"\"...<span font=Tahoma>text using font family Tahoma</span>...\"",
    u"",
    u"size:",
    u"\"...<span size=9.5>text size 9.5 pts</span>...\"",
    u"",
    u"shiftY:",
    u"\"...<span shiftY=5>shift text 5 px down</span>...\"",
    u"\"...<span shiftY=-5>shift text 5 px up</span>...\"",
    u"",
    u"color:",
    u"\"...<span color=red>red text</span>...\"",
    u"\"...<span color=rgba255(255,0,0,255)>red text</span>...\"",
    u"",
    u"backgroundColor:",
    u"\"...<span backgroundColor=yellow>text with yellow background</span>...\"",
    u"\"...<span backgroundColor=rgba255(255,255,0,255)>text with yellow "
        u"background</span>...\"",
    u"",
    u"Examples:",
    u"",
    u"AddText(100;100;\"Plain text <b><i>text bold+italic</i></b> plain text\";Arial;12)",
    u"AddText(100;130;\"H<span size=8 shiftY=4>2</span>O\";Arial;12) /* H\u2082O */",
    u"AddText(100;160;\"x<span size=8 shiftY=-4>3</span>\";Arial;12) /* x\u00B3 */",
    u"AddText(100;190;\"Plain text <span color=red><b><i>text in red "
        u"bold+italic</i></b></span> plain text\";Arial;12)",
    u"AddText(100;220;\"Plain text <span backgroundColor=rgba255(255,255,0,100)>text with "
        u"light yellow background</span> plain text\";Arial;12)",
};

// The note ends in a blank after "comments.".
constexpr QStringView commentLines[] = {
    u"In FileMaker\u2019s \"Specify Calculation\" dialog box \"//\" comments are not "
        u"automatically limited by the end of the line, making the single-line comments extend to "
        u"the end of the script!",
    u"Instead, use multi-line comments /*\u00A0...\u00A0*/ or add a paragraph sign \"\u00B6\" "
        u"at the end of \"//\" comments. ",
};

} // namespace

// joinLines puts one line break between each pair of the 16 entries, 15 breaks in all. The two
// empty entries after the first example make three breaks in a row, which shows as two blank
// lines. The zero-width spaces pass into the result unchanged.
QString getDescNoteTexts()
{
    return joinLines(textLines);
}

// The 34 entries join with 33 line breaks, and no break follows the last example. Each AddText
// sample is a single entry, so any wrapping within it is left to the pane.
QString getDescNoteStyledTexts()
{
    return joinLines(styledTextLines);
}

QString getDescNoteComments()
{
    return joinLines(commentLines);
}

} // namespace Descriptions
