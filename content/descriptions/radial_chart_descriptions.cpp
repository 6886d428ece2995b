// The descriptions of the polar, radar and circular bar charts and gauges.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescCircularBarChart()
{
    return {};
}

QString getDescLinearGauge()
{
    return {};
}

QString getDescLinearMeter()
{
    return {};
}

QString getDescPolarChart()
{
    return {};
}

QString getDescPolarChartOptions()
{
    return {};
}

QString getDescRadarChart()
{
    return {};
}

QString getDescRadarChartOptions()
{
    return {};
}

QString getDescRadialGauge()
{
    return {};
}

} // namespace Descriptions
