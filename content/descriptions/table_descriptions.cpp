// The descriptions of the table functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescTableCellBackground()
{
    return {};
}

QString getDescTableCellBorderBottom()
{
    return {};
}

QString getDescTableCellBorderLeft()
{
    return {};
}

QString getDescTableCellBorderRect()
{
    return {};
}

QString getDescTableCellBorderRight()
{
    return {};
}

QString getDescTableCellBorderTop()
{
    return {};
}

QString getDescTableCellStyle()
{
    return {};
}

QString getDescTableColumnAlignments()
{
    return {};
}

QString getDescTableColumnAlternateBackgrounds()
{
    return {};
}

QString getDescTableColumnGap()
{
    return {};
}

QString getDescTableColumnWidths()
{
    return {};
}

QString getDescTableRowAlignments()
{
    return {};
}

QString getDescTableRowAlternateBackgrounds()
{
    return {};
}

QString getDescTableRowGap()
{
    return {};
}

QString getDescTableRowHeights()
{
    return {};
}

QString getDescTableTexts()
{
    return {};
}

QString getDescTableCellPadding()
{
    return {};
}

} // namespace Descriptions
