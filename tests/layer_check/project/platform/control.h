#pragma once
#include "platform/event.h"
#include "platform/grid.h"
