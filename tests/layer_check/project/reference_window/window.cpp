/*
 * Defines window() to pass on the result of list().
 */
#include "reference_window/window.h"

int window() { return list(); }
