// The descriptions of the style functions. The four colour-scheme functions
// share one text; LabelBackgroundOptions() and PictureStyle() take their
// shared paragraphs from the backgrounds.
#include "content/descriptions/shared_background_paragraphs.h"
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// The ArrowStyle() text has two entries with no empty entry between them, so the headLocation
// sentence is not set apart from the first paragraph.
QString getDescArrowStyle()
{
    // Both entries are plain literals, so the array is constexpr like the other pure-text arrays
    // here.
    constexpr QStringView lines[] = {
        u"On radar charts and polar charts, optional arrows can be drawn that run from the center "
        u"of the chart to each of the chart points. By default these arrows are drawn black and "
        u"one pixel wide. The function ArrowStyle() sets the appearance of the arrows, including "
        u"their arrowheads, individually for each data series.",
        u"The argument headLocation puts the arrowhead at the end of the arrow (default), at the "
        u"beginning of the arrow or on both sides of it.",
    };
    return joinLines(lines);
}

// The BarStyle() text is one paragraph returned as a copy. It lists the values of startCapData and
// endCapData in order: cap type, size, the absolute-or-percent flag, and, for caps 4 and 7 only,
// an alignment from 0 to 1.
QString getDescBarStyle()
{
    constexpr QStringView text =
        u"BarStyle() defines the shapes of the bar ends (caps) for bar charts as well as Gantt "
        u"charts. Please note that round and angled bar ends are not supported on 3D bars. The "
        u"arguments startCapData and endCapData, for the start and the end of the bars, each take "
        u"up to four values: the cap type, an optional size and an optional flag (0 or 1) that "
        u"defines whether the size is absolute in pixels or a percentage of the bar width (the "
        u"default). The caps 4 (peak) and 7 (notch) take an optional 4th value, the alignment, "
        u"which ranges from 0 to 1.";
    return text.toString();
}

// The colour-scheme text names no function, so all four scheme functions
// return it.
QString getDescBorderColorScheme()
{
    constexpr QStringView lines[] = {
        u"The 1st argument schemeIndex selects the color scheme to be used. The default scheme "
        u"classic (schemeIndex=0) provides compatibility with the charts of older qbGRAPH "
        u"versions \u2014 the values 1 to 20 of schemeIndex select the color schemes that are "
        u"familiar from FileMaker.",
        u"",
        u"The 2nd argument colorVariant chooses between the default appearance solid and the "
        u"appearance shaded, also written as 0 and -1.",
        u"",
        u"The 3rd argument opacity sets the transparency of the colors, from 0 (fully "
        u"transparent) to 1 (completely opaque); the default value is 1.",
    };
    return joinLines(lines);
}

// The BorderStyle() text lists the shape values 0 to 5 one per entry, each indented by five spaces
// as in the LineStyle() table. Its last paragraph sends the reader to LineStyle() for examples, so
// getDescLineStyle has to keep its smoothing and dash examples.
QString getDescBorderStyle()
{
    constexpr QStringView lines[] = {
        u"By default, the borders of a chart are drawn in black and are one pixel wide. "
        u"BorderStyle() sets an individual border for each data series. On some charts the "
        u"argument shape additionally varies the appearance of the border as follows:",
        u"",
        u"     0...none: hide border",
        u"     1...jump: (not supported)",
        u"     2...step: step-like border (only area charts)",
        u"     3...poly: polygonal border (default)",
        u"     4...smooth: smoothing border (only area chart, radar chart, polar chart)",
        u"     5...pchip: smoothing border (only area chart, radar chart, polar chart)",
        u"",
        u"With shape=4 or shape=5 an additional parameter can be given that sets the degree of "
        u"smoothing, from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing); the default is "
        u"1. A list of dash lengths and gaps, added to the border width, gives a dash pattern. "
        u"Examples of smoothing and of dash patterns can be found under the function LineStyle().",
    };
    return joinLines(lines);
}

