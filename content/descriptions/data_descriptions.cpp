// The descriptions of the data functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescChartData()
{
    return {};
}

QString getDescChartDataLowerLimits()
{
    return {};
}

QString getDescChartDataOptions()
{
    return {};
}

QString getDescChartDataRead()
{
    return {};
}

QString getDescChartDataUpperLimits()
{
    return {};
}

QString getDescChartDataWrite()
{
    return {};
}

} // namespace Descriptions
