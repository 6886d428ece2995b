#pragma once

#include <QString>
#include <QStringView>

// The description texts of the script functions.
namespace descriptions {

// The description of a function name, compared whole and without regard
// to letter case; empty for any other text.
QString descriptionOf(QStringView name);

} // namespace descriptions
