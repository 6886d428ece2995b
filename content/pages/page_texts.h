#pragma once

#include <QString>

// The texts of the "Format Specifiers" and "Important Notes" pages. Each is
// built whole on every call from constant pieces; lines are joined by "\n".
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
