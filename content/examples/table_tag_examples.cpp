#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> tableTagExamples()
{
    return {};
}

} // namespace examples
