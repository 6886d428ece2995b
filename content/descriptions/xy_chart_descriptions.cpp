// The descriptions of the scatter, line, area and bar charts. Each line of a
// text is one entry of its table; long lines are split only in the source.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// The empty entries of the array give the blank lines between paragraphs. Each non-empty entry is
// a single line, even where it is written as several adjacent literals in the source.
QString getDescAreaChart()
{
    // The text names the 1st argument, appearanceConstants, with five values, and the 2nd,
    // doShiftIntervals. It also states that proportional implies stacked, so a reader who gives
    // only proportional still gets a stacked chart.
    constexpr QStringView lines[] = {
        u"The AreaChart() function draws one-dimensional area charts.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) or labels (appearanceConstants=label) to the areas "
        u"of the chart. All of these options are combined with \"+\", and any combination of them "
        u"is allowed.",
        u"",
        u"The appearance of the fills, borders, symbols and shadows can be varied with the style "
        u"functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
        u"BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); the appearance of "
        u"the labels can be varied with the five label functions LabelTexts(), LabelStyle(), "
        u"LabelBackground(), LabelBackgroundOptions() and LabelOptions().",
        u"",
        u"One-dimensional area charts can be stacked too (appearanceConstants=stacked) and drawn "
        u"proportionally (appearanceConstants=proportional); proportional charts are stacked "
        u"automatically.",
        u"",
        u"The labeling of stacked charts is explained with the LabelOptions() function.",
        u"",
        u"In one-dimensional area charts the polygon points can be moved by half an interval "
        u"width, so that they lie in the middle of the intervals and not on the interval borders. "
        u"This is done by setting the 2nd argument doShiftIntervals=on.",
    };
    return joinLines(lines);
}

// The data series are taken in pairs: series 2k-1 holds the x-values and series 2k the y-values of
// area k. For example, with six data series the 5th and 6th give the third area.
QString getDescAreaChart2D()
{
    // No empty entry stands between the combination paragraph and the horizontal-rotation
    // paragraph, so the two follow each other without a blank line. The three fillAreaToAxis
    // values are indented by five blanks so that they stand as a list under their lead-in line.
    constexpr QStringView lines[] = {
        u"The AreaChart2D() function draws two-dimensional area charts. In ChartData() the 1st "
        u"data series gives the x-values and the 2nd data series the y-values of the first area, "
        u"then the 3rd and 4th data series give the x- and y-values of the second area, and so on.",
        u"",
        u"Just as for one-dimensional area charts, symbols (appearanceConstants=symbol), a shadow "
        u"(appearanceConstants=shadow) and labels (appearanceConstants=label) can be added to the "
        u"areas with the argument appearanceConstants. These options are combined with the plus "
        u"sign \"+\", and any combination of them is allowed.",
        u"Rotating the chart by 90 degrees (appearanceConstants=horizontal) is not supported for "
        u"two-dimensional charts, because exchanging the data series in ChartData() has the same "
        u"effect. ", // ends with a blank
        u"",
        u"The 2nd argument fillAreaToAxis extends the fill of an area to the x-axis and/or the "
        u"y-axis, with one of the following three options:",
        u"     fillAreaToAxis=0: no fill to the axis (default)",
        u"     fillAreaToAxis=1: fill to the x-axis",
        u"     fillAreaToAxis=2: fill to the y-axis",
    };
    return joinLines(lines);
}

