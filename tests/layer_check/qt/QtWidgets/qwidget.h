#pragma once
#include <QtCore/qstring.h>
