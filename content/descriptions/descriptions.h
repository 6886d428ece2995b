/*
 * Declares the description getters of the script functions, grouped by theme, and a name-to-text
 * lookup in the namespace descriptions, whose name differs from Descriptions only in letter case.
 * Every getter takes no arguments and returns a QString by value. Some getters return another
 * getter's text, as the lower-limits and grid-pattern getters do. DescriptionEntry pairs a
 * function name with a pointer to its getter, and descriptionEntries() hands out these pairs as a
 * read-only span. The reference window asks descriptionOf() for the text of a name, sets the
 * description view's scroll position to 0 and shows what it gets back.
 */
#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The description texts of the script functions: one getter per function,
// named getDesc followed by the function name. Each text is built whole on
// every call from its stored lines, joined by "\n".
namespace Descriptions {

// Layout functions
QString getDescCloseChart();
QString getDescCloseDrawing();
QString getDescCloseGroup();
QString getDescCloseTable();
QString getDescCloseTag();
QString getDescCloseView();
QString getDescOpenChart();
QString getDescOpenDrawing();
QString getDescOpenGroup();
QString getDescOpenTable();
QString getDescOpenTag();
QString getDescOpenView();

// Data functions
QString getDescChartData();
// Its body returns getDescChartDataUpperLimits(), so both limit names show one and the same text.
QString getDescChartDataLowerLimits();
QString getDescChartDataOptions();
// The text behind this getter states that ChartDataOptions has no effect together with
// ChartDataRead.
QString getDescChartDataRead();
QString getDescChartDataUpperLimits();
// The text this returns opens with a DEPRECATED line of its own, ahead of the description proper.
QString getDescChartDataWrite();

// Scatter, line, area and bar charts
QString getDescAreaChart();
QString getDescAreaChart2D();
QString getDescAreaChartOptions();
QString getDescBarChart();
QString getDescBarChart2D();
QString getDescBarChartOptions();
QString getDescLineChart();
QString getDescLineChart2D();
QString getDescScatterChart();
QString getDescScatterChart2D();

// Bubble, candlestick, high-low and vector charts
QString getDescBubbleChart();
QString getDescBubbleChart2D();
QString getDescBubbleChartOptions();
QString getDescCandlestickChart();
QString getDescCandlestickChart2D();
QString getDescCandlestickChartOptions();
QString getDescHighLowChart();
QString getDescHighLowChart2D();
QString getDescHighLowChartOptions();
QString getDescVectorPlot();
QString getDescVectorPlot2D();
QString getDescVectorPlotOptions();

// Statistical and field plots
QString getDescBoxPlot();
QString getDescBoxPlotOptions();
QString getDescContourPlot();
QString getDescContourPlotOptions();
QString getDescDensityPlot();
QString getDescDensityPlotOptions();
QString getDescHeatMap();
QString getDescHeatMapOptions();
QString getDescHistogram();
QString getDescHistogramOptions();
QString getDescHistogramRange();
QString getDescViolinPlot();
QString getDescViolinPlotOptions();

// Pie charts
QString getDescPieChart();
QString getDescPieChartAuxLines();
QString getDescPieChartCenterLabelBackground();
QString getDescPieChartCenterLabelBackgroundOptions();
QString getDescPieChartCenterLabelStyle();
QString getDescPieChartCenterLabelText();
QString getDescPieChartExplodeDepths();
QString getDescPieChartExplodes();
QString getDescPieChartInnerLabelBackground();
QString getDescPieChartInnerLabelBackgroundOptions();
QString getDescPieChartInnerLabelStyle();
QString getDescPieChartInnerLabelTexts();
QString getDescPieChartLabelOptions();

// Polar, radar and circular bar charts and gauges
QString getDescCircularBarChart();
QString getDescLinearGauge();
QString getDescLinearMeter();
QString getDescPolarChart();
QString getDescPolarChartOptions();
QString getDescRadarChart();
QString getDescRadarChartOptions();
QString getDescRadialGauge();

// Gantt charts, tree maps and Venn diagrams
QString getDescGanttChart();
// This text and the tree map options text share their label-color sentence through one macro, so
// editing that sentence changes both.
QString getDescGanttChartOptions();
QString getDescTreeMap();
QString getDescTreeMapOptions();
QString getDescVennDiagram();

// Chord and Sankey diagrams
QString getDescChordDiagram();
QString getDescChordDiagramData();
QString getDescChordDiagramLinkColorScheme();
QString getDescChordDiagramLinkLabel();
QString getDescChordDiagramLinkStyle();
QString getDescChordDiagramNodeColorScheme();
QString getDescChordDiagramNodeLabel();
QString getDescChordDiagramNodeStyle();
QString getDescChordDiagramOptions();
QString getDescSankeyDiagram();
QString getDescSankeyDiagramData();
QString getDescSankeyDiagramLinkColorScheme();
QString getDescSankeyDiagramLinkLabel();
QString getDescSankeyDiagramLinkStyle();
QString getDescSankeyDiagramNodeColorScheme();
QString getDescSankeyDiagramNodeLabel();
QString getDescSankeyDiagramNodeStyle();
QString getDescSankeyDiagramOptions();

// Style functions
QString getDescArrowStyle();
QString getDescBarStyle();
QString getDescBorderColorScheme();
QString getDescBorderStyle();
QString getDescFillColorScale();
QString getDescFillColorScheme();
QString getDescFillStyle();
QString getDescLabelBackground();
QString getDescLabelBackgroundOptions();
QString getDescLabelOptions();
QString getDescLabelStyle();
QString getDescLabelTexts();
QString getDescLineColorScheme();
QString getDescLineStyle();
QString getDescPictureStyle();
QString getDescShadowStyle();
QString getDescSymbolColorScheme();
QString getDescSymbolStyle();

// Backgrounds
QString getDescBackground();
QString getDescBackgroundOptions();
QString getDescBackgroundPict();
QString getDescChartBackground();
QString getDescChartBackgroundOptions();
QString getDescChartBackgroundPict();

// Grids
QString getDescGridFrame();
QString getDescGridLocation();
QString getDescMajorGridLineColors();
// Returns the same text as getDescMajorGridLinePatterns' sibling getDescMajorGridLineColors, by
// calling it.
QString getDescMajorGridLinePatterns();
// Returns the colors text plus one closing paragraph on dash patterns, built from the same shared
// paragraph constants.
QString getDescMajorGridLineWidths();
QString getDescMajorGridStripeColors();
// Same text as getDescMajorGridStripeColors, which the two minor stripe getters below also return.
QString getDescMajorGridStripePatterns();
QString getDescMinorGridLineColors();
// Both the minor line patterns and widths getters return getDescMinorGridLineColors(), whose text
// refers back to the major grid functions.
QString getDescMinorGridLinePatterns();
QString getDescMinorGridLineWidths();
// Returns the major stripe text, not the minor line text.
QString getDescMinorGridStripeColors();
QString getDescMinorGridStripePatterns();

// Axes
QString getDescAxisLabelBackground();
QString getDescAxisLabelBackgroundOptions();
QString getDescAxisLabelOptions();
QString getDescAxisLabelStyle();
QString getDescAxisLabelText();
QString getDescAxisLine();
QString getDescAxisMajorTickLabelBackground();
QString getDescAxisMajorTickLabelBackgroundOptions();
QString getDescAxisMajorTickLabelOptions();
QString getDescAxisMajorTickLabelStyle();
QString getDescAxisMajorTickLabelTexts();
QString getDescAxisMajorTicks();
QString getDescAxisMinorTickLabelBackground();
QString getDescAxisMinorTickLabelBackgroundOptions();
QString getDescAxisMinorTickLabelOptions();
QString getDescAxisMinorTickLabelStyle();
QString getDescAxisMinorTickLabelTexts();
QString getDescAxisMinorTicks();
QString getDescAxisOptions();
QString getDescScaling();
QString getDescScalingOptions();

// Legends and titles
QString getDescLegendBackground();
QString getDescLegendBackgroundOptions();
QString getDescLegendColorScale();
QString getDescLegendColorTones();
QString getDescLegendOptions();
QString getDescLegendStyle();
QString getDescLegendTexts();
QString getDescLegendTitle();
QString getDescTitleBackground();
QString getDescTitleBackgroundOptions();
QString getDescTitleOptions();
QString getDescTitleStyle();
QString getDescTitleSubStyle();
QString getDescTitleText();

// Drop lines, moving averages, curve fitting and error bars
QString getDescCurveFitting();
QString getDescCurveFittingLineStyle();
QString getDescCurveFittingOptions();
QString getDescDropLineStyle();
QString getDescDropLineReferenceLine();
QString getDescDropLineReferencePoint();
QString getDescDropLineReferenceSeries();
QString getDescErrorBarData();
QString getDescErrorBars();
QString getDescErrorBarStyle();
QString getDescErrorBarStyle2D();
QString getDescMovingAverage();
QString getDescMovingAverageLineStyle();
QString getDescMovingAverageOptions();

// Graphics primitives
QString getDescAddArc();
QString getDescAddArrow();
QString getDescAddArrowExt();
QString getDescAddEllipse();
QString getDescAddFrame();
QString getDescAddLine();
QString getDescAddMultigon();
QString getDescAddOval();
QString getDescAddPath();
QString getDescAddPicture();
QString getDescAddPolygon();
QString getDescAddPolyline();
QString getDescAddRect();
QString getDescAddRoundFrame();
QString getDescAddRoundPolygon();
QString getDescAddRoundRect();
QString getDescAddSlice();
QString getDescAddSmoothPolygon();
QString getDescAddSmoothPolyline();
QString getDescAddSymbol();
QString getDescAddSymbolsOnPath();
QString getDescAddText();
QString getDescAddTextOnPath();

// Barcodes and tags
QString getDescBarcode128();
QString getDescBarcode39();
QString getDescBarcode93();
QString getDescBarcodeCodabar();
QString getDescBarcodeEAN();
QString getDescBarcodeI25();
QString getDescBarcodePDF417();
QString getDescBarcodeQR();
QString getDescBarcodeUPC();
QString getDescTagPicture();
QString getDescTagSymbol();
QString getDescTagText();

// Output and format functions
QString getDescDateTimeOptions();
QString getDescHyphenationOptions();
QString getDescSetDecimalPoint();
QString getDescSetThousandsSep();
QString getDescSaveAsBMPFile();
QString getDescSaveAsEMFFile();
QString getDescSaveAsGIFFile();
QString getDescSaveAsJPGFile();
QString getDescSaveAsPDFFile();
QString getDescSaveAsPNGFile();
QString getDescSaveAsSVGFile();
QString getDescSaveAsTIFFile();
QString getDescSaveAsWebPFile();
QString getDescSendToClipboard();

// Table functions
QString getDescTableCellBackground();
QString getDescTableCellBorderBottom();
QString getDescTableCellBorderLeft();
QString getDescTableCellBorderRect();
QString getDescTableCellBorderRight();
QString getDescTableCellBorderTop();
QString getDescTableCellStyle();
QString getDescTableColumnAlignments();
QString getDescTableColumnAlternateBackgrounds();
QString getDescTableColumnGap();
QString getDescTableColumnWidths();
QString getDescTableRowAlignments();
QString getDescTableRowAlternateBackgrounds();
QString getDescTableRowGap();
QString getDescTableRowHeights();
QString getDescTableTexts();
QString getDescTableCellPadding();

} // namespace Descriptions

namespace descriptions {

// The description of a function name, compared whole and without regard
// to letter case; empty for any other text.
QString descriptionOf(QStringView name);

// Every description getter with its function name, in list order.
struct DescriptionEntry {
    // The function name this entry stands for. A QStringView owns no characters, so whatever it
    // views has to outlive the entry; string literals do, since they have static storage.
    QStringView key;
    // Plain function pointer with the signature every getter above has: no arguments, QString
    // returned. The text is built only when the pointer is called, so holding an entry costs no
    // text construction.
    QString (*text)();
};
// A std::span owns no elements: it views storage kept elsewhere, and the const element type keeps
// callers from changing keys or getter pointers through it.
std::span<const DescriptionEntry> descriptionEntries();

} // namespace descriptions
