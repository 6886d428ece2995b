// The descriptions of the statistical and field plots.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescBoxPlot()
{
    return {};
}

QString getDescBoxPlotOptions()
{
    return {};
}

QString getDescContourPlot()
{
    return {};
}

QString getDescContourPlotOptions()
{
    return {};
}

QString getDescDensityPlot()
{
    return {};
}

QString getDescDensityPlotOptions()
{
    return {};
}

QString getDescHeatMap()
{
    return {};
}

QString getDescHeatMapOptions()
{
    return {};
}

QString getDescHistogram()
{
    return {};
}

QString getDescHistogramOptions()
{
    return {};
}

QString getDescHistogramRange()
{
    return {};
}

QString getDescViolinPlot()
{
    return {};
}

QString getDescViolinPlotOptions()
{
    return {};
}

} // namespace Descriptions
