#pragma once

// Reading what a widget shows: the pixels of a grabbed picture against the
// background they are drawn on.

#include <QImage>
#include <QRgb>

#include <cstdlib>

namespace pictures {

inline int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

inline bool closeColours(QRgb a, QRgb b, int tolerance = 8)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// How much ink a picture holds: the sum of every pixel's distance from the
// background.
inline qint64 inkOf(const QImage &picture, QRgb background)
{
    qint64 ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += distance(picture.pixel(x, y), background);
    return ink;
}

// The pixel that stands out most from the background: the colour of the
// text or mark drawn on it.
inline QRgb mostDistinct(const QImage &picture, QRgb background)
{
    QRgb found = background;
    int most = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const int d = distance(picture.pixel(x, y), background); d > most) {
                most = d;
                found = picture.pixel(x, y);
            }
    return found;
}

} // namespace pictures
