#pragma once

#include <QString>
#include <QStringView>

// The example scripts of the script functions.
namespace examples {

// The example script of a function name, compared whole and without regard
// to letter case; empty for any other text.
QString exampleOf(QStringView name);

} // namespace examples