// These are the options of AreaChart(). useLineStyle is named without a position, while
// referenceValue and splitPosNegStacks are given as the 2nd and 3rd arguments.
QString getDescAreaChartOptions()
{
    // A worked case of the stacking paragraph: three series with values 3, -2 and 4 in one
    // category, with splitPosNegStacks=on. The positives stack to 3+4=7 above the reference line,
    // and -2 goes below it.
    constexpr QStringView lines[] = {
        u"The argument useLineStyle=on adds a line to the border of the areas. Unlike the default "
        u"border, which surrounds the whole area with its side borders and its base line, this "
        u"additional line only runs between the individual chart values.",
        u"This is useful, for example, when an area chart and a line chart are to be drawn at the "
        u"same time, with the fill of one of the series made invisible. The appearance of the "
        u"line is set with the LineStyle() function; the 2nd argument appearance of LineStyle(), "
        u"which otherwise sets the shape of the curve, is ignored in this case.",
        u"",
        u"The 2nd argument referenceValue sets the base line of the areas, that is, the value "
        u"from which the areas start. By default, all of the areas start at zero "
        u"(referenceValue=0).",
        u"",
        u"The 3rd argument splitPosNegStacks controls how negative values are stacked in stacked "
        u"area charts. With the default setting splitPosNegStacks=on, positive and negative "
        u"values are stacked separately: the positive values are added up above the reference "
        u"line and the negative values are added up below it. With splitPosNegStacks=off the "
        u"positive and negative values are not stacked separately.",
        u"",
        u"The AreaChartOptions() function should be listed after the AreaChart() function. As a "
        u"general rule, the options of a chart are always listed after the actual chart function.",
    };
    return joinLines(lines);
}

// Of the texts in this file, this is the only one that documents arguments up to the 5th position:
// appearanceConstants, categoryGap, seriesGap, barDepth and barShape.
QString getDescBarChart()
{
    // Both gap values are percentages of one bar width. With bars 20 units wide, categoryGap=100
    // leaves 20 units between categories, 50 leaves 10, 0 leaves none and 400 leaves 80. For
    // stacked bars the default seriesGap=-100 moves each bar back by its full width, so the bars
    // land on the same place and stack. barShape is given as the bare numbers 1 and 2 because, as
    // the text says, neither value has a constant name.
    constexpr QStringView lines[] = {
        u"The BarChart() function draws bar charts.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) or labels (appearanceConstants=label) to the bars "
        u"of the chart. All of these options can be combined with one another by means of the "
        u"plus sign \"+\".",
        u"",
        u"The appearance of the fills, borders, symbols and shadows of the bars can be varied "
        u"with the style functions FillColorScheme(), FillStyle(), PictureStyle(), "
        u"BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and "
        u"ShadowStyle(); the appearance of the labels can be varied with the five label functions "
        u"LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and "
        u"LabelOptions().",
        u"",
        u"Bar charts can also be stacked (appearanceConstants=stacked) and drawn proportionally "
        u"(appearanceConstants=proportional); proportional charts are always stacked "
        u"automatically. How stacked charts are labeled is explained in detail in the description "
        u"of the LabelOptions() function.",
        u"",
        u"Floating bar charts can be made simply by making the first data series of the chart "
        u"invisible.",
        u"",
        u"The two arguments categoryGap and seriesGap control the spaces between the bars. The "
        u"values of both arguments are given in percent of the width of one bar. By default the "
        u"space between two categories of bars is exactly as wide as one single bar "
        u"(categoryGap=100).",
        u"With categoryGap=50 this space is reduced to half of the bar width, categoryGap=0 "
        u"removes this space completely, and categoryGap=400 makes the space between two groups "
        u"of bars four times as wide as one bar.",
        u"",
        u"For bars that are not stacked there is by default no space between the individual "
        u"series (seriesGap=0); seriesGap=100 puts a space of one bar width between the "
        u"individual series, and a negative value of seriesGap makes the bars that are not "
        u"stacked overlap partly or even completely. Stacked bars stand on top of one another "
        u"instead of standing side by side, which is why their default value is seriesGap=-100; "
        u"with any other value (for example seriesGap=0) the stacked bars are drawn offset from "
        u"one another.",
        u"",
        u"The 4th argument barDepth controls the three-dimensional drawing of the bars; the depth "
        u"is in percent of the bar width. Round and angled BarStyle() ends suit 2D only.",
        u"",
        u"The 5th argument barShape chooses the default rectangular bars (barShape=1) or "
        u"cylindrical bars (barShape=2); neither value has a constant name.",
    };
    return joinLines(lines);
}

