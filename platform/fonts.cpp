#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace platform {

namespace {

QStringList familiesFor(const QString &name)
{
    if (name == QLatin1String("Courier"))
        return {QStringLiteral("Courier"), QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                QStringLiteral("Nimbus Mono PS"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")};
    if (name == QLatin1String("Verdana"))
        return {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
    if (name == QLatin1String("Arial"))
        return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                QStringLiteral("DejaVu Sans")};
    if (name == QLatin1String("Geneva"))
        return {QStringLiteral("Geneva"), QStringLiteral("DejaVu Sans")};
    return {name};
}

} // namespace

QFont namedFont(const QString &name, int size, bool bold)
{
    QFont font;
    if (name == QLatin1String("System")) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    } else {
        font.setFamilies(familiesFor(name));
        // No style hint here: with one, Qt prefers its own default
        // monospace over the metric-compatible families listed first.
        if (name == QLatin1String("Courier") && !QFontInfo(font).fixedPitch())
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    // The designs measure sizes in points of 1/72 inch: one pixel each on
    // the screens they were made for, so that 75 header characters fit the
    // panes.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

} // namespace platform
