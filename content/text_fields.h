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

// Field k in one scan to its delimiters, without splitting the whole text:
// building a long list field by field calls this once per field.
inline QString field(const QString &text, QChar delimiter, int k)
{
    if (k < 1)
        return {};
    qsizetype from = 0;
    for (int skipped = 1; skipped < k; ++skipped) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0)
            return {};
        from = at + 1;
    }
    const qsizetype end = text.indexOf(delimiter, from);
    return text.mid(from, end < 0 ? -1 : end - from);
}

} // namespace text_fields
