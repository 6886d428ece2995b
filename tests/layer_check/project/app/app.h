/*
 * Declares app() for the program's entry point.
 */
#pragma once
#include "reference_window/window.h"
#include <QWidget>

int app();
