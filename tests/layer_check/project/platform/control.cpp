#include "platform/control.h"

int control() { return Grid<int>().cell(2); }
