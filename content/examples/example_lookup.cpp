#include "content/examples/examples.h"

#include "reference_window/reference_window.h"

namespace examples {

QString exampleOf(QStringView)
{
    // No example scripts are held yet.
    return {};
}

} // namespace examples

void wnReference::setUpExamples(const QString &name)
{
    txExamples->setScrollPosition(0);
    txExamples->setText(examples::exampleOf(name));
}
