// The descriptions of the graphics primitives.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescAddArc()
{
    return {};
}

QString getDescAddArrow()
{
    return {};
}

QString getDescAddArrowExt()
{
    return {};
}

QString getDescAddEllipse()
{
    return {};
}

QString getDescAddFrame()
{
    return {};
}

QString getDescAddLine()
{
    return {};
}

QString getDescAddMultigon()
{
    return {};
}

QString getDescAddOval()
{
    return {};
}

QString getDescAddPath()
{
    return {};
}

QString getDescAddPicture()
{
    return {};
}

QString getDescAddPolygon()
{
    return {};
}

QString getDescAddPolyline()
{
    return {};
}

QString getDescAddRect()
{
    return {};
}

QString getDescAddRoundFrame()
{
    return {};
}

QString getDescAddRoundPolygon()
{
    return {};
}

QString getDescAddRoundRect()
{
    return {};
}

QString getDescAddSlice()
{
    return {};
}

QString getDescAddSmoothPolygon()
{
    return {};
}

QString getDescAddSmoothPolyline()
{
    return {};
}

QString getDescAddSymbol()
{
    return {};
}

QString getDescAddSymbolsOnPath()
{
    return {};
}

QString getDescAddText()
{
    return {};
}

QString getDescAddTextOnPath()
{
    return {};
}

} // namespace Descriptions
