// The descriptions of the scatter, line, area and bar charts.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescAreaChart()
{
    return {};
}

QString getDescAreaChart2D()
{
    return {};
}

QString getDescAreaChartOptions()
{
    return {};
}

QString getDescBarChart()
{
    return {};
}

QString getDescBarChart2D()
{
    return {};
}

QString getDescBarChartOptions()
{
    return {};
}

QString getDescLineChart()
{
    return {};
}

QString getDescLineChart2D()
{
    return {};
}

QString getDescScatterChart()
{
    return {};
}

QString getDescScatterChart2D()
{
    return {};
}

} // namespace Descriptions
