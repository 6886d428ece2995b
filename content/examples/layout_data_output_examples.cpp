#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> layoutDataOutputExamples()
{
    return {};
}

} // namespace examples
