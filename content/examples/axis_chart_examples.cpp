#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> axisChartExamples()
{
    return {};
}

} // namespace examples
