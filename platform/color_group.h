#pragma once

#include <QColor>

#include <optional>

namespace platform {

enum class Platform { MacOS, Other };

Platform currentPlatform();

// A colour that holds, per platform, one colour or a light and a dark one.
// Resolving takes the entry of the platform in use, else the entry for all
// platforms, and of a pair the colour of the appearance in force.
class ColorGroup
{
public:
    void addColorPair(Platform platform, const QColor &light, const QColor &dark);
    void addColor(const QColor &allPlatforms);

    QColor resolve() const;
    QColor resolve(Platform platform, bool darkAppearance) const;

private:
    struct Pair {
        QColor light;
        QColor dark;
    };
    std::optional<Pair> m_macOS;
    std::optional<QColor> m_all;
};

} // namespace platform