// The FillColorScale() text states the colorScaleID range 1 to 25. Its 3rd and 4th argument
// paragraphs match the 2nd and 3rd of the color-scheme text word for word apart from the ordinal,
// so a change to that wording belongs in both.
QString getDescFillColorScale()
{
    constexpr QStringView lines[] = {
        u"FillColorScale() defines the color scales that are used for heat maps, tree maps and "
        u"density plots.",
        u"At present qbGRAPH provides 25 built-in color scales, which are selected via the "
        u"argument colorScaleID with the values 1 to 25.",
        u"",
        u"The 3rd argument colorVariant chooses between the default appearance solid and the "
        u"appearance shaded, also written as 0 and -1.",
        u"",
        u"The 4th argument opacity sets the transparency of the colors, from 0 (fully "
        u"transparent) to 1 (completely opaque); the default value is 1.",
        u"",
        u"The 5th argument numOfColorTones limits the number of color tones of the color scale, "
        u"so that fewer different colors are used in a chart.",
        u"",
        u"The arguments referenceValueMin and referenceValueMax are intended for comparing "
        u"diagrams: if several diagrams are given a common reference minimum and maximum, the "
        u"color scale is the same in all of them \u2014 independent of the min/max range of each "
        u"diagram's own values. The argument referenceValueMid sets the middle of the color "
        u"scale; by default the middle is the arithmetic mean of the minimum and the maximum.",
    };
    // Returns the joined entries; the last one states the arithmetic mean of the reference minimum
    // and maximum as the default middle of the scale.
    return joinLines(lines);
}

// FillColorScheme() returns the shared color-scheme text unchanged, so it shows no fill-specific
// wording.
QString getDescFillColorScheme()
{
    return getDescBorderColorScheme();
}

QString getDescFillStyle()
{
    constexpr QStringView lines[] = {
        u"FillStyle() sets an individual fill color for each data series of the chart. Series "
        u"that are not given a fill style explicitly are drawn in one of the 16 default fill "
        u"colors, that is, with FillColorScheme(classic).",
        u"If no series index is given, or if seriesIndex=all is given, one and the same fill "
        u"style applies to all the data series at once.",
        u"",
        u"Since qbGRAPH 5 it is also possible to set an individual fill color for each of the "
        u"partial tasks of a Gantt chart. For example:",
        u"FillStyle(2;red;solid;   /* Data series 2, partial task 1: fill color red */",
        u"            green;solid; /* Data series 2, partial task 2: fill color green */",
        u"            blue;shaded) /* Data series 2, partial task 3: fill color shaded blue */",
        u"The additional color;colorVariant arguments only work for Gantt charts; with all other "
        u"chart types they are ignored. The other style functions (BorderStyle(), LabelStyle() "
        u"and so on) are unchanged and work per series, not per partial task.",
    };
    return joinLines(lines);
}

// The LabelBackground() text is one two-sentence paragraph returned as a copy.
QString getDescLabelBackground()
{
    constexpr QStringView text =
        u"LabelBackground() adds a background to the labels of a data series. The fill, the "
        u"border and the shadow of such a background are all variable.";
    return text.toString();
}

// LabelBackgroundOptions() takes its text from background_options::secondArgumentForm() in the
// shared header, the form for functions with an axis or series selector before cornerRadius;
// changing that function changes this description too.
QString getDescLabelBackgroundOptions()
{
    return background_options::secondArgumentForm();
}

