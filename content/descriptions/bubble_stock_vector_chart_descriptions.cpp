// The descriptions of the bubble, candlestick, high-low and vector charts. Their
// prose names some arguments differently from the headers on purpose
// (highMarkerLength for highTickMarkLength, appearance for appearanceConstants).
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// Data series come in pairs here: series k takes data series 2k-1 for positions and 2k for
// diameters, so the 3rd series uses data series 5 and 6.
QString getDescBubbleChart()
{
    // The appearance entry and the style entry are consecutive, with no empty entry between them,
    // so they stay together in one block. All the other paragraphs are split by u"".
    constexpr QStringView lines[] = {
        u"The BubbleChart() function draws one-dimensional bubble charts. In ChartData(), the 1st "
        u"data series gives the positions and the 2nd data series the diameters of the 1st "
        u"series, then the 3rd and 4th data series give the positions and the diameters of the "
        u"2nd series, and so on.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) or labels (appearanceConstants=label) to the "
        u"bubbles of the chart. All of them are combined with the plus sign \"+\".",
        u"The appearance of the fills, borders, symbols and shadows can be varied with the style "
        u"functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
        u"BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(); the appearance of "
        u"the labels can be varied with the five label functions LabelTexts(), LabelStyle(), "
        u"LabelBackground(), LabelBackgroundOptions() and LabelOptions().",
        u"",
        u"In one-dimensional bubble charts all of the bubbles can be moved by half of an interval "
        u"width, so that they lie in the middle of the intervals and not on the interval borders. "
        u"This is done by setting the 2nd argument doShiftIntervals=on.",
    };
    return joinLines(lines);
}

// Three data series per series: series k takes 3k-2, 3k-1 and 3k, so the 2nd series reads data
// series 4, 5 and 6 as x, y and diameter.
QString getDescBubbleChart2D()
{
    // Describes appearanceConstants by reference to the one-dimensional chart and leaves out
    // horizontal, while BubbleChart lists all four constants.
    constexpr QStringView lines[] = {
        u"The BubbleChart2D() function draws two-dimensional bubble charts. In ChartData() the "
        u"1st data series gives the x-values, the 2nd data series the y-values and the 3rd data "
        u"series the diameters of the first series, then the 4th and 5th data series give the "
        u"x-values and y-values and the 6th data series the diameters of the second series, and "
        u"so on.",
        u"",
        u"Just as for one-dimensional bubble charts, symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) and labels (appearanceConstants=label) can be added "
        u"to the bubbles with the argument appearanceConstants; they can be combined with one "
        u"another by means of the plus sign \"+\".",
        u"",
        u"Rotating the chart by 90 degrees (appearanceConstants=horizontal) is not supported for "
        u"two-dimensional charts, because exchanging the data series in ChartData() has the same "
        u"effect.",
    };
    return joinLines(lines);
}

QString getDescBubbleChartOptions()
{
    // A worked case for the two bubble types: with areaProp, a value four times another gives
    // twice the diameter, since area grows with the square of the diameter. With diameterProp, the
    // diameter itself is four times as large.
    constexpr QStringView lines[] = {
        u"The 1st argument maxDiameter sets the largest diameter of the bubbles; if no value is "
        u"entered for this argument, the largest diameter is 30 pixels.",
        u"",
        u"The argument bubbleType sets how the sizes of the bubbles are in proportion to each "
        u"other: with bubbleType=areaProp, the areas of the bubbles are proportional, with "
        u"bubbleType=diameterProp, their diameters are; the default setting is "
        u"bubbleType=areaProp. The 3rd argument useSymbolsAsBubbles=on makes the chart use the "
        u"symbols that are defined with the SymbolStyle() function as the bubbles.",
        u"",
        u"The BubbleChartOptions() function should be listed after the BubbleChart() function or "
        u"the BubbleChart2D() function in the script.",
    };
    return joinLines(lines);
}

