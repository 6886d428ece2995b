#include "content/signatures/signatures.h"

namespace signatures {

std::span<const FunctionHeader> chartFunctionHeaders()
{
    return {};
}

std::span<const ArgumentTable> chartArgumentTables()
{
    return {};
}

} // namespace signatures
