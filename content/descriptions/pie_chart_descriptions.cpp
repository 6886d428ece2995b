// The descriptions of the pie charts.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescPieChart()
{
    return {};
}

QString getDescPieChartAuxLines()
{
    return {};
}

QString getDescPieChartCenterLabelBackground()
{
    return {};
}

QString getDescPieChartCenterLabelBackgroundOptions()
{
    return {};
}

QString getDescPieChartCenterLabelStyle()
{
    return {};
}

QString getDescPieChartCenterLabelText()
{
    return {};
}

QString getDescPieChartExplodeDepths()
{
    return {};
}

QString getDescPieChartExplodes()
{
    return {};
}

QString getDescPieChartInnerLabelBackground()
{
    return {};
}

QString getDescPieChartInnerLabelBackgroundOptions()
{
    return {};
}

QString getDescPieChartInnerLabelStyle()
{
    return {};
}

QString getDescPieChartInnerLabelTexts()
{
    return {};
}

QString getDescPieChartLabelOptions()
{
    return {};
}

} // namespace Descriptions
