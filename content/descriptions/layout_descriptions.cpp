// The descriptions of the layout functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescCloseChart()
{
    return {};
}

QString getDescCloseDrawing()
{
    return {};
}

QString getDescCloseGroup()
{
    return {};
}

QString getDescCloseTable()
{
    return {};
}

QString getDescCloseTag()
{
    return {};
}

QString getDescCloseView()
{
    return {};
}

QString getDescOpenChart()
{
    return {};
}

QString getDescOpenDrawing()
{
    return {};
}

QString getDescOpenGroup()
{
    return {};
}

QString getDescOpenTable()
{
    return {};
}

QString getDescOpenTag()
{
    return {};
}

QString getDescOpenView()
{
    return {};
}

} // namespace Descriptions
