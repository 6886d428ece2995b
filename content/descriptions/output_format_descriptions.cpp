// The descriptions of the output and format functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

using namespace Qt::StringLiterals;

// SaveAsPNGFile describes all save functions; the others say only what they
// add to it or where they are ignored.

QString getDescDateTimeOptions()
{
    // static constexpr gives one array with static storage for the whole program rather than one
    // per call; the legend and overlay description files use plain constexpr locals for their
    // arrays.
    static constexpr QStringView lines[] = {
        u"The first argument dateOrder sets the order of day, month and year in which dates are entered.",
        u"",
        u"The second argument weekStartingDay sets the first day of the calendar week by a value between 1 and 7: "
        u"1...Sunday (default), 2...Monday, 3...Tuesday, etc.",
    };
    // Worked example from the text: weekStartingDay=2 makes Monday the first day, with 1 (Sunday)
    // as the default and 7 the top of the range.
    return joinLines(lines);
}

QString getDescHyphenationOptions()
{
    // The flags are right-aligned in two columns, so every row text starts
    // in the fifth column.
    static constexpr QStringView lines[] = {
        u"The HyphenationOptions() function controls the hyphenation of text. Its first argument lineBreakFlag "
        u"defines where line breaks are inserted. The following flags are available:",
        u"-1  Character based line breaks. No hyphenation.",
        u" 0  Word based line breaks. No hyphenation.",
        u" 1  English-US hyphen rules (default).",
        u" 2  English-GB hyphen rules.",
        u" 3  German hyphen rules.",
        u" 4  Spanish hyphen rules.",
        u" 5  French hyphen rules.",
        u" 6  Italian hyphen rules.",
        u" 7  Greek hyphen rules.",
        u" 8  Dutch hyphen rules.",
        u" 9  Danish hyphen rules.",
        u"10  Swedish hyphen rules.",
        u"11  Norwegian hyphen rules.",
        u"12  Finnish hyphen rules.",
        u"13  Portuguese hyphen rules.",
        u"",
        u"A list of hyphenation exceptions can be given as a second argument. Its words are separated by blanks, "
        u"tabs or line feeds.",
    };
    // Fifteen flag rows, -1 through 13, follow the opening sentence directly; only a blank entry
    // separates them from the exceptions paragraph.
    return joinLines(lines);
}

QString getDescSetDecimalPoint()
{
    // A blank entry splits output from input: the first paragraph covers every displayed decimal
    // number, the second says entry through ChartData accepts both point and comma.
    static constexpr QStringView lines[] = {
        u"The SetDecimalPoint() function controls the symbol used as decimal point. SetDecimalPoint() is a "
        u"\"global\" function for all decimal numbers displayed in a chart, whether axis labels, chart values or "
        u"others, and regardless of any format specifiers.",
        u"",
        u"The entry of decimal numbers is not affected: both \".\" and \",\" are recognised as decimal point when "
        u"decimal numbers are entered through ChartData().",
    };
    return joinLines(lines);
}

QString getDescSetThousandsSep()
{
    // Built like the decimal point text, but the input rule is the reverse: separators are refused
    // on entry through both ChartData and ChartDataRead.
    static constexpr QStringView lines[] = {
        u"The SetThousandsSep() function makes numbers be output with thousands separators. SetThousandsSep() is "
        u"a \"global\" function for all numbers displayed in a chart, whether axis labels, chart values or others, "
        u"and regardless of any format specifiers.",
        u"",
        u"Thousands separators are not permitted when numbers are entered, neither with ChartData() nor with "
        u"ChartDataRead().",
    };
    return joinLines(lines);
}

QString getDescSaveAsBMPFile()
{
    // The _s literal from Qt::StringLiterals yields a QString straight from the UTF-16 literal, so
    // these single-paragraph texts need neither a view nor toString.
    return u"The SaveAsBMPFile() function is set up exactly the same as the SaveAsPNGFile() function. In Linux the "
           u"function SaveAsBMPFile() is ignored."_s;
}

QString getDescSaveAsEMFFile()
{
    // Windows only, matching the platform rows in getDescSaveAsPNGFile where EMF appears only
    // under Windows; the other two systems are named as ignoring it.
    return u"The SaveAsEMFFile() function is available only in Windows and saves a drawing in an EMF file. The "
           u"SaveAsEMFFile() function is set up exactly the same as the SaveAsPNGFile() function. In macOS and "
           u"Linux the function SaveAsEMFFile() is ignored."_s;
}

QString getDescSaveAsGIFFile()
{
    // The BMP, GIF and TIFF texts differ only in the function name; each says Linux ignores the
    // call, in line with the Linux row of the PNG text listing just PDF, PNG and SVG.
    return u"The SaveAsGIFFile() function is set up exactly the same as the SaveAsPNGFile() function. In Linux the "
           u"function SaveAsGIFFile() is ignored."_s;
}

