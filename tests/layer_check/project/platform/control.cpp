/*
 * control() adds up the results of four Grid<int> member calls.
 */
#include "platform/control.h"

int control() { return Grid<int>().cell(2) + Grid<int>().row(1) + Grid<int>().column(1) + Grid<int>().corner(); }
