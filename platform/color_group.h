#pragma once

#include <QColor>

#include <map>
#include <optional>

namespace platform {

enum class Platform { MacOS, Other };

Platform currentPlatform();

// A colour that holds, per platform, a light and a dark colour, and one
// colour for all platforms. Resolving takes the pair of the platform in use,
// else the colour for all platforms, and of a pair the colour of the
// appearance in force.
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
    std::map<Platform, Pair> m_pairs;
    std::optional<QColor> m_all;
};

} // namespace platform
