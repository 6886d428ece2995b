#pragma once

#include "content/documentation_base.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace documentation_link {

// The root of the documentation site: scheme and host, no trailing "/".
// Every documentation link begins with it. The build sets it (the cache
// variable QBREF_DOCUMENTATION_BASE).
inline constexpr QStringView baseAddress = QBREF_DOCUMENTATION_BASE;

// The lower-case, "_"-separated form of a function name that names its
// documentation page ("ScatterChart2D" gives "scatter_chart_2d").
QString functionSlug(const QString &name);

// The documentation path of a note topic, or of a format group and part;
// none for anything else. Compared whole and without regard to case.
std::optional<QStringView> notePath(const QString &topic);
std::optional<QStringView> formatPath(const QString &group, const QString &part);

} // namespace documentation_link
