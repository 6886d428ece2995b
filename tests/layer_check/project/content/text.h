/*
 * Declares text() and includes a Qt core header and content/base.h.
 */
#pragma once
#include <QtCore/qstring.h>
#include "content/base.h"

int text();
