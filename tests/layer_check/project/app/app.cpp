/*
 * app() passes on the result of the reference window's window().
 */
#include "app/app.h"
#include "app/leaf.h"

int app() { return window(); }
