#include "content/signatures/signatures.h"

namespace signatures {

std::span<const FunctionHeader> overlayFunctionHeaders()
{
    return {};
}

std::span<const ArgumentTable> overlayArgumentTables()
{
    return {};
}

} // namespace signatures
