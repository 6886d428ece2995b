// The descriptions of the chord and Sankey diagrams.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescChordDiagram()
{
    return {};
}

QString getDescChordDiagramData()
{
    return {};
}

QString getDescChordDiagramLinkColorScheme()
{
    return {};
}

QString getDescChordDiagramLinkLabel()
{
    return {};
}

QString getDescChordDiagramLinkStyle()
{
    return {};
}

QString getDescChordDiagramNodeColorScheme()
{
    return {};
}

QString getDescChordDiagramNodeLabel()
{
    return {};
}

QString getDescChordDiagramNodeStyle()
{
    return {};
}

QString getDescChordDiagramOptions()
{
    return {};
}

QString getDescSankeyDiagram()
{
    return {};
}

QString getDescSankeyDiagramData()
{
    return {};
}

QString getDescSankeyDiagramLinkColorScheme()
{
    return {};
}

QString getDescSankeyDiagramLinkLabel()
{
    return {};
}

QString getDescSankeyDiagramLinkStyle()
{
    return {};
}

QString getDescSankeyDiagramNodeColorScheme()
{
    return {};
}

QString getDescSankeyDiagramNodeLabel()
{
    return {};
}

QString getDescSankeyDiagramNodeStyle()
{
    return {};
}

QString getDescSankeyDiagramOptions()
{
    return {};
}

} // namespace Descriptions
