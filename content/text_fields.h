#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>

// Fields of a text split at a delimiter, counted from 1. An empty text has
// no fields.
namespace text_fields {

inline QStringList fields(const QString &text, QChar delimiter)
{
    return text.isEmpty() ? QStringList() : text.split(delimiter);
}

inline int countFields(const QString &text, QChar delimiter)
{
    return text.isEmpty() ? 0 : int(text.count(delimiter)) + 1;
}

inline QString field(const QString &text, QChar delimiter, int k)
{
    if (k < 1)
        return {};
    return text.section(delimiter, k - 1, k - 1);
}

} // namespace text_fields
