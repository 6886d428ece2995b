/*
 * Declares window() and includes the controls list header it builds on.
 */
#pragma once
#include "controls/list.h"

int window();
