// Audit of the stored function headers and argument tables. It recomputes every whole-set
// figure of that data (keys, header forms, fixed entries, histograms, the layout at the header
// width, the vocabularies of the table cells) and reports each figure that is off together with
// its key, so that one run lists everything still to balance.
// tools/signature_stats.py prints the same figures straight from the sources.

#include "content/signatures/header_wrap.h"
#include "content/signatures/signatures.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <span>
#include <utility>

using namespace signatures;
using namespace Qt::StringLiterals;

namespace {

// Pairs a text with one whole number, and the number means something different in each list: the
// row count of a table, the number of rows holding a default or note, a header length in
// fiveLongest, or a 1-based line number in fullWidthLines.
struct Counted {
    QStringView text;
    int count;
};

// One header fixed word for word. givenHeaders_data turns each entry into a data row tagged with
// its key. givenHeaders then checks the text, the length and the wrapped line count separately, so
// one entry can report all three at once.
struct GivenHeader {
    QStringView key;
    QStringView header;
    // Length in characters of header, so it must equal header.size(). For example, "CloseTag()" is
    // eight letters plus the two parentheses, 10.
    int length;
    int lines; // at the header width of 75
};

// One table row fixed cell for cell. row is the 0-based index into the stored rows, and the five
// texts are compared in the column order name, type, range, default, note that cell() and
// cellNames also use.
struct GivenRow {
    QStringView key;
    int row;
    QStringView name;
    QStringView type;
    // Kept with its blanks, since givenTables compares it exactly: "     1..10000" and "1..10000"
    // count as different.
    QStringView range;
    QStringView defaultValue;
    QStringView note;
};

// All 248 function names in table order, group by group.
constexpr QStringView catalogueKeys[] = {
    // Barcodes
    u"Barcode39", u"Barcode93", u"Barcode128", u"BarcodeCodabar", u"BarcodeEAN", u"BarcodeI25",
    u"BarcodePDF417", u"BarcodeQR", u"BarcodeUPC",
    // Layout
    u"OpenDrawing", u"CloseDrawing", u"OpenView", u"CloseView", u"OpenTag", u"CloseTag",
    u"OpenChart", u"CloseChart", u"OpenGroup", u"CloseGroup", u"OpenTable", u"CloseTable",
    // Data
    u"ChartData", u"ChartDataOptions", u"ChartDataUpperLimits", u"ChartDataLowerLimits",
    u"ChartDataRead", u"ChartDataWrite",
    // Charts
    u"ChordDiagram", u"ChordDiagramData", u"ChordDiagramLinkColorScheme", u"ChordDiagramLinkStyle",
    u"ChordDiagramLinkLabel", u"ChordDiagramNodeColorScheme", u"ChordDiagramNodeStyle",
    u"ChordDiagramNodeLabel", u"ChordDiagramOptions", u"SankeyDiagram", u"SankeyDiagramData",
    u"SankeyDiagramNodeLabel", u"SankeyDiagramLinkLabel", u"SankeyDiagramLinkColorScheme",
    u"SankeyDiagramLinkStyle", u"SankeyDiagramNodeColorScheme", u"SankeyDiagramNodeStyle",
    u"SankeyDiagramOptions", u"VennDiagram", u"RadialGauge", u"LinearGauge", u"LinearMeter",
    u"ContourPlot", u"ContourPlotOptions", u"DensityPlot", u"DensityPlotOptions",
    u"CircularBarChart", u"ScatterChart", u"ScatterChart2D", u"LineChart", u"LineChart2D",
    u"AreaChart", u"AreaChart2D", u"AreaChartOptions", u"BarChart", u"BarChart2D",
    u"BarChartOptions", u"HeatMap", u"HeatMapOptions", u"GanttChart", u"GanttChartOptions",
    u"BubbleChart", u"BubbleChartOptions", u"BubbleChart2D", u"PieChart", u"PieChartExplodes",
    u"PieChartExplodeDepths", u"PieChartAuxLines", u"PieChartLabelOptions",
    u"PieChartInnerLabelTexts", u"PieChartInnerLabelStyle", u"PieChartInnerLabelBackground",
    u"PieChartInnerLabelBackgroundOptions", u"PieChartCenterLabelText", u"PieChartCenterLabelStyle",
    u"PieChartCenterLabelBackground", u"PieChartCenterLabelBackgroundOptions", u"PolarChart",
    u"PolarChartOptions", u"RadarChart", u"RadarChartOptions", u"HighLowChart", u"HighLowChart2D",
    u"HighLowChartOptions", u"CandlestickChart", u"CandlestickChart2D", u"CandlestickChartOptions",
    u"Histogram", u"HistogramRange", u"HistogramOptions", u"BoxPlot", u"BoxPlotOptions",
    u"ViolinPlot", u"ViolinPlotOptions", u"TreeMap", u"TreeMapOptions", u"VectorPlot",
    u"VectorPlot2D", u"VectorPlotOptions",
    // Styles
    u"FillColorScheme", u"LineColorScheme", u"SymbolColorScheme", u"BorderColorScheme", u"BarStyle",
    u"FillStyle", u"FillColorScale", u"PictureStyle", u"BorderStyle", u"LineStyle", u"SymbolStyle",
    u"ShadowStyle", u"ArrowStyle", u"LabelTexts", u"LabelStyle", u"LabelBackground",
    u"LabelBackgroundOptions", u"LabelOptions",
    // Backgrounds
    u"Background", u"BackgroundOptions", u"BackgroundPict", u"ChartBackground",
    u"ChartBackgroundOptions", u"ChartBackgroundPict",
    // Grids
    u"MajorGridLineWidths", u"MajorGridLineColors", u"MajorGridLinePatterns",
    u"MinorGridLineWidths", u"MinorGridLineColors", u"MinorGridLinePatterns",
    u"MajorGridStripeColors", u"MajorGridStripePatterns", u"MinorGridStripeColors",
    u"MinorGridStripePatterns", u"GridFrame", u"GridLocation",
    // Axes
    u"Scaling", u"ScalingOptions", u"AxisLine", u"AxisMajorTicks", u"AxisMinorTicks",
    u"AxisOptions", u"AxisLabelText", u"AxisLabelStyle", u"AxisLabelBackground",
    u"AxisLabelBackgroundOptions", u"AxisLabelOptions", u"AxisMajorTickLabelTexts",
    u"AxisMajorTickLabelStyle", u"AxisMajorTickLabelBackground",
    u"AxisMajorTickLabelBackgroundOptions", u"AxisMajorTickLabelOptions",
    u"AxisMinorTickLabelTexts", u"AxisMinorTickLabelStyle", u"AxisMinorTickLabelBackground",
    u"AxisMinorTickLabelBackgroundOptions", u"AxisMinorTickLabelOptions",
    // Legend
    u"LegendColorScale", u"LegendColorTones", u"LegendTexts", u"LegendStyle", u"LegendBackground",
    u"LegendBackgroundOptions", u"LegendOptions", u"LegendTitle",
    // Title
    u"TitleText", u"TitleStyle", u"TitleSubStyle", u"TitleBackground", u"TitleBackgroundOptions",
    u"TitleOptions",
    // Drop Lines
    u"DropLineStyle", u"DropLineReferencePoint", u"DropLineReferenceLine",
    u"DropLineReferenceSeries",
    // Moving Averages
    u"MovingAverage", u"MovingAverageLineStyle", u"MovingAverageOptions",
    // Curve Fitting
    u"CurveFitting", u"CurveFittingLineStyle", u"CurveFittingOptions",
    // Error Bars
    u"ErrorBars", u"ErrorBarData", u"ErrorBarStyle", u"ErrorBarStyle2D",
    // Graphics Primitives
    u"AddArc", u"AddArrow", u"AddArrowExt", u"AddEllipse", u"AddFrame", u"AddLine", u"AddMultigon",
    u"AddOval", u"AddPath", u"AddPicture", u"AddPolygon", u"AddRoundPolygon", u"AddPolyline",
    u"AddRect", u"AddRoundFrame", u"AddRoundRect", u"AddSlice", u"AddSmoothPolygon",
    u"AddSmoothPolyline", u"AddSymbol", u"AddSymbolsOnPath", u"AddText", u"AddTextOnPath",
    // Tag
    u"TagSymbol", u"TagPicture", u"TagText",
    // Table
    u"TableTexts", u"TableCellStyle", u"TableCellPadding", u"TableRowHeights", u"TableColumnWidths",
    u"TableColumnAlignments", u"TableRowAlignments", u"TableRowAlternateBackgrounds",
    u"TableColumnAlternateBackgrounds", u"TableCellBackground", u"TableCellBorderRect",
    u"TableCellBorderTop", u"TableCellBorderRight", u"TableCellBorderBottom",
    u"TableCellBorderLeft", u"TableRowGap", u"TableColumnGap",
    // Output
    u"SendToClipboard", u"SaveAsPDFFile", u"SaveAsGIFFile", u"SaveAsJPGFile", u"SaveAsEMFFile",
    u"SaveAsBMPFile", u"SaveAsPNGFile", u"SaveAsSVGFile", u"SaveAsTIFFile", u"SaveAsWebPFile",
    // Format
    u"DateTimeOptions", u"HyphenationOptions", u"SetDecimalPoint", u"SetThousandsSep",
};

// Headers fixed word for word, with their length and line count.
constexpr GivenHeader fixedHeaders[] = {
    {u"Barcode39", u"Barcode39(left;top;width;height;text;color;checksumFlag)", 56, 1},
    {u"OpenDrawing", u"OpenDrawing(width;height;resolution)", 36, 1},
    {u"CloseDrawing", u"CloseDrawing()", 14, 1},
    {u"OpenView", u"OpenView(left;top;width;height;rotation)", 40, 1},
    {u"CloseView", u"CloseView()", 11, 1},
    {u"CloseTag", u"CloseTag()", 10, 1},
    {u"OpenChart", u"OpenChart(left;top;width;height;isPlotArea;clipFlag)", 52, 1},
    {u"CloseChart", u"CloseChart()", 12, 1},
    {u"CloseGroup", u"CloseGroup()", 12, 1},
    {u"CloseTable", u"CloseTable()", 12, 1},
    {u"ChartData", u"ChartData(dataSeries1;dataSeries2;...;dataSeries10000)", 54, 1},
    {u"ChartDataUpperLimits", u"ChartDataUpperLimits(maxValue1;maxValue2;...;maxValue10000)", 59, 1},
    {u"ChartDataLowerLimits", u"ChartDataLowerLimits(minValue1;minValue2;...;minValue10000)", 59, 1},
    {u"ChartDataRead", u"ChartDataRead(fileName;doTranspose;seriesSeparator;elementSeparator)", 68, 1},
    {u"ChartDataWrite", u"ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;elementSeparator;formatSpecifier1;formatSpecifier2;...;formatSpecifier10000)", 149, 3},
    {u"ChordDiagramData", u"ChordDiagramData(inputFormat;data1;data2;...;data1000)", 54, 1},
    {u"ChordDiagramNodeLabel", u"ChordDiagramNodeLabel(nodeID;position;text;font;size;style;color;alignment;textWidthMax;textHeightMax;shadowEffect;shadowColor)", 127, 2},
    {u"SankeyDiagramData", u"SankeyDiagramData(inputFormat;data1;data2;...;data1000)", 55, 1},
    {u"SankeyDiagramNodeColorScheme", u"SankeyDiagramNodeColorScheme(colorScheme;colorVariant;opacity;borderStroke;borderColor;borderColorVariant)", 106, 2},
    {u"RadialGauge", u"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;needleLength;needleThickness;needleHeadShape;needleTailShape;needlePivotDiameter;needlePivotColor;scaleRadius;scaleBackgroundExtend;scaleBackgroundBounds;scaleBackgroundShading;scaleBackgroundColor)", 273, 5},
    {u"LinearMeter", u"LinearMeter(appearanceConstants;thickness;cornerRadius;scaleLineOffset;majorTickMarkOffset;minorTickMarkOffset;symbolOffset;barGap;barShape;meterFillColor;meterFillColorVariant;meterBorderStroke;meterBorderColor;meterBorderColorVariant)", 236, 4},
    {u"CircularBarChart", u"CircularBarChart(appearanceConstants;startAngle;arcAngle;innerRadiusMin;barWidth;barGap;barBackgroundWidth;barBackgroundOffset;barBackgroundShading;barBackgroundColor1;barBackgroundColor2;...;barBackgroundColor100)", 214, 4},
    {u"ScatterChart2D", u"ScatterChart2D(appearanceConstants)", 35, 1},
    {u"PieChartExplodes", u"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)", 75, 1},
    {u"PieChartExplodeDepths", u"PieChartExplodeDepths(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)", 80, 2},
    {u"PieChartInnerLabelTexts", u"PieChartInnerLabelTexts(text1;text2;...;text10000)", 50, 1},
    {u"PolarChartOptions", u"PolarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;numOfAxes;innerRadius;doFillDoughnut)", 112, 2},
    {u"RadarChartOptions", u"RadarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;innerRadius;doFillDoughnut)", 102, 2},
    {u"HighLowChart", u"HighLowChart(appearanceConstants;doShiftIntervals;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)", 203, 4},
    {u"HighLowChart2D", u"HighLowChart2D(appearanceConstants;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)", 188, 4},
    {u"CandlestickChart", u"CandlestickChart(appearanceConstants;itemGap;highTickMarkLength;highTickMarkAlignment;lowTickMarkLength;lowTickMarkAlignment)", 125, 3},
    {u"FillStyle", u"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;color100;colorVariant100)", 95, 2},
    {u"LabelTexts", u"LabelTexts(seriesIndex;text1;text2;...;text10000)", 49, 1},
    {u"Background", u"Background(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)", 107, 2},
    {u"MajorGridLineWidths", u"MajorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)", 82, 2},
    {u"MajorGridLineColors", u"MajorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)", 79, 2},
    {u"MajorGridLinePatterns", u"MajorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)", 102, 2},
    {u"MinorGridLineWidths", u"MinorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)", 82, 2},
    {u"MinorGridLineColors", u"MinorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)", 79, 2},
    {u"MinorGridLinePatterns", u"MinorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)", 102, 2},
    {u"MajorGridStripeColors", u"MajorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)", 81, 2},
    {u"MajorGridStripePatterns", u"MajorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)", 104, 2},
    {u"MinorGridStripeColors", u"MinorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)", 81, 2},
    {u"MinorGridStripePatterns", u"MinorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)", 104, 2},
    {u"AxisLabelText", u"AxisLabelText(axisIndex;text1;text2;...;text10000)", 50, 1},
    {u"AxisMajorTickLabelTexts", u"AxisMajorTickLabelTexts(axisIndex;text1;text2;...;text10000)", 60, 1},
    {u"AxisMinorTickLabelTexts", u"AxisMinorTickLabelTexts(axisIndex;text1;text2;...;text10000)", 60, 1},
    {u"LegendColorScale", u"LegendColorScale(scaleValues;reverseScale;scaleInset;tickLength;tickOffset;tickStroke;tickColor;mirrorTicks;numOfSubTicks;subTickLength;labelFormat;borderStroke;borderColor)", 173, 3},
    {u"LegendTexts", u"LegendTexts(text1;text2;...;text10000)", 38, 1},
    {u"LegendOptions", u"LegendOptions(location;placeInside;hOffset;vOffset;distribution;markerType;markerWidth;markerHeight;markerGap;rowGap;columnGap;textLocation;markerShape)", 152, 3},
    {u"TitleText", u"TitleText(title;subTitle)", 25, 1},
    {u"DropLineReferencePoint", u"DropLineReferencePoint(seriesIndex;xCenter;yCenter;type;size;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)", 151, 3},
    {u"DropLineReferenceSeries", u"DropLineReferenceSeries(seriesIndex;refSeriesIndex1;refSeriesIndex2;...;refSeriesIndex1000)", 91, 2},
    {u"MovingAverage", u"MovingAverage(seriesIndex;numOfIntervals;calculationMethod;weightList)", 70, 1},
    {u"CurveFitting", u"CurveFitting(seriesIndex;type)", 30, 1},
    {u"CurveFittingOptions", u"CurveFittingOptions(seriesIndex;type;doSwitchAxes;doExtrapolate;doForceThruZero;numOfpSplineIntervals)", 102, 2},
    {u"ErrorBars", u"ErrorBars(seriesIndex;axisIndex;errorDirection;type;addlData1;addlData2;addlData3;addlData4)", 92, 2},
    {u"AddArc", u"AddArc(left;top;width;height;startAngle;arcAngle;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)", 112, 2},
    {u"AddMultigon", u"AddMultigon(left;top;width;height;numOfVertices;rotation;innerRadiiRel;innerCornerRadiusRel;capParams;spokeThickness;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)", 213, 4},
    {u"AddSymbolsOnPath", u"AddSymbolsOnPath(pathData;pathStroke;pathColor;pathColorVariant;symbolDistribution;symbolType;symbolSize;symbolStroke;symbolColor;symbolColorVariant;symbolBackgroundColor;symbolBackgroundColorVariant;shadowEffect;shadowColor)", 225, 4},
    {u"TagSymbol", u"TagSymbol(width;height;position;alignment;gap;type;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)", 141, 3},
    {u"TagText", u"TagText(text;font;size;style;color;hAlignment;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)", 115, 2},
    {u"TableCellPadding", u"TableCellPadding(cellIndices;padding)", 37, 1},
    {u"TableRowHeights", u"TableRowHeights(height1;height2;...;height1000)", 47, 1},
    {u"TableColumnWidths", u"TableColumnWidths(width1;width2;...;width1000)", 46, 1},
    {u"TableColumnAlignments", u"TableColumnAlignments(alignment1;alignment2;...;alignment1000)", 62, 1},
    {u"TableRowAlignments", u"TableRowAlignments(alignment1;alignment2;...;alignment1000)", 59, 1},
    {u"TableRowAlternateBackgrounds", u"TableRowAlternateBackgrounds(color1;color2;...;color1000)", 57, 1},
    {u"TableColumnAlternateBackgrounds", u"TableColumnAlternateBackgrounds(color1;color2;...;color1000)", 60, 1},
    {u"TableCellBorderRect", u"TableCellBorderRect(cellIndices;borderStroke;borderColor;borderColorVariant)", 76, 2},
    {u"TableCellBorderTop", u"TableCellBorderTop(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)", 88, 2},
    {u"SaveAsPDFFile", u"SaveAsPDFFile(fileName;fileFlag;creatorType;title;subject;author)", 65, 1},
    {u"SetDecimalPoint", u"SetDecimalPoint(char)", 21, 1},
};

// Every stored argument table with its number of rows.
constexpr Counted tableRowCounts[] = {
    {u"AxisLabelBackground", 8}, {u"AxisLabelBackgroundOptions", 3}, {u"AxisLabelOptions", 4},
    {u"AxisLabelStyle", 12}, {u"AxisLabelText", 5}, {u"AxisLine", 4},
    {u"AxisMajorTickLabelBackground", 8}, {u"AxisMajorTickLabelBackgroundOptions", 3},
    {u"AxisMajorTickLabelOptions", 6}, {u"AxisMajorTickLabelStyle", 12},
    {u"AxisMajorTickLabelTexts", 5}, {u"AxisMajorTicks", 6}, {u"AxisMinorTickLabelBackground", 8},
    {u"AxisMinorTickLabelBackgroundOptions", 3}, {u"AxisMinorTickLabelOptions", 7},
    {u"AxisMinorTickLabelStyle", 12}, {u"AxisMinorTickLabelTexts", 5}, {u"AxisMinorTicks", 6},
    {u"AxisOptions", 3}, {u"Scaling", 8}, {u"ScalingOptions", 4}, {u"ChartBackground", 8},
    {u"ChartBackgroundOptions", 2}, {u"ChartBackgroundPict", 8}, {u"Background", 7},
    {u"BackgroundOptions", 2}, {u"BackgroundPict", 7}, {u"Barcode128", 6}, {u"Barcode39", 7},
    {u"Barcode93", 6}, {u"BarcodeCodabar", 6}, {u"BarcodeEAN", 6}, {u"BarcodeI25", 6},
    {u"BarcodePDF417", 6}, {u"BarcodeQR", 7}, {u"BarcodeUPC", 7}, {u"AreaChart", 2},
    {u"AreaChart2D", 2}, {u"AreaChartOptions", 3}, {u"BarChart", 5}, {u"BarChart2D", 5},
    {u"BarChartOptions", 4}, {u"BoxPlot", 5}, {u"BoxPlotOptions", 9}, {u"BubbleChart", 2},
    {u"BubbleChart2D", 1}, {u"BubbleChartOptions", 3}, {u"CandlestickChart", 6},
    {u"CandlestickChart2D", 6}, {u"CandlestickChartOptions", 2}, {u"ChordDiagram", 4},
    {u"ChordDiagramData", 5}, {u"ChordDiagramLinkLabel", 14}, {u"ChordDiagramLinkColorScheme", 2},
    {u"ChordDiagramLinkStyle", 4}, {u"ChordDiagramNodeColorScheme", 6},
    {u"ChordDiagramNodeLabel", 12}, {u"ChordDiagramNodeStyle", 6}, {u"ChordDiagramOptions", 3},
    {u"CircularBarChart", 13}, {u"ContourPlot", 5}, {u"ContourPlotOptions", 4}, {u"DensityPlot", 5},
    {u"DensityPlotOptions", 2}, {u"GanttChart", 3}, {u"GanttChartOptions", 1}, {u"HeatMap", 3},
    {u"HeatMapOptions", 5}, {u"HighLowChart", 11}, {u"HighLowChart2D", 10},
    {u"HighLowChartOptions", 6}, {u"Histogram", 3}, {u"HistogramOptions", 5},
    {u"HistogramRange", 3}, {u"LinearMeter", 14}, {u"LinearGauge", 8}, {u"LineChart", 3},
    {u"LineChart2D", 2}, {u"PieChart", 5}, {u"PieChartAuxLines", 6},
    {u"PieChartCenterLabelBackground", 7}, {u"PieChartCenterLabelBackgroundOptions", 2},
    {u"PieChartCenterLabelStyle", 11}, {u"PieChartCenterLabelText", 1},
    {u"PieChartExplodeDepths", 5}, {u"PieChartExplodes", 5}, {u"PieChartInnerLabelBackground", 7},
    {u"PieChartInnerLabelBackgroundOptions", 2}, {u"PieChartInnerLabelStyle", 11},
    {u"PieChartInnerLabelTexts", 4}, {u"PieChartLabelOptions", 4}, {u"PolarChart", 3},
    {u"PolarChartOptions", 7}, {u"RadarChart", 4}, {u"RadarChartOptions", 6}, {u"RadialGauge", 18},
    {u"SankeyDiagram", 5}, {u"SankeyDiagramData", 5}, {u"SankeyDiagramLinkLabel", 14},
    {u"SankeyDiagramNodeLabel", 13}, {u"SankeyDiagramLinkColorScheme", 2},
    {u"SankeyDiagramLinkStyle", 4}, {u"SankeyDiagramNodeColorScheme", 6},
    {u"SankeyDiagramNodeStyle", 6}, {u"SankeyDiagramOptions", 4}, {u"ScatterChart", 2},
    {u"ScatterChart2D", 1}, {u"TreeMap", 1}, {u"TreeMapOptions", 3}, {u"VectorPlot", 2},
    {u"VectorPlot2D", 1}, {u"VectorPlotOptions", 4}, {u"VennDiagram", 2}, {u"ViolinPlot", 7},
    {u"ViolinPlotOptions", 7}, {u"CurveFitting", 2}, {u"CurveFittingLineStyle", 5},
    {u"CurveFittingOptions", 6}, {u"ChartData", 4}, {u"ChartDataLowerLimits", 4},
    {u"ChartDataOptions", 3}, {u"ChartDataRead", 4}, {u"ChartDataUpperLimits", 4},
    {u"ChartDataWrite", 10}, {u"DropLineReferenceLine", 10}, {u"DropLineReferencePoint", 12},
    {u"DropLineReferenceSeries", 5}, {u"DropLineStyle", 5}, {u"ErrorBarData", 5},
    {u"ErrorBarStyle", 7}, {u"ErrorBarStyle2D", 7}, {u"ErrorBars", 8}, {u"DateTimeOptions", 2},
    {u"HyphenationOptions", 2}, {u"SetDecimalPoint", 1}, {u"SetThousandsSep", 1}, {u"AddArc", 11},
    {u"AddArrow", 14}, {u"AddArrowExt", 12}, {u"AddEllipse", 9}, {u"AddFrame", 9}, {u"AddLine", 9},
    {u"AddMultigon", 17}, {u"AddOval", 11}, {u"AddPath", 8}, {u"AddPicture", 11},
    {u"AddPolygon", 9}, {u"AddPolyline", 7}, {u"AddRect", 11}, {u"AddRoundFrame", 11},
    {u"AddRoundPolygon", 10}, {u"AddRoundRect", 13}, {u"AddSlice", 14}, {u"AddSmoothPolygon", 10},
    {u"AddSmoothPolyline", 8}, {u"AddSymbol", 11}, {u"AddSymbolsOnPath", 14}, {u"AddText", 15},
    {u"AddTextOnPath", 12}, {u"GridFrame", 4}, {u"GridLocation", 2}, {u"MajorGridLineColors", 6},
    {u"MajorGridLinePatterns", 6}, {u"MajorGridLineWidths", 6}, {u"MajorGridStripeColors", 6},
    {u"MajorGridStripePatterns", 6}, {u"MinorGridLineColors", 6}, {u"MinorGridLinePatterns", 6},
    {u"MinorGridLineWidths", 6}, {u"MinorGridStripeColors", 6}, {u"MinorGridStripePatterns", 6},
    {u"CloseChart", 0}, {u"CloseDrawing", 0}, {u"CloseView", 0}, {u"OpenChart", 6},
    {u"OpenDrawing", 3}, {u"OpenView", 5}, {u"OpenGroup", 1}, {u"OpenTag", 4}, {u"OpenTable", 4},
    {u"LegendBackground", 7}, {u"LegendBackgroundOptions", 2}, {u"LegendOptions", 13},
    {u"LegendStyle", 11}, {u"LegendTexts", 4}, {u"LegendTitle", 13}, {u"LegendColorScale", 13},
    {u"LegendColorTones", 8}, {u"MovingAverage", 4}, {u"MovingAverageLineStyle", 7},
    {u"MovingAverageOptions", 9}, {u"SaveAsBMPFile", 4}, {u"SaveAsEMFFile", 2},
    {u"SaveAsGIFFile", 4}, {u"SaveAsJPGFile", 5}, {u"SaveAsWebPFile", 5}, {u"SaveAsPDFFile", 6},
    {u"SaveAsPNGFile", 4}, {u"SaveAsSVGFile", 6}, {u"SaveAsTIFFile", 4}, {u"SendToClipboard", 1},
    {u"ArrowStyle", 9}, {u"BarStyle", 3}, {u"BorderColorScheme", 3}, {u"BorderStyle", 5},
    {u"FillColorScale", 8}, {u"FillColorScheme", 3}, {u"FillStyle", 9}, {u"LabelBackground", 8},
    {u"LabelBackgroundOptions", 3}, {u"LabelOptions", 6}, {u"LabelStyle", 12}, {u"LabelTexts", 5},
    {u"LineColorScheme", 3}, {u"LineStyle", 5}, {u"PictureStyle", 4}, {u"ShadowStyle", 3},
    {u"SymbolColorScheme", 3}, {u"SymbolStyle", 8}, {u"TableTexts", 2}, {u"TableCellStyle", 7},
    {u"TableRowHeights", 4}, {u"TableColumnWidths", 4}, {u"TableColumnAlignments", 4},
    {u"TableRowAlignments", 4}, {u"TableRowAlternateBackgrounds", 4},
    {u"TableColumnAlternateBackgrounds", 4}, {u"TableCellBackground", 3},
    {u"TableCellBorderRect", 4}, {u"TableCellBorderTop", 5}, {u"TableCellBorderRight", 5},
    {u"TableCellBorderBottom", 5}, {u"TableCellBorderLeft", 5}, {u"TableRowGap", 2},
    {u"TableColumnGap", 2}, {u"TagPicture", 12}, {u"TagSymbol", 13}, {u"TagText", 11},
    {u"TitleBackground", 7}, {u"TitleBackgroundOptions", 2}, {u"TitleOptions", 6},
    {u"TitleStyle", 11}, {u"TitleSubStyle", 11}, {u"TitleText", 2}, {u"TableCellPadding", 2},
};

// Tables fixed cell for cell.
constexpr GivenRow fixedRows[] = {
    {u"OpenView", 0, u"left", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenView", 1, u"top", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenView", 2, u"width", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenView", 3, u"height", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenView", 4, u"rotation", u"num", u"  -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"OpenChart", 0, u"left", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenChart", 1, u"top", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenChart", 2, u"width", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenChart", 3, u"height", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"OpenChart", 4, u"isPlotArea", u"int", u"     0..1    ", u"off", u"for overlay graphs"},
    {u"OpenChart", 5, u"clipFlag", u"int", u"     0..2    ", u"0", u"v5.0.5 or higher req."},
    {u"RadialGauge", 0, u"appearanceConst", u"int", u"   0..127 ", u"default", u""},
    {u"RadialGauge", 1, u"startAngle", u"num", u"-360..+360", u"-90", u""},
    {u"RadialGauge", 2, u"arcAngle", u"num", u"-360..+360", u"180", u"< 0,counter-clockwise."},
    {u"RadialGauge", 3, u"backgroundAsFullCircl", u"int", u"   0..1   ", u"off", u""},
    {u"RadialGauge", 4, u"needleLengths", u"num[]", u"   0..2   ", u"1 0 0", u"headLen tailLen offset"},
    {u"RadialGauge", 5, u"needleThicknesses", u"num[]", u"   0..1   ", u"0.03 0.03 0", u"atCenter atHead split"},
    {u"RadialGauge", 6, u"needleHeadShape", u"num[]", u"   1..3   ", u"1 1", u""},
    {u"RadialGauge", 7, u"needleTailShape", u"num[]", u"   1..2   ", u"1 0", u""},
    {u"RadialGauge", 8, u"needlePivotDiameters", u"num[]", u"  -1..1   ", u"0 0", u"outerDia innerDia"},
    {u"RadialGauge", 9, u"needlePivotColor", u"rgba", u"   0..255 ", u"none", u""},
    {u"RadialGauge", 10, u"scaleRadius", u"num", u"   0..1   ", u"1", u""},
    {u"RadialGauge", 11, u"scaleBckgrdExtends", u"num[]", u"   0..0.5 ", u"0 0", u"atScaleStart atScaleEn"},
    {u"RadialGauge", 12, u"scaleBckgrdBounds", u"num[]", u"   0..2   ", u"1 0.9", u""},
    {u"RadialGauge", 13, u"scaleBckgrdShading", u"int", u"  -1..128 ", u"solid", u""},
    {u"RadialGauge", 14, u"scaleBckgrdColor1", u"rgba", u"   0..255", u"none", u""},
    {u"RadialGauge", 15, u"scaleBckgrdColor2", u"rgba", u"   0..255", u"none", u""},
    {u"RadialGauge", 16, u"...", u"rgba", u"   0..255", u"none", u""},
    {u"RadialGauge", 17, u"scaleBckgrdCol100", u"rgba", u"   0..255", u"none", u""},
    {u"ChartData", 0, u"dataSeries1", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"ChartData", 1, u"dataSeries2", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"ChartData", 2, u"...", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"ChartData", 3, u"dataSeries10000", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"DropLineReferenceSeries", 0, u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"DropLineReferenceSeries", 1, u"refSeries1", u"int", u"0..10000", u"all", u""},
    {u"DropLineReferenceSeries", 2, u"refSeries2", u"int", u"0..10000", u"all", u""},
    {u"DropLineReferenceSeries", 3, u"...", u"int", u"0..10000", u"all", u""},
    {u"DropLineReferenceSeries", 4, u"refSeries1000", u"int", u"0..10000", u"all", u""},
    {u"AxisLabelText", 0, u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"AxisLabelText", 1, u"text1", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"AxisLabelText", 2, u"text2", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"AxisLabelText", 3, u"...", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"AxisLabelText", 4, u"text10000", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"TableCellBorderTop", 0, u"rowIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"TableCellBorderTop", 1, u"columnIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"TableCellBorderTop", 2, u"borderStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"TableCellBorderTop", 3, u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"TableCellBorderTop", 4, u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"ChordDiagramData", 0, u"inputFormat", u"int", u"1..3", u"(required)", u""},
    {u"ChordDiagramData", 1, u"data1", u"str&num", u"", u"(required)", u""},
    {u"ChordDiagramData", 2, u"data2", u"str&num", u"", u"(required)", u""},
    {u"ChordDiagramData", 3, u"...", u"str&num", u"", u"(required)", u""},
    {u"ChordDiagramData", 4, u"data1000", u"str&num", u"", u"(required)", u""},
    {u"ChartDataRead", 0, u"fileName", u"str", u"1..1000", u"(required)", u"max. 1000 chars."},
    {u"ChartDataRead", 1, u"doTranspose", u"int", u"0..1   ", u"off", u""},
    {u"ChartDataRead", 2, u"seriesSeparator", u"str", u"1..1   ", u"\"\\n\"", u""},
    {u"ChartDataRead", 3, u"elementSeparator", u"str", u"1..1   ", u"\"\\t\"", u""},
    {u"HighLowChart", 0, u"appearanceConst", u"int", u"0..127", u"default", u""},
    {u"HighLowChart", 1, u"doShiftIntervals", u"int", u"0..1  ", u"off", u""},
    {u"HighLowChart", 2, u"highLowChartType", u"int", u"1..3  ", u"highLow", u""},
    {u"HighLowChart", 3, u"highTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"HighLowChart", 4, u"highTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"HighLowChart", 5, u"lowTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"HighLowChart", 6, u"lowTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"HighLowChart", 7, u"closeTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"HighLowChart", 8, u"closeTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"HighLowChart", 9, u"openTickMarkLength", u"num", u"0..100", u"25", u"% of interval width"},
    {u"HighLowChart", 10, u"openTickMarkAlignment", u"int", u"1..3  ", u"center", u""},
    {u"TagText", 0, u"text", u"styt", u"    0..10000", u"\"\"", u""},
    {u"TagText", 1, u"fontName", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"TagText", 2, u"textSize", u"num", u"    0..1000 ", u"9", u""},
    {u"TagText", 3, u"textStyle", u"int", u"    0..7    ", u"0", u""},
    {u"TagText", 4, u"textColor", u"rgba", u"    0..255  ", u"black", u""},
    {u"TagText", 5, u"hAlignment", u"int", u"    1..3    ", u"1", u""},
    {u"TagText", 6, u"textWidthMax", u"num[]", u"   -1..10000", u"-1", u""},
    {u"TagText", 7, u"textHeightMax", u"num[]", u"   -1..10000", u"-1", u""},
    {u"TagText", 8, u"ellipsisPosition", u"int", u"    0..4    ", u"3", u""},
    {u"TagText", 9, u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"TagText", 10, u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
    {u"FillStyle", 0, u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"FillStyle", 1, u"color", u"rgba", u" 0..255  ", u"see desc.", u""},
    {u"FillStyle", 2, u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"FillStyle", 3, u"color2", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"FillStyle", 4, u"colorVariant2", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
    {u"FillStyle", 5, u"...", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"FillStyle", 6, u"...", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
    {u"FillStyle", 7, u"color100", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"FillStyle", 8, u"colorVariant100", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
};

// Tables in which at least one row names its argument otherwise than the header.
constexpr QStringView renamingTables[] = {
    u"DropLineReferenceSeries", u"LegendColorScale", u"LegendColorTones", u"TitleOptions",
    u"AreaChart", u"AreaChart2D", u"BarChart", u"BarChart2D", u"BoxPlot", u"BubbleChart",
    u"BubbleChart2D", u"CandlestickChart", u"CandlestickChart2D", u"ChordDiagram",
    u"CircularBarChart", u"ContourPlot", u"ContourPlotOptions", u"DensityPlot", u"GanttChart",
    u"HeatMap", u"HighLowChart", u"HighLowChart2D", u"Histogram", u"HistogramOptions",
    u"LinearMeter", u"LinearGauge", u"LineChart", u"LineChart2D", u"PieChart", u"PolarChart",
    u"RadarChart", u"RadialGauge", u"SankeyDiagram", u"ScatterChart", u"ScatterChart2D", u"TreeMap",
    u"VectorPlot", u"VectorPlot2D", u"VennDiagram", u"ViolinPlot", u"AddArrow", u"AddSymbol",
    u"AddSymbolsOnPath", u"TagSymbol", u"TagText", u"TableCellStyle",
};

// Tables that show their ranges as stored instead of aligned on "..".
constexpr QStringView unalignedRangeTables[] = {
    u"CurveFitting", u"CurveFittingLineStyle", u"CurveFittingOptions", u"ChartDataOptions",
    u"DropLineReferenceLine", u"PictureStyle", u"HeatMapOptions", u"PieChartLabelOptions",
    u"RadialGauge", u"TreeMapOptions", u"AddMultigon",
};

// Default texts with their number of rows.
constexpr Counted countedDefaults[] = {
    {u"0", 230}, {u"(required)", 156}, {u"black", 111}, {u"1", 103}, {u"solid", 95}, {u"all", 80},
    {u"off", 57}, {u"#888a", 55}, {u"\"\"", 44}, {u"-1", 34}, {u"default", 34}, {u"none", 32},
    {u"(autom.)", 30}, {u"center", 28}, {u"9", 22}, {u"ApplFont", 18}, {u"3", 17}, {u"\"|u|\"", 17},
    {u"see desc.", 17}, {u"gray", 15}, {u"2%", 14}, {u"white", 12}, {u"plain", 11},
    {u"replace", 10}, {u"2", 10}, {u"25", 10}, {u"100", 9}, {u"\"????\"", 9}, {u"left", 8},
    {u"10", 7}, {u"12", 7}, {u"on", 6}, {u"xxyy", 6}, {u"0.5", 6}, {u"clipboard", 5},
    {u"lightGray", 5}, {u"5", 4}, {u"linear", 4}, {u"-inf", 4}, {u"+inf", 4}, {u"8", 4},
    {u"360", 4}, {u"#e6e6e6", 4}, {u"0.0", 4}, {u"bullet", 3}, {u"oval", 3}, {u"4", 3},
    {u"average", 3}, {u"poly", 3}, {u"90", 3},
};

// Default texts that stand in one or two rows each.
constexpr QStringView rareDefaults[] = {
    u"out", u"back", u"\"\\n\"", u"\"\\t\"", u"centerRight", u"end", u"16", u"75", u"0%", u"0.4",
    u"#8886", u"auto", u"#888", u"0.25", u"#aaaf", u"highLow", u"20%", u"20", u"0 0", u"5%",
    u"(img width)", u"(img height)", u"top", u"transparent", u"both", u"stdError", u"automatic",
    u"6", u"\"|u|-|u|\"", u"backward", u"-9e99", u"+9e99", u"3 3 3", u"topCenter", u"bold", u"50",
    u"30", u"areaProp", u"6%", u"0.15", u"1.0", u"-90", u"180", u"1 0 0", u"0.03 0.03 0", u"1 1",
    u"1 0", u"1 0.9", u"10%", u"25%", u"15%", u"mdy", u"arrowheadFilledIndent", u"baseline",
    u"screen", u"high", u"0.8", u"square",
};

// Notes with their number of rows.
constexpr Counted countedNotes[] = {
    {u"Dimension:[pt]", 143}, {u"max. 1000 chars.", 49}, {u"Dimension:[deg]", 27},
    {u"px or % of drawingDiag", 20}, {u"0...all", 14}, {u"0...automatic", 13},
    {u"v5.0.5 or higher req.", 12}, {u"in % of bar width", 10}, {u"ignored", 9},
    {u"in % of box width", 9}, {u"in %", 8}, {u"-1...No limit", 8}, {u"% of interval width", 8},
    {u"For Gantt charts only.", 6}, {u"in % of pie radius", 6}, {u"max. 100 chars.", 5},
    {u"horizontal align.", 4}, {u"vertical align.", 4}, {u"max. 10000 chars.", 3},
    {u"v5.0.7 or higher req.", 3}, {u"Rel. to outer radius.", 3}, {u"Abs|rel % of plot area", 3},
};

// Notes that stand in one or two rows each.
constexpr QStringView rareNotes[] = {
    u"< 0,counter-clockwise.", u"Rel. to bar width.", u"v5.0.4 or higher req.", u"0...no scaling",
    u"in % of outer radius", u"[px] or in % of plot area", u"Ignored", u"Relative to text",
    u"max. 13 digits", u"max. 1850 chars.", u"max. 12 digits", u"Requires v4.0.6+",
    u"pos. x-error values", u"neg. x-error values", u"pos. y-error values", u"neg. y-error values",
    u"data for pos.x-error", u"data for neg.x-error", u"data for pos.y-error",
    u"data for neg.y-error", u"see description", u"rect,oval,rdRect", u"Rel to color tone size",
    u"in % probability", u"1...counterclockwise", u"Absolute in px or in % of plot area.",
    u"square 0..1 oval", u"+/-...asc/dec sort order", u"not implemented", u"in % of pie depth",
    u"headLen tailLen offset", u"atCenter atHead split", u"outerDia innerDia",
    u"atScaleStart atScaleEn", u"[px] or in % of arrow Len", u"tail 0..1 head",
    u"in % of series width", u"0...back, 1...front", u"v5.0.6 or higher req.",
    u"in % of max. density", u"month-day-year", u"1...Sunday", u"in % of slice radius",
    u"for overlay graphs", u"Currently not used.",
};

// Default width for wrapHeader and the bound for the full-width and overlong line checks. At this
// width the 75-character PieChartExplodes header stays on one line, while the 76-character
// TableCellBorderRect header takes two.
constexpr int lineWidth = 75;

// Number of arguments (a "..." counting as one) -> number of headers.
constexpr std::pair<int, int> argumentHistogram[] = {
    {0, 6}, {1, 10}, {2, 27}, {3, 24}, {4, 34}, {5, 30}, {6, 34}, {7, 18}, {8, 14},
    {9, 8}, {10, 5}, {11, 13}, {12, 9}, {13, 7}, {14, 6}, {15, 2}, {17, 1},
};
// Number of rows -> number of tables.
constexpr std::pair<int, int> rowHistogram[] = {
    {0, 3}, {1, 10}, {2, 27}, {3, 24}, {4, 34}, {5, 30}, {6, 34}, {7, 18}, {8, 14},
    {9, 8}, {10, 5}, {11, 13}, {12, 9}, {13, 7}, {14, 6}, {15, 1}, {17, 1}, {18, 1},
};
// Number of lines at the header width -> number of headers.
constexpr std::pair<int, int> lineHistogram[] = {{1, 130}, {2, 73}, {3, 38}, {4, 6}, {5, 1}};
// The number is the header length. headerFigures compares this list, as one joined text, with
// every stored header at least as long as the fifth longest. A tie at the fifth length therefore
// makes the actual list longer and shows up as a mismatch.
constexpr Counted fiveLongest[] = {
    {u"RadialGauge", 273}, {u"LinearMeter", 236}, {u"AddSymbolsOnPath", 225},
    {u"CircularBarChart", 214}, {u"AddMultigon", 213},
};
// Held in key-list order, the order in which headerFigures collects the four-line headers, because
// the two lists are compared as joined texts. Its six entries match the four-line bucket of
// lineHistogram.
constexpr QStringView fourLineHeaders[] = {
    u"LinearMeter", u"CircularBarChart", u"HighLowChart", u"HighLowChart2D", u"AddMultigon",
    u"AddSymbolsOnPath",
};
// Key and 1-based line number of every line that fills the header width exactly.
constexpr Counted fullWidthLines[] = {
    {u"ChordDiagramNodeLabel", 1}, {u"SankeyDiagramNodeColorScheme", 1}, {u"RadialGauge", 1},
    {u"PieChartExplodes", 1}, {u"PolarChartOptions", 1}, {u"RadarChartOptions", 1},
    {u"LegendColorScale", 1}, {u"LegendOptions", 1}, {u"DropLineReferencePoint", 2},
    {u"TagSymbol", 2},
};
// Each row's type must be one of these words, and rowsAndTypes uses this list as the allowed set.
// The counts add up to 512 + 385 + 220 + 197 + 82 + 38 + 20 + 8 = 1462, the row total expected
// there, so no row can carry an unlisted type and still balance.
constexpr Counted typeCounts[] = {
    {u"int", 512}, {u"num", 385}, {u"rgba", 220}, {u"num[]", 197},
    {u"str", 82}, {u"styt", 38}, {u"int[]", 20}, {u"str&num", 8},
};
// Counted after removing blanks, so "     1..10000" adds to "1..10000". The lowest count listed
// here, 41, is also the bar that every unlisted range must stay under.
constexpr Counted topRanges[] = {
    {u"0..255", 234}, {u"0..1000", 211}, {u"-1..128", 109}, {u"-inf..+inf", 103},
    {u"0..1", 92}, {u"0..10000", 83}, {u"-1000..1000", 80}, {u"1..3", 61},
    {u"0..inf", 41}, {u"0..3", 41},
};
// Held in alphabetical order because names() sorts the quoted names it finds before comparing the
// joined lists. The trailing '.' marks the shortening and is removed before the camel-case check.
constexpr QStringView shortenedNames[] = {
    u"arrangeColumnByCol.", u"contourSmoothingFac.", u"numOfGridPointsHor.",
    u"numOfGridPointsVert.",
};
// Rows 1 to 4 of these hold the data arguments: type "str&num" and no range.
constexpr QStringView dataRowTables[] = {u"ChordDiagramData", u"SankeyDiagramData"};
// The one "sourceData" row of each of these has a range of blanks only.
constexpr QStringView sourceDataTables[] = {
    u"ChartBackgroundPict", u"PictureStyle", u"AddPicture", u"BackgroundPict", u"TagPicture",
};
// Indexed by the same column numbers as cell(), so cellNames[2] names the range cell in messages.
constexpr QStringView cellNames[] = {u"name", u"type", u"range", u"default", u"note"};

// ---------------------------------------------------------------------------------------------
// Helpers

template <typename List, typename T> bool contains(const List &list, const T &value)
{
    // Linear search that works on a C array and a QList alike. Values are compared with ==, so a
    // QStringView key matches an entry with the same characters.
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Decimal text of a count or index, for the messages.
QString n(qsizetype value)
{
    return QString::number(value);
}

// Quotes a text in single quotes so that leading and trailing blanks stay visible in a message,
// for example "'  -360..+360 '" for a padded range.
QString q(QStringView text)
{
    return QStringLiteral("'%1'").arg(text.toString());
}

// Joins with ", " and gives "(none)" for an empty list, so an empty side still prints something.
// The figure checks compare these joined texts, so order and spelling both count.
QString listing(const QStringList &items)
{
    return items.isEmpty() ? QStringLiteral("(none)") : items.join(QStringLiteral(", "));
}

// Columns 0 to 4 follow the table's cell order. Any other number falls through to the note, so
// only 0 to 4 are meaningful here.
QStringView cell(const ArgumentRow &row, int column)
{
    switch (column) {
    case 0: return row.name;
    case 1: return row.type;
    case 2: return row.range;
    case 3: return row.defaultValue;
    default: return row.note;
    }
}

// The lines of the header pane, as the program lays a header out.
QStringList wrapHeader(QStringView header, int width = lineWidth)
{
    // Splitting on '\n' always returns at least one element, so an empty header yields one empty
    // line, as the "empty" row of wrapReference pins.
    return signatures::breakFunctionHeader(header.toString(), width).split(u'\n');
}

// The header's argument names; "()" gives none.
QStringList argumentsOf(QStringView key, QStringView header)
{
    // Stays empty unless a pair of parentheses with text between them is found, and an empty inner
    // text gives an empty list.
    QStringView inner;
    // Usual case, a header spelled key + '(' ... ')', with the arguments taken between the
    // parentheses. For "TitleText(title;subTitle)" the key has 9 characters, so mid(10, 25 - 9 - 2
    // = 14) gives "title;subTitle".
    if (header.startsWith(key.toString() + u'(') && header.endsWith(u')')) {
        inner = header.mid(key.size() + 1, header.size() - key.size() - 2);
    } else {
        // Fallback for a header that does not start with its key: the text between the first '('
        // and the last ')'. This lets headerForm still check the arguments of a malformed header.
        // Without both parentheses in that order, inner stays empty.
        const qsizetype start = header.indexOf(u'(');
        const qsizetype end = header.lastIndexOf(u')');
        if (start >= 0 && start < end)
            inner = header.mid(start + 1, end - start - 1);
    }
    // Splitting keeps empty parts, so "a;;b" yields an empty argument, which headerForm reports.
    // "CloseTag()" yields none, and so falls in the 0 bucket of argumentHistogram.
    return inner.isEmpty() ? QStringList() : inner.toString().split(u';');
}

// RadialGauge describes its last argument with four rows.
qsizetype argumentForRow(QStringView key, qsizetype row)
{
    // For RadialGauge, rows 0 to 13 map to themselves and rows 14 to 17 all map to argument 14,
    // the last of its 15 arguments; row 17, for example, gives 14. For every other key, row i maps
    // to argument i.
    return key == u"RadialGauge" ? std::min<qsizetype>(row, 14) : row;
}

bool isLowerCamelCase(QStringView name)
{
    // One lower-case ASCII letter, then letters and digits only, so dots, underscores, blanks and
    // "..." all fail. The pattern is static, so it is built once for all calls.
    static const QRegularExpression pattern(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    return pattern.match(name).hasMatch();
}

bool isPrintableAscii(QStringView text)
{
    // True when every character lies between blank (32) and '~' (126), which excludes tabs, line
    // ends and non-ASCII letters. An empty text also passes.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

// Sort position of a key: its place in the key list, unknown keys after all others.
std::pair<int, QString> keyOrder(QStringView key)
{
    // Built on the first call only, mapping each key to its index in catalogueKeys.
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> result;
        for (int i = 0; i < int(std::size(catalogueKeys)); ++i)
            result.insert(catalogueKeys[i].toString(), i);
        return result;
    }();
    // An unknown key gets std::size(catalogueKeys), one past the last position, so it sorts after
    // all known keys. Because pairs compare element by element, the key text then breaks ties
    // among such keys.
    return {positions.value(key.toString(), int(std::size(catalogueKeys))), key.toString()};
}

// Pointers in the order forEachFunctionHeader visits the stored headers. headerFigures sorts its
// own copies when it needs key-list order.
QList<const FunctionHeader *> storedHeaders()
{
    QList<const FunctionHeader *> result;
    forEachFunctionHeader([&](const FunctionHeader &entry) { result.append(&entry); });
    return result;
}

// Same for the stored argument tables. tableKeys and tablesMatchHeaders walk these directly, and
// storedRows builds on them.
QList<const ArgumentTable *> storedTables()
{
    QList<const ArgumentTable *> result;
    forEachArgumentTable([&](const ArgumentTable &entry) { result.append(&entry); });
    return result;
}

// One stored row with its table's key and its 0-based index in that table, so messages can say
// "Key row N".
struct StoredRow {
    QStringView key;
    qsizetype index;
    const ArgumentRow *row;
};

// Flattens all tables, table by table and row by row. rowsAndTypes expects 1462 rows in total.
QList<StoredRow> storedRows()
{
    QList<StoredRow> result;
    for (const ArgumentTable *table : storedTables())
        for (qsizetype i = 0; i < qsizetype(table->rows.size()); ++i)
            result.append({table->key, i, &table->rows[i]});
    return result;
}

// Only rows 1 to 4 of the two listed tables count. Row 0, for example ChordDiagramData's
// "inputFormat", is an ordinary "int" row with a range.
bool isDataRow(QStringView key, qsizetype index)
{
    return contains(dataRowTables, key) && index >= 1 && index <= 4;
}

// Collects every mismatch of one test function, so that a single failure lists them all.
class Mismatches
{
public:
    // Records a line only when the two numbers differ, so matching figures leave no trace in the
    // report.
    void figure(const QString &text, qsizetype expected, qsizetype actual)
    {
        if (expected != actual)
            add(QStringLiteral("%1 expected %2, got %3").arg(text, n(expected), n(actual)));
    }
    // Same for texts, used where whole lists are compared as joined strings built by listing().
    void figure(const QString &text, const QString &expected, const QString &actual)
    {
        if (expected != actual)
            add(QStringLiteral("%1 expected %2, got %3").arg(text, expected, actual));
    }
    void add(const QString &message) { messages.append(message); }
    // Fails once, with all recorded lines joined by newlines. QFAIL returns from report itself, so
    // each test function calls it as its last step.
    void report() const
    {
        if (!messages.isEmpty())
            QFAIL(qPrintable(messages.join(u'\n')));
    }

private:
    // Kept in the order found, which follows the stored or key-list order of the walk that found
    // them.
    QStringList messages;
};

// Counts the keys after folding to lower case, so "Barcode39" and "barcode39" count as the same
// key.
void checkDuplicateKeys(const QList<QStringView> &keys, const QString &label, Mismatches &out)
{
    QHash<QString, int> seen;
    for (QStringView key : keys)
        ++seen[key.toString().toLower()];
    QSet<QString> reported;
    // Walks the keys a second time so that each folded key is reported only once, in stored order.
    // The message uses the spelling of the first occurrence and the total count across all
    // spellings.
    for (QStringView key : keys) {
        const QString folded = key.toString().toLower();
        if (seen.value(folded) > 1 && !reported.contains(folded)) {
            reported.insert(folded);
            out.add(QStringLiteral("%1: %2 stored %3 times (letter case ignored)")
                        .arg(label, q(key), n(seen.value(folded))));
        }
    }
}

// The rows of one cell column that use the listed texts, checked against their counts.
void checkVocabulary(int column, const QString &label, std::span<const Counted> counted,
                     std::span<const QStringView> rare, int distinct, int rareRows, Mismatches &out)
{
    // Rows are fetched once and reused, both for counting and for the final walk that names
    // unlisted texts.
    const QList<StoredRow> rows = storedRows();
    QHash<QString, int> texts;
    // Empty cells are left out of every count below, so an empty default or note never shows up as
    // a text of its own.
    for (const StoredRow &r : rows)
        if (!cell(*r.row, column).isEmpty())
            ++texts[cell(*r.row, column).toString()];
    QSet<QString> listed;
    // Each counted text must stand in exactly its given number of rows. A listed text that no row
    // uses counts 0 and is reported.
    for (const Counted &entry : counted) {
        listed.insert(entry.text.toString());
        out.figure(QStringLiteral("%1: %2").arg(label, q(entry.text)), entry.count,
                   texts.value(entry.text.toString()));
    }
    int inRare = 0;
    // Each rare text must occur once or twice. Its occurrences are also summed to check rareRows.
    for (QStringView text : rare) {
        listed.insert(text.toString());
        const int count = texts.value(text.toString());
        inRare += count;
        if (count < 1 || count > 2)
            out.add(QStringLiteral("%1: %2 expected 1 or 2, got %3").arg(label, q(text), n(count)));
    }
    // For defaults, 81 rows spread over 58 rare texts means 23 of them stand twice, given that
    // each stands once or twice. For notes, 53 rows over 45 texts gives 8 texts that stand twice.
    out.figure(QStringLiteral("%1: rows with a one-or-two-row text").arg(label), rareRows, inRare);
    // The distinct count equals the number of listed texts when every listed text is in use. For
    // defaults that is 50 counted plus 58 rare, 108; for notes it is 22 plus 45, 67.
    out.figure(QStringLiteral("%1: different").arg(label), distinct, texts.size());
    // Drops the final letter of the label, turning "defaults" into "default" and "notes" into
    // "note", for the per-row message.
    const QString singular = label.chopped(1);
    // Any row whose text is in neither list is reported with its key and row number, so a new text
    // points straight at the row to look at.
    for (const StoredRow &r : rows) {
        const QStringView text = cell(*r.row, column);
        if (!text.isEmpty() && !listed.contains(text.toString()))
            out.add(QStringLiteral("%1: %2 row %3 %4 is not a listed %5")
                        .arg(label, r.key.toString(), n(r.index), q(text), singular));
    }
}

} // namespace

// Qt Test runs these private slots in declaration order. Each slot fetches the stored data anew
// and keeps its own Mismatches, so no slot relies on state left by another.
class TestSignatureContent : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each name_data slot with the slot of the same name and runs that test once per
    // data row.
    void wrapReference_data();
    void wrapReference();
    void headerKeys();
    void headerForm();
    void givenHeaders_data();
    void givenHeaders();
    void headerFigures();
    void tableKeys();
    void rowCounts_data();
    void rowCounts();
    void givenTables_data();
    void givenTables();
    void tablesMatchHeaders();
    void rowsAndTypes();
    void names();
    void ranges();
    void defaults();
    void notesAndCells();
};

// The figures below rest on the program's layout, so it is pinned to the known layouts first.
void TestSignatureContent::wrapReference_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("lines");

    // An empty header gives one empty line rather than none.
    QTest::newRow("empty") << QString() << QStringList{QString()};
    // Ten characters, the shortest stored header, which headerFigures also expects as its
    // shortest.
    QTest::newRow("shortest") << u"CloseTag()"_s << QStringList{u"CloseTag()"_s};
    const QString exactly75 =
        u"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)"_s;
    // A header exactly as long as the width stays on one line, so the width is inclusive.
    QTest::newRow("exactly the width") << exactly75 << QStringList{exactly75};
    // At 76 characters this header is one over the width. The cut falls after "borderColor;",
    // where the line is 57 long, and the rest is indented by 20, the length of
    // "TableCellBorderRect(".
    QTest::newRow("one over the width")
        << u"TableCellBorderRect(cellIndices;borderStroke;borderColor;borderColorVariant)"_s
        << QStringList{u"TableCellBorderRect(cellIndices;borderStroke;borderColor;"_s,
                       QString(20, u' ') + u"borderColorVariant)"_s};
    // The first line ends after the second "...;" at 70 characters, because adding "color100;"
    // would make 79. The indent is 10, the length of "FillStyle(".
    QTest::newRow("two ellipsis elements")
        << u"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;color100;colorVariant100)"_s
        << QStringList{u"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;"_s,
                       QString(10, u' ') + u"color100;colorVariant100)"_s};
    const QString indent12(12, u' ');
    // The first line is exactly 75 characters: 12 for "RadialGauge(", then 20, 11, 9 and 23 for
    // the first four arguments with their ';'. This header takes five lines, the only five-line
    // case headerFigures expects.
    QTest::newRow("five lines, first cut at the width")
        << u"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;needleLength;"
           "needleThickness;needleHeadShape;needleTailShape;needlePivotDiameter;needlePivotColor;"
           "scaleRadius;scaleBackgroundExtend;scaleBackgroundBounds;scaleBackgroundShading;"
           "scaleBackgroundColor)"_s
        << QStringList{
               u"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;"_s,
               indent12 + u"needleLength;needleThickness;needleHeadShape;needleTailShape;"_s,
               indent12 + u"needlePivotDiameter;needlePivotColor;scaleRadius;"_s,
               indent12 + u"scaleBackgroundExtend;scaleBackgroundBounds;"_s,
               indent12 + u"scaleBackgroundShading;scaleBackgroundColor)"_s};
    QTest::newRow("continuation cut at the width")
        << u"TagSymbol(width;height;position;alignment;gap;type;stroke;color;colorVariant;"
           "backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)"_s
        << QStringList{
               u"TagSymbol(width;height;position;alignment;gap;type;stroke;color;"_s,
               QString(10, u' ')
                   + u"colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;"_s,
               QString(10, u' ') + u"shadowColor)"_s};
}

void TestSignatureContent::wrapReference()
{
    QFETCH(QString, header);
    QFETCH(QStringList, lines);
    // The layout is pinned exactly, indents and line breaks included.
    QCOMPARE(wrapHeader(header), lines);
    // Removing the line ends and the indents gives the header back.
    QStringList joined = lines;
    // Continuation lines are indented by the length up to and including '(', for example 12 for
    // "RadialGauge(". For the empty header, indexOf gives -1 and the indent becomes 0, but there
    // is only one line, so it is never used.
    const qsizetype indent = header.indexOf(u'(') + 1;
    // Strips the indent from each continuation line; the expected lines carry only blanks there.
    // Joining what remains gives the header back only if the layout neither drops nor adds a
    // character at any cut.
    for (qsizetype i = 1; i < joined.size(); ++i)
        joined[i] = joined[i].mid(indent);
    QCOMPARE(joined.join(QString()), header);
}

void TestSignatureContent::headerKeys()
{
    Mismatches out;
    QList<QStringView> stored;
    for (const FunctionHeader *entry : storedHeaders())
        stored.append(entry->key);
    // Compares the count first, then checks each direction. A missing key and an unexpected key
    // would leave the count equal, so the two lists show which keys are which.
    out.figure(QStringLiteral("header keys:"), qsizetype(std::size(catalogueKeys)), stored.size());
    for (QStringView key : catalogueKeys)
        if (!stored.contains(key))
            out.add(QStringLiteral("header keys: missing %1").arg(q(key)));
    for (QStringView key : stored)
        if (!contains(catalogueKeys, key))
            out.add(QStringLiteral("header keys: unexpected %1").arg(q(key)));
    // Exact duplicates also pass both contains checks, so they show up only here.
    checkDuplicateKeys(stored, QStringLiteral("header keys"), out);
    out.report();
}

void TestSignatureContent::headerForm()
{
    Mismatches out;
    for (const FunctionHeader *entry : storedHeaders()) {
        const QString key = entry->key.toString();
        const QStringView header = entry->header;
        // Requiring key plus '(' at the start ties each header to its own key, not just to some
        // name.
        if (!header.startsWith(key + u'('))
            out.add(
                QStringLiteral("header form: %1 does not start with %2").arg(key, q(key + u'(')));
        if (!header.endsWith(u')'))
            out.add(QStringLiteral("header form: %1 does not end with ')'").arg(key));
        // Exactly one '(' and one ')'. Together with the start and end checks, this leaves the
        // parentheses only around the arguments.
        const qsizetype opens = header.count(u'(');
        const qsizetype closes = header.count(u')');
        if (opens != 1 || closes != 1)
            out.add(QStringLiteral("header form: %1 holds %2 '(' and %3 ')'")
                        .arg(key, n(opens), n(closes)));
        // Allows letters, digits, parentheses, ';' and '.', the last for "..." elements. Only the
        // first other character of a header is reported, with its 1-based position, so one bad
        // header gives one line.
        for (qsizetype i = 0; i < header.size(); ++i) {
            const QChar c = header[i];
            const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
                || (c >= u'0' && c <= u'9') || c == u'(' || c == u')' || c == u';' || c == u'.';
            if (!allowed) {
                out.add(QStringLiteral("header form: %1 holds %2 at position %3")
                            .arg(key, q(QString(c)), n(i + 1)));
                break;
            }
        }
        // Empty arguments come from ";;" or from a ';' right after '(' or right before ')'. "..."
        // is the one argument allowed outside lower camel case.
        for (const QString &argument : argumentsOf(entry->key, header)) {
            if (argument.isEmpty())
                out.add(QStringLiteral("header form: %1 has an empty argument").arg(key));
            else if (argument != u"..." && !isLowerCamelCase(argument))
                out.add(QStringLiteral("header form: %1 argument %2 is not lower camel case")
                            .arg(key, q(argument)));
        }
    }
    out.report();
}

void TestSignatureContent::givenHeaders_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines");
    // Each data row is tagged with its key, so a failing row names its header.
    for (const GivenHeader &given : fixedHeaders)
        QTest::newRow(given.key.toUtf8().constData())
            << given.key.toString() << given.header.toString() << given.length << given.lines;
}

void TestSignatureContent::givenHeaders()
{
    QFETCH(QString, key);
    QFETCH(QString, header);
    QFETCH(int, length);
    QFETCH(int, lines);
    const FunctionHeader *entry = findFunctionHeader(key);
    // QFAIL returns from the test, so entry is never null below this point.
    if (!entry)
        QFAIL(qPrintable(QStringLiteral("given header: %1 missing").arg(key)));
    Mismatches out;
    if (entry->header != header)
        out.add(QStringLiteral("given header: %1 expected %2, got %3")
                    .arg(key, q(header), q(entry->header)));
    // Checked apart from the text, so a wrong length in the fixed list shows up even when the text
    // matches.
    if (entry->header.size() != length)
        out.add(QStringLiteral("given header: %1 length expected %2, got %3")
                    .arg(key, n(length), n(entry->header.size())));
    // Line count from the same layout the program uses, at the default width of 75.
    const qsizetype shown = wrapHeader(entry->header).size();
    if (shown != lines)
        out.add(QStringLiteral("given header: %1 lines expected %2, got %3")
                    .arg(key, n(lines), n(shown)));
    out.report();
}

void TestSignatureContent::headerFigures()
{
    Mismatches out;
    const QList<const FunctionHeader *> headers = storedHeaders();

    // Argument count of each header, with "..." counted as one element like any other and "()"
    // counted as 0.
    std::map<qsizetype, qsizetype> argumentCounts;
    for (const FunctionHeader *entry : headers)
        ++argumentCounts[argumentsOf(entry->key, entry->header).size()];
    // Takes the expected buckets and adds a 0 for every count that was seen but not listed, so an
    // unlisted bucket reports "expected 0" instead of going unchecked. The listed buckets sum to
    // 248 headers.
    std::map<qsizetype, qsizetype> expectedArguments(std::begin(argumentHistogram),
                                                     std::end(argumentHistogram));
    for (const auto &[count, number] : argumentCounts)
        expectedArguments.try_emplace(count, 0);
    // contains avoids inserting into argumentCounts while it is being read, and a missing bucket
    // counts as 0.
    for (const auto &[count, expected] : expectedArguments)
        out.figure(QStringLiteral("argument histogram: %1 args").arg(count), expected,
                   argumentCounts.contains(count) ? argumentCounts[count] : 0);

    // Guards the last(), min, max and fifth-entry look-ups below against an empty list.
    if (!headers.isEmpty()) {
        QList<const FunctionHeader *> byLength = headers;
        // Sorts longest first, with equal lengths falling back to key-list order, so the list of
        // longest headers always comes out in the same order.
        std::sort(byLength.begin(), byLength.end(),
                  [](const FunctionHeader *a, const FunctionHeader *b) {
                      if (a->header.size() != b->header.size())
                          return a->header.size() > b->header.size();
                      return keyOrder(a->key) < keyOrder(b->key);
                  });
        // After the descending sort the last entry is the shortest; the expected 10 is
        // "CloseTag()".
        out.figure(QStringLiteral("header length: shortest"), 10, byLength.last()->header.size());
        // min keeps the index in range when fewer than five headers are stored, in which case the
        // shortest one sets the bar.
        const qsizetype fifth =
            byLength[std::min<qsizetype>(4, byLength.size() - 1)]->header.size();
        QStringList longest;
        // Lists every header at least as long as the fifth, so all ties at that length appear.
        for (const FunctionHeader *entry : byLength)
            if (entry->header.size() >= fifth)
                longest.append(
                    QStringLiteral("%1 %2").arg(entry->key.toString(), n(entry->header.size())));
        QStringList expected;
        for (const Counted &entry : fiveLongest)
            expected.append(QStringLiteral("%1 %2").arg(entry.text.toString(), n(entry.count)));
        out.figure(QStringLiteral("five longest:"), listing(expected), listing(longest));

        // 1-based position of '(', which is one more than the key length in a well-formed header.
        QList<qsizetype> positions;
        for (const FunctionHeader *entry : headers)
            if (entry->header.contains(u'('))
                positions.append(entry->header.indexOf(u'(') + 1);
        if (!positions.isEmpty()) {
            // 7 means the shortest key has 6 letters, and 37 means the longest has 36.
            out.figure(QStringLiteral("'(' position: first"), 7,
                       *std::min_element(positions.begin(), positions.end()));
            out.figure(QStringLiteral("'(' position: last"), 37,
                       *std::max_element(positions.begin(), positions.end()));
        }
    }

    // Key-list order, so the lists collected below line up with fourLineHeaders and
    // fullWidthLines.
    QList<const FunctionHeader *> ordered = headers;
    std::sort(ordered.begin(), ordered.end(), [](const FunctionHeader *a, const FunctionHeader *b) {
        return keyOrder(a->key) < keyOrder(b->key);
    });
    // Each header is wrapped once, and the result is reused by the line checks and the cut checks
    // further down.
    QHash<const FunctionHeader *, QStringList> wrapped;
    std::map<qsizetype, qsizetype> lineCounts;
    for (const FunctionHeader *entry : ordered) {
        wrapped.insert(entry, wrapHeader(entry->header));
        ++lineCounts[wrapped[entry].size()];
    }
    // Same zero-filling as for the argument histogram; here 130 + 73 + 38 + 6 + 1 gives the same
    // 248 headers.
    std::map<qsizetype, qsizetype> expectedLines(std::begin(lineHistogram),
                                                 std::end(lineHistogram));
    for (const auto &[count, number] : lineCounts)
        expectedLines.try_emplace(count, 0);
    for (const auto &[count, expected] : expectedLines)
        out.figure(QStringLiteral("header lines: %1 lines").arg(count), expected,
                   lineCounts.contains(count) ? lineCounts[count] : 0);

    QStringList fourLines, fiveLines, fullLines;
    for (const FunctionHeader *entry : ordered) {
        const QStringList &lines = wrapped[entry];
        if (lines.size() == 4)
            fourLines.append(entry->key.toString());
        if (lines.size() == 5)
            fiveLines.append(entry->key.toString());
        // Lines of exactly 75 characters are listed with their 1-based number, the form in which
        // fullWidthLines holds them.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].size() == lineWidth)
                fullLines.append(QStringLiteral("%1 line %2").arg(entry->key.toString(), n(i + 1)));
    }
    QStringList expectedFour, expectedFull;
    for (QStringView key : fourLineHeaders)
        expectedFour.append(key.toString());
    for (const Counted &line : fullWidthLines)
        expectedFull.append(QStringLiteral("%1 line %2").arg(line.text.toString(), n(line.count)));
    out.figure(QStringLiteral("four-line headers:"), listing(expectedFour), listing(fourLines));
    // RadialGauge is the only header expected to take five lines.
    out.figure(QStringLiteral("five-line headers:"), QStringLiteral("RadialGauge"),
               listing(fiveLines));
    out.figure(QStringLiteral("75-character lines:"), listing(expectedFull), listing(fullLines));
    // No wrapped line may exceed the width. Each overlong line is reported with its length.
    for (const FunctionHeader *entry : ordered) {
        const QStringList &lines = wrapped[entry];
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].size() > lineWidth)
                out.add(QStringLiteral("header lines: %1 line %2 is %3 characters, over 75")
                            .arg(entry->key.toString(), n(i + 1), n(lines[i].size())));
    }

    for (const FunctionHeader *entry : headers) {
        const QString key = entry->key.toString();
        // Length up to and including '(', which is also the indent of continuation lines.
        const qsizetype indent = entry->header.indexOf(u'(') + 1;
        // Each argument plus the ';' or ')' that follows it must fit within 50 characters from the
        // line start. For example, RadialGauge gives 12 + 22 for "backgroundAsFullCircle" + 1 =
        // 35.
        for (const QString &argument : argumentsOf(entry->key, entry->header))
            if (indent + argument.size() + 1 > 50)
                out.add(QStringLiteral("argument limit: %1 '(' at %2 + %3 %4 + 1 = %5, over 50")
                            .arg(key, n(indent), q(argument), n(argument.size()),
                                 n(indent + argument.size() + 1)));
        const QStringList &lines = wrapped[entry];
        // Every line but the last must reach at least 33 characters past the indent. For
        // TableCellBorderRect the first line is 57 long and the indent is 20, which gives 37.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].size() - indent < 33)
                out.add(QStringLiteral(
                            "cut distance: %1 line %2 ends %3 characters past the indent, under 33")
                            .arg(key, n(i + 1), n(lines[i].size() - indent)));
    }

    qsizetype ellipsisHeaders = 0;
    qsizetype ellipsisElements = 0;
    for (const FunctionHeader *entry : headers) {
        // Counts the "..." elements by exact match, so a header with two of them adds two.
        const qsizetype count = argumentsOf(entry->key, entry->header).count(u"..."_s);
        ellipsisHeaders += count > 0;
        ellipsisElements += count;
    }
    // 33 headers with 34 elements means exactly one header holds two, and FillStyle is the header
    // with "...;..." in its fixed text.
    out.figure(QStringLiteral("ellipsis headers:"), 33, ellipsisHeaders);
    out.figure(QStringLiteral("ellipsis elements:"), 34, ellipsisElements);
    out.report();
}

void TestSignatureContent::tableKeys()
{
    Mismatches out;
    QList<QStringView> stored;
    for (const ArgumentTable *table : storedTables())
        stored.append(table->key);
    // The keys of tableRowCounts double as the expected table set, and their number as the
    // expected table count.
    out.figure(QStringLiteral("table keys:"), qsizetype(std::size(tableRowCounts)), stored.size());
    QList<QStringView> expected;
    for (const Counted &entry : tableRowCounts)
        expected.append(entry.text);
    for (QStringView key : expected)
        if (!stored.contains(key))
            out.add(QStringLiteral("table keys: missing %1").arg(q(key)));
    for (QStringView key : stored)
        if (!expected.contains(key))
            out.add(QStringLiteral("table keys: unexpected %1").arg(q(key)));
    // Exact duplicates pass both contains checks, so only this step reveals them.
    checkDuplicateKeys(stored, QStringLiteral("table keys"), out);
    out.report();
}

void TestSignatureContent::rowCounts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("rows");
    // One data row per table, tagged with its key. Together the counts sum to the 1462 rows that
    // rowsAndTypes expects.
    for (const Counted &entry : tableRowCounts)
        QTest::newRow(entry.text.toUtf8().constData()) << entry.text.toString() << entry.count;
}

void TestSignatureContent::rowCounts()
{
    QFETCH(QString, key);
    QFETCH(int, rows);
    const ArgumentTable *table = findArgumentTable(key);
    if (!table)
        QFAIL(qPrintable(QStringLiteral("row count: %1 has no stored table").arg(key)));
    // Only one figure per data row, so this fails with QFAIL directly instead of collecting into
    // Mismatches.
    if (qsizetype(table->rows.size()) != rows)
        QFAIL(qPrintable(QStringLiteral("row count: %1 expected %2, got %3")
                             .arg(key, n(rows), n(qsizetype(table->rows.size())))));
}

void TestSignatureContent::givenTables_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    // Tagged "Key row N". The five texts go into one list in cell order, matching the column
    // numbers of cell().
    for (const GivenRow &given : fixedRows)
        QTest::addRow("%s row %d", given.key.toUtf8().constData(), given.row)
            << given.key.toString() << given.row
            << QStringList{given.name.toString(), given.type.toString(), given.range.toString(),
                           given.defaultValue.toString(), given.note.toString()};
}

