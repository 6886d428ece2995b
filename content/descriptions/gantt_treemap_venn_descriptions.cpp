// The descriptions of the Gantt charts, tree maps and Venn diagrams.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescGanttChart()
{
    return {};
}

QString getDescGanttChartOptions()
{
    return {};
}

QString getDescTreeMap()
{
    return {};
}

QString getDescTreeMapOptions()
{
    return {};
}

QString getDescVennDiagram()
{
    return {};
}

} // namespace Descriptions
