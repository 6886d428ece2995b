/*
 * Keeps the grouping of the functions in two constant tables, a comma-separated list of group
 * names and one comma-separated member list per group in the same order. groupNames hands out the
 * whole name list, and memberList maps a 1-based group number to that group's member list, so the
 * k-th name of the split name list pairs with memberList(k). Both return a new QString built from
 * a static view, so callers own the result and the tables are never modified.
 */
#include "content/function_groups.h"

#include <QStringView>

namespace function_groups {

namespace {

// Nineteen names, separated by commas with no blanks after them; some names contain spaces, such
// as Curve Fitting, so a split must use the comma alone.
constexpr QStringView names = u"Axes,Backgrounds,Barcodes,Charts,Curve Fitting,Data,Drop Lines,Error Bars,Format,"
                              u"Graphics Primitives,Grids,Layout,Legend,Moving Averages,Output,Styles,Table,Tag,Title";

// Sized by groupCount and given 19 initializers, which compiles only if groupCount is at least 19;
// any slots past them would be empty views. Adjacent literals join into one view per group, so
// each fragment but a group's last must end with a comma, or two names would fuse into one.
constexpr QStringView members[groupCount] = {
    // Axes
    u"AxisLabelBackground,AxisLabelBackgroundOptions,AxisLabelOptions,AxisLabelStyle,AxisLabelText,AxisLine,"
    u"AxisMajorTickLabelBackground,AxisMajorTickLabelBackgroundOptions,AxisMajorTickLabelOptions,"
    u"AxisMajorTickLabelStyle,AxisMajorTickLabelTexts,AxisMajorTicks,AxisMinorTickLabelBackground,"
    u"AxisMinorTickLabelBackgroundOptions,AxisMinorTickLabelOptions,AxisMinorTickLabelStyle,"
    u"AxisMinorTickLabelTexts,AxisMinorTicks,AxisOptions,Scaling,ScalingOptions",
    // Backgrounds
    u"Background,BackgroundOptions,BackgroundPict,ChartBackground,ChartBackgroundOptions,ChartBackgroundPict",
    // Barcodes
    u"Barcode128,Barcode39,Barcode93,BarcodeCodabar,BarcodeEAN,BarcodeI25,BarcodePDF417,BarcodeQR,BarcodeUPC",
    // Charts
    u"AreaChart,AreaChart2D,AreaChartOptions,BarChart,BarChart2D,BarChartOptions,BoxPlot,BoxPlotOptions,"
    u"BubbleChart,BubbleChart2D,BubbleChartOptions,CandlestickChart,CandlestickChart2D,CandlestickChartOptions,"
    u"ChordDiagram,ChordDiagramData,ChordDiagramLinkColorScheme,ChordDiagramLinkLabel,ChordDiagramLinkStyle,"
    u"ChordDiagramNodeColorScheme,ChordDiagramNodeLabel,ChordDiagramNodeStyle,ChordDiagramOptions,"
    u"CircularBarChart,ContourPlot,ContourPlotOptions,DensityPlot,DensityPlotOptions,GanttChart,"
    u"GanttChartOptions,HeatMap,HeatMapOptions,HighLowChart,HighLowChart2D,HighLowChartOptions,Histogram,"
    u"HistogramOptions,HistogramRange,LinearGauge,LinearMeter,LineChart,LineChart2D,PieChart,PieChartAuxLines,"
    u"PieChartCenterLabelBackground,PieChartCenterLabelBackgroundOptions,PieChartCenterLabelStyle,"
    u"PieChartCenterLabelText,PieChartExplodeDepths,PieChartExplodes,PieChartInnerLabelBackground,"
    u"PieChartInnerLabelBackgroundOptions,PieChartInnerLabelStyle,PieChartInnerLabelTexts,PieChartLabelOptions,"
    u"PolarChart,PolarChartOptions,RadarChart,RadarChartOptions,RadialGauge,SankeyDiagram,SankeyDiagramData,"
    u"SankeyDiagramLinkColorScheme,SankeyDiagramLinkLabel,SankeyDiagramLinkStyle,SankeyDiagramNodeColorScheme,"
    u"SankeyDiagramNodeLabel,SankeyDiagramNodeStyle,SankeyDiagramOptions,ScatterChart,ScatterChart2D,TreeMap,"
    u"TreeMapOptions,VectorPlot,VectorPlot2D,VectorPlotOptions,VennDiagram,ViolinPlot,ViolinPlotOptions",
    // Curve Fitting
    u"CurveFitting,CurveFittingLineStyle,CurveFittingOptions",
    // Data
    u"ChartData,ChartDataLowerLimits,ChartDataOptions,ChartDataRead,ChartDataUpperLimits,ChartDataWrite",
    // Drop Lines
    u"DropLineStyle,DropLineReferenceLine,DropLineReferencePoint,DropLineReferenceSeries",
    // Error Bars
    u"ErrorBarData,ErrorBars,ErrorBarStyle,ErrorBarStyle2D",
    // Format
    u"DateTimeOptions,HyphenationOptions,SetDecimalPoint,SetThousandsSep",
    // Graphics Primitives
    u"AddArc,AddArrow,AddArrowExt,AddEllipse,AddFrame,AddLine,AddMultigon,AddOval,AddPath,AddPicture,AddPolygon,"
    u"AddPolyline,AddRect,AddRoundFrame,AddRoundPolygon,AddRoundRect,AddSlice,AddSmoothPolygon,"
    u"AddSmoothPolyline,AddSymbol,AddSymbolsOnPath,AddText,AddTextOnPath",
    // Grids
    u"GridFrame,GridLocation,MajorGridLineColors,MajorGridLinePatterns,MajorGridLineWidths,MajorGridStripeColors,"
    u"MajorGridStripePatterns,MinorGridLineColors,MinorGridLinePatterns,MinorGridLineWidths,"
    u"MinorGridStripeColors,MinorGridStripePatterns",
    // Layout
    u"CloseChart,CloseDrawing,CloseGroup,CloseTable,CloseTag,CloseView,OpenChart,OpenDrawing,OpenGroup,OpenTable,"
    u"OpenTag,OpenView",
    // Legend
    u"LegendBackground,LegendBackgroundOptions,LegendColorScale,LegendColorTones,LegendOptions,LegendStyle,"
    u"LegendTexts,LegendTitle",
    // Moving Averages
    u"MovingAverage,MovingAverageLineStyle,MovingAverageOptions",
    // Output
    u"SaveAsBMPFile,SaveAsEMFFile,SaveAsGIFFile,SaveAsJPGFile,SaveAsPDFFile,SaveAsPNGFile,SaveAsSVGFile,"
    u"SaveAsTIFFile,SaveAsWebPFile,SendToClipboard",
    // Styles
    u"ArrowStyle,BarStyle,BorderColorScheme,BorderStyle,FillColorScale,FillColorScheme,FillStyle,LabelBackground,"
    u"LabelBackgroundOptions,LabelOptions,LabelStyle,LabelTexts,LineColorScheme,LineStyle,PictureStyle,"
    u"ShadowStyle,SymbolColorScheme,SymbolStyle",
    // Table
    u"TableCellBackground,TableCellBorderBottom,TableCellBorderLeft,TableCellBorderRect,TableCellBorderRight,"
    u"TableCellBorderTop,TableCellStyle,TableColumnAlignments,TableColumnAlternateBackgrounds,TableColumnGap,"
    u"TableColumnWidths,TableRowAlignments,TableRowAlternateBackgrounds,TableRowGap,TableRowHeights,TableTexts",
    // Tag
    u"TagPicture,TagSymbol,TagText",
    // Title
    u"TitleBackground,TitleBackgroundOptions,TitleOptions,TitleStyle,TitleSubStyle,TitleText",
};

} // namespace

// Returns all group names in one string, beginning "Axes,Backgrounds,Barcodes" and ending with
// Title.
QString groupNames()
{
    return names.toString();
}

// Group numbers start at 1: memberList(1) gives the Axes list and memberList(5) gives
// "CurveFitting,CurveFittingLineStyle,CurveFittingOptions", the fifth name being Curve Fitting.
QString memberList(int k)
{
    // The range test runs before the index, so k of 0, a negative k or one above groupCount
    // returns an empty QString instead of reading outside members.
    return k >= 1 && k <= groupCount ? members[k - 1].toString() : QString();
}

} // namespace function_groups
