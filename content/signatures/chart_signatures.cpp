/*
 * Holds, as compile-time constant data, the call syntax and per-argument descriptions of the chart
 * functions, and hands both out through two accessors. One array maps each function name to its
 * full call string. Each function's arguments sit in their own array of rows, whose five strings
 * give the argument name, value type, allowed range, default and a short note. A second index
 * array pairs each function name with its row array, in the same order as the call strings, so
 * position and name agree between the two. Several functions with identical arguments point at one
 * row array, so editing that array changes every function that uses it.
 */
#include "content/signatures/signatures.h"

// Call syntax and argument tables of the "Charts" function group.
// Rows follow header order; a table may name an argument differently from
// its header (the first row of most chart types shortens appearanceConstants).

namespace signatures {
namespace {

// Call strings separate arguments with semicolons. An argument list that can repeat is written as
// the first two numbered items, a literal "...", and the last numbered item, so
// "data1;data2;...;data1000" stands for data arguments numbered up to 1000. Each entry's name is
// the text before the opening parenthesis of its call string, and the two must be changed
// together. A new function also needs a row array and an entry at the same position in the index
// array below.
constexpr FunctionHeader headers[] = {
    {u"ChordDiagram", u"ChordDiagram(appearanceConstants;nodeWidth;nodePadding;linkPadding)"},
    {u"ChordDiagramData", u"ChordDiagramData(inputFormat;data1;data2;...;data1000)"},
    {u"ChordDiagramLinkColorScheme", u"ChordDiagramLinkColorScheme(colorScheme;opacity)"},
    {u"ChordDiagramLinkStyle", u"ChordDiagramLinkStyle(sourceNodeID;targetNodeID;color;colorVariant)"},
    {u"ChordDiagramLinkLabel", u"ChordDiagramLinkLabel(sourceNodeID;targetNodeID;position;text;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;shadowEffect;shadowColor)"},
    {u"ChordDiagramNodeColorScheme", u"ChordDiagramNodeColorScheme(colorScheme;colorVariant;opacity;borderStroke;borderColor;borderColorVariant)"},
    {u"ChordDiagramNodeStyle", u"ChordDiagramNodeStyle(nodeID;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant)"},
    {u"ChordDiagramNodeLabel", u"ChordDiagramNodeLabel(nodeID;position;text;font;size;style;color;alignment;textWidthMax;textHeightMax;shadowEffect;shadowColor)"},
    {u"ChordDiagramOptions", u"ChordDiagramOptions(direction;startAngle;curveFactor)"},
    {u"SankeyDiagram", u"SankeyDiagram(appearanceConstants;nodeWidth;nodePadding;linkPadding;alignment)"},
    {u"SankeyDiagramData", u"SankeyDiagramData(inputFormat;data1;data2;...;data1000)"},
    {u"SankeyDiagramNodeLabel", u"SankeyDiagramNodeLabel(nodeID;position;text;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;shadowEffect;shadowColor)"},
    {u"SankeyDiagramLinkLabel", u"SankeyDiagramLinkLabel(sourceNodeID;targetNodeID;position;text;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;shadowEffect;shadowColor)"},
    {u"SankeyDiagramLinkColorScheme", u"SankeyDiagramLinkColorScheme(colorScheme;opacity)"},
    {u"SankeyDiagramLinkStyle", u"SankeyDiagramLinkStyle(sourceNodeID;targetNodeID;color;colorVariant)"},
    {u"SankeyDiagramNodeColorScheme", u"SankeyDiagramNodeColorScheme(colorScheme;colorVariant;opacity;borderStroke;borderColor;borderColorVariant)"},
    {u"SankeyDiagramNodeStyle", u"SankeyDiagramNodeStyle(nodeID;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant)"},
    {u"SankeyDiagramOptions", u"SankeyDiagramOptions(nodeSortFlag;linkSortFlag;maxIterations;curveFactor)"},
    {u"VennDiagram", u"VennDiagram(appearanceConstants;overlapFactor)"},
    {u"RadialGauge", u"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;needleLength;needleThickness;needleHeadShape;needleTailShape;needlePivotDiameter;needlePivotColor;scaleRadius;scaleBackgroundExtend;scaleBackgroundBounds;scaleBackgroundShading;scaleBackgroundColor)"},
    {u"LinearGauge", u"LinearGauge(appearanceConstants;thickness;scaleLineOffset;majorTickMarkOffset;minorTickMarkOffset;symbolOffset;color;theme)"},
    {u"LinearMeter", u"LinearMeter(appearanceConstants;thickness;cornerRadius;scaleLineOffset;majorTickMarkOffset;minorTickMarkOffset;symbolOffset;barGap;barShape;meterFillColor;meterFillColorVariant;meterBorderStroke;meterBorderColor;meterBorderColorVariant)"},
    {u"ContourPlot", u"ContourPlot(appearanceConstants;numOfGridPointsHorizontal;numOfGridPointsVertical;arrangeColumnByColumn;margins)"},
    {u"ContourPlotOptions", u"ContourPlotOptions(contourValues;contourSmoothingFactor;meshStroke;meshColor)"},
    {u"DensityPlot", u"DensityPlot(appearanceConstants;numOfGridPointsHorizontal;numOfGridPointsVertical;arrangeColumnByColumn;margins)"},
    {u"DensityPlotOptions", u"DensityPlotOptions(meshStroke;meshColor)"},
    {u"CircularBarChart", u"CircularBarChart(appearanceConstants;startAngle;arcAngle;innerRadiusMin;barWidth;barGap;barBackgroundWidth;barBackgroundOffset;barBackgroundShading;barBackgroundColor1;barBackgroundColor2;...;barBackgroundColor100)"},
    {u"ScatterChart", u"ScatterChart(appearanceConstants;doShiftIntervals)"},
    {u"ScatterChart2D", u"ScatterChart2D(appearanceConstants)"},
    {u"LineChart", u"LineChart(appearanceConstants;doShiftIntervals;splitAscentDescent)"},
    {u"LineChart2D", u"LineChart2D(appearanceConstants;splitAscentDescent)"},
    {u"AreaChart", u"AreaChart(appearanceConstants;doShiftIntervals)"},
    {u"AreaChart2D", u"AreaChart2D(appearanceConstants;fillAreaToAxis)"},
    {u"AreaChartOptions", u"AreaChartOptions(useLineStyle;referenceValue;splitPosNegStacks)"},
    {u"BarChart", u"BarChart(appearanceConstants;categoryGap;seriesGap;barDepth;barShape)"},
    {u"BarChart2D", u"BarChart2D(appearanceConstants;categoryGap;seriesGap;barDepth;barShape)"},
    {u"BarChartOptions", u"BarChartOptions(showConnectingLines;referenceValue;makeColorSplit;optimizeLabelTextColor)"},
    {u"HeatMap", u"HeatMap(appearanceConstants;numOfRows;numOfCols)"},
    {u"HeatMapOptions", u"HeatMapOptions(cellGap;cellCornerRadius;cellScaleFactor;doScaleCellArea;optimizeLabelTextColor)"},
    {u"GanttChart", u"GanttChart(appearanceConstants;categoryGap;barDepth)"},
    {u"GanttChartOptions", u"GanttChartOptions(optimizeLabelTextColor)"},
    {u"BubbleChart", u"BubbleChart(appearanceConstants;doShiftIntervals)"},
    {u"BubbleChartOptions", u"BubbleChartOptions(maxDiameter;bubbleType;useSymbolsAsBubbles)"},
    {u"BubbleChart2D", u"BubbleChart2D(appearanceConstants)"},
    {u"PieChart", u"PieChart(appearanceConstants;pieDepth;innerRadius;startAngle;arcAngle)"},
    {u"PieChartExplodes", u"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)"},
    {u"PieChartExplodeDepths", u"PieChartExplodeDepths(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)"},
    {u"PieChartAuxLines", u"PieChartAuxLines(horizontalLength;extensionLength;vAlignment;stroke;color;colorVariant)"},
    {u"PieChartLabelOptions", u"PieChartLabelOptions(useRelativeLimits;outerLabelOffset;innerLabelOffset;optimizeLabelTextColor)"},
    {u"PieChartInnerLabelTexts", u"PieChartInnerLabelTexts(text1;text2;...;text10000)"},
    {u"PieChartInnerLabelStyle", u"PieChartInnerLabelStyle(font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"PieChartInnerLabelBackground", u"PieChartInnerLabelBackground(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"PieChartInnerLabelBackgroundOptions", u"PieChartInnerLabelBackgroundOptions(cornerRadius;padding)"},
    {u"PieChartCenterLabelText", u"PieChartCenterLabelText(text)"},
    {u"PieChartCenterLabelStyle", u"PieChartCenterLabelStyle(font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"PieChartCenterLabelBackground", u"PieChartCenterLabelBackground(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"PieChartCenterLabelBackgroundOptions", u"PieChartCenterLabelBackgroundOptions(cornerRadius;padding)"},
    {u"PolarChart", u"PolarChart(appearanceConstants;startAngle;arcAngle)"},
    {u"PolarChartOptions", u"PolarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;numOfAxes;innerRadius;doFillDoughnut)"},
    {u"RadarChart", u"RadarChart(appearanceConstants;startAngle;arcAngle;doShiftIntervals)"},
    {u"RadarChartOptions", u"RadarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;innerRadius;doFillDoughnut)"},
    {u"HighLowChart", u"HighLowChart(appearanceConstants;doShiftIntervals;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)"},
    {u"HighLowChart2D", u"HighLowChart2D(appearanceConstants;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)"},
    {u"HighLowChartOptions", u"HighLowChartOptions(bullishColor;bullishColorVariant;highTickMarkAttributes;lowTickMarkAttributes;closeTickMarkAttributes;openTickMarkAttributes)"},
    {u"CandlestickChart", u"CandlestickChart(appearanceConstants;itemGap;highTickMarkLength;highTickMarkAlignment;lowTickMarkLength;lowTickMarkAlignment)"},
    {u"CandlestickChart2D", u"CandlestickChart2D(appearanceConstants;itemGap;highTickMarkLength;highTickMarkAlignment;lowTickMarkLength;lowTickMarkAlignment)"},
    {u"CandlestickChartOptions", u"CandlestickChartOptions(bullishColor;bullishColorVariant)"},
    {u"Histogram", u"Histogram(appearanceConstants;categoryGap;seriesGap)"},
    {u"HistogramRange", u"HistogramRange(minValue;maxValue;numOfBins)"},
    {u"HistogramOptions", u"HistogramOptions(doCountData;doMoveHigher;doIncludeEnds;frequencyLineOptions;sortSeriesIndex)"},
    {u"BoxPlot", u"BoxPlot(appearanceConstants;upperBoxPercentile;lowerBoxPercentile;upperWhiskerPercentile;lowerWhiskerPercentile)"},
    {u"BoxPlotOptions", u"BoxPlotOptions(itemGap;isPercentileGraph;doFillBox;showMean;showMedian;showOutliersOnly;showCapsOnly;capLength;confidenceInterval)"},
    {u"ViolinPlot", u"ViolinPlot(appearanceConstants;seriesGap;proportionalSeries;centerLineStroke;centerLineColor;centerLineLocation;sideFlag)"},
    {u"ViolinPlotOptions", u"ViolinPlotOptions(upperBoxPercentile;lowerBoxPercentile;upperWhiskerPercentile;lowerWhiskerPercentile;boxWidth;markerType;capLength)"},
    {u"TreeMap", u"TreeMap(appearanceConstants)"},
    {u"TreeMapOptions", u"TreeMapOptions(subdomainGap;distributionFlag;optimizeLabelTextColor)"},
    {u"VectorPlot", u"VectorPlot(appearanceConstants;doShiftIntervals)"},
    {u"VectorPlot2D", u"VectorPlot2D(appearanceConstants)"},
    {u"VectorPlotOptions", u"VectorPlotOptions(arrowheadType;maxArrowLength;arrowheadSize;arrowAnchorOffset)"},
};

// Arguments noted "Abs|rel % of plot area" take either an absolute amount or a percentage, which
// is why a default such as "5%" carries the percent sign. "(autom.)" stands in for a default that
// is not a fixed number. Sankey diagrams keep a separate table because they add an alignment
// argument and default nodeWidth to 6%.
constexpr ArgumentRow ChordDiagram[] = {
    {u"appearanceConst", u"int", u"0..127 ", u"default", u""},
    {u"nodeWidth", u"num", u"0..1000", u"5%", u"Abs|rel % of plot area"},
    {u"nodePadding", u"num", u"0..1000", u"(autom.)", u"Abs|rel % of plot area"},
    {u"linkPadding", u"num", u"0..1000", u"0%", u"Abs|rel % of plot area"},
};

// Every row here, including the "..." placeholder row, is marked "(required)" with an empty range
// because each data item mixes strings and numbers; only inputFormat is bounded, to 1..3. Sankey
// diagram data is described by this same array through the index below.
constexpr ArgumentRow ChordDiagramData[] = {
    {u"inputFormat", u"int", u"1..3", u"(required)", u""},
    {u"data1", u"str&num", u"", u"(required)", u""},
    {u"data2", u"str&num", u"", u"(required)", u""},
    {u"...", u"str&num", u"", u"(required)", u""},
    {u"data1000", u"str&num", u"", u"(required)", u""},
};

// Chord links default to colour scheme 3 and Sankey links to scheme 1. That default is the only
// difference from the Sankey link colour-scheme rows, which is why the two do not share one array.
// Opacity is a fraction from 0 to 1, so the default 0.4 means forty percent.
constexpr ArgumentRow ChordDiagramLinkColorScheme[] = {
    {u"colorScheme", u"int", u"1..3", u"3", u""},
    {u"opacity", u"num", u"0..1", u"0.4", u""},
};

// For str arguments the range is a length in characters, as the "max. 1000 chars." notes on text
// rows show, so node IDs run up to 100 characters. The colour range starts at -1 here, with
// "(autom.)" as default. Sankey link styles reuse this array.
constexpr ArgumentRow ChordDiagramLinkStyle[] = {
    {u"sourceNodeID", u"str", u" 0..100", u"\"\"", u""},
    {u"targetNodeID", u"str", u" 0..100", u"\"\"", u""},
    {u"color", u"rgba", u"-1..255", u"(autom.)", u""},
    {u"colorVariant", u"int", u"-1..128", u"(autom.)", u""},
};

// Sankey link labels reuse this array. Font, size, style, colour, alignment, size limits and
// shadow come in the same order as in the chord and Sankey node label tables. Those tables differ
// from this one only in their single nodeID row, their "auto" position default, and, for chord
// nodes, the missing orientation row. textWidthMax and textHeightMax default to -1, the bottom of
// their range.
constexpr ArgumentRow ChordDiagramLinkLabel[] = {
    {u"sourceNodeID", u"str", u"    0..100  ", u"\"\"", u""},
    {u"targetNodeID", u"str", u"    0..100  ", u"\"\"", u""},
    {u"position", u"num", u"  -10..10   ", u"0", u""},
    {u"text", u"styt", u"    0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"0", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Sankey node colour schemes share this array. colorScheme runs from 0 to 20 with default 0, and
// both variant rows default to "solid", the word used throughout for the -1..128 variant ranges.
// borderStroke is typed num[], so it takes a list of numbers rather than a single width.
constexpr ArgumentRow ChordDiagramNodeColorScheme[] = {
    {u"colorScheme", u"int", u" 0..20  ", u"0", u""},
    {u"colorVariant", u"int", u"-1..128 ", u"solid", u""},
    {u"opacity", u"num", u" 0..1   ", u"1.0", u""},
    {u"borderStroke", u"num[]", u" 0..1000", u"1", u""},
    {u"borderColor", u"rgba", u" 0..255 ", u"gray", u""},
    {u"borderColorVariant", u"int", u"-1..128 ", u"solid", u""},
};

// Has the same three border rows as the node colour-scheme table. In place of a scheme number and
// an opacity it takes a per-node fillColor, whose range reaches -1 and which defaults to
// "(autom.)". Sankey node styles reuse this array.
constexpr ArgumentRow ChordDiagramNodeStyle[] = {
    {u"nodeID", u"str", u" 0..100 ", u"\"\"", u""},
    {u"fillColor", u"rgba", u"-1..255 ", u"(autom.)", u""},
    {u"fillColorVariant", u"int", u"-1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u" 0..1000", u"1", u""},
    {u"borderColor", u"rgba", u" 0..255 ", u"gray", u""},
    {u"borderColorVariant", u"int", u"-1..128 ", u"solid", u""},
};

// Unlike the link label table there is no orientation row, and position defaults to "auto" rather
// than 0. Sankey node labels take orientation, so they have their own array.
constexpr ArgumentRow ChordDiagramNodeLabel[] = {
    {u"nodeID", u"str", u"    0..100  ", u"\"\"", u""},
    {u"position", u"num", u"  -10..10   ", u"auto", u""},
    {u"text", u"styt", u"    0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"0", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Per its note, a direction of 1 means counterclockwise, and the default is off. startAngle is in
// degrees. curveFactor lies between 0 and 1 with default 0.5, the same range and default as the
// Sankey options.
constexpr ArgumentRow ChordDiagramOptions[] = {
    {u"direction", u"int", u"   0..1   ", u"off", u"1...counterclockwise"},
    {u"startAngle", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
    {u"curveFactor", u"num", u"   0..1   ", u"0.5", u""},
};

// Apart from the nodeWidth default of 6% and the wording of the notes, the first four rows match
// the chord diagram table. It then adds alignment, 1..4, defaulting to "left". The notes allow
// either pixels or a percentage of the plot area.
constexpr ArgumentRow SankeyDiagram[] = {
    {u"appearanceConst", u"int", u"0..127 ", u"default", u""},
    {u"nodeWidth", u"num", u"0..1000", u"6%", u"[px] or in % of plot area"},
    {u"nodePadding", u"num", u"0..1000", u"(autom.)", u"[px] or in % of plot area"},
    {u"linkPadding", u"num", u"0..1000", u"0%", u"Absolute in px or in % of plot area."},
    {u"alignment", u"int", u"1..4   ", u"left", u""},
};

// These rows are the chord node label rows with an orientation row, in degrees, placed after
// alignment.
constexpr ArgumentRow SankeyDiagramNodeLabel[] = {
    {u"nodeID", u"str", u"    0..100  ", u"\"\"", u""},
    {u"position", u"num", u"  -10..10   ", u"auto", u""},
    {u"text", u"styt", u"    0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"0", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Differs from the chord link colour-scheme table only in the scheme default, 1 instead of 3.
constexpr ArgumentRow SankeyDiagramLinkColorScheme[] = {
    {u"colorScheme", u"int", u"1..3", u"1", u""},
    {u"opacity", u"num", u"0..1", u"0.4", u""},
};

// Both sort flags range over -1..2 and default to 0. maxIterations is an integer from 0 to 100
// that defaults to 8.
constexpr ArgumentRow SankeyDiagramOptions[] = {
    {u"nodeSortFlag", u"int", u"-1..2  ", u"0", u""},
    {u"linkSortFlag", u"int", u"-1..2  ", u"0", u""},
    {u"maxIterations", u"int", u" 0..100", u"8", u""},
    {u"curveFactor", u"num", u" 0..1  ", u"0.5", u""},
};

// overlapFactor is a fraction from 0 to 1 that defaults to the midpoint, 0.5.
constexpr ArgumentRow VennDiagram[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"overlapFactor", u"num", u"0..1  ", u"0.5", u""},
};

// With the default start of -90 degrees and an arc of 180, the sweep ends at -90 + 180 = +90, a
// half circle; per the note, a negative arc runs counter-clockwise. The needle, pivot and
// background rows are num[] lists whose defaults hold several space-separated numbers. For
// example, "1 0 0" gives head length, tail length and offset, in the order the note names them.
// Background colours run from scaleBckgrdColor1 to scaleBckgrdCol100, with "..." between, and each
// defaults to none.
constexpr ArgumentRow RadialGauge[] = {
    {u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"startAngle", u"num", u"-360..+360", u"-90", u""},
    {u"arcAngle", u"num", u"-360..+360", u"180", u"< 0,counter-clockwise."},
    {u"backgroundAsFullCircl", u"int", u"   0..1   ", u"off", u""},
    {u"needleLengths", u"num[]", u"   0..2   ", u"1 0 0", u"headLen tailLen offset"},
    {u"needleThicknesses", u"num[]", u"   0..1   ", u"0.03 0.03 0", u"atCenter atHead split"},
    {u"needleHeadShape", u"num[]", u"   1..3   ", u"1 1", u""},
    {u"needleTailShape", u"num[]", u"   1..2   ", u"1 0", u""},
    {u"needlePivotDiameters", u"num[]", u"  -1..1   ", u"0 0", u"outerDia innerDia"},
    {u"needlePivotColor", u"rgba", u"   0..255 ", u"none", u""},
    {u"scaleRadius", u"num", u"   0..1   ", u"1", u""},
    {u"scaleBckgrdExtends", u"num[]", u"   0..0.5 ", u"0 0", u"atScaleStart atScaleEn"},
    {u"scaleBckgrdBounds", u"num[]", u"   0..2   ", u"1 0.9", u""},
    {u"scaleBckgrdShading", u"int", u"  -1..128 ", u"solid", u""},
    {u"scaleBckgrdColor1", u"rgba", u"   0..255", u"none", u""},
    {u"scaleBckgrdColor2", u"rgba", u"   0..255", u"none", u""},
    {u"...", u"rgba", u"   0..255", u"none", u""},
    {u"scaleBckgrdCol100", u"rgba", u"   0..255", u"none", u""},
};

// The gauge takes one of the colour variants (solid, shaded, black, gray, ...) as its
// colour theme.
constexpr ArgumentRow LinearGauge[] = {
    {u"appearanceConst", u"int", u"    0..127 ", u"default", u""},
    {u"thickness", u"num", u"    0..1000", u"(autom.)", u"Dimension:[pt]"},
    {u"scaleLineOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"majorTickMarkOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"minorTickMarkOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"symbolOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"color", u"rgba", u"    0..255 ", u"white", u""},
    {u"themeID", u"int", u"   -1..128 ", u"solid", u""},
};

// Has the same thickness and offset rows as the linear gauge; the offsets are in points and their
// -1000..1000 range lets them be negative. It adds cornerRadius, barGap, a barShape from 1 to 3,
// and a fill and border group for the meter. meterBorderStroke defaults to 0.
constexpr ArgumentRow LinearMeter[] = {
    {u"appearanceConst", u"int", u"    0..127 ", u"default", u""},
    {u"thickness", u"num", u"    0..1000", u"(autom.)", u"Dimension:[pt]"},
    {u"cornerRadius", u"num", u"    0..1000", u"0", u""},
    {u"scaleLineOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"majorTickMarkOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"minorTickMarkOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"symbolOffset", u"num", u"-1000..1000", u"0", u"Dimension:[pt]"},
    {u"barGap", u"num", u"    0..1000", u"0", u"Dimension:[pt]"},
    {u"barShape", u"int", u"    1..3   ", u"1", u""},
    {u"meterFillColor", u"rgba", u"    0..255 ", u"white", u""},
    {u"meterFillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"meterBorderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"meterBorderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"meterBorderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
};

// Density plots share this array through the index, so a change here alters both. Per the notes, a
// grid point count of 0 means the count is automatic. margins is a num[] list that defaults to 2%.
constexpr ArgumentRow ContourPlot[] = {
    {u"appearanceConst", u"int", u"0..127  ", u"default", u""},
    {u"numOfGridPointsHor.", u"int", u"0..10000", u"0", u"0...automatic"},
    {u"numOfGridPointsVert.", u"int", u"0..10000", u"0", u"0...automatic"},
    {u"arrangeColumnByCol.", u"int", u"0..1    ", u"off", u""},
    {u"margins", u"num[]", u"0..1000 ", u"2%", u""},
};

// contourValues is an unbounded list whose "(autom.)" default leaves the levels unfixed.
// contourSmoothingFac. is a fraction that defaults to 0.5. The last two rows, meshStroke and
// meshColor, are the same two rows that make up the whole density-plot options table.
constexpr ArgumentRow ContourPlotOptions[] = {
    {u"contourValues", u"num[]", u"-inf..+inf", u"(autom.)", u""},
    {u"contourSmoothingFac.", u"num", u"   0..1   ", u"0.5", u""},
    {u"meshStroke", u"num[]", u"   0..1000", u"0", u""},
    {u"meshColor", u"rgba", u"   0..255 ", u"gray", u""},
};

// Kept apart from the contour options because density plots take only the two mesh rows. These
// have the same defaults as there, and only the padding of the range strings differs.
constexpr ArgumentRow DensityPlotOptions[] = {
    {u"meshStroke", u"num[]", u"0..1000", u"0", u""},
    {u"meshColor", u"rgba", u"0..255 ", u"gray", u""},
};

// Radii and widths here are relative. innerRadiusMin is 0.25 of the outer radius, barGap is 0.5 of
// the bar width, and barBackgroundWidth is 1 times the bar width. For example, with bars 10 units
// wide the default gap is 5 units and the background strip is 10 units wide. Up to a hundred
// background colours follow, written as the first two, "..." and the hundredth, all with the same
// default.
constexpr ArgumentRow CircularBarChart[] = {
    {u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"startAngle", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u"-360..+360", u"360", u"Dimension:[deg]"},
    {u"innerRadiusMin", u"num", u"   0..1   ", u"0.25", u"Rel. to outer radius."},
    {u"barWidth", u"num", u"   0..1   ", u"(autom.)", u"Rel. to outer radius."},
    {u"barGap", u"num", u"   0..1   ", u"0.5", u"Rel. to bar width."},
    {u"barBackgroundWidth", u"num", u"   0..1   ", u"1", u"Rel. to bar width."},
    {u"barBackgroundOffset", u"num", u"   0..1   ", u"0", u"Rel. to outer radius."},
    {u"barBackgroundShading", u"int", u"  -1..128 ", u"solid", u""},
    {u"barBackgroundColor1", u"rgba", u"   0..255 ", u"#e6e6e6", u""},
    {u"barBackgroundColor2", u"rgba", u"   0..255 ", u"#e6e6e6", u""},
    {u"...", u"rgba", u"   0..255 ", u"#e6e6e6", u""},
    {u"barBackgroundColor100", u"rgba", u"   0..255 ", u"#e6e6e6", u""},
};

// After appearanceConst, 0..127 with "default", comes doShiftIntervals, a 0..1 switch that is off
// by default.
constexpr ArgumentRow ScatterChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
};

// Only appearanceConst, with no interval switch.
constexpr ArgumentRow ScatterChart2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
};

// splitAscentDescent is a second 0..1 switch after doShiftIntervals; both are off by default.
constexpr ArgumentRow LineChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
    {u"splitAscentDescent", u"int", u"0..1  ", u"off", u""},
};

// Keeps splitAscentDescent but drops doShiftIntervals, so the split switch is the second argument
// here.
constexpr ArgumentRow LineChart2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"splitAscentDescent", u"int", u"0..1  ", u"off", u""},
};

// Holds the same two rows as the scatter chart table, in a separate array.
constexpr ArgumentRow AreaChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
};

// In place of doShiftIntervals, the 2D area chart takes fillAreaToAxis, an integer from 0 to 2
// that defaults to 0.
constexpr ArgumentRow AreaChart2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"fillAreaToAxis", u"int", u"0..2  ", u"0", u""},
};

// referenceValue is unbounded and defaults to 0.0. splitPosNegStacks is the one switch in this
// table that defaults to on.
constexpr ArgumentRow AreaChartOptions[] = {
    {u"useLineStyle", u"int", u"   0..1   ", u"off", u""},
    {u"referenceValue", u"num", u"-inf..+inf", u"0.0", u""},
    {u"splitPosNegStacks", u"int", u"   0..1   ", u"on", u""},
};

// Gaps and depth are percentages of bar width. With bars 20 units wide, the default categoryGap of
// 100 leaves 20 units between categories, and a barDepth of 50 would give 10 units of depth.
// seriesGap can go as low as -1000. BarChart2D uses this same array, so any change here applies to
// both.
constexpr ArgumentRow BarChart[] = {
    {u"appearanceConst", u"int", u"    0..127 ", u"default", u""},
    {u"categoryGap", u"num", u"    0..1000", u"100", u"in % of bar width"},
    {u"seriesGap", u"num", u"-1000..1000", u"0", u"in % of bar width"},
    {u"barDepth", u"num", u"    0..200 ", u"0", u"in % of bar width"},
    {u"barShape", u"int", u"    1..2   ", u"1", u""},
};

// showConnectingLines, makeColorSplit and optimizeLabelTextColor are 0..1 switches that are off by
// default. referenceValue is unbounded with default 0.0, as in the area chart options.
constexpr ArgumentRow BarChartOptions[] = {
    {u"showConnectingLines", u"int", u"   0..1   ", u"off", u""},
    {u"referenceValue", u"num", u"-inf..+inf", u"0.0", u""},
    {u"makeColorSplit", u"int", u"   0..1   ", u"off", u""},
    {u"optimizeLabelTextColor", u"int", u"   0..1   ", u"off", u""},
};

// Both counts range from 0 to 10000 and default to 0.
constexpr ArgumentRow HeatMap[] = {
    {u"appearanceConst", u"int", u"0..127  ", u"default", u""},
    {u"numOfRows", u"int", u"0..10000", u"0", u""},
    {u"numOfCols", u"int", u"0..10000", u"0", u""},
};

// Per its note, cellCornerRadius runs from 0 for square cells to 1 for oval ones, so the default
// 0.15 rounds the corners only slightly. cellScaleFactor defaults to 1, the top of its range.
constexpr ArgumentRow HeatMapOptions[] = {
    {u"cellGap", u"num", u"0..1000", u"0", u""},
    {u"cellCornerRadius", u"num", u"0..1", u"0.15", u"square 0..1 oval"},
    {u"cellScaleFactor", u"num", u"0..1", u"1", u""},
    {u"doScaleCellArea", u"int", u"0..1", u"off", u""},
    {u"optimizeLabelTextColor", u"int", u"0..1", u"off", u""},
};

// The gap and depth rows carry the same meaning as in the bar chart. There is no seriesGap or
// barShape, so barDepth is the third argument here.
constexpr ArgumentRow GanttChart[] = {
    {u"appearanceConst", u"int", u"0..127 ", u"default", u""},
    {u"categoryGap", u"num", u"0..1000", u"100", u"in % of bar width"},
    {u"barDepth", u"num", u"0..200 ", u"0", u"in % of bar width"},
};

// The single option, optimizeLabelTextColor, is off by default.
constexpr ArgumentRow GanttChartOptions[] = {
    {u"optimizeLabelTextColor", u"int", u"0..1", u"off", u""},
};

// Holds the same rows as the scatter chart table.
constexpr ArgumentRow BubbleChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
};

// maxDiameter is in points, from 0 to 500, with default 30. bubbleType runs from 1 to 2 with
// default "areaProp", and useSymbolsAsBubbles is a switch that is off by default.
constexpr ArgumentRow BubbleChartOptions[] = {
    {u"maxDiameter", u"num", u"0..500", u"30", u"Dimension:[pt]"},
    {u"bubbleType", u"int", u"1..2  ", u"areaProp", u""},
    {u"useSymbolsAsBubbles", u"int", u"0..1  ", u"off", u""},
};

// Takes only appearanceConst, like the other 2D forms that have no further arguments.
constexpr ArgumentRow BubbleChart2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
};

// pieDepth and innerRadius are percentages of the pie radius. For a radius of 80, an innerRadius
// of 50 leaves a hole of radius 40. The default startAngle of 0 and arcAngle of 360 give a full
// circle.
constexpr ArgumentRow PieChart[] = {
    {u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"pieDepth", u"num", u"   0..200 ", u"0", u"in % of pie radius"},
    {u"innerRadius", u"num", u"   0..100 ", u"0", u"in % of pie radius"},
    {u"startAngle", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u"-360..+360", u"360", u"Dimension:[deg]"},
};

// explodeOffset defaults to 20% of the pie radius, so on a radius of 100 an exploded slice moves
// out by 20. Slice indices are written as the first two, "..." and the ten-thousandth. Each index
// ranges from -3 to 10000 with "all" as default.
constexpr ArgumentRow PieChartExplodes[] = {
    {u"explodeOffset", u"num", u" 0..1000 ", u"20%", u"in % of pie radius"},
    {u"sliceIndex1", u"int", u"-3..10000", u"all", u""},
    {u"sliceIndex2", u"int", u"-3..10000", u"all", u""},
    {u"...", u"int", u"-3..10000", u"all", u""},
    {u"sliceIndex10000", u"int", u"-3..10000", u"all", u""},
};

// Matches the explode table row for row, except that the offset note measures against pie depth
// instead of pie radius.
constexpr ArgumentRow PieChartExplodeDepths[] = {
    {u"explodeOffset", u"num", u" 0..1000 ", u"20%", u"in % of pie depth"},
    {u"sliceIndex1", u"int", u"-3..10000", u"all", u""},
    {u"sliceIndex2", u"int", u"-3..10000", u"all", u""},
    {u"...", u"int", u"-3..10000", u"all", u""},
    {u"sliceIndex10000", u"int", u"-3..10000", u"all", u""},
};

// horizontalLength is a percentage of pie radius with "(autom.)" as default, and vAlignment runs
// from 1 to 4 with default center. colorVariant defaults to "black" rather than the "solid" used
// by most variant rows.
constexpr ArgumentRow PieChartAuxLines[] = {
    {u"horizontalLength", u"num", u" 0..1000", u"(autom.)", u"in % of pie radius"},
    {u"extensionLength", u"int", u" 0..1   ", u"0", u"Currently not used."},
    {u"vAlignment", u"int", u" 1..4   ", u"center", u""},
    {u"stroke", u"num[]", u" 0..1000", u"1", u""},
    {u"color", u"rgba", u" 0..255 ", u"gray", u""},
    {u"colorVariant", u"int", u"-1..128 ", u"black", u""},
};

// outerLabelOffset is unbounded, while innerLabelOffset is a num[] list limited to -100..100. Both
// are percentages of the pie radius.
constexpr ArgumentRow PieChartLabelOptions[] = {
    {u"useRelativeLimits", u"int", u"   0..1", u"off", u""},
    {u"outerLabelOffset", u"num", u"-inf..+inf", u"0", u"in % of pie radius"},
    {u"innerLabelOffset", u"num[]", u"-100..100", u"0", u"in % of pie radius"},
    {u"optimizeLabelTextColor", u"int", u"   0..1", u"off", u""},
};

// Holds up to ten thousand label texts, written as the first two, "..." and the last. Each is of
// type "styt" and holds at most 1000 characters.
constexpr ArgumentRow PieChartInnerLabelTexts[] = {
    {u"text1", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"text2", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"...", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"text10000", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
};

// The centre label style shares this array, so a change here applies to both labels. It has no ID,
// position or text row, and it adds ellipsisPosition, 0..4 with default 3, before the shadow rows.
// style defaults to "plain" here rather than 0.
constexpr ArgumentRow PieChartInnerLabelStyle[] = {
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// The centre label background shares this array. borderStroke defaults to 0, and the shadow rows
// use the same -1000..1000 range and defaults as the label styles.
constexpr ArgumentRow PieChartInnerLabelBackground[] = {
    {u"fillColor", u"rgba", u"    0..255 ", u"white", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// The centre label background options share this array. Both rows are num[] lists: cornerRadius
// defaults to 0 and padding to 2%.
constexpr ArgumentRow PieChartInnerLabelBackgroundOptions[] = {
    {u"cornerRadius", u"num[]", u"0..1000", u"0", u""},
    {u"padding", u"num[]", u"0..1000", u"2%", u""},
};

// A single text argument; the centre label has no numbered list of texts, unlike the inner labels.
constexpr ArgumentRow PieChartCenterLabelText[] = {
    {u"text", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
};

// The defaults give a full 360-degree sweep starting at angle 0.
constexpr ArgumentRow PolarChart[] = {
    {u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"startAngle", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u"-360..+360", u"360", u""},
};

// Matches the radar options except for numOfAxes, which runs from 3 to 100 with default 12. Per
// its note, a scalingAxisIndex of 0 means no scaling, and the list defaults to 1. innerRadius is a
// percentage of the outer radius, so 25 on an outer radius of 200 gives 50.
constexpr ArgumentRow PolarChartOptions[] = {
    {u"scalingAxisIndex", u"int[]", u"-1..100", u"1", u"0...no scaling"},
    {u"gridShape", u"int", u" 0..3  ", u"oval", u""},
    {u"doAddArrows", u"int", u" 0..1  ", u"off", u""},
    {u"doNotClosePolygon", u"int", u" 0..1  ", u"off", u""},
    {u"numOfAxes", u"int", u" 3..100", u"12", u""},
    {u"innerRadius", u"num", u" 0..100", u"0", u"in % of outer radius"},
    {u"doFillDoughnut", u"int", u" 0..1  ", u"on", u""},
};

// Has the same angle rows as the polar chart, plus doShiftIntervals as a fourth argument.
constexpr ArgumentRow RadarChart[] = {
    {u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"startAngle", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u"-360..+360", u"360", u""},
    {u"doShiftIntervals", u"int", u"   0..1   ", u"off", u""},
};

// These are the polar options without numOfAxes, which makes innerRadius the fifth argument here
// rather than the sixth.
constexpr ArgumentRow RadarChartOptions[] = {
    {u"scalingAxisIndex", u"int[]", u"-1..100", u"1", u"0...no scaling"},
    {u"gridShape", u"int", u" 0..3  ", u"oval", u""},
    {u"doAddArrows", u"int", u" 0..1  ", u"off", u""},
    {u"doNotClosePolygon", u"int", u" 0..1  ", u"off", u""},
    {u"innerRadius", u"num", u" 0..100", u"0", u"in % of outer radius"},
    {u"doFillDoughnut", u"int", u" 0..1  ", u"on", u""},
};

// Each tick mark's length is a percentage of the interval width, and its alignment is an int from
// 1 to 3 that defaults to center. With an interval 40 units wide, the default length of 25 draws a
// 10-unit mark. highLowChartType runs from 1 to 3 with default "highLow".
constexpr ArgumentRow HighLowChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
    {u"highLowChartType", u"int", u"1..3  ", u"highLow", u""},
    {u"highTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"highTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"lowTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"lowTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"closeTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"closeTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"openTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"openTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
};

// Matches the high-low table without doShiftIntervals. The tick-mark names here are the shortened
// forms used in the 2D header.
constexpr ArgumentRow HighLowChart2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"highLowChartType", u"int", u"1..3  ", u"highLow", u""},
    {u"highTickMarkLen", u"num", u"0..100", u"25", u"% of interval width"},
    {u"highTickMarkAlign", u"int", u"1..3  ", u"center", u""},
    {u"lowTickMarkLen", u"num", u"0..100", u"25", u"% of interval width"},
    {u"lowTickMarkAlign", u"int", u"1..3  ", u"center", u""},
    {u"closeTickMarkLen", u"num", u"0..100", u"25", u"% of interval width"},
    {u"closeTickMarkAlign", u"int", u"1..3  ", u"center", u""},
    {u"openTickMarkLen", u"num", u"0..100", u"25", u"% of interval width"},
    {u"openTickMarkAlign", u"int", u"1..3  ", u"center", u""},
};

// bullishColor defaults to none with a "solid" variant. The four tick-mark attribute lists have an
// empty range string and default to 0.
constexpr ArgumentRow HighLowChartOptions[] = {
    {u"bullishColor", u"rgba", u" 0..255", u"none", u""},
    {u"bullishColorVariant", u"int", u"-1..128", u"solid", u""},
    {u"highTickMarkAttributes", u"num[]", u"", u"0", u""},
    {u"lowTickMarkAttributes", u"num[]", u"", u"0", u""},
    {u"closeTickMarkAttributes", u"num[]", u"", u"0", u""},
    {u"openTickMarkAttributes", u"num[]", u"", u"0", u""},
};

// CandlestickChart2D reuses this array. itemGap is a percentage of box width with default 100, so
// with boxes 12 units wide the items sit 12 units apart. Tick lengths are also percentages of box
// width, up to 600, and default to 0.
constexpr ArgumentRow CandlestickChart[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"itemGap", u"num", u"0..500", u"100", u"in % of box width"},
    {u"highTickMarkLength", u"num", u"0..600", u"0", u"in % of box width"},
    {u"highTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"lowTickMarkLength", u"num", u"0..600", u"0", u"in % of box width"},
    {u"lowTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
};

// The same two bullish colour rows that open the high-low options, without the tick-mark lists.
constexpr ArgumentRow CandlestickChartOptions[] = {
    {u"bullishColor", u"rgba", u" 0..255", u"none", u""},
    {u"bullishColorVariant", u"int", u"-1..128", u"solid", u""},
};

// The first three rows of the bar chart table, with the same ranges and defaults but without depth
// or shape.
constexpr ArgumentRow Histogram[] = {
    {u"appearanceConst", u"int", u"    0..127 ", u"default", u""},
    {u"categoryGap", u"num", u"    0..1000", u"100", u"in % of bar width"},
    {u"seriesGap", u"num", u"-1000..1000", u"0", u"in % of bar width"},
};

// minValue and maxValue have no bounds and default to "(autom.)". numOfBins ranges from 1 to 10000
// with default 10.
constexpr ArgumentRow HistogramRange[] = {
    {u"minValue", u"num", u"-inf..+inf ", u"(autom.)", u""},
    {u"maxValue", u"num", u"-inf..+inf ", u"(autom.)", u""},
    {u"numOfBins", u"int", u"   1..10000", u"10", u""},
};

// Of the three 0..1 switches, doMoveHigher and doIncludeEnds default to on. frequencyLineOptions
// is an int[] list from 0 to 3. Per its note, the sign of sortSeries picks ascending or descending
// order over -10000..+10000, with 0 as default.
constexpr ArgumentRow HistogramOptions[] = {
    {u"doCountData", u"int", u"     0..1     ", u"off", u""},
    {u"doMoveHigher", u"int", u"     0..1     ", u"on", u""},
    {u"doIncludeEnds", u"int", u"     0..1     ", u"on", u""},
    {u"frequencyLineOptions", u"int[]", u"     0..3     ", u"0", u""},
    {u"sortSeries", u"int", u"-10000..+10000", u"0", u"+/-...asc/dec sort order"},
};

// Percentiles are given in percent. By default the box spans the 25th to the 75th percentile and
// the whiskers the 10th to the 90th.
constexpr ArgumentRow BoxPlot[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"upperBoxPercentile", u"num", u"0..100", u"75", u"in %"},
    {u"lowerBoxPercentile", u"num", u"0..100", u"25", u"in %"},
    {u"upperWhiskerPercentile", u"num", u"0..100", u"90", u"in %"},
    {u"lowerWhiskerPercentile", u"num", u"0..100", u"10", u"in %"},
};

// itemGap and capLength are percentages of box width, so with boxes 20 units wide the defaults
// give a 20-unit gap and 10-unit caps. confidenceInterval is a probability in percent, capped just
// below 100, that defaults to 0.
constexpr ArgumentRow BoxPlotOptions[] = {
    {u"itemGap", u"num", u"0..500    ", u"100", u"in % of box width"},
    {u"isPercentileGraph", u"int", u"0..1      ", u"off", u""},
    {u"doFillBox", u"int", u"0..1      ", u"off", u""},
    {u"showMean", u"int", u"0..1      ", u"off", u""},
    {u"showMedian", u"int", u"0..1      ", u"off", u""},
    {u"showOutliersOnly", u"int", u"0..1      ", u"off", u""},
    {u"showCapsOnly", u"int", u"0..1      ", u"off", u""},
    {u"capLength", u"num", u"0..600    ", u"50", u"in % of box width"},
    {u"confidenceInterval", u"num", u"0..99.9999", u"0", u"in % probability"},
};

// seriesGap is a percentage of series width with default 100. Per its note, a centerLineLocation
// of 0 places the line at the back and 1 at the front. sideFlag runs from 0 to 3 with default 0.
constexpr ArgumentRow ViolinPlot[] = {
    {u"appearanceConst", u"int", u"0..127 ", u"default", u""},
    {u"seriesGap", u"num", u"0..1000", u"100", u"in % of series width"},
    {u"proportionalSeries", u"int", u"0..1   ", u"off", u""},
    {u"centerLineStroke", u"num[]", u"0..1000", u"0", u""},
    {u"centerLineColor", u"rgba", u"0..255 ", u"none", u""},
    {u"centerLineLocation", u"int", u"0..1   ", u"off", u"0...back, 1...front"},
    {u"sideFlag", u"int", u"0..3   ", u"0", u""},
};

// The box percentiles default as in the box plot, but the whiskers default to 0 and 100, the full
// range. boxWidth defaults to 15% of the maximum density.
constexpr ArgumentRow ViolinPlotOptions[] = {
    {u"upperBoxPercentile", u"num", u"0..100 ", u"75", u"in %"},
    {u"lowerBoxPercentile", u"num", u"0..100 ", u"25", u"in %"},
    {u"upperWhiskerPercentile", u"num", u"0..100 ", u"100", u"in %"},
    {u"lowerWhiskerPercentile", u"num", u"0..100 ", u"0", u"in %"},
    {u"boxWidth", u"num", u"0..1000", u"15%", u"in % of max. density"},
    {u"markerType", u"int", u"0..2   ", u"0", u""},
    {u"capLength", u"num", u"0..600 ", u"0", u"in % of box width"},
};

// Only appearanceConst.
constexpr ArgumentRow TreeMap[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
};

// subdomainGap defaults to 2%, distributionFlag runs from 1 to 4 with default 1, and
// optimizeLabelTextColor is off by default.
constexpr ArgumentRow TreeMapOptions[] = {
    {u"subdomainGap", u"num", u"0..1000", u"2%", u""},
    {u"distributionFlag", u"int", u"1..4", u"1", u""},
    {u"optimizeLabelTextColor", u"int", u"0..1", u"off", u""},
};

// Holds the same two rows as the scatter chart table.
constexpr ArgumentRow VectorPlot[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
};

// Only appearanceConst, as in the scatter 2D form.
constexpr ArgumentRow VectorPlot2D[] = {
    {u"appearanceConst", u"int", u"0..127", u"default", u""},
};

// maxArrowLength and arrowheadSize have no upper bound and default to 10% and 25%. Per its note,
// arrowAnchorOffset runs from the tail at 0 to the head at 1, so 0.5 anchors arrows at their
// midpoint and the default 0 anchors them at the tail. arrowheadType is an int[] list from 0 to 8.
constexpr ArgumentRow VectorPlotOptions[] = {
    {u"arrowheadType", u"int[]", u"0..8  ", u"1", u""},
    {u"maxArrowLength", u"num", u"0..inf", u"10%", u""},
    {u"arrowheadSize", u"num", u"0..inf", u"25%", u""},
    {u"arrowAnchorOffset", u"num", u"0..1  ", u"0", u"tail 0..1 head"},
};

// Functions of one family that take the same arguments share one row array.
constexpr ArgumentTable tables[] = {
    {u"ChordDiagram", ChordDiagram},
    {u"ChordDiagramData", ChordDiagramData},
    {u"ChordDiagramLinkColorScheme", ChordDiagramLinkColorScheme},
    {u"ChordDiagramLinkStyle", ChordDiagramLinkStyle},
    {u"ChordDiagramLinkLabel", ChordDiagramLinkLabel},
    {u"ChordDiagramNodeColorScheme", ChordDiagramNodeColorScheme},
    {u"ChordDiagramNodeStyle", ChordDiagramNodeStyle},
    {u"ChordDiagramNodeLabel", ChordDiagramNodeLabel},
    {u"ChordDiagramOptions", ChordDiagramOptions},
    {u"SankeyDiagram", SankeyDiagram},
    {u"SankeyDiagramData", ChordDiagramData},
    {u"SankeyDiagramNodeLabel", SankeyDiagramNodeLabel},
    {u"SankeyDiagramLinkLabel", ChordDiagramLinkLabel},
    {u"SankeyDiagramLinkColorScheme", SankeyDiagramLinkColorScheme},
    {u"SankeyDiagramLinkStyle", ChordDiagramLinkStyle},
    {u"SankeyDiagramNodeColorScheme", ChordDiagramNodeColorScheme},
    {u"SankeyDiagramNodeStyle", ChordDiagramNodeStyle},
    {u"SankeyDiagramOptions", SankeyDiagramOptions},
    {u"VennDiagram", VennDiagram},
    {u"RadialGauge", RadialGauge},
    {u"LinearGauge", LinearGauge},
    {u"LinearMeter", LinearMeter},
    {u"ContourPlot", ContourPlot},
    {u"ContourPlotOptions", ContourPlotOptions},
    {u"DensityPlot", ContourPlot},
    {u"DensityPlotOptions", DensityPlotOptions},
    {u"CircularBarChart", CircularBarChart},
    {u"ScatterChart", ScatterChart},
    {u"ScatterChart2D", ScatterChart2D},
    {u"LineChart", LineChart},
    {u"LineChart2D", LineChart2D},
    {u"AreaChart", AreaChart},
    {u"AreaChart2D", AreaChart2D},
    {u"AreaChartOptions", AreaChartOptions},
    {u"BarChart", BarChart},
    {u"BarChart2D", BarChart},
    {u"BarChartOptions", BarChartOptions},
    {u"HeatMap", HeatMap},
    {u"HeatMapOptions", HeatMapOptions},
    {u"GanttChart", GanttChart},
    {u"GanttChartOptions", GanttChartOptions},
    {u"BubbleChart", BubbleChart},
    {u"BubbleChartOptions", BubbleChartOptions},
    {u"BubbleChart2D", BubbleChart2D},
    {u"PieChart", PieChart},
    {u"PieChartExplodes", PieChartExplodes},
    {u"PieChartExplodeDepths", PieChartExplodeDepths},
    {u"PieChartAuxLines", PieChartAuxLines},
    {u"PieChartLabelOptions", PieChartLabelOptions},
    {u"PieChartInnerLabelTexts", PieChartInnerLabelTexts},
    {u"PieChartInnerLabelStyle", PieChartInnerLabelStyle},
    {u"PieChartInnerLabelBackground", PieChartInnerLabelBackground},
    {u"PieChartInnerLabelBackgroundOptions", PieChartInnerLabelBackgroundOptions},
    {u"PieChartCenterLabelText", PieChartCenterLabelText},
    {u"PieChartCenterLabelStyle", PieChartInnerLabelStyle},
    {u"PieChartCenterLabelBackground", PieChartInnerLabelBackground},
    {u"PieChartCenterLabelBackgroundOptions", PieChartInnerLabelBackgroundOptions},
    {u"PolarChart", PolarChart},
    {u"PolarChartOptions", PolarChartOptions},
    {u"RadarChart", RadarChart},
    {u"RadarChartOptions", RadarChartOptions},
    {u"HighLowChart", HighLowChart},
    {u"HighLowChart2D", HighLowChart2D},
    {u"HighLowChartOptions", HighLowChartOptions},
    {u"CandlestickChart", CandlestickChart},
    {u"CandlestickChart2D", CandlestickChart},
    {u"CandlestickChartOptions", CandlestickChartOptions},
    {u"Histogram", Histogram},
    {u"HistogramRange", HistogramRange},
    {u"HistogramOptions", HistogramOptions},
    {u"BoxPlot", BoxPlot},
    {u"BoxPlotOptions", BoxPlotOptions},
    {u"ViolinPlot", ViolinPlot},
    {u"ViolinPlotOptions", ViolinPlotOptions},
    {u"TreeMap", TreeMap},
    {u"TreeMapOptions", TreeMapOptions},
    {u"VectorPlot", VectorPlot},
    {u"VectorPlot2D", VectorPlot2D},
    {u"VectorPlotOptions", VectorPlotOptions},
};

} // namespace

// Returns a view of the header array. The array has static storage in the unnamed namespace, so
// the span stays valid for the whole run. Its length comes from the array, so adding an entry
// needs no count update.
std::span<const FunctionHeader> chartFunctionHeaders() { return headers; }
// Returns a view of the index array in the same way, with entries at the same positions as in the
// header view. Entries such as BarChart2D, DensityPlot and CandlestickChart2D lead to the same
// rows as BarChart, ContourPlot and CandlestickChart.
std::span<const ArgumentTable> chartArgumentTables() { return tables; }

} // namespace signatures