void TestSignatureContent::givenTables()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const ArgumentTable *table = findArgumentTable(key);
    if (!table)
        QFAIL(qPrintable(
            QStringLiteral("given table: %1 row %2 missing (no stored table)").arg(key, n(row))));
    // Fails before cell() is called, so cell() only ever reads an existing row.
    if (row >= qsizetype(table->rows.size()))
        QFAIL(qPrintable(QStringLiteral("given table: %1 row %2 missing (table has %3 rows)")
                             .arg(key, n(row), n(qsizetype(table->rows.size())))));
    Mismatches out;
    // All five cells are compared, so one row reports every cell that differs.
    for (int column = 0; column < 5; ++column) {
        const QStringView stored = cell(table->rows[row], column);
        if (stored != cells[column])
            out.add(
                QStringLiteral("given table: %1 row %2 %3 expected %4, got %5")
                    .arg(key, n(row), cellNames[column].toString(), q(cells[column]), q(stored)));
    }
    out.report();
}

void TestSignatureContent::tablesMatchHeaders()
{
    Mismatches out;
    // Counts tables outside renamingTables whose rows all pair with and equal their header
    // arguments; 196 are expected.
    qsizetype equalTables = 0;
    qsizetype appearance = 0;
    qsizetype ellipsisRows = 0;
    qsizetype ellipsisTables = 0;
    for (const ArgumentTable *table : storedTables()) {
        const QString key = table->key.toString();
        const std::span<const ArgumentRow> rows = table->rows;
        const qsizetype rowCount = qsizetype(rows.size());
        // A table needs a header, since everything else checked here compares against it.
        const FunctionHeader *header = findFunctionHeader(key);
        if (!header) {
            out.add(QStringLiteral("arguments: %1 has a table but no header").arg(key));
            continue;
        }
        const QStringList args = argumentsOf(header->key, header->header);
        // RadialGauge is the one table allowed more rows than header arguments: 18 rows for 15
        // arguments.
        if (key == u"RadialGauge") {
            if (args.size() != 15)
                out.add(
                    QStringLiteral("arguments: RadialGauge header has %1 arguments, expected 15")
                        .arg(n(args.size())));
        } else if (args.size() != rowCount) {
            out.add(QStringLiteral("arguments: %1 header has %2 arguments, table has %3 rows")
                        .arg(key, n(args.size()), n(rowCount)));
        }

        // A row index, that row's name, and the header argument it is paired with through
        // argumentForRow.
        struct Pair {
            qsizetype row;
            QStringView name;
            QString argument;
        };
        QList<Pair> paired;
        // Rows are paired with header arguments by position. Rows past the last argument stay
        // unpaired, which keeps a table from counting as equal.
        for (qsizetype i = 0; i < rowCount; ++i)
            if (argumentForRow(key, i) < args.size())
                paired.append({i, rows[i].name, args[argumentForRow(key, i)]});

        for (const Pair &pair : paired) {
            // RadialGauge rows 14 to 17 all share argument 14, and row 16 is "..." while that
            // argument is not, so those rows skip the ellipsis check.
            if (key == u"RadialGauge" && pair.row >= 14)
                continue;
            // A "..." must sit at the same position in the header and in the table.
            if (pair.name == u"..." && pair.argument != u"...")
                out.add(
                    QStringLiteral("ellipsis rows: %1 row %2 is '...' but header argument is %3")
                        .arg(key, n(pair.row), q(pair.argument)));
            if (pair.argument == u"..." && pair.name != u"...")
                out.add(
                    QStringLiteral("ellipsis rows: %1 header argument %2 is '...' but row is %3")
                        .arg(key, n(pair.row), q(pair.name)));
        }
        // "..." rows are counted by exact match; 35 rows in 34 tables means FillStyle, with its
        // rows 5 and 6, is the only table holding two.
        qsizetype count = 0;
        for (const ArgumentRow &row : rows)
            count += row.name == u"...";
        ellipsisRows += count;
        ellipsisTables += count > 0;
        // An ellipsis row describes the run it elides: the same type as the run's last element.
        for (qsizetype start = 0; start < rowCount; ++start) {
            // Only the first row of a run of consecutive "..." rows starts a check, so each run is
            // handled once.
            if (rows[start].name != u"..." || (start > 0 && rows[start - 1].name == u"..."))
                continue;
            // Length of the run. The run's elided elements end at the row right after it.
            qsizetype run = 1;
            while (start + run < rowCount && rows[start + run].name == u"...")
                ++run;
            // Row i is matched with row i + run. In FillStyle the run covers rows 5 and 6, so row
            // 5 is matched with row 7 "color100" (rgba) and row 6 with row 8 "colorVariant100"
            // (int). In ChartData, row 2 is matched with row 3.
            for (qsizetype i = start; i < start + run; ++i) {
                const qsizetype last = i + run;
                if (last >= rowCount)
                    out.add(QStringLiteral("ellipsis rows: %1 row %2 has no last element after it")
                                .arg(key, n(i)));
                else if (rows[i].type != rows[last].type)
                    out.add(
                        QStringLiteral(
                            "ellipsis rows: %1 row %2 type %3 differs from the run's last element (row %4) %5")
                            .arg(key, n(i), q(rows[i].type), n(last), q(rows[last].type)));
            }
        }

        QList<Pair> differing;
        for (const Pair &pair : paired)
            if (pair.name != pair.argument)
                differing.append(pair);
        // A table not listed as renaming must match its header row by row, and it counts as equal
        // only if every row was paired. The 242 non-empty tables less the 46 renaming ones give
        // the 196 expected.
        if (rowCount > 0 && !contains(renamingTables, table->key)) {
            if (differing.isEmpty() && paired.size() == rowCount)
                ++equalTables;
            for (const Pair &pair : differing)
                out.add(QStringLiteral("row names: %1 row %2 %3 differs from header argument %4")
                            .arg(key, n(pair.row), q(pair.name), q(pair.argument)));
        } else if (rowCount > 0 && differing.isEmpty()) {
            // A table listed as renaming but with no differing row is reported too, so the list
            // stays exact in both directions.
            out.add(
                QStringLiteral(
                    "row names: %1 is listed as renaming but every row name equals its header argument")
                    .arg(key));
        }

        // A table whose first row carries the shortened name "appearanceConst" must have
        // "appearanceConstants" as its first header argument. 34 such tables are expected.
        if (rowCount > 0 && rows[0].name == u"appearanceConst") {
            ++appearance;
            if (!args.isEmpty() && args[0] != u"appearanceConstants")
                out.add(
                    QStringLiteral(
                        "appearanceConst: %1 row 0 header argument expected 'appearanceConstants', got %2")
                        .arg(key, q(args[0])));
        }
    }
    out.figure(QStringLiteral("row names: tables equal to their header"), 196, equalTables);
    out.figure(QStringLiteral("appearanceConst: row 0 of tables"), 34, appearance);
    out.figure(QStringLiteral("ellipsis rows:"), 35, ellipsisRows);
    out.figure(QStringLiteral("ellipsis tables:"), 34, ellipsisTables);
    out.report();
}