QString getDescLabelOptions()
{
    // The stacked section gives seriesIndex=-1 and seriesIndex=stacked as two spellings of one
    // index. In the example LabelTexts(all;\" \"), exactly one blank sits between the escaped
    // quotes, and that blank is what makes it a blank label.
    constexpr QStringView lines[] = {
        u"LabelOptions() positions the labels of the data series and adjusts their location "
        u"finely. Where the labels are placed by default, and what the argument location does, "
        u"depends on the kind of chart, as described in the following:",
        u"",
        u"\u2022 Location of the labels on non-stacked bar charts:",
        u"By default, the labels are placed outside the bars if there is enough room for them "
        u"there; otherwise they are placed inside the bars. With the argument location you can "
        u"choose one of nine positions for the labels on bar charts.",
        u"",
        u"\u2022 Location of the labels on stacked charts:",
        u"On stacked and proportional bar charts and area charts, the labels are placed in the "
        u"center of each bar section or area section by default, and the argument location is "
        u"ignored. In addition, total sums or running totals of the stacked values can be shown: "
        u"the five label functions LabelTexts(), LabelStyle(), LabelBackground(), "
        u"LabelBackgroundOptions() and LabelOptions() draw and position them with the special "
        u"series index seriesIndex=-1 (seriesIndex=stacked). This series index is available only "
        u"in these five functions, and only with stacked or proportional charts. The totals are "
        u"placed outside of each section (default) or on its border; four constants are available "
        u"for the argument location in this case. To show only the totals, suppress the \"default "
        u"labels\" of the sections by \"blank\" labels \u2014 for example with "
        u"LabelTexts(all;\" \").",
        u"",
        u"\u2022 Location of the labels on pie charts:",
        u"On pie charts the labels are always placed outside the chart, and the argument location "
        u"is ignored. To place texts inside the pie and in its center, use the functions "
        u"PieChartInnerLabelTexts() and PieChartCenterLabelText() instead.",
        u"",
        u"\u2022 Location of the labels on bubble charts:",
        u"On bubble charts, by contrast, the labels are centered on the chart points by default "
        u"(location=centerCenter).",
        u"",
        u"\u2022 Location of the labels on all other charts:",
        u"On all other charts, such as line charts and scatter charts, the labels are placed "
        u"right above the chart points by default. With the argument location you can choose one "
        u"of nine positions for the labels.",
        u"",
        u"The arguments hOffset and vOffset fine-tune the location of the labels: positive values "
        u"move the labels down and to the right, negative values move them up and to the left. On "
        u"pie charts both arguments are ignored; instead, the 2nd argument outerLabelOffset of "
        u"PieChartLabelOptions(), written as PieChartLabelOptions(;outerLabelOffset), sets a "
        u"radial offset as a percentage of the segment length: positive values widen the space "
        u"between the border of the pie and the labels, negative values narrow this space.",
        u"With the arguments lowerLimit and upperLimit only those values are labeled that are "
        u"larger than lowerLimit and smaller than upperLimit; a lower limit, for example, can be "
        u"used to leave narrow pie segments without labels. On pie charts, the function "
        u"PieChartLabelOptions(useRelativeLimits) chooses whether these limits are absolute or "
        u"relative; relative limits are stated as a percentage of the total sum of all values.",
    };
    return joinLines(lines);
}

QString getDescLabelStyle()
{
    constexpr QStringView lines[] = {
        u"LabelStyle() defines a text style for the labels of the chart, individually for each "
        u"data series: font, size, style and color of the texts and their shadow.",
        u"",
        u"The argument alignment sets the horizontal alignment of multi-line texts: the lines are "
        u"set flush left (alignment=left), centered (alignment=center) or flush right "
        u"(alignment=right). If alignment is not given, multi-line texts are set flush left by "
        u"default.",
        u"",
        u"The 7th argument orientation rotates the texts: positive angles turn the texts "
        u"clockwise, negative angles turn them counterclockwise. The permitted range of angles is "
        u"\u00B1360 degrees; an angle of 0 degrees is horizontal, which corresponds to the "
        u"direction of 3 o'clock on a clock face.",
        u"",
        u"If maxWidth is greater than 0 (maxWidth>0), longer multi-line texts are set as "
        u"continuous text with automatic word wrap at the given maximum width. The argument "
        u"maxHeight limits the height of the resulting text block. Text that does not fit into "
        u"the block is shortened in the way that the argument ellipsisPosition says; the "
        u"following five options are available for this:",
        u"",
        u"     ellipsisPosition=0: the text is simply clipped at the end, without \"...\"",
        u"     ellipsisPosition=1: the text is shortened at the beginning (...text)",
        u"     ellipsisPosition=2: the text is shortened in the middle (text...text)",
        u"     ellipsisPosition=3: the text is shortened at the end (text...) \u2013 default",
        u"     ellipsisPosition=4: the text is shortened at the beginning and at the end "
        u"(...text...)",
        u"",
        u"The defaults maxWidth=-1 and maxHeight=-1 mean that there are no limits, so there is no "
        u"automatic word wrap either. For bar charts and Gantt charts, maxWidth=-2 and/or "
        u"maxHeight=-2 take the width and/or the height of the bars as the limit for the text. "
        u"This is useful above all for Gantt charts that are used in project management and in "
        u"date planners, where the label texts have to fit into the bars.",
    };
    return joinLines(lines);
}

