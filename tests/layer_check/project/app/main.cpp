/*
 * The process exits with 0 only when the whole call chain sums to 3.
 */
#include "app/app.h"

// window() returns list(), which is event() + text() = 2 + 1 = 3, so main returns 0.
int main() { return app() == 3 ? 0 : 1; }
