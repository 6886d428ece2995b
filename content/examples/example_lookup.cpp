/*
 * Finds a function name's entry across every area in exampleAreas through key_lookup, and joins
 * that entry's lines into one text.
 */
#include "content/examples/examples.h"
#include "content/key_lookup.h"
#include "content/reference_text.h"

namespace examples {

const ExampleEntry *findExample(QStringView name)
{
    return key_lookup::findByKeyInTables(exampleAreas, name);
}

QString exampleOf(QStringView name)
{
    const ExampleEntry *entry = findExample(name);
    if (!entry)
        return {};
    return joinLines(entry->lines);
}

} // namespace examples
