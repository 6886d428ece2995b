// The descriptions of the legends and titles. Both elements are styled, framed
// and placed alike, so their texts run in parallel.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// Worded in parallel with getDescTitleBackground, which differs only in naming the title and in
// saying modified instead of varied; an edit to one usually belongs in the other.
QString getDescLegendBackground()
{
    // Adjacent u literals are joined by the compiler into one UTF-16 literal with static storage,
    // so the view stays valid after the function returns.
    constexpr QStringView text =
        u"The function LegendBackground() designs the background of the legend. The fill, the "
        u"border and the shadow of this background can be varied freely.";
    // toString copies the viewed characters into a new QString, which is what the declared return
    // type needs; the view itself owns nothing.
    return text.toString();
}

// A legend background takes the same corner and padding options as the
// drawing background.
QString getDescLegendBackgroundOptions()
{
    // Returns the shared text unchanged, so an edit to getDescBackgroundOptions also changes the
    // legend and title background descriptions.
    return getDescBackgroundOptions();
}

QString getDescLegendColorScale()
{
    // Both functions are named in the first entry because getDescLegendColorTones returns this
    // same string; the second entry points to LegendTexts for overriding the scale values.
    constexpr QStringView lines[] = {
        u"The functions LegendColorScale() and LegendColorTones() add a color scale legend to heat "
        u"maps, tree maps and density plots.",
        u"The values of the scale can be overridden using the function LegendTexts().",
    };
    return joinLines(lines);
}

// One text explains both colour-scale legends.
QString getDescLegendColorTones()
{
    // Returning the same string keeps the two lookups identical; giving LegendColorTones its own
    // text means writing a separate array here.
    return getDescLegendColorScale();
}

QString getDescLegendOptions()
{
    // Blank entries sit between argument paragraphs, while the six distribution elements follow
    // one another with none between them, so they stay one block after their introducing sentence.
    constexpr QStringView lines[] = {
        u"The function LegendOptions() offers a wide range of options for placing and fine-tuning "
        u"the legend of a chart. By default, the legend is located on the right-hand side of the "
        u"chart.",
        u"",
        u"The 1st argument, location, selects one of nine predefined positions for the legend. In "
        u"addition to these predefined positions, location=0 places the legend relative to the "
        u"coordinate origin, which lies in the upper left-hand corner of the drawing or, if the "
        u"chart is placed within a view, in the upper left-hand corner of that view.",
        u"",
        u"The 2nd argument, placeInside, can be used to place the legend within the area of the "
        u"chart.",
        u"",
        u"The arguments hOffset and vOffset are used to fine-tune the location of the legend: "
        u"positive offset values move the legend down and to the right, negative offset values "
        u"move it up and to the left.",
        u"",
        u"The argument distribution allows the legend texts to be laid out in many different ways. "
        u"It consists of up to 6 elements, which are separated from each other by spaces, tabs or "
        u"line feeds:",
        u"",
        u"Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)",
        u"Element [2]: Number of columns, range: -1..1000, default: -1 (-1...variable number of "
        u"columns)",
        u"Element [3]: Arrange column by column, range: 0..1, default: 0",
        u"Element [4]: Arrange reversed, range: 0..1, default: 0",
        u"Element [5]: Equidistant column widths, range: 0..1, default: 0",
        u"Element [6]: Equidistant row heights, range: 0..1, default: 0",
        u"",
        u"The argument markerType defines the symbols that are shown in the legend. Rectangle, "
        u"line and chart symbols can be combined with \"+\", e.g. markerType=line+symbol. If no "
        u"marker type is defined, a suitable marker type is chosen automatically, depending on the "
        u"chart type: for example a square for bar charts and for pie charts, and a line combined "
        u"with a symbol for line charts with symbols.",
        u"",
        u"The arguments markerWidth, markerHeight, markerGap, rowGap and columnGap set the size of "
        u"the legend symbol, the space between the legend symbol and the legend text, and the "
        u"space between the individual legend texts.",
        u"",
        u"The argument textLocation places the legend text relative to the legend symbol, in one "
        u"of nine possible positions. By default, the legend text appears to the right of the "
        u"legend symbol, which corresponds to textLocation=centerRight.",
        u"",
        u"The argument markerShape sets the shape of the legend markers: they are rectangular by "
        u"default (markerShape=1), but they can also be round (markerShape=2) or rectangular with "
        u"rounded corners (markerShape=3).",
    };
    // Only the array is passed, so joinLines takes the entry count from the array type; adding or
    // removing an entry needs no other change.
    return joinLines(lines);
}

