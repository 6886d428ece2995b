#pragma once

#include "content/documentation_base.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace documentation_link {

// The root of the documentation site: "https://", a host name and an
// optional port, no path, not even a trailing "/". Every documentation link
// begins with it. The build sets it (the cache variable
// QBREF_DOCUMENTATION_BASE) and refuses anything else.
inline constexpr QStringView baseAddress = QBREF_DOCUMENTATION_BASE;

// Whether an address lies on the documentation site: the scheme, host and
// port of the base address. A text that merely begins like the base
// ("https://docs.example.org.evil/", "https://docs.example.org@evil/") does
// not.
bool isOnSite(const QUrl &address);

// The lower-case, "_"-separated form of a function name that names its
// documentation page ("ScatterChart2D" gives "scatter_chart_2d").
QString functionSlug(const QString &name);

// The documentation path of a note topic, or of a format group and part;
// none for anything else. Compared whole and without regard to case.
std::optional<QStringView> notePath(const QString &topic);
std::optional<QStringView> formatPath(const QString &group, const QString &part);

} // namespace documentation_link
