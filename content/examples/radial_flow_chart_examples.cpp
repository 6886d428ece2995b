#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> radialFlowChartExamples()
{
    return {};
}

} // namespace examples
