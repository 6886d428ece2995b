#include "content/descriptions/descriptions.h"

#include "reference_window/reference_window.h"

namespace descriptions {

QString descriptionOf(QStringView)
{
    // No description texts are held yet.
    return {};
}

} // namespace descriptions

void wnReference::setUpDescription(const QString &name)
{
    txDescription->setScrollPosition(0);
    txDescription->setText(descriptions::descriptionOf(name));
}
