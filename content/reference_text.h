#pragma once

#include <QString>
#include <QStringView>

#include <span>

// Reference texts are stored as their lines; a text is built on request by
// joining them with one line break each (an empty entry is an empty line).
inline QString joinLines(std::span<const QStringView> lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += lines[i];
    }
    return text;
}
