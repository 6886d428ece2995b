// The descriptions of the statistical and field plots. The density and
// contour plot texts each serve the chart function and its options function.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// Builds the BoxPlot() text from eight entries, three of them empty; the two argument entries
// after the first empty one follow each other with no empty entry between them, and joinLines
// assembles the result from the entries in the order written.
QString getDescBoxPlot()
{
    // Adjacent u"" literals inside one entry are joined by the compiler with nothing in between,
    // so each piece except the last of an entry ends in a blank; leaving out a comma between two
    // entries would likewise fuse them into one entry.
    constexpr QStringView lines[] = {
        u"Box plots, which are also called box and whisker plots, are used to represent "
        u"statistical distributions.",
        u"",
        u"The 1st argument appearanceOptions of BoxPlot() rotates the chart by 90 degrees "
        u"(appearanceOptions=horizontal), adds symbols to the plots (appearanceOptions=symbol) "
        u"and adds shadows to the plots (appearanceOptions=shadow). These options can be "
        u"combined with each other by a plus sign \"+\".",
        u"The appearance of the borders, symbols and shadows can be varied with the style "
        u"functions BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and "
        u"ShadowStyle().",
        u"",
        u"The limits of the box are set by the arguments upperBoxPercentile (default 75 "
        u"percent) and lowerBoxPercentile (default 25 percent), and the limits of the whiskers "
        u"by the arguments upperWhiskerPercentile (default 90 percent) and "
        u"lowerWhiskerPercentile (default 10 percent).",
        u"",
        u"Box plots can also be used to show the quartiles of a distribution. To do so, the "
        u"upper box percentile is set to 75% (the 3rd quartile) and the lower box percentile "
        u"is set to 25% (the 1st quartile); the 2nd quartile (the 50% percentile) is the "
        u"median. The quartiles are then bounded by an upper whisker percentile of 100% and a "
        u"lower whisker percentile of 0%.",
    };
    // joinLines is called in this file with arrays of several lengths, and the array size is
    // deduced from its initializer, so entries can be added or removed above without any other
    // change.
    return joinLines(lines);
}

// The BoxPlotOptions() paragraphs follow the argument order 1 to 9: the 4th and 5th arguments
// share one paragraph, and an empty entry parts each paragraph from the next. A new argument
// paragraph belongs at its position in that order.
QString getDescBoxPlotOptions()
{
    // The showOutliersOnly entry relies on the option appearanceOptions=symbol from the BoxPlot()
    // text, so a change to that option's name must be made in both functions.
    constexpr QStringView lines[] = {
        u"BoxPlotOptions() should be listed after BoxPlot() in the script. It opens up a "
        u"variety of additional options for box plots.",
        u"",
        u"The 1st argument itemGap sets the space between the individual series, entered in "
        u"percent of the box width. By default the space between two series is exactly as wide "
        u"as a box (itemGap=100). Greater values (for example, itemGap=400) make the boxes "
        u"narrower and the spaces between them bigger; smaller values (for example, "
        u"itemGap=50) make the boxes wider and the spaces between them smaller.",
        u"",
        u"If the 2nd argument isPercentileGraph=on is activated, the box is extended up to the "
        u"whisker percentile.",
        u"",
        u"The fill of the box is switched on by the 3rd argument doFillBox=on. The appearance "
        u"of the fill is then controlled by the style functions FillColorScheme(), FillStyle() "
        u"or PictureStyle().",
        u"",
        u"The 4th and 5th arguments showMean=on and showMedian=on add marker lines for the "
        u"arithmetic mean and for the median value of each series. The line of the mean is "
        u"drawn like the border of the box and is controlled by BorderStyle(); the line of the "
        u"median is controlled by LineStyle().",
        u"",
        u"If the 6th argument showOutliersOnly=on is activated, the symbols are only drawn for "
        u"the \"outliers\", that is, for the values that lie outside the whisker percentile. "
        u"Note that the symbols themselves are switched on by appearanceOptions=symbol in "
        u"BoxPlot().",
        u"",
        u"If the 7th argument showCapsOnly=on is activated, only the caps are drawn: the lines "
        u"between the box and the caps of the whiskers are suppressed.",
        u"",
        u"The 8th argument capLength sets the length of the marker of the whisker percentile, "
        u"entered in percent of the box width. The default value is 50, which is half of the "
        u"width of the box.",
        u"",
        u"The 9th argument confidenceInterval can optionally be used to show a predefined "
        u"confidence interval by notching the rectangular box.",
    };
    return joinLines(lines);
}

