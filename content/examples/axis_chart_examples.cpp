// The example scripts of the axis-based chart types and of the curve-fitting,
// drop-line, error-bar and moving-average overlays.
#include "content/examples/examples.h"

// Blanks after a closing "*/" and the zero-width spaces (U+200B) after ";"
// belong to the lines: the pane shows them as they are.

namespace examples {
namespace {

// exampleOf joins each array's lines in the order they appear here. Fields are separated by ';'
// and flags are joined by '+'.
constexpr QStringView AreaChart[] = {
    u"AreaChart()",
    u"AreaChart(shadow+horizontal+label;on)",
};

constexpr QStringView AreaChart2D[] = {
    u"AreaChart2D()",
    u"AreaChart2D(shadow;1)",
};

constexpr QStringView AreaChartOptions[] = {
    u"AreaChartOptions(on)",
    u"AreaChartOptions(on;;off)",
};

// Fields are counted by ';', so ";;-50" puts -50 in the third field and leaves the second empty.
constexpr QStringView BarChart[] = {
    u"BarChart()",
    u"BarChart(stacked;20)",
    u"BarChart(shadow+proportional;0;0;10)",
    u"BarChart(shadow+horizontal+label;;-50)",
};

// These are the same argument texts as in BarChart, so editing one list leaves the other
// unchanged.
constexpr QStringView BarChart2D[] = {
    u"BarChart2D()",
    u"BarChart2D(stacked;20)",
    u"BarChart2D(shadow+proportional;0;0;10)",
    u"BarChart2D(shadow+horizontal+label;;-50)",
};

// "(;;on)" puts "on" in the third field.
constexpr QStringView BarChartOptions[] = {
    u"BarChartOptions(on)",
    u"BarChartOptions(;;on)",
};

constexpr QStringView BoxPlot[] = {
    u"BoxPlot(horizontal)",
    u"BoxPlot(;75;25;95;5)",
};

// The third line sets nine fields, with the first and eighth left empty.
constexpr QStringView BoxPlotOptions[] = {
    u"BoxPlotOptions(;;;on;on;on)",
    u"BoxPlotOptions(50;on)",
    u"BoxPlotOptions(;on;on;on;on;off;off;;95)",
};

constexpr QStringView BubbleChart[] = {
    u"BubbleChart(shadow)",
    u"BubbleChart(shadow+horizontal;on)",
};

constexpr QStringView BubbleChart2D[] = {
    u"BubbleChart2D()",
    u"BubbleChart2D(shadow+label)",
};

constexpr QStringView BubbleChartOptions[] = {
    u"BubbleChartOptions(50)",
    u"BubbleChartOptions(30;diameterProp)",
    u"BubbleChartOptions(30;;on)",
};

// Apart from the function name, these are the same argument texts as in CandlestickChart2D below.
constexpr QStringView CandlestickChart[] = {
    u"CandlestickChart(;;5;right;5;left)",
    u"CandlestickChart(horizontal+shadow;20)",
};

constexpr QStringView CandlestickChart2D[] = {
    u"CandlestickChart2D(;;5;right;5;left)",
    u"CandlestickChart2D(horizontal+shadow;20)",
};

constexpr QStringView CandlestickChartOptions[] = {
    u"CandlestickChartOptions(green)",
    u"CandlestickChartOptions(blue;shaded)",
};

// The second line ends with an empty fifth field after "0;".
constexpr QStringView ContourPlot[] = {
    u"ContourPlot(label;11;5)",
    u"ContourPlot(label+symbol;11;5;0;)",
};

// The second line's first field is a list of thirteen blank-separated numbers, which makes it the
// longest line here.
constexpr QStringView ContourPlotOptions[] = {
    u"ContourPlotOptions(;;1)",
    u"ContourPlotOptions(-500 -450 -400 -300 -200 -100 0 100 200 300 400 450 500;;0)",
};

constexpr QStringView DensityPlot[] = {
    u"DensityPlot(label+shadow;21;11;1;10)",
    u"DensityPlot(default;41;21)",
};

// The first field of the first line holds three blank-separated numbers.
constexpr QStringView DensityPlotOptions[] = {
    u"DensityPlotOptions(0.25 5 5;#666)",
    u"DensityPlotOptions(1;white)",
};

constexpr QStringView GanttChart[] = {
    u"GanttChart(label)",
    u"GanttChart(shadow+horizontal;30;10)",
};

constexpr QStringView GanttChartOptions[] = {
    u"GanttChartOptions(on)",
    u"GanttChartOptions(off)",
};

constexpr QStringView HeatMap[] = {
    u"HeatMap(label+shadow)  /* Labels and shadows. */ ",
    u"HeatMap(;10)           /* Ten rows of cells. */ ",
    u"HeatMap(shadow;24;365) /* 24 rows by 365 columns, with shadows. */",
};

constexpr QStringView HeatMapOptions[] = {
    u"HeatMapOptions(2)     /* 2 pixel wide gap. */ ",
    u"HeatMapOptions(0.5%)  /* Gap size is 0.5% of the diagonal of the plot area. */ ",
    u"HeatMapOptions(;0)    /* Rectangular cells. */ ",
    u"HeatMapOptions(;0.5)  /* Cells with rounded corners. */ ",
    u"HeatMapOptions(;1)    /* Oval cells. */ ",
    u"HeatMapOptions(;;1)   /* All cells have the same size. */ ",
    u"HeatMapOptions(;;0.5) /* The cell with the lowest value has half the size of the max. cell. */",
};

// Here the middle field is "on", which the HighLowChart2D lines lack.
constexpr QStringView HighLowChart[] = {
    u"HighLowChart(;on)",
    u"HighLowChart(horizontal;on;highLowClose)",
};

constexpr QStringView HighLowChart2D[] = {
    u"HighLowChart2D()",
    u"HighLowChart2D(horizontal;highLowClose)",
};

constexpr QStringView HighLowChartOptions[] = {
    u"HighLowChartOptions(green)",
    u"HighLowChartOptions(red;shaded)",
};

// "(;10)" leaves the first field empty and sets the second.
constexpr QStringView Histogram[] = {
    u"Histogram(;10)",
    u"Histogram(horizontal)",
};

// In the third line, -1 sits in the fifth field: one value comes first, then three empty fields.
constexpr QStringView HistogramOptions[] = {
    u"HistogramOptions(on)",
    u"HistogramOptions(;;;ogive)",
    u"HistogramOptions(on;;;;-1) /* Sort frequencies of 1st series in descending order. */",
};

constexpr QStringView HistogramRange[] = {
    u"HistogramRange(0;100;10)",
    u"HistogramRange(-50;50)",
};

// The third line repeats the second with one more "on" field.
constexpr QStringView LineChart[] = {
    u"LineChart(shadow+label)",
    u"LineChart(shadow+horizontal+symbol;on)",
    u"LineChart(shadow+horizontal+symbol;on;on)",
};

constexpr QStringView LineChart2D[] = {
    u"LineChart2D()",
    u"LineChart2D(shadow+label+symbol)",
    u"LineChart2D(shadow+label+symbol;on)",
};

constexpr QStringView ScatterChart[] = {
    u"ScatterChart()",
    u"ScatterChart(shadow+horizontal+label;on)",
};

// functionSlug turns this key into "scatter_chart_2d", with '_' before C and before the digit and
// none before D.
constexpr QStringView ScatterChart2D[] = {
    u"ScatterChart2D()",
    u"ScatterChart2D(shadow+label)",
};

constexpr QStringView VectorPlot[] = {
    u"VectorPlot()",
    u"VectorPlot(symbol)",
};

constexpr QStringView VectorPlot2D[] = {
    u"VectorPlot2D()",
    u"VectorPlot2D(shadow)",
};

// Eleven lines, the most any entry may hold under the catalogue's stated limit. Several fields
// hold blank-separated pairs such as "2 2".
constexpr QStringView VectorPlotOptions[] = {
    u"VectorPlotOptions(0)      /* No arrowheads. */",
    u"VectorPlotOptions(1)      /* Default arrowhead. */",
    u"VectorPlotOptions(2 2)    /* Bars on both ends. */",
    u"VectorPlotOptions(3 3)    /* Arrowheads on both ends. */",
    u"VectorPlotOptions(0 3)    /* Reversed arrows. */",
    u"VectorPlotOptions(;50)    /* Max. arrow length 50 pixels. */",
    u"VectorPlotOptions(;30%)   /* Max. arrow length 30% of the diagonal of the plot area. */",
    u"VectorPlotOptions(;;8)    /* Arrowhead size 8 pixels. */",
    u"VectorPlotOptions(;;15%)  /* Arrowhead size 15% of the arrow length. */",
    u"VectorPlotOptions(;;;0.5) /* Anchor point is set to the middle of the arrow */",
    u"VectorPlotOptions(;;;1.0) /* Anchor point is set to the end of the arrow. */",
};

constexpr QStringView ViolinPlot[] = {
    u"ViolinPlot(horizontal)",
    u"ViolinPlot(shadow;\u200B50;\u200B1)",
};

// In the last two lines every ';' is followed by U+200B, including the one before the empty field
// in the second line.
constexpr QStringView ViolinPlotOptions[] = {
    u"ViolinPlotOptions()",
    u"ViolinPlotOptions(75;\u200B25;\u200B100;\u200B0;\u200B;\u200B1)",
    u"ViolinPlotOptions(75;\u200B25;\u200B95;\u200B5;\u200B30)",
};

// The overlay arrays start here and run to the end of the file, in the same order as in entries.
constexpr QStringView CurveFitting[] = {
    u"CurveFitting(all;linear)",
    u"CurveFitting(2;3) /* Cubic curve. */",
};

constexpr QStringView CurveFittingLineStyle[] = {
    u"CurveFittingLineStyle(1;linear;2)",
    u"CurveFittingLineStyle(all;2;;red)",
};

constexpr QStringView CurveFittingOptions[] = {
    u"CurveFittingOptions(all;linear;;on)",
    u"CurveFittingOptions(2;3;off;on;on)",
};

constexpr QStringView DropLineStyle[] = {
    u"DropLineStyle(all;x)",
    u"DropLineStyle(1;all;2;blue;shaded)",
};

// The first line has seven fields with the sixth empty; the second has eight, all set.
constexpr QStringView DropLineReferenceLine[] = {
    u"DropLineReferenceLine(1;0;50;100;50;;red)",
    u"DropLineReferenceLine(all;0;0;100;100;2;green;gray)",
};

constexpr QStringView DropLineReferencePoint[] = {
    u"DropLineReferencePoint(;50;50)",
    u"DropLineReferencePoint(all;40;60;bullet;5;;red)",
};

constexpr QStringView DropLineReferenceSeries[] = {
    u"DropLineReferenceSeries(2;all)",
    u"DropLineReferenceSeries(4;1;2;3)",
};

// Each line carries two lists of five blank-separated values. The second line leaves two fields
// empty before its lists.
constexpr QStringView ErrorBarData[] = {
    u"ErrorBarData(1;2 3 2 4 3;1 2 1 2 1)     /* X-errors. */",
    u"ErrorBarData(all;;;5 4 6 5 4;3 2 4 3 2) /* Y-errors. */",
};

constexpr QStringView ErrorBars[] = {
    u"ErrorBars(all;y;both;percent;;;10;10)",
    u"ErrorBars(2;x;both;stdDev;1;1)",
};

constexpr QStringView ErrorBarStyle[] = {
    u"ErrorBarStyle(all;all;;0) /* No caps. */",
    u"ErrorBarStyle(1;y;on;30;2)",
};

constexpr QStringView ErrorBarStyle2D[] = {
    u"ErrorBarStyle2D(1;;green;shaded;0)",
    u"ErrorBarStyle2D(all;oval;;;1;blue)",
};

// The second line's fourth field is a list of eight blank-separated factors.
constexpr QStringView MovingAverage[] = {
    u"MovingAverage(all;10)",
    u"MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)",
};

// Both lines have six fields; the second leaves the third and fifth empty.
constexpr QStringView MovingAverageLineStyle[] = {
    u"MovingAverageLineStyle(1;10;average;poly;2;red)",
    u"MovingAverageLineStyle(all;20;;smooth;;blue)",
};

constexpr QStringView MovingAverageOptions[] = {
    u"MovingAverageOptions(all;50;;;on)       /* Extrapolate. */",
    u"MovingAverageOptions(2;100;;;on;;5;;on) /* 5% vShift */",
};

// Each key must spell the function its lines call, because findExample compares keys whole. Each
// line array converts to a span of its full length.
constexpr ExampleEntry entries[] = {
    {u"AreaChart", AreaChart},
    {u"AreaChart2D", AreaChart2D},
    {u"AreaChartOptions", AreaChartOptions},
    {u"BarChart", BarChart},
    {u"BarChart2D", BarChart2D},
    {u"BarChartOptions", BarChartOptions},
    {u"BoxPlot", BoxPlot},
    {u"BoxPlotOptions", BoxPlotOptions},
    {u"BubbleChart", BubbleChart},
    {u"BubbleChart2D", BubbleChart2D},
    {u"BubbleChartOptions", BubbleChartOptions},
    {u"CandlestickChart", CandlestickChart},
    {u"CandlestickChart2D", CandlestickChart2D},
    {u"CandlestickChartOptions", CandlestickChartOptions},
    {u"ContourPlot", ContourPlot},
    {u"ContourPlotOptions", ContourPlotOptions},
    {u"DensityPlot", DensityPlot},
    {u"DensityPlotOptions", DensityPlotOptions},
    {u"GanttChart", GanttChart},
    {u"GanttChartOptions", GanttChartOptions},
    {u"HeatMap", HeatMap},
    {u"HeatMapOptions", HeatMapOptions},
    {u"HighLowChart", HighLowChart},
    {u"HighLowChart2D", HighLowChart2D},
    {u"HighLowChartOptions", HighLowChartOptions},
    {u"Histogram", Histogram},
    {u"HistogramOptions", HistogramOptions},
    {u"HistogramRange", HistogramRange},
    {u"LineChart", LineChart},
    {u"LineChart2D", LineChart2D},
    {u"ScatterChart", ScatterChart},
    {u"ScatterChart2D", ScatterChart2D},
    {u"VectorPlot", VectorPlot},
    {u"VectorPlot2D", VectorPlot2D},
    {u"VectorPlotOptions", VectorPlotOptions},
    {u"ViolinPlot", ViolinPlot},
    {u"ViolinPlotOptions", ViolinPlotOptions},
    {u"CurveFitting", CurveFitting},
    {u"CurveFittingLineStyle", CurveFittingLineStyle},
    {u"CurveFittingOptions", CurveFittingOptions},
    {u"DropLineStyle", DropLineStyle},
    {u"DropLineReferenceLine", DropLineReferenceLine},
    {u"DropLineReferencePoint", DropLineReferencePoint},
    {u"DropLineReferenceSeries", DropLineReferenceSeries},
    {u"ErrorBarData", ErrorBarData},
    {u"ErrorBars", ErrorBars},
    {u"ErrorBarStyle", ErrorBarStyle},
    {u"ErrorBarStyle2D", ErrorBarStyle2D},
    {u"MovingAverage", MovingAverage},
    {u"MovingAverageLineStyle", MovingAverageLineStyle},
    {u"MovingAverageOptions", MovingAverageOptions},
};

} // namespace

// The span views a static array, so it stays valid for the program's life. exampleAreas lists this
// function second.
std::span<const ExampleEntry> axisChartExamples()
{
    return entries;
}

} // namespace examples
