/*
 * Defines text(), whose result of 1 is part of list()'s sum.
 */
#include "content/text.h"

int text() { return 1; }
