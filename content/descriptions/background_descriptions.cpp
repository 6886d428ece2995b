// The descriptions of the backgrounds.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescBackground()
{
    return {};
}

QString getDescBackgroundOptions()
{
    return {};
}

QString getDescBackgroundPict()
{
    return {};
}

QString getDescChartBackground()
{
    return {};
}

QString getDescChartBackgroundOptions()
{
    return {};
}

QString getDescChartBackgroundPict()
{
    return {};
}

} // namespace Descriptions