// Four data series in the order high, low, close, open. CandlestickChart2D keeps this order after
// a leading date/time series, which makes five.
QString getDescCandlestickChart()
{
    // itemGap is a percentage of the rectangle width: itemGap=100 makes each gap as wide as one
    // rectangle, itemGap=400 four times as wide, and itemGap=50 half as wide. The 3rd to 6th
    // arguments go in pairs of length then alignment, high first, and lengths use the same
    // rectangle-width base.
    constexpr QStringView lines[] = {
        u"The CandlestickChart() function depicts stock market prices. It takes four data series "
        u"from ChartData(): the highest prices, the lowest prices, the closing prices and the "
        u"opening prices. A line joins the highest price and the lowest price, and a rectangle "
        u"spans the range between the opening price and the closing price. The rectangle is "
        u"filled when the closing price is lower than the opening price and, by default, it is "
        u"not filled when the closing price is higher than the opening price; the "
        u"CandlestickChartOptions() function can be used to fill these bullish candlesticks as "
        u"well, for example with the color green.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds a shadow (appearanceConstants=shadow) to the "
        u"candlesticks; the appearance constants can be combined with one another by means of the "
        u"plus sign \"+\".",
        u"The appearance of the fill, the border and the shadow of the candlesticks can be varied "
        u"with the style functions FillColorScheme(), FillStyle(), PictureStyle(), "
        u"BorderColorScheme(), BorderStyle() and ShadowStyle().",
        u"",
        u"The 2nd argument itemGap sets the space between the candlesticks, and with it the width "
        u"of the rectangles, in percent of the rectangle width. By default the space between two "
        u"candlesticks is equal to the width of one rectangle (itemGap=100). With values above "
        u"100 (for example itemGap=400) the rectangles become narrower and the spaces between "
        u"them larger; with values below 100 (for example itemGap=50) the rectangles become wider "
        u"and the spaces between them smaller.",
        u"",
        u"Optional markers can be added to the candlesticks: the 3rd and 4th arguments "
        u"highMarkerLength and highMarkerAlignment set the length and the alignment of the "
        u"markers of the highest values, and the 5th and 6th arguments lowMarkerLength and "
        u"lowMarkerAlignment set the length and the alignment of the markers of the lowest "
        u"values. The length of a marker is given in percent of the width of a rectangle; a "
        u"marker can be aligned left, right or centered, which is the default.",
    };
    return joinLines(lines);
}

// Refers back to CandlestickChart() for every argument, so the argument wording there also
// describes this function.
QString getDescCandlestickChart2D()
{
    constexpr QStringView lines[] = {
        u"The CandlestickChart2D() function depicts stock market prices along a time axis. The "
        u"five data series that this function needs in ChartData() are in this order: the "
        u"date/time values, the highest prices, the lowest prices, the closing prices and the "
        u"opening prices.",
        u"",
        u"CandlestickChart2D() is set up in exactly the same way as CandlestickChart().",
    };
    return joinLines(lines);
}

QString getDescCandlestickChartOptions()
{
    // A single paragraph returned through toString(). It repeats the default of unfilled bullish
    // candlesticks that getDescCandlestickChart also states, so the two texts must agree.
    constexpr QStringView text =
        u"The color of the candlestick body for a higher closing price (that is, a bullish "
        u"candlestick) is set with the two arguments \"bullishColor\" and "
        u"\"bullishColorVariant\". By default, bullish candlesticks are not filled at all. The "
        u"CandlestickChartOptions() function should be listed after the CandlestickChart() or the "
        u"CandlestickChart2D() function.";
    return text.toString();
}

