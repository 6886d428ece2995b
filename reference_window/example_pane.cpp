// The examples pane of the function pages.
#include "reference_window/reference_window.h"

#include "content/examples/examples.h"

void wnReference::setUpExamples(const QString &name)
{
    txExamples->setScrollPosition(0);
    txExamples->setText(examples::exampleOf(name));
}
