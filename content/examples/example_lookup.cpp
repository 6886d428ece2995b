#include "content/examples/examples.h"
#include "content/reference_text.h"

#include "reference_window/reference_window.h"

namespace examples {

const ExampleEntry *findExample(QStringView name)
{
    const ExampleEntry *found = nullptr;
    forEachExample([&](const ExampleEntry &entry) {
        if (!found && entry.key.compare(name, Qt::CaseInsensitive) == 0)
            found = &entry;
    });
    return found;
}

QString exampleOf(QStringView name)
{
    const ExampleEntry *entry = findExample(name);
    if (!entry)
        return {};
    return joinLines(entry->lines);
}

} // namespace examples

void wnReference::setUpExamples(const QString &name)
{
    txExamples->setScrollPosition(0);
    txExamples->setText(examples::exampleOf(name));
}
