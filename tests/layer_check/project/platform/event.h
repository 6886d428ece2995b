/*
 * Declares event(), taking Qt widgets from the QtWidgets header it includes.
 */
#pragma once
#include <QtWidgets/qwidget.h>

int event();