// The number of data series follows highLowChartType: highLow needs 2, highLowClose needs 3 with
// closes in data series 3, and highLowCloseOpen needs 4 with opens in data series 4.
QString getDescHighLowChart()
{
    // Marker lengths here are a percentage of an interval width, unlike the candlestick text,
    // which measures them against the rectangle width.
    constexpr QStringView lines[] = {
        u"The HighLowChart() function depicts ranges of values in various ways. At least two data "
        u"series are needed, which give the upper and the lower limits of the ranges: the highest "
        u"values are passed as the 1st data series in ChartData(), and the lowest values as the "
        u"2nd data series.",
        u"",
        u"Besides the default of two values (highLowChartType=highLow), the optional 3rd argument "
        u"highLowChartType allows three values (highLowChartType=highLowClose) or even four "
        u"values (highLowChartType=highLowCloseOpen). As this type of chart is often used for "
        u"stock market prices, the four values are called the highest, the lowest, the closing "
        u"and the opening prices; in ChartData() the closing prices are passed as the 3rd data "
        u"series and the opening prices as the 4th data series.",
        u"",
        u"The range lines of the chart can be moved by half of an interval width, so that they "
        u"lie in the middle of the intervals and not on the interval borders. This is done by "
        u"setting the 2nd argument doShiftIntervals=on.",
        u"",
        u"The arguments highMarkerAlignment, lowMarkerAlignment, closeMarkerAlignment and "
        u"openMarkerAlignment set the alignments of the markers \u2014 the markers of the lowest "
        u"and the opening prices are usually aligned left, and those of the highest and the "
        u"closing prices right \u2014 and every marker can be placed on the left, on the right or "
        u"in the center, which is the default. The arguments highMarkerLength, lowMarkerLength, "
        u"closeMarkerLength and openMarkerLength set the lengths of the markers; these lengths "
        u"are given in percent of the width of an interval.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds symbols (appearanceConstants=symbol), a "
        u"shadow (appearanceConstants=shadow) or labels (appearanceConstants=label) to the range "
        u"lines of the chart. All of them can be combined with one another by means of the plus "
        u"sign \"+\".",
        u"",
        u"The appearance of the lines, symbols and shadows of the chart can be varied with the "
        u"style functions LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and "
        u"ShadowStyle(); the appearance of the labels can be varied with the five label functions "
        u"LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and "
        u"LabelOptions().",
    };
    return joinLines(lines);
}

// The date/time series comes first, so each count is one more than in HighLowChart: 3 for highLow,
// 4 for highLowClose and 5 for highLowCloseOpen. highLowChartType is the 2nd argument here but the
// 3rd in HighLowChart, as doShiftIntervals is absent.
QString getDescHighLowChart2D()
{
    // Describes HighLowChart2D by how it differs from HighLowChart, so the marker and appearance
    // paragraphs there cover this function too.
    constexpr QStringView lines[] = {
        u"The HighLowChart2D() function depicts ranges of values along a time axis in various "
        u"ways. At least three data series are needed for such a chart: in ChartData(), the "
        u"date/time values are passed as the 1st data series, the highest values as the 2nd data "
        u"series, and the lowest values as the 3rd data series.",
        u"",
        u"Besides the default of two values (highLowChartType=highLow), the optional 2nd "
        u"argument highLowChartType allows three (highLowChartType=highLowClose) or even four "
        u"(highLowChartType=highLowCloseOpen), so that ChartData() has 4 or 5 data series.",
        u"",
        u"The HighLowChart2D() function is set up in the same way as the HighLowChart() function, "
        u"except that it does not offer the argument \"doShiftIntervals\".",
    };
    return joinLines(lines);
}

QString getDescHighLowChartOptions()
{
    // Each tick mark attribute takes up to five values, listed one per entry without empty
    // entries, so the list stays one block under the sentence that introduces it. The label
    // position takes a name or one of the ten integers from 0 to 9.
    constexpr QStringView lines[] = {
        u"The color of the high-low marker for a higher closing price (bullish) is set with the "
        u"two arguments \"bullishColor\" and \"bullishColorVariant\". The HighLowChartOptions() "
        u"function should be listed after the HighLowChart() or the HighLowChart2D() function in "
        u"the script.",
        u"",
        u"The arguments highTickMarkAttributes, lowTickMarkAttributes, closeTickMarkAttributes "
        u"and openTickMarkAttributes make it possible to draw range plots. Each tick mark "
        u"attribute can have up to five values:",
        u"[1]: Marker thickness.",
        u"[2]: Marker color (only color names and hexColor codes are allowed here, not a list of "
        u"RGB color components such as \"255 0 0\")",
        u"[3]: Label position constant. (a name or an integer between 0 and 9)",
        u"[4]: Horizontal label offset (a positive offset moves the label away from the bar)",
        u"[5]: Vertical label offset (a positive offset moves the label away from the bar)",
    };
    return joinLines(lines);
}

