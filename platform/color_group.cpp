/*
 * Resolves a colour group for the build's platform. A stored light and dark pair for that platform
 * wins, then the all-platforms colour, and otherwise an invalid QColor.
 */
#include "platform/color_group.h"

#include "platform/seams.h"

namespace platform {

Platform currentPlatform()
{
#ifdef Q_OS_MACOS
    return Platform::MacOS;
#else
    return Platform::Other;
#endif
}

void ColorGroup::addColorPair(Platform platform, const QColor &light, const QColor &dark)
{
    m_pairs.insert_or_assign(platform, Pair{light, dark});
}

void ColorGroup::addColor(const QColor &allPlatforms)
{
    m_all = allPlatforms;
}

QColor ColorGroup::resolve() const
{
    return resolve(currentPlatform(), isDarkAppearance());
}

QColor ColorGroup::resolve(Platform platform, bool darkAppearance) const
{
    if (const auto pair = m_pairs.find(platform); pair != m_pairs.end())
        return darkAppearance ? pair->second.dark : pair->second.light;
    return m_all.value_or(QColor());
}

} // namespace platform
