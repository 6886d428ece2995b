/*
 * Finds a function header or an argument table by name, handing the lists of content areas to a
 * shared table search.
 */
#include "content/signatures/signatures.h"

#include "content/key_lookup.h"

namespace signatures {

const FunctionHeader *findFunctionHeader(QStringView name)
{
    return key_lookup::findByKeyInTables(headerAreas, name);
}

const ArgumentTable *findArgumentTable(QStringView name)
{
    return key_lookup::findByKeyInTables(tableAreas, name);
}

} // namespace signatures