// The series pairing works as in the two-dimensional area and line charts. Here, though, the
// x-values are described as usually being date or time values, because the bars are placed along
// the time axis.
QString getDescBarChart2D()
{
    // The second paragraph points the reader to the BarChart() text rather than repeating it. Any
    // argument added to BarChart() is therefore covered here only through that reference.
    constexpr QStringView lines[] = {
        u"The BarChart2D() function draws its bars along the x-axis (that is, the time axis). In "
        u"ChartData() the first data series holds the x values (usually date/time values) and the "
        u"second data series the y values of the 1st chart series, the 3rd and 4th data series "
        u"hold the x and y values of the 2nd chart series, and so on.",
        u"",
        u"BarChart2D() is set up in exactly the same way as BarChart().",
    };
    return joinLines(lines);
}

// The options of BarChart(). showConnectingLines, referenceValue and makeColorSplit are given as
// the 1st to 3rd arguments; optimizeLabelTextColor is named without a position.
QString getDescBarChartOptions()
{
    // A worked case of the color split: with referenceValue=10, a bar of value 12 is greater than
    // the reference and takes the style of the odd series indices, while a bar of value 7 takes
    // the style of the even indices. The same split does not carry over to the legend.
    constexpr QStringView lines[] = {
        u"The 1st argument showConnectingLines=on joins the bars of the chart, which in this case "
        u"are normally stacked, with lines; the appearance of these connecting lines is set with "
        u"the LineStyle() function. The BarChartOptions() function should be listed after the "
        u"BarChart() function. As a general rule, the options of a chart are always listed after "
        u"the actual chart function.",
        u"",
        u"The 2nd argument referenceValue sets the base line of the bars, that is, the value at "
        u"which the bars start. By default all of the bars start at zero (referenceValue=0).",
        u"",
        u"The 3rd argument makeColorSplit=on shows the positive and the negative values of a "
        u"series as bars of different colors: the positive bars (bars whose chart value is "
        u"greater than the reference value) follow the style functions with odd series indices, "
        u"and the negative bars follow the style functions with even series indices. Please note "
        u"that this color split is not supported by the legend of the chart.",
        u"",
        u"The argument optimizeLabelTextColor=on automatically adjusts the text color of the "
        u"labels so that the labels are always easy to read. Labels placed outside of the bars "
        u"are not affected by this setting; they keep the color that LabelStyle() sets.",
    };
    return joinLines(lines);
}

// The line chart has no fill or border style functions. Its style list is LineColorScheme() and
// LineStyle() followed by the symbol and shadow functions.
QString getDescLineChart()
{
    // splitAscentDescent is the 3rd argument here because doShiftIntervals holds the 2nd position.
    // The two-dimensional line chart has no interval shift, so there it moves up to the 2nd
    // position. Missing values are marked with NULL in ChartData(), which is what breaks a line
    // into separate pieces.
    constexpr QStringView lines[] = {
        u"The LineChart() function draws one-dimensional line charts.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) or labels (appearanceConstants=label) to the lines "
        u"of the chart. All of these options can be combined with one another by means of the "
        u"plus sign \"+\".",
        u"The appearance of the lines, symbols and shadows can be varied with the style functions "
        u"LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); "
        u"the appearance of the labels can be varied with the five label functions LabelTexts(), "
        u"LabelStyle(), LabelBackground(), LabelBackgroundOptions() and LabelOptions().",
        u"",
        u"In one-dimensional line charts the polygon points of the lines can be moved by half of "
        u"an interval width, so that they lie in the middle of the intervals and not on the "
        u"interval borders. This is done by setting the 2nd argument doShiftIntervals=on.",
        u"",
        u"Discontinuous lines can be drawn by replacing the missing values in the data series of "
        u"ChartData() with the value NULL.",
        u"",
        u"The 3rd argument splitAscentDescent=on draws the ascending and the descending line "
        u"segments in different line styles: the ascending segments follow the style functions "
        u"with odd series indices, and the descending segments follow the style functions with "
        u"even series indices. This option only exists for polygonal lines, that is, for lines "
        u"drawn with the line shape constant \"poly\"; for all other line shapes the argument "
        u"splitAscentDescent is ignored.",
    };
    return joinLines(lines);
}

