// The descriptions of the drop lines, moving averages, curve fitting and error bars.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescCurveFitting()
{
    return {};
}

QString getDescCurveFittingLineStyle()
{
    return {};
}

QString getDescCurveFittingOptions()
{
    return {};
}

QString getDescDropLineStyle()
{
    return {};
}

QString getDescDropLineReferenceLine()
{
    return {};
}

QString getDescDropLineReferencePoint()
{
    return {};
}

QString getDescDropLineReferenceSeries()
{
    return {};
}

QString getDescErrorBarData()
{
    return {};
}

QString getDescErrorBars()
{
    return {};
}

QString getDescErrorBarStyle()
{
    return {};
}

QString getDescErrorBarStyle2D()
{
    return {};
}

QString getDescMovingAverage()
{
    return {};
}

QString getDescMovingAverageLineStyle()
{
    return {};
}

QString getDescMovingAverageOptions()
{
    return {};
}

} // namespace Descriptions
