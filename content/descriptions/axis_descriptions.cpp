// The descriptions of the axes.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescAxisLabelBackground()
{
    return {};
}

QString getDescAxisLabelBackgroundOptions()
{
    return {};
}

QString getDescAxisLabelOptions()
{
    return {};
}

QString getDescAxisLabelStyle()
{
    return {};
}

QString getDescAxisLabelText()
{
    return {};
}

QString getDescAxisLine()
{
    return {};
}

QString getDescAxisMajorTickLabelBackground()
{
    return {};
}

QString getDescAxisMajorTickLabelBackgroundOptions()
{
    return {};
}

QString getDescAxisMajorTickLabelOptions()
{
    return {};
}

QString getDescAxisMajorTickLabelStyle()
{
    return {};
}

QString getDescAxisMajorTickLabelTexts()
{
    return {};
}

QString getDescAxisMajorTicks()
{
    return {};
}

QString getDescAxisMinorTickLabelBackground()
{
    return {};
}

QString getDescAxisMinorTickLabelBackgroundOptions()
{
    return {};
}

QString getDescAxisMinorTickLabelOptions()
{
    return {};
}

QString getDescAxisMinorTickLabelStyle()
{
    return {};
}

QString getDescAxisMinorTickLabelTexts()
{
    return {};
}

QString getDescAxisMinorTicks()
{
    return {};
}

QString getDescAxisOptions()
{
    return {};
}

QString getDescScaling()
{
    return {};
}

QString getDescScalingOptions()
{
    return {};
}

} // namespace Descriptions