// The ContourPlot() text is one paragraph, so it is kept as a single QStringView instead of an
// array and does not pass through joinLines.
QString getDescContourPlot()
{
    // Seven adjacent literals form this one constexpr view at compile time, and every piece but
    // the last ends in a blank. The text names both ContourPlot() and ContourPlotOptions() because
    // both functions return it.
    constexpr QStringView text =
        u"Two script functions are available to set up a contour plot: the chart function "
        u"ContourPlot() and its options function ContourPlotOptions(). The appearance of the "
        u"contour lines is controlled by LineStyle() and LineColorScheme(), and that of the "
        u"labels by the five label functions LabelTexts(), LabelStyle(), LabelBackground(), "
        u"LabelBackgroundOptions() and LabelOptions(). The function BorderStyle() controls the "
        u"border around the contour plot.";
    // toString() copies the characters into a new QString, so each call returns its own string,
    // which the caller may change without touching the constant.
    return text.toString();
}

// ContourPlotOptions() has no text of its own; it returns the chart function's text, so any edit
// in getDescContourPlot appears under both functions.
QString getDescContourPlotOptions()
{
    return getDescContourPlot();
}

// Built like the contour text: one paragraph that names both DensityPlot() and
// DensityPlotOptions(), returned by both of them.
QString getDescDensityPlot()
{
    constexpr QStringView text =
        u"Two script functions are available to set up a density plot: the chart function "
        u"DensityPlot() and its options function DensityPlotOptions(). The appearance of the "
        u"density is controlled by FillColorScale(), and that of the labels by the five label "
        u"functions LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() "
        u"and LabelOptions(). The function BorderStyle() controls the border around the "
        u"density plot.";
    return text.toString();
}

// Returns getDescDensityPlot() unchanged, so the two density functions always show identical text.
QString getDescDensityPlotOptions()
{
    return getDescDensityPlot();
}

// HeatMap() gets a one-sentence text that names its three functions. Unlike the contour and
// density pairs, HeatMapOptions() below has a separate text of its own.
QString getDescHeatMap()
{
    constexpr QStringView text =
        u"Three script functions are available to set up heat maps: HeatMap(), "
        u"HeatMapOptions() and FillColorScale().";
    return text.toString();
}

// The HeatMapOptions() text covers the optimizeLabelTextColor argument alone and does not reuse
// getDescHeatMap.
QString getDescHeatMapOptions()
{
    constexpr QStringView text =
        u"Activating the argument optimizeLabelTextColor=on modifies the label text color "
        u"automatically so that it remains well readable.";
    return text.toString();
}

// The first Histogram() paragraph repeats, word for word, the two HistogramRange() sentences of
// getDescHistogramRange, so a change to the bin rule has to be made in both. With its numbers,
// numOfBins=3 plus the two default end intervals gives the five bins the text states.
QString getDescHistogram()
{
    // The \" escapes put real double quotes around the interval label [2,4) in the text. The text
    // reads that label as greater than or equal to 2 and less than 4.
    constexpr QStringView lines[] = {
        u"The function Histogram() evaluates and displays frequency distributions. By default, "
        u"the value range of the evaluation runs from the smallest to the largest value in "
        u"ChartData() and is divided into ten bins (intervals). The arguments minValue, "
        u"maxValue and numOfBins of the function HistogramRange() let you define both the "
        u"value range that is to be evaluated and the number of bins. By default, two "
        u"additional end intervals are added to the bins, so that numOfBins=3, for example, "
        u"depicts five bins in all. The bins are labeled by their interval limits in brackets: "
        u"for example, \"[2,4)\" means that the bin holds all values that are greater than or "
        u"equal to two and less than four.",
        u"",
        u"The appearance of the bars is controlled by the arguments appearanceConstants, "
        u"categoryGap and seriesGap of Histogram(), which work as in a bar chart. These three "
        u"arguments are explained in detail in the description of BarChart().",
    };
    return joinLines(lines);
}

// The HistogramOptions() text gives the 1st argument first, then a note on placing the options
// after Histogram(), then the 2nd to 5th arguments, with an empty entry between paragraphs.
QString getDescHistogramOptions()
{
    constexpr QStringView lines[] = {
        u"Instead of being sorted into interval ranges, the values can optionally be evaluated "
        u"by their frequencies alone. This kind of evaluation is switched on by the 1st "
        u"argument doCountData=on; HistogramRange() is then ignored, as are the arguments "
        u"doMoveHigher and doIncludeEnds.",
        u"",
        u"Like all chart options, HistogramOptions() should always be entered after "
        u"Histogram() in the script.",
        u"",
        u"The 2nd argument doMoveHigher decides into which bin a value is put that lies "
        u"exactly on the limit between two intervals (such values are called \"limit "
        u"values\"). By default a limit value is put into the higher of the two bins "
        u"(doMoveHigher=on); with doMoveHigher=off it is put into the lower bin.",
        u"",
        u"The 3rd argument doIncludeEnds=off suppresses the two additional end bins that are "
        u"added by default.",
        u"",
        u"Frequency lines can optionally be added to histograms: the 4th argument "
        u"frequencyLineOptions offers four constants for them. The appearance of the frequency "
        u"lines is controlled by LineStyle().",
        u"",
        u"The 5th argument sortSeriesIndex sorts the frequencies of the values of one series, "
        u"either in ascending order (sortSeriesIndex=seriesIndex) or in descending order "
        u"(sortSeriesIndex=\u2013seriesIndex).",
    };
    return joinLines(lines);
}