// Three data series per series: series k uses 3k-2, 3k-1 and 3k, so the 2nd series reads 4, 5 and
// 6. Angles run clockwise from 3 o'clock, so 90 points to 6 o'clock and -90 points to 12 o'clock.
QString getDescVectorPlot()
{
    // Unlike BubbleChart, the appearance sentences share the first paragraph with the data layout
    // instead of standing in a paragraph of their own.
    constexpr QStringView lines[] = {
        u"The VectorPlot() function draws one-dimensional vector plots. In ChartData() the 1st "
        u"data series gives the positions, the 2nd data series the vector lengths and the 3rd "
        u"data series the vector directions of the 1st series, then the 4th, 5th and 6th data "
        u"series give the positions, lengths and directions of the 2nd series, and so on. "
        u"Direction angles are entered within a range of \u00B1360 degrees; positive angles run "
        u"in the clockwise direction, and an angle of 0 degrees is horizontal (3 o'clock). The "
        u"1st argument appearance rotates the plot by 90 degrees (appearance=horizontal) and adds "
        u"symbols (appearance=symbol), a shadow (appearance=shadow) or labels (appearance=label) "
        u"to the vectors of the plot; all of them can be combined with one another by means of "
        u"the plus sign \"+\".",
        u"",
        u"In one-dimensional vector plots all of the vectors can be moved by half of an interval "
        u"width, so that they lie in the middle of the intervals and not on the interval borders. "
        u"This is done by setting the 2nd argument doShiftIntervals=on.",
    };
    return joinLines(lines);
}

// Four data series per series: series k uses 4k-3 through 4k, so the 3rd series reads data series
// 9 to 12.
QString getDescVectorPlot2D()
{
    // One paragraph, hence toString() rather than joinLines. Horizontal is left out here as in
    // BubbleChart2D, because swapping the data series has the same effect.
    constexpr QStringView text =
        u"The VectorPlot2D() function draws two-dimensional vector plots. In ChartData(), the 1st "
        u"data series gives the x-values, the 2nd the y-values, the 3rd the vector lengths and "
        u"the 4th the vector directions of the first series, then the 5th, 6th, 7th and 8th data "
        u"series give the x-values, the y-values, the lengths and the directions of the 2nd "
        u"series, and so on. Just as for one-dimensional vector charts, symbols "
        u"(appearance=symbol), a shadow (appearance=shadow) and labels (appearance=label) can be "
        u"added to the vectors of the plot with the argument \u201Cappearance\u201D; they can be "
        u"combined with each other by means of a plus sign \"+\". Rotating the plot by 90 degrees "
        u"(appearance=horizontal) is not supported for two-dimensional plots, because exchanging "
        u"the data series in ChartData() has the same effect.";
    return text.toString();
}

QString getDescVectorPlotOptions()
{
    // Worked defaults: with a plot-area diagonal of 500 pixels, the longest arrow is 50 pixels
    // (10%) and its arrowhead is 12.5 pixels (25% of the arrow). arrowAnchorOffset=0 anchors the
    // arrow at its tail.
    constexpr QStringView lines[] = {
        u"The 1st argument arrowheadType chooses among the different types of arrowheads; if two "
        u"type values are entered, an arrowhead is drawn on each of the two ends of the arrow.",
        u"",
        u"The 2nd argument maxArrowLength sets the largest length of the arrows; if no value is "
        u"entered for this argument, the largest arrow length is 10% of the diagonal of the plot "
        u"area.",
        u"",
        u"The 3rd argument arrowheadSize sets the size of the arrowhead; by default the size is "
        u"25% of the length of the arrow. The arrow length and the arrowhead size can both be "
        u"entered either as a percentage of the diagonal of the plot area or as an absolute value "
        u"in pixels.",
        u"",
        u"The 4th argument arrowAnchorOffset sets the position of the anchor point of the arrow; "
        u"by default the arrow is anchored at its tail (arrowAnchorOffset=0).",
    };
    return joinLines(lines);
}

} // namespace Descriptions
