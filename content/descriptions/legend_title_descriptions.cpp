// The descriptions of the legends and titles.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescLegendBackground()
{
    return {};
}

QString getDescLegendBackgroundOptions()
{
    return {};
}

QString getDescLegendColorScale()
{
    return {};
}

QString getDescLegendColorTones()
{
    return {};
}

QString getDescLegendOptions()
{
    return {};
}

QString getDescLegendStyle()
{
    return {};
}

QString getDescLegendTexts()
{
    return {};
}

QString getDescLegendTitle()
{
    return {};
}

QString getDescTitleBackground()
{
    return {};
}

QString getDescTitleBackgroundOptions()
{
    return {};
}

QString getDescTitleOptions()
{
    return {};
}

QString getDescTitleStyle()
{
    return {};
}

QString getDescTitleSubStyle()
{
    return {};
}

QString getDescTitleText()
{
    return {};
}

} // namespace Descriptions