// In the source, \"\\n\" yields four characters: a quote, a backslash, the letter n and a quote.
// The description therefore shows the two-character line-feed code instead of breaking the line.
// The entries \"|u|\" and \"||\" are likewise quoted format specifiers.
QString getDescLabelTexts()
{
    constexpr QStringView lines[] = {
        u"LabelTexts() defines the texts for the data points of a chart. The label texts can be "
        u"set up in many different ways: as fixed texts, as chart values shown by format "
        u"specifiers, or as any combination of both. A format specifier always stands between two "
        u"vertical bars (pipe characters) \"|\".",
        u"",
        u"Texts may stand before a format specifier as well as after it; they are then shown "
        u"together with the formatted chart value.",
        u"Pie charts can show the absolute values (the default) and the percentages together in "
        u"one label: this requires two format specifiers, the first one for the absolute values "
        u"and the second one for the percentages. To show the percentages alone, leave the first "
        u"format specifier empty, that is, write it as two vertical bars: \"||\".",
        u"",
        u"If a chart has more values than there are text arguments given, the texts and the "
        u"format specifiers are repeated periodically. The default format specifier is \"|u|\". A "
        u"line feed, written as \"\\n\" (two characters: a backslash and the letter n), creates "
        u"label texts that consist of several lines.",
    };
    return joinLines(lines);
}

// LineColorScheme() returns the shared color-scheme text unchanged.
QString getDescLineColorScheme()
{
    return getDescBorderColorScheme();
}

// The LineStyle() shape table lists 0 to 5 like the one in getDescBorderStyle. It is followed by
// the tension-factor and dash-pattern examples that getDescBorderStyle points to.
QString getDescLineStyle()
{
    constexpr QStringView lines[] = {
        // The three lead-ins of this text end with a blank.
        u"LineStyle() sets a separate line style for each data series of the chart. Series "
        u"that are not given a style explicitly are drawn in one of the 16 default colors, that "
        u"is, with LineColorScheme(classic). The argument shape varies the appearance of the "
        u"curves as follows: ",
        u"     0...none: hide line",
        u"     1...jump: only horizontal or vertical lines",
        u"     2...step: step-like line",
        u"     3...poly: polygonal line (default)",
        u"     4...smooth: smooth line",
        u"     5...pchip: smooth line",
        u"",
        u"Since qbGRAPH 5.0.4, an optional shift factor can also be added to the number of the "
        u"jump and step constants (1 and 2). A shift factor in the open interval (0,1) shifts the "
        u"line horizontally (or vertically); by default the shift factor is 0.5.",
        u"",
        u"With shape=4 or shape=5 an additional parameter can be given that sets the degree of "
        u"smoothing, the tension factor, from 0.0 (no smoothing, polygonal) to 2.0 (strong "
        u"smoothing); the default is 1. The tension factor follows the shape, separated by a "
        u"blank. Examples: ",
        u"     LineStyle(all;4;1;darkBlue) /* Tension factor: 1.0 (default) */",
        u"     LineStyle(all;4 0;1;darkBlue) /* Tension factor: 0.0 (polygonal) */",
        u"     LineStyle(all;4 0.5;1;darkBlue) /* Tension factor: 0.5 */",
        u"     LineStyle(all;5 1.5) /* Tension factor: 1.5 */",
        u"",
        u"A list of dash lengths and gaps, added to the line width, gives a dash pattern. "
        u"Examples: ",
        u"     LineStyle(all;poly;1) /* solid line (default) */",
        u"     LineStyle(all;poly;2 2 2) /* dotted line */",
        u"     LineStyle(all;poly;1 5 5) /* dashed line (5 pixels long) */",
        u"     LineStyle(all;poly;2 9 4 2 4) /* dash-dotted line */",
    };
    return joinLines(lines);
}

