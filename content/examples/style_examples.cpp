#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> styleExamples()
{
    return {};
}

} // namespace examples
