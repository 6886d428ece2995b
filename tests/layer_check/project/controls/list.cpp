#include "controls/list.h"
// Through the include root of content/, back into platform/.
#include "content/../platform/control.h"
#include "controls/detail/parts.hpp"

int list() { return event() + text(); }

// Its moc output, as a source with a class of its own has it.
#include "list.moc"
