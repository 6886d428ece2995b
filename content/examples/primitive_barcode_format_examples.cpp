#include "content/examples/examples.h"

namespace examples {

std::span<const ExampleEntry> primitiveBarcodeFormatExamples()
{
    return {};
}

} // namespace examples
