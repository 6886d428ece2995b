// The descriptions of the backgrounds, and the paragraphs that the descriptions of
// other groups take over from them: the background-options text, in the form
// for functions that take cornerRadius first and in the form for those that
// take an axis or series selector before it, and the picture-import
// paragraphs, which PictureStyle() tells as well.
#include "content/descriptions/shared_background_paragraphs.h"
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// The two forms differ only in the ordinals that name cornerRadius and
// padding; everything else must stay the same character for character.
constexpr QStringView cornerRadiusFirst =
    u"The first argument cornerRadius defines up to four corner radii, in the order topLeft, "
    u"topRight, bottomRight, bottomLeft. With the 2nd argument padding you set the inner spacing "
    u"on each side of the element, one value per side in the order top, right, bottom, left "
    u"(remember \u201CTRouBLe\u201D). Both cornerRadius and padding can be given either as "
    u"absolute values in pixels or as relative values, as a percentage of the diagonal of the "
    u"whole drawing area.";
// Read only by background_options::secondArgumentForm in this file, while cornerRadiusFirst goes
// into getDescBackgroundOptions and getDescChartBackgroundOptions, so any edit to one sentence has
// to be made in both constants.
constexpr QStringView cornerRadiusSecond =
    u"The second argument cornerRadius defines up to four corner radii, in the order topLeft, "
    u"topRight, bottomRight, bottomLeft. With the third argument padding you set the inner "
    u"spacing on each side of the element, one value per side in the order top, right, bottom, "
    u"left (remember \u201CTRouBLe\u201D). Both cornerRadius and padding can be given either as "
    u"absolute values in pixels or as relative values, as a percentage of the diagonal of the "
    u"whole drawing area.";
// Closes each of the three options texts in this file, always as the entry right after one of the
// two cornerRadius constants, with no empty entry between them.
constexpr QStringView optionsTakeEffect =
    u"Please note: background option functions will only take effect in combination with the "
    u"corresponding background function.";

// Only the stream paragraph of the picture backgrounds says how a correctly
// encoded PNG string begins; PictureStyle() leaves that sentence out.
constexpr QStringView streamPngStart =
    u"A properly encoded PNG string will always start with \"iVBOR...\".";

// A picture background: its own opening sentences, then the picture import.
QString pictureBackground(QStringView opening)
{
    using namespace picture_import;
    // first and stream are named locals because lines only holds views. A QString built inside the
    // array initializer would be destroyed at the end of that statement, before joinLines reads
    // it. oneLine puts the opening together with the source sentences, so they share the first
    // paragraph.
    const QString first = oneLine({opening, sourceSentences});
    // streamPngStart goes between the FileMaker sentence and the argument sentence, which is why
    // the stream text is kept as three constants rather than one.
    const QString stream = oneLine({streamFromFileMaker, streamPngStart, streamArgument});
    // Five paragraphs in a fixed order: opening and sources, file, server advice, stream, then
    // clipboard, with a u"" entry between each pair.
    const QStringView lines[] = {
        first, u"", fileParagraph, u"", serverParagraph, u"", stream, u"", clipboardParagraph,
    };
    return joinLines(lines);
}

} // namespace

namespace picture_import {

// Not a paragraph of its own: pictureBackground appends it to each function's opening sentence.
constexpr QStringView sourceSentences =
    u"The picture sources include sourceType=file (an image file) as well as sourceType=stream (a "
    u"Base64 encoded PNG image stream). To achieve a high quality when printing, the imported "
    u"image should be at least \"2x\" the size at which it is displayed: for example, a picture "
    u"that is shown at a size of 100x100 pixels in the drawing should be imported at a size of at "
    u"least 200x200 pixels.";
constexpr QStringView fileParagraph =
    u"With sourceType=file, the picture is imported from a file. The name of the file, with or "
    u"without its path, is supplied as a string in the argument sourceData. The following image "
    u"formats can be imported from a picture file: BMP, EMF (Windows only), GIF, JPEG, PDF (macOS "
    u"only), PNG, TIFF";
// Sits between the file and stream paragraphs, so the advice against files follows the file
// description directly.
constexpr QStringView serverParagraph =
    u"In a FileMaker server environment, importing pictures from files is not recommended. "
    u"Instead, it is advisable to use a Base64 encoded PNG image string which is taken directly "
    u"out of FileMaker.";
constexpr QStringView streamFromFileMaker =
    u"With sourceType=stream, the picture is imported directly from FileMaker. Only images in PNG "
    u"format are supported, and they must be Base64 encoded; the string may optionally be "
    u"prefixed with the data URI header \"data:image/png;base64,\".";
constexpr QStringView streamArgument =
    u"The image stream is supplied as a string in the argument sourceData.";
// Always the last paragraph of a picture background.
constexpr QStringView clipboardParagraph =
    u"Importing pictures from the clipboard is deprecated; please use a file or FileMaker as your "
    u"picture source.";

} // namespace picture_import

