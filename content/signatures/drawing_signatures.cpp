#include "content/signatures/signatures.h"

namespace signatures {

std::span<const FunctionHeader> drawingFunctionHeaders()
{
    return {};
}

std::span<const ArgumentTable> drawingArgumentTables()
{
    return {};
}

} // namespace signatures
