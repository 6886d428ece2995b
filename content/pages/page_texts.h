#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

// The texts of the "Format Specifiers" and "Important Notes" pages. Each is
// built whole on every call from constant lines; lines are joined by "\n".
namespace Descriptions {

QString getDescNumberFormatDefinition();
QString getDescNumberFormatExamples();
QString getDescDateTimeFormatDefinition();
QString getDescDateTimeFormatExamples(); // uses the current year

QString getDescNoteImageQuality();
QString getDescNoteTexts();
QString getDescNoteStyledTexts();
QString getDescNoteComments();
QString getDescNoteFilePathSyntax();
QString getDescNoteIncompatibilities();
QString getDescNoteDeprecations();

// The date and time examples for a given year, so that tests need no clock.
QString dateTimeFormatExamplesForYear(int year);

} // namespace Descriptions

// The keys of those texts: the format groups with their parts, and the
// note topics, as the page lists show them.
namespace pages {

inline constexpr QStringView numberFormats = u"Number Formats";
inline constexpr QStringView dateTimeFormats = u"Date & Time Formats";
// The format groups in list order.
inline constexpr QStringView formatGroups[] = {numberFormats, dateTimeFormats};
inline constexpr QStringView formatParts = u"Definition,Examples";

// The note topics in list order.
std::span<const QStringView> noteTopics();

// The text of a format group and part, or of a note topic, compared whole
// and without regard to letter case; none for any other key.
std::optional<QString> formatText(QStringView group, QStringView part);
std::optional<QString> noteText(QStringView topic);

} // namespace pages
