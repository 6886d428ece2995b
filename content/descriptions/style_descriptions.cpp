// The descriptions of the style functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescArrowStyle()
{
    return {};
}

QString getDescBarStyle()
{
    return {};
}

QString getDescBorderColorScheme()
{
    return {};
}

QString getDescBorderStyle()
{
    return {};
}

QString getDescFillColorScale()
{
    return {};
}

QString getDescFillColorScheme()
{
    return {};
}

QString getDescFillStyle()
{
    return {};
}

QString getDescLabelBackground()
{
    return {};
}

QString getDescLabelBackgroundOptions()
{
    return {};
}

QString getDescLabelOptions()
{
    return {};
}

QString getDescLabelStyle()
{
    return {};
}

QString getDescLabelTexts()
{
    return {};
}

QString getDescLineColorScheme()
{
    return {};
}

QString getDescLineStyle()
{
    return {};
}

QString getDescPictureStyle()
{
    return {};
}

QString getDescShadowStyle()
{
    return {};
}

QString getDescSymbolColorScheme()
{
    return {};
}

QString getDescSymbolStyle()
{
    return {};
}

} // namespace Descriptions