void TestSignatureContent::rowsAndTypes()
{
    Mismatches out;
    const QList<StoredRow> rows = storedRows();
    // 1462 is the sum over rowHistogram of each row count times its number of tables.
    out.figure(QStringLiteral("rows: total"), 1462, rows.size());

    std::map<qsizetype, qsizetype> counts;
    // Same zero-filling as the header histograms; the buckets sum to 245 tables.
    for (const ArgumentTable *table : storedTables())
        ++counts[qsizetype(table->rows.size())];
    std::map<qsizetype, qsizetype> expected(std::begin(rowHistogram), std::end(rowHistogram));
    for (const auto &[count, number] : counts)
        expected.try_emplace(count, 0);
    for (const auto &[count, number] : expected)
        out.figure(QStringLiteral("row histogram: %1 rows").arg(count), number,
                   counts.contains(count) ? counts[count] : 0);

    QHash<QString, qsizetype> types;
    for (const StoredRow &r : rows)
        ++types[r.row->type.toString()];
    for (const Counted &entry : typeCounts)
        out.figure(QStringLiteral("type words: %1").arg(q(entry.text)), entry.count,
                   types.value(entry.text.toString()));
    for (const StoredRow &r : rows) {
        const QString key = r.key.toString();
        // typeCounts also serves as the set of allowed type words.
        const bool known =
            std::any_of(std::begin(typeCounts), std::end(typeCounts),
                        [&](const Counted &entry) { return entry.text == r.row->type; });
        if (!known)
            out.add(QStringLiteral("type words: %1 row %2 has unknown type %3")
                        .arg(key, n(r.index), q(r.row->type)));
        // "str&num" is allowed only in the data rows; the loop below checks the converse, that
        // every data row has it.
        if (r.row->type == u"str&num" && !isDataRow(r.key, r.index))
            out.add(QStringLiteral("type words: %1 row %2 is 'str&num' outside the data rows")
                        .arg(key, n(r.index)));
        // All five cells must stay within printable ASCII, and a range may contain blanks.
        for (int column = 0; column < 5; ++column)
            if (!isPrintableAscii(cell(*r.row, column)))
                out.add(QStringLiteral(
                            "cell texts: %1 row %2 %3 holds a character outside printable ASCII")
                            .arg(key, n(r.index), cellNames[column].toString()));
    }
    for (QStringView key : dataRowTables) {
        const ArgumentTable *table = findArgumentTable(key);
        // The guards on table and row count mean a missing or short table adds nothing here;
        // tableKeys and rowCounts report those cases.
        for (qsizetype i = 1; table && i <= 4 && i < qsizetype(table->rows.size()); ++i)
            if (table->rows[i].type != u"str&num")
                out.add(QStringLiteral("type words: %1 row %2 expected 'str&num', got %3")
                            .arg(key.toString(), n(i), q(table->rows[i].type)));
    }
    out.report();
}

