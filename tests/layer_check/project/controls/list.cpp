#include "controls/list.h"
#include "platform/control.h"
#include "controls/detail/parts.hpp"

int list() { return event() + text(); }

// Its moc output, as a source with a class of its own has it.
#include "list.moc"
