#include "content/signatures/signatures.h"

namespace signatures {

std::span<const FunctionHeader> documentFunctionHeaders()
{
    return {};
}

std::span<const ArgumentTable> documentArgumentTables()
{
    return {};
}

} // namespace signatures