void TestSignatureContent::names()
{
    Mismatches out;
    QSet<QString> names;
    QStringList shortened;
    for (const StoredRow &r : storedRows()) {
        const QString name = r.row->name.toString();
        // "..." is inserted before the skip, so it counts toward the 396 different names.
        names.insert(name);
        if (name == u"...")
            continue;
        // A trailing '.' marks a shortened name and is removed before the camel-case check, so
        // "numOfGridPointsHor." is checked as "numOfGridPointsHor".
        if (!isLowerCamelCase(name.endsWith(u'.') ? name.chopped(1) : name))
            out.add(QStringLiteral("names: %1 row %2 %3 is not a lower camel case name")
                        .arg(r.key.toString(), n(r.index), q(name)));
        // Each shortened name is kept once, quoted, for the listing.
        if (name.endsWith(u'.') && !shortened.contains(q(name)))
            shortened.append(q(name));
    }
    out.figure(QStringLiteral("names: different"), 396, names.size());
    // Sorting the quoted names keeps alphabetical order, the order in which shortenedNames is
    // held.
    shortened.sort();
    QStringList expected;
    for (QStringView name : shortenedNames)
        expected.append(q(name));
    out.figure(QStringLiteral("names ending in '.':"), listing(expected), listing(shortened));
    out.report();
}