// The data series are paired as in AreaChart2D, with each pair of x- and y-values forming one line
// series.
QString getDescLineChart2D()
{
    // The ascending/descending paragraph is a separate copy of the one in getDescLineChart, apart
    // from the argument position. Editing one copy does not change the other, so the two have to
    // be kept in step by hand.
    constexpr QStringView lines[] = {
        u"The LineChart2D() function draws two-dimensional line charts. In ChartData() the 1st "
        u"data series gives the x-values and the 2nd data series the y-values of the first line "
        u"series, then the 3rd and 4th data series give the x- and y-values of the second line "
        u"series, and so on.",
        u"",
        u"Just as for one-dimensional line charts, symbols (appearanceConstants=symbol), a shadow "
        u"(appearanceConstants=shadow) and labels (appearanceConstants=label) can be added to the "
        u"lines of the chart with the argument appearanceConstants. These options can be combined "
        u"with one another by means of the plus sign \"+\", and any combination of them is "
        u"allowed.",
        u"",
        u"Rotating the chart by 90 degrees (appearanceConstants=horizontal) is not supported for "
        u"two-dimensional charts, because exchanging the data series in ChartData() has the same "
        u"effect.",
        u"",
        u"The 2nd argument splitAscentDescent=on draws the ascending and the descending line "
        u"segments in different line styles: the ascending segments follow the style functions "
        u"with odd series indices, and the descending segments follow the style functions with "
        u"even series indices. This option only exists for polygonal lines, that is, for lines "
        u"drawn with the line shape constant \"poly\"; for all other line shapes the argument "
        u"splitAscentDescent is ignored.",
    };
    return joinLines(lines);
}

// Unlike the area, bar and line texts, appearanceConstants here offers no symbol option. The style
// functions listed are only SymbolColorScheme(), SymbolStyle() and ShadowStyle().
QString getDescScatterChart()
{
    // The last paragraph describes the half-interval shift of doShiftIntervals and notes that the
    // two-dimensional scatter chart has no such shift. That is why getDescScatterChart2D documents
    // no 2nd argument.
    constexpr QStringView lines[] = {
        u"The ScatterChart() function draws one-dimensional scatter charts.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds a shadow (appearanceConstants=shadow) or "
        u"labels (appearanceConstants=label) to the symbols of the chart. All options are "
        u"combined with \"+\", and any combination of them is allowed.",
        u"The symbols and shadows can be varied with the style functions SymbolColorScheme(), "
        u"SymbolStyle() and ShadowStyle(), and the labels with the five label functions "
        u"LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and "
        u"LabelOptions().",
        u"",
        u"In one-dimensional charts the symbols can be moved by half an interval width, so that "
        u"they lie in the middle of the intervals, not on the interval borders, which is "
        u"sometimes an advantage. The 2nd argument doShiftIntervals=on shifts them; "
        u"ScatterChart2D() has no such shift.",
    };
    return joinLines(lines);
}

// Only shadow and label are listed as appearanceConstants options, matching the one-dimensional
// scatter text. The data series pair up into symbol series in the same way as in the other
// two-dimensional charts.
QString getDescScatterChart2D()
{
    // The horizontal-rotation paragraph is the same sentence used in the two-dimensional area and
    // line texts. Each copy is its own literal, so a change to one does not reach the others.
    constexpr QStringView lines[] = {
        u"The ScatterChart2D() function draws two-dimensional scatter charts. In ChartData(), the "
        u"1st data series gives the x-values and the 2nd data series the y-values of the first "
        u"symbol series, then the 3rd and 4th data series give the x- and y-values of the second "
        u"symbol series, and so on.",
        u"",
        u"Just as with one-dimensional scatter charts, a shadow (appearanceConstants=shadow) and "
        u"labels (appearanceConstants=label) can also be added to the symbols with the argument "
        u"appearanceConstants; these options are combined with the plus sign \"+\".",
        u"",
        u"Rotating the chart by 90 degrees (appearanceConstants=horizontal) is not supported for "
        u"two-dimensional charts, because exchanging the data series in ChartData() has the same "
        u"effect.",
    };
    return joinLines(lines);
}

} // namespace Descriptions