// The first entry of the HistogramRange() text is the same two sentences that getDescHistogram
// carries. It is followed by a placement note worded like the one in HistogramOptions(), apart
// from the function name.
QString getDescHistogramRange()
{
    constexpr QStringView lines[] = {
        u"The arguments minValue, maxValue and numOfBins of the function HistogramRange() let "
        u"you define both the value range that is to be evaluated and the number of bins. By "
        u"default, two additional end intervals are added to the bins, so that numOfBins=3, "
        u"for example, depicts five bins in all.",
        u"",
        u"Like all chart options, HistogramRange() should always be entered after Histogram() "
        u"in the script.",
    };
    return joinLines(lines);
}

// The four sideFlag entries, for the values 0 to 3, follow the sideFlag lead-in with no empty
// entries between them, so they stay together as one list under it.
QString getDescViolinPlot()
{
    constexpr QStringView lines[] = {
        u"Violin plots are used to represent statistical distributions. The 1st argument "
        u"appearanceConstants of ViolinPlot() rotates the entire chart by 90 degrees "
        u"(appearanceConstants\u2009=\u2009horizontal) and adds shadows to the plots "
        u"(appearanceConstants\u2009=\u2009shadow); the appearance constants can be combined "
        u"with one another by a plus sign \"+\". The appearance of the fills, borders and "
        u"shadows can be varied with the style functions FillColorScheme(), FillStyle(), "
        u"BorderColorScheme(), BorderStyle() and ShadowStyle().",
        u"",
        u"The 2nd argument seriesGap sets the space between the distributions, entered in "
        u"percent of the series width; by default the space between two distributions is "
        u"exactly one series width (seriesGap=100). The 3rd argument proportionalSeries serves "
        u"to compare distributions with each other: with proportionalSeries=on the "
        u"distribution scale is the same for all distributions and does not depend on the "
        u"value range of each individual distribution. The 4th and 5th arguments "
        u"centerLineStroke and centerLineColor set the stroke and color of an optional center "
        u"line; with centerLineLocation=\u200B1 (the 6th argument) the center line is drawn in "
        u"the foreground.",
        u"",
        u"The 7th and last argument sideFlag controls the arrangement of the distributions:",
        u"sideFlag=0: the distributions are drawn symmetrically on both sides of the center "
        u"line (default)",
        u"sideFlag=1: the distributions are drawn only to the left of the center line (or "
        u"above it if the plot is horizontal)",
        u"sideFlag=2: the distributions are drawn only to the right of the center line (or "
        u"below it if the plot is horizontal)",
        u"sideFlag=3: the distribution of value series i is drawn on the left, that of value "
        u"series i+1 on the right of the center line",
    };
    return joinLines(lines);
}

// ViolinPlotOptions() is one paragraph. Its whisker defaults of 100 and 0 percent differ from the
// 90 and 10 percent in the BoxPlot() text, and its markerType examples also carry a zero-width
// space after the equals sign.
QString getDescViolinPlotOptions()
{
    constexpr QStringView text =
        u"The function ViolinPlotOptions() adds an optional box plot to the violin plot. Like "
        u"all chart options it should always be listed after the chart function ViolinPlot(). "
        u"The upper and lower limits of the box are set by the arguments upperBoxPercentile "
        u"(default 75 percent) and lowerBoxPercentile (default 25 percent), and the upper and "
        u"lower limits of the whiskers by the arguments upperWhiskerPercentile (default 100 "
        u"percent) and lowerWhiskerPercentile (default 0 percent). The 5th argument boxWidth "
        u"defines the width of the box, either in pixels or in percent of the maximum density "
        u"value (default: 15%). The 6th argument markerType optionally adds a marker line to "
        u"the box: markerType=\u200B1 adds a marker line for the arithmetic mean, "
        u"markerType=\u200B2 adds one for the median value. The 7th and last argument "
        u"capLength sets the cap length of the whisker percentile, entered in percent of the "
        u"box width (default: 0).";
    // Returns a fresh copy of the constant text, as the other single-paragraph functions do.
    return text.toString();
}

} // namespace Descriptions
