// The descriptions of the bubble, candlestick, high-low and vector charts.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescBubbleChart()
{
    return {};
}

QString getDescBubbleChart2D()
{
    return {};
}

QString getDescBubbleChartOptions()
{
    return {};
}

QString getDescCandlestickChart()
{
    return {};
}

QString getDescCandlestickChart2D()
{
    return {};
}

QString getDescCandlestickChartOptions()
{
    return {};
}

QString getDescHighLowChart()
{
    return {};
}

QString getDescHighLowChart2D()
{
    return {};
}

QString getDescHighLowChartOptions()
{
    return {};
}

QString getDescVectorPlot()
{
    return {};
}

QString getDescVectorPlot2D()
{
    return {};
}

QString getDescVectorPlotOptions()
{
    return {};
}

} // namespace Descriptions
