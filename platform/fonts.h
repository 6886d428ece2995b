#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A font by the name the program designs with ("System", "Courier",
// "Verdana", "Arial", "Geneva"), at a size in points of 1/72 inch as the
// designs count them. Missing families fall back to an installed font of
// the same kind; "Courier" always resolves to a fixed-pitch font so that
// blank-aligned columns line up.
QFont namedFont(const QString &name, int size, bool bold = false);

} // namespace platform