namespace background_options {

// Same two entries as getDescBackgroundOptions, with cornerRadiusSecond in place of
// cornerRadiusFirst. No empty entry separates the options note from the cornerRadius paragraph.
QString secondArgumentForm()
{
    const QStringView lines[] = {cornerRadiusSecond, optionsTakeEffect};
    return joinLines(lines);
}

} // namespace background_options

// Four paragraphs. The shadow paragraph stands between the two that say where the background
// applies.
QString getDescBackground()
{
    // constexpr works here because every entry is a literal. pictureBackground needs a plain const
    // array, since two of its entries view runtime QStrings.
    constexpr QStringView lines[] = {
        u"Background() draws a single-color or gradient background with a border and a shadow. If "
        u"the function is called without any arguments, the background is drawn in white, with a "
        u"black border that is 1 pixel wide and without a shadow.",
        u"",
        u"If no views are used in the chart script, or if the function Background() is entered "
        u"outside of all views, the background applies to the entire drawing area.",
        u"",
        u"A positive shadow offset puts the shadow at the bottom right of the background, whereas "
        u"a negative shadow offset puts the shadow at the top left.",
        u"",
        u"If, on the other hand, Background() is entered within a view, it applies to the "
        u"background of that particular view only.",
    };
    return joinLines(lines);
}

QString getDescBackgroundOptions()
{
    constexpr QStringView lines[] = {cornerRadiusFirst, optionsTakeEffect};
    return joinLines(lines);
}

QString getDescBackgroundPict()
{
    return pictureBackground(
        u"The function BackgroundPict() makes it possible to use a picture as the background.");
}

QString getDescChartBackground()
{
    // A single paragraph, so the view becomes a QString through toString() instead of going
    // through joinLines.
    constexpr QStringView text =
        u"ChartBackground() is set up exactly like the function Background(), except for its 1st "
        u"argument planeIndex, which selects the plane. Unlike with Background(), however, the "
        u"background area is limited to the plot area of a chart. For the argument planeIndex, "
        u"use the constants xy or all for 2-dimensional charts; for 3-dimensional bar charts and "
        u"Gantt charts the plane constants xz and yz are available in addition to xy and all. "
        u"Please note that the z-axis of 3-dimensional charts points towards the viewer.";
    return text.toString();
}

// Its own sentence, then the background-options text unchanged.
QString getDescChartBackgroundOptions()
{
    // The availability note is its own paragraph. The last two entries are the exact pair that
    // getDescBackgroundOptions returns, so both texts change together when those constants change.
    constexpr QStringView lines[] = {
        u"Please note: ChartBackgroundOptions() is at present available only for circular bar "
        u"charts, linear meters, linear gauges and radial gauges.",
        u"",
        cornerRadiusFirst,
        optionsTakeEffect,
    };
    return joinLines(lines);
}

// Shares every paragraph after the opening with getDescBackgroundPict, since both pass only their
// opening sentence to pictureBackground.
QString getDescChartBackgroundPict()
{
    return pictureBackground(
        u"ChartBackgroundPict() defines a picture background which is limited to the plot area of "
        u"the specific chart. Its 1st argument planeIndex is exactly the same as in the function "
        u"ChartBackground().");
}

} // namespace Descriptions