// Paragraphs 2 to 6 are the picture import of the picture backgrounds, without
// the sentence on how a PNG string begins.
QString getDescPictureStyle()
{
    using namespace picture_import;
    // oneLine puts exactly one blank between the lead sentence and picture_import::sourceSentences
    // and adds none before the first, so this paragraph becomes a single entry.
    const QString sources = oneLine({
        u"Pictures can be used to fill the data series instead of colors.",
        sourceSentences,
    });
    // The two stream pieces from picture_import are joined into one paragraph the same way.
    const QString stream = oneLine({streamFromFileMaker, streamArgument});
    // The array is const, not constexpr, because two of its entries view the run-time QStrings
    // sources and stream. Those locals live until the function returns, after joinLines has read
    // them. Putting the oneLine calls straight into the array would leave views of temporaries
    // that are destroyed at the end of the declaration.
    const QStringView lines[] = {
        u"PictureStyle() lets pictures serve as fills instead of fill colors. Three picture "
        u"sources are supported:",
        u"",
        sources,
        u"",
        fileParagraph,
        u"",
        serverParagraph,
        u"",
        stream,
        u"",
        clipboardParagraph,
        u"",
        u"On bar charts the pictures can also be scaled and stacked with a scaling value given in "
        u"the argument stackAndScaleAt.",
    };
    // The paragraphs reach joinLines in the order sources, file, server, stream, clipboard, each
    // parted by an empty entry, with the stackAndScaleAt sentence last.
    return joinLines(lines);
}

// The ShadowStyle() text is one paragraph returned as a copy. It gives the three values of
// shadowEffect in order: x offset, y offset and blur radius.
QString getDescShadowStyle()
{
    constexpr QStringView text =
        u"ShadowStyle() varies the shadows of the chart symbols, lines, borders and fills. By "
        u"default, the shadow is gray, with an offset and a blur radius of three pixels each. The "
        u"argument shadowEffect takes up to three values: the offset in x direction, the offset "
        u"in y direction and the blur radius. By varying these values you can create subtle "
        u"shadow effects as well as glow effects.";
    return text.toString();
}

// SymbolColorScheme() returns the shared color-scheme text unchanged.
QString getDescSymbolColorScheme()
{
    return getDescBorderColorScheme();
}

// The SymbolStyle() text has four paragraphs parted by empty entries. It states 12 default symbol
// types numbered 1 to 12 and 16 default colors, the same color count that the FillStyle() and
// LineStyle() texts give.
QString getDescSymbolStyle()
{
    constexpr QStringView lines[] = {
        u"SymbolStyle() sets an individual symbol for each data series of a chart. Series that "
        u"are not given a symbol explicitly take one of the 12 default symbols, whose types are "
        u"numbered 1 to 12 (type: 1..12).",
        u"",
        u"Series that are not given a symbol color explicitly are drawn in one of the 16 default "
        u"colors, that is, with SymbolColorScheme(classic).",
        u"",
        u"Besides the built-in symbols, the characters of a character set can also serve as "
        u"symbols. This gives a great many new \"symbols\", which are output in high quality with "
        u"PostScript or TrueType fonts. Such symbols are defined with the functions LabelTexts() "
        u"and LabelStyle(), and the function LabelOptions() positions them precisely on the chart "
        u"points.",
        u"",
        u"Symbols are also shown on bubble charts. In addition, the function PictureStyle() can "
        u"read pictures from a file, which are then used as symbols instead of the default "
        u"symbols.",
    };
    return joinLines(lines);
}

} // namespace Descriptions
