#pragma once

// What the content audits share: the description behind a function name, a
// text taken apart into paragraphs and lines, its characters beyond ASCII,
// the facts it states in order, and the wording of a figure that is off.

#include "content/descriptions/descriptions.h"

#include <QAnyStringView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace text_audit {

using Getter = QString (*)();

// The getter the description store lists under a function name, spelt as
// the store spells it; null for any other name.
inline Getter getterFor(QAnyStringView key)
{
    for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries())
        if (entry.key == key)
            return entry.text;
    return nullptr;
}

// The description of a function name. A name the store lacks gives a marker
// rather than an empty text, so that it cannot pass for a text left empty.
inline QString textOf(QAnyStringView key)
{
    const Getter getter = getterFor(key);
    return getter ? getter() : QStringLiteral("<no getter>");
}

inline QStringList linesOf(const QString &text)
{
    return text.split(u'\n');
}

// Paragraphs are separated by one empty line.
inline QStringList paragraphsOf(const QString &text)
{
    return text.split(QStringLiteral("\n\n"));
}

// Each paragraph as its lines.
inline QList<QStringList> paragraphLinesOf(const QString &text)
{
    QList<QStringList> paragraphs;
    for (const QString &paragraph : paragraphsOf(text))
        paragraphs.append(linesOf(paragraph));
    return paragraphs;
}

// Lines per paragraph, joined by ".": "1.2.1" is three paragraphs, the second
// of two lines.
inline QString paragraphShape(const QString &text)
{
    QStringList counts;
    for (const QString &paragraph : paragraphsOf(text))
        counts.append(QString::number(paragraph.count(u'\n') + 1));
    return counts.join(u'.');
}

// The numbers (from 1) of the lines that match.
template <typename Match>
QList<int> lineNumbersWhere(const QStringList &lines, Match match)
{
    QList<int> numbers;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (match(lines.at(i)))
            numbers.append(int(i) + 1);
    return numbers;
}

// The positions of the lines that match, as "paragraph.line" (both from 1),
// separated by blanks.
template <typename Match>
QString positionsWhere(const QList<QStringList> &paragraphs, Match match)
{
    QStringList positions;
    for (qsizetype p = 0; p < paragraphs.size(); ++p)
        for (qsizetype l = 0; l < paragraphs.at(p).size(); ++l)
            if (match(paragraphs.at(p).at(l)))
                positions.append(QStringLiteral("%1.%2").arg(p + 1).arg(l + 1));
    return positions.join(u' ');
}

inline QString joinedNumbers(const QList<int> &numbers, QStringView separator = u" ")
{
    QStringList parts;
    for (int number : numbers)
        parts.append(QString::number(number));
    return parts.join(separator);
}

inline int leadingBlanks(QStringView line)
{
    int blanks = 0;
    while (blanks < line.size() && line.at(blanks) == u' ')
        ++blanks;
    return blanks;
}

// A backslash in a text only ever begins the two-character escapes "\n" and
// "\t" that the script language reads.
inline bool isEscapeAt(QStringView text, qsizetype at)
{
    return at + 1 < text.size() && (text.at(at + 1) == u'n' || text.at(at + 1) == u't');
}

// The only characters beyond ASCII that the chart and style descriptions use.
inline constexpr QStringView typographicCharacters =
    u"\u00B0\u00B1\u03C6\u2009\u200B\u2013\u2014\u2018\u2019\u201C\u201D\u2022";

// The characters beyond ASCII, in the order they stand.
inline QString nonAsciiOf(const QString &text)
{
    QString found;
    for (QChar c : text)
        if (c.unicode() > 0x7E)
            found.append(c);
    return found;
}

// "U+00B0".
inline QString codePointName(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

// "U+00B0 U+2014": the names of the characters of a text, in order.
inline QString codePointNames(const QString &chars)
{
    QStringList names;
    for (QChar c : chars)
        names.append(codePointName(c.unicode()));
    return names.join(u' ');
}

// Every character outside printable ASCII, line ends aside, by code point
// with the number of times it stands.
inline QMap<char32_t, int> specialCharacterCounts(const QString &text)
{
    QMap<char32_t, int> counts;
    for (char32_t c : text.toUcs4())
        if (c > 0x7E || (c < 0x20 && c != u'\n'))
            ++counts[c];
    return counts;
}

// The same written out in code point order: "00A0:12 2019:1".
inline QString specialCharacterInventory(const QString &text)
{
    const QMap<char32_t, int> counts = specialCharacterCounts(text);
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(codePointName(it.key()).mid(2) + u':' + QString::number(it.value()));
    return parts.join(u' ');
}

// The index of the first fact that does not stand after the one before it
// (the first after `from`), or -1 when all are in place.
inline qsizetype firstMissingFact(const QString &text, const QStringList &facts, qsizetype from = 0)
{
    for (qsizetype k = 0; k < facts.size(); ++k) {
        const qsizetype at = text.indexOf(facts.at(k), from);
        if (at < 0)
            return k;
        from = at + facts.at(k).size();
    }
    return -1;
}

// "+3", "-2" or "0".
inline QString signedDifference(qsizetype difference)
{
    return (difference > 0 ? QStringLiteral("+") : QString()) + QString::number(difference);
}

// How an audit names a figure that is off, e.g.
// "OpenChart: lines per paragraph expected 1.1.4, got 1.1.3".
inline QString figureOff(const QString &key, QStringView figure, const QString &expected, const QString &got)
{
    return QStringLiteral("%1: %2 expected %3, got %4").arg(key, figure, expected, got);
}

// A count that is off, with the difference: "OpenChart: characters expected
// 740, got 743 (+3)".
inline QString countOff(const QString &key, QStringView figure, qsizetype expected, qsizetype got)
{
    return figureOff(key, figure, QString::number(expected),
                     QStringLiteral("%1 (%2)").arg(got).arg(signedDifference(got - expected)));
}

} // namespace text_audit
