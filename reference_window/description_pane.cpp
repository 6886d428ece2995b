// The description pane of the function pages.
#include "reference_window/reference_window.h"

#include "content/descriptions/descriptions.h"

void wnReference::setUpDescription(const QString &name)
{
    txDescription->setScrollPosition(0);
    txDescription->setText(descriptions::descriptionOf(name));
}
