#include "content/signatures/signatures.h"

namespace signatures {

std::span<const FunctionHeader> chartElementFunctionHeaders()
{
    return {};
}

std::span<const ArgumentTable> chartElementArgumentTables()
{
    return {};
}

} // namespace signatures