void TestSignatureContent::ranges()
{
    // A number is an optional sign followed by digits with an optional fraction, or by the exact
    // words "1e6" or "inf".
    static const QString number = QStringLiteral("[+-]?(?:[0-9]+(?:\\.[0-9]+)?|1e6|inf)");
    // Groups 2 and 3 capture the min and the max. Blanks are allowed only before the min and after
    // the max, never next to "..".
    static const QRegularExpression rangePattern(
        QStringLiteral("^( *)(%1)\\.\\.(%1)( *)$").arg(number));
    Mismatches out;
    for (const ArgumentTable *table : storedTables()) {
        const QString key = table->key.toString();
        // One parsed range: its row, the stored text with blanks, and the min and max without
        // blanks.
        struct Parsed {
            qsizetype row;
            QString text;
            QString low;
            QString high;
        };
        QList<Parsed> parsed;
        for (qsizetype i = 0; i < qsizetype(table->rows.size()); ++i) {
            const QString text = table->rows[i].range.toString();
            // Empty and blank-only ranges are not parsed; the empty and blank checks further down
            // deal with them.
            if (text.trimmed().isEmpty())
                continue;
            const QRegularExpressionMatch match = rangePattern.match(text);
            if (!match.hasMatch()) {
                out.add(QStringLiteral("ranges: %1 row %2 %3 is not of the form min..max")
                            .arg(key, n(i), q(text)));
                continue;
            }
            parsed.append({i, text, match.captured(2), match.captured(3)});
        }
        if (parsed.isEmpty())
            continue;
        // Aligned on "..": every min right-aligned to the widest min, every max left-aligned.
        qsizetype left = 0;
        qsizetype right = 0;
        // Finds the widest min and the widest max among this table's parsed rows.
        for (const Parsed &p : parsed) {
            left = std::max(left, p.low.size());
            right = std::max(right, p.high.size());
        }
        bool allAligned = true;
        for (const Parsed &p : parsed) {
            // For OpenView the mins are "-10000", "1" and "-360", so left is 6, and the maxes are
            // "10000" and "+360", so right is 5. The width row then becomes "     1..10000" and
            // the rotation row "  -360..+360 ", as fixedRows holds them.
            const QString want = p.low.rightJustified(left, u' ') + QStringLiteral("..")
                + p.high.leftJustified(right, u' ');
            if (p.text == want)
                continue;
            allAligned = false;
            // Tables listed as unaligned get no per-row message.
            if (!contains(unalignedRangeTables, table->key))
                out.add(QStringLiteral("range padding: %1 row %2 %3 expected %4")
                            .arg(key, n(p.row), q(p.text), q(want)));
        }
        // A table listed as unaligned must have at least one row that differs from the aligned
        // form, so the list stays exact both ways.
        if (allAligned && contains(unalignedRangeTables, table->key))
            out.add(
                QStringLiteral(
                    "range padding: %1 expected ranges as stored with other widths, got them aligned")
                    .arg(key));
    }

    const QList<StoredRow> rows = storedRows();
    QSet<QString> texts;
    QHash<QString, qsizetype> bare;
    for (const StoredRow &r : rows) {
        const QString text = r.row->range.toString();
        // texts collects the distinct range spellings with their blanks, leaving out empty ones.
        // bare counts the rows per range with blanks removed, leaving out blank-only ones.
        if (!text.isEmpty())
            texts.insert(text);
        if (!text.trimmed().isEmpty())
            ++bare[QString(text).remove(u' ')];
    }
    // The 205 spellings reduce to 71 ranges once the blanks are removed.
    out.figure(QStringLiteral("range texts: different"), 205, texts.size());
    out.figure(QStringLiteral("ranges without blanks: different"), 71, bare.size());
    for (const Counted &entry : topRanges)
        out.figure(QStringLiteral("range frequency: %1").arg(q(entry.text)), entry.count,
                   bare.value(entry.text.toString()));
    // The listed ranges are the most frequent ones: every other range is rarer than the rarest
    // of them that is in use.
    QSet<QString> listed;
    QString rarest;
    // Finds the rarest listed range that is in use. The strict < keeps the first of equal counts,
    // so "0..inf" wins over "0..3", both at 41.
    for (const Counted &entry : topRanges) {
        const QString text = entry.text.toString();
        listed.insert(text);
        if (bare.value(text) > 0 && (rarest.isEmpty() || bare.value(text) < bare.value(rarest)))
            rarest = text;
    }
    // Sorted so the messages come in a fixed order.
    QStringList unlisted = bare.keys();
    unlisted.sort();
    // Any unlisted range at least as frequent as the rarest listed one is reported, so topRanges
    // must hold the most frequent ranges with no tie left out.
    for (const QString &text : std::as_const(unlisted))
        if (!rarest.isEmpty() && !listed.contains(text) && bare.value(text) >= bare.value(rarest))
            out.add(QStringLiteral("range frequency: %1 in %2 rows is not listed, but no rarer "
                                   "than the listed %3 in %4 rows")
                        .arg(q(text), n(bare.value(text)), q(rarest), n(bare.value(rarest))));

    qsizetype empty = 0;
    qsizetype tickRows = 0;
    for (const StoredRow &r : rows) {
        // From here on only empty ranges count, which are allowed only in HighLowChartOptions'
        // tick-mark rows and in the data rows.
        if (!r.row->range.isEmpty())
            continue;
        ++empty;
        if (r.key == u"HighLowChartOptions") {
            ++tickRows;
            if (!r.row->name.contains(u"tick", Qt::CaseInsensitive))
                out.add(QStringLiteral(
                            "empty ranges: HighLowChartOptions row %1 %2 is not a tick-mark row")
                            .arg(n(r.index), q(r.row->name)));
        } else if (!isDataRow(r.key, r.index)) {
            out.add(QStringLiteral("empty ranges: %1 row %2 is empty")
                        .arg(r.key.toString(), n(r.index)));
        }
    }
    // 12 is the 4 tick-mark rows plus 4 data rows in each of the two data tables.
    out.figure(QStringLiteral("empty ranges:"), 12, empty);
    out.figure(QStringLiteral("empty ranges: HighLowChartOptions"), 4, tickRows);
    // Converse of the check above: rows 1 to 4 of each data table must have an empty range.
    for (QStringView key : dataRowTables) {
        const ArgumentTable *table = findArgumentTable(key);
        for (qsizetype i = 1; table && i <= 4 && i < qsizetype(table->rows.size()); ++i)
            if (!table->rows[i].range.isEmpty())
                out.add(QStringLiteral("empty ranges: %1 row %2 expected empty, got %3")
                            .arg(key.toString(), n(i), q(table->rows[i].range)));
    }

    qsizetype blank = 0;
    QSet<QString> withSourceData;
    for (const StoredRow &r : rows) {
        // Blank-only ranges: non-empty but made of blanks alone.
        if (r.row->range.isEmpty() || !r.row->range.trimmed().isEmpty())
            continue;
        ++blank;
        // Allowed only in a row named "sourceData" of the listed tables, and that row must be of
        // type "str".
        if (!contains(sourceDataTables, r.key) || r.row->name != u"sourceData") {
            out.add(QStringLiteral("blank ranges: %1 row %2 %3 is blank-only")
                        .arg(r.key.toString(), n(r.index), q(r.row->name)));
        } else {
            withSourceData.insert(r.key.toString());
            if (r.row->type != u"str")
                out.add(
                    QStringLiteral("blank ranges: %1 row %2 sourceData type expected 'str', got %3")
                        .arg(r.key.toString(), n(r.index), q(r.row->type)));
        }
    }
    // Five blank-only ranges, one per listed table; the loop below checks that each listed table
    // really has its row.
    out.figure(QStringLiteral("blank ranges:"), 5, blank);
    for (QStringView key : sourceDataTables)
        if (!withSourceData.contains(key.toString()))
            out.add(QStringLiteral("blank ranges: %1 has no sourceData row with a blank-only range")
                        .arg(key.toString()));
    out.report();
}

