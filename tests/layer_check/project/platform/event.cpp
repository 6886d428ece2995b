/*
 * Defines event(), whose result of 2 is added into list()'s sum.
 */
#include "platform/event.h"

int event() { return 2; }