QString getDescLegendStyle()
{
    // The LabelStyle reference sentence recurs in getDescLegendTitle and getDescTitleStyle, so the
    // four shared attributes are explained once, with LabelStyle.
    constexpr QStringView text =
        u"The function LegendStyle() defines the text style of all the texts of the legend. The "
        u"attributes orientation, maxWidth, maxHeight and ellipsisPosition are explained in detail "
        u"with the LabelStyle() function.";
    return text.toString();
}

QString getDescLegendTexts()
{
    // The escaped backslash puts the two characters backslash and n into the text, so the reader
    // sees the sequence to type rather than a real line break.
    constexpr QStringView text =
        u"The function LegendTexts() assigns a name to each data series. To enter a text of "
        u"several lines, insert a line feed \"\\n\" at the desired place. If no names or too few "
        u"names are given, each missing name is replaced by the default text \"Series\" followed "
        u"by a sequential number.";
    return text.toString();
}

QString getDescLegendTitle()
{
    constexpr QStringView text =
        u"LegendTitle() is used to define an optional title of the legend. The attributes "
        u"orientation, maxWidth, maxHeight and ellipsisPosition are explained in detail with the "
        u"LabelStyle() function.";
    return text.toString();
}

QString getDescTitleBackground()
{
    constexpr QStringView text =
        u"The function TitleBackground() designs the background of the title. The fill, the border "
        u"and the shadow of this background can be modified freely.";
    return text.toString();
}

// A title background takes the same corner and padding options as the
// drawing background.
QString getDescTitleBackgroundOptions()
{
    // Same shared text as getDescLegendBackgroundOptions returns, so the legend and title option
    // descriptions always read alike.
    return getDescBackgroundOptions();
}

QString getDescTitleOptions()
{
    // Follows getDescLegendOptions paragraph for paragraph through the offsets, with title in
    // place of legend, then ends with the subtitle paragraph instead of the distribution and
    // marker paragraphs.
    constexpr QStringView lines[] = {
        u"The function TitleOptions() is used to place and align the title of the chart. By "
        u"default, the title is centered horizontally at the top of the chart.",
        u"",
        u"The 1st argument, location, selects one of nine predefined positions for the title. In "
        u"addition to these predefined positions, location=0 places the title relative to the "
        u"coordinate origin, which lies in the upper left-hand corner of the drawing or, if the "
        u"chart is placed within a view, in the upper left-hand corner of that view.",
        u"",
        u"The 2nd argument, placeInside, can be used to place the title within the area of the "
        u"chart.",
        u"",
        u"The arguments hOffset and vOffset are used to fine-tune the location of the title: "
        u"positive offset values move the title down and to the right, negative offset values move "
        u"it up and to the left.",
        u"",
        u"The arguments vSubtitleOffset and titleAlignment control the space and the alignment "
        u"between the title and the subtitle. A positive offset value increases the space between "
        u"the title and the subtitle, a negative offset value decreases it.",
    };
    return joinLines(lines);
}

QString getDescTitleStyle()
{
    // One text covers both styles; getDescTitleSubStyle returns it as well, which is why both
    // function names open it.
    constexpr QStringView text =
        u"The functions TitleStyle() and TitleSubStyle() define the text style of the chart title "
        u"and that of its subtitle. The attributes orientation, maxWidth, maxHeight and "
        u"ellipsisPosition are explained in detail with the LabelStyle() function.";
    return text.toString();
}

// The title text explains the subtitle style as well.
QString getDescTitleSubStyle()
{
    return getDescTitleStyle();
}

QString getDescTitleText()
{
    // As in the LegendTexts text, the escaped backslash shows \n literally; the 2nd argument
    // optionally supplies the subtitle that TitleSubStyle and TitleOptions style and place.
    constexpr QStringView text =
        u"The function TitleText() defines the text of the chart title. Optionally, the text of a "
        u"subtitle can be supplied as the 2nd argument. To enter a text of several lines, insert a "
        u"line feed \"\\n\" at the desired place.";
    return text.toString();
}

} // namespace Descriptions
