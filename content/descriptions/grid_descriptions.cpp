// The descriptions of the grids.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescGridFrame()
{
    return {};
}

QString getDescGridLocation()
{
    return {};
}

QString getDescMajorGridLineColors()
{
    return {};
}

QString getDescMajorGridLinePatterns()
{
    return {};
}

QString getDescMajorGridLineWidths()
{
    return {};
}

QString getDescMajorGridStripeColors()
{
    return {};
}

QString getDescMajorGridStripePatterns()
{
    return {};
}

QString getDescMinorGridLineColors()
{
    return {};
}

QString getDescMinorGridLinePatterns()
{
    return {};
}

QString getDescMinorGridLineWidths()
{
    return {};
}

QString getDescMinorGridStripeColors()
{
    return {};
}

QString getDescMinorGridStripePatterns()
{
    return {};
}

} // namespace Descriptions
