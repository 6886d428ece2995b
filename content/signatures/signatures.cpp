#include "content/signatures/signatures.h"

namespace signatures {

const FunctionHeader *findFunctionHeader(QStringView name)
{
    const FunctionHeader *found = nullptr;
    forEachFunctionHeader([&](const FunctionHeader &entry) {
        if (!found && entry.key.compare(name, Qt::CaseInsensitive) == 0)
            found = &entry;
    });
    return found;
}

const ArgumentTable *findArgumentTable(QStringView name)
{
    const ArgumentTable *found = nullptr;
    forEachArgumentTable([&](const ArgumentTable &entry) {
        if (!found && entry.key.compare(name, Qt::CaseInsensitive) == 0)
            found = &entry;
    });
    return found;
}

} // namespace signatures