QString getDescSaveAsJPGFile()
{
    // The JPEG quality argument takes one of five named constants, default quality=high, whereas
    // the WebP text below takes a number from 0 to 1, default 0.8.
    return u"The SaveAsJPGFile() function is set up exactly the same as the SaveAsPNGFile() function. The 4th "
           u"argument quality controls the image quality of the JPEG file; five constants are available for it. "
           u"High image quality means larger files as a result of lower compression and vice-versa, low image "
           u"quality leads to smaller files with higher compression of image information. Unless set otherwise, "
           u"the JPEG file is saved with \"quality=high\". In Linux the function SaveAsJPGFile() is ignored."_s;
}

QString getDescSaveAsPDFFile()
{
    // The second paragraph extends the fileFlag argument explained in the PNG text: value 3
    // appends the drawing, and an added page number inserts it before that page.
    static constexpr QStringView lines[] = {
        u"The SaveAsPDFFile() function is set up exactly the same as the SaveAsPNGFile() function. In addition, an "
        u"optional title, subject and author can be given.",
        u"",
        u"Starting with qbGRAPH 5.0.4 the created drawing can also be appended to, or inserted into, an already "
        u"existing PDF document. With \"fileFlag=3\" the drawing is appended to the PDF file; when an optional "
        u"page number is added, the drawing is inserted before that page.",
    };
    return joinLines(lines);
}

// The base text for every save function; the set-up-exactly-the-same sentences elsewhere point
// here, so a change to an argument here changes what all of them describe.
QString getDescSaveAsPNGFile()
{
    // A no-break space keeps "qbGRAPH 4" together.
    static constexpr QStringView lines[] = {
        u"The output functions save a drawing in a file. The following formats are presently available:",
        u"macOS: BMP, GIF, JPEG, PDF, PNG, SVG, TIFF",
        u"Windows: BMP, EMF, GIF, JPEG, PDF, PNG, SVG, TIFF",
        u"Linux: PDF, PNG, SVG",
        u"",
        u"The 1st argument fileName gives the name of the file, optionally with a file path. The path separator "
        u"is the slash \"/\", with no blank before or after it. Either a complete absolute path or a relative "
        u"path can be passed; a relative path refers to the folder that holds the current FileMaker Pro database "
        u"file.",
        u"",
        u"When a file of the same name already exists, the 2nd argument fileFlag decides what happens: with "
        u"\"fileFlag=replace\" the existing file is overwritten, which is the default; with "
        u"\"fileFlag=addCounter\" a counter is added to the file name, e.g. \"drawing-1.png\", \"drawing-2.png\" "
        u"and so on.",
        u"",
        u"The 3rd argument creatorType is ignored in qbGRAPH\u00A04 and serves only compatibility with earlier "
        u"qbGRAPH versions.",
    };
    // With fileFlag=addCounter and an existing drawing.png, the text's own example yields
    // drawing-1.png, then drawing-2.png on the next save.
    return joinLines(lines);
}

QString getDescSaveAsSVGFile()
{
    // SVG adds title, description and comment, while PDF adds title, subject and author; the two
    // lists differ and are kept in their own texts.
    return u"The SaveAsSVGFile() function is set up exactly the same as the SaveAsPNGFile() function. In addition, "
           u"an optional title, description and comment can be given."_s;
}

QString getDescSaveAsTIFFile()
{
    return u"The SaveAsTIFFile() function is set up exactly the same as the SaveAsPNGFile() function. In Linux the "
           u"function SaveAsTIFFile() is ignored."_s;
}

QString getDescSaveAsWebPFile()
{
    return u"The SaveAsWebPFile() function is set up exactly the same as the SaveAsPNGFile() function. The 4th "
           u"argument quality controls the image quality of the WebP file by a value between 0 (low quality) and 1 "
           u"(lossless quality). High image quality means larger files as a result of lower compression and "
           u"vice-versa, low image quality leads to smaller files with higher compression of image information. "
           u"Unless set otherwise, the WebP file is saved with \"quality=0.8\"."_s;
}

QString getDescSendToClipboard()
{
    static constexpr QStringView lines[] = {
        u"DEPRECATED.",
        u"",
        u"Exporting to the clipboard is deprecated. Please use FileMaker\u2019s built-in script step \"[Copy]\" "
        u"instead.",
        u"",
        u"SendToClipboard() is the function for copying a drawing to the clipboard.",
        u"",
        u"Using the clipboard in a FileMaker Server environment is not recommended, and the clipboard is not "
        u"supported in FileMaker WebDirect and FileMaker Go.",
    };
    return joinLines(lines);
}

} // namespace Descriptions
