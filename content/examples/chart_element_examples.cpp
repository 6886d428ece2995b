#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> chartElementExamples()
{
    return {};
}

} // namespace examples