void TestSignatureContent::defaults()
{
    Mismatches out;
    // Column 3 holds the default. The counted defaults add up to 1380, and with the 81 rare rows
    // that gives 1461, one less than the 1462 rows because of the empty default allowed just
    // below.
    checkVocabulary(3, QStringLiteral("defaults"), countedDefaults, rareDefaults, 108, 81, out);
    // LegendTitle row 0 is the one row allowed an empty default.
    for (const StoredRow &r : storedRows())
        if (r.row->defaultValue.isEmpty() && !(r.key == u"LegendTitle" && r.index == 0))
            out.add(
                QStringLiteral("defaults: %1 row %2 is empty").arg(r.key.toString(), n(r.index)));
    const ArgumentTable *legendTitle = findArgumentTable(u"LegendTitle");
    // That row must indeed be empty and be the "title" row. The guard skips this when the table is
    // missing or empty, cases that tableKeys and rowCounts report.
    if (legendTitle && !legendTitle->rows.empty()) {
        const ArgumentRow &first = legendTitle->rows[0];
        if (!first.defaultValue.isEmpty())
            out.add(QStringLiteral("defaults: LegendTitle row 0 expected empty, got %1")
                        .arg(q(first.defaultValue)));
        if (first.name != u"title")
            out.add(QStringLiteral("defaults: LegendTitle row 0 expected name 'title', got %1")
                        .arg(q(first.name)));
    }
    out.report();
}

void TestSignatureContent::notesAndCells()
{
    Mismatches out;
    const QList<StoredRow> rows = storedRows();
    // 1042 empty notes leave 420 rows with a note. The counted notes cover 367 of them and the
    // rare ones the other 53.
    out.figure(QStringLiteral("notes: empty"), 1042,
               std::count_if(rows.begin(), rows.end(),
                             [](const StoredRow &r) { return r.row->note.isEmpty(); }));
    // Column 4 holds the note.
    checkVocabulary(4, QStringLiteral("notes"), countedNotes, rareNotes, 67, 53, out);
    QSet<QString> cells;
    // Pools the non-empty texts of all five columns, so a text used in two columns counts once
    // toward the 782.
    for (const StoredRow &r : rows)
        for (int column = 0; column < 5; ++column)
            if (!cell(*r.row, column).isEmpty())
                cells.insert(cell(*r.row, column).toString());
    out.figure(QStringLiteral("cell texts: different"), 782, cells.size());
    out.report();
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestSignatureContent)
#include "tst_signature_content.moc"
