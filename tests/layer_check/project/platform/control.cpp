#include "platform/control.h"
