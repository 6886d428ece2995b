// The "Date & Time Formats" texts of the "Format Specifiers" page.
#include "content/pages/page_texts.h"
#include "content/reference_text.h"

#include <QDate>
#include <QStringView>

#include <span>

namespace Descriptions {
namespace {

using namespace Qt::StringLiterals;

// Each block's meanings start one column after its longest specifier. The "WD3"
// line keeps its trailing blank.
constexpr QStringView dateTimeFormatDefinitionLines[] = {
    u"General structure:",
    u"",
    u"\"[text] | specifiers | [text]\"",
    u"",
    u"DateTime format specifiers are to be placed in vertical",
    u"bars \"|\" (pipe character). Leading and trailing texts",
    u"can be attached as an option.",
    u"",
    u"Year specifiers:",
    u"YY   Year without century",
    u"YYYY Year with four digits",
    u"",
    u"Quarter specifier:",
    u"Q  Quarter of the year (1..4)",
    u"Qx Quarter as an English ordinal, not localized",
    u"QX Quarter as an English ordinal in upper case, not localized",
    u"",
    u"Month specifiers:",
    u"M     Month of the year (1..12)",
    u"MM    Month of the year with leading zero (01..12)",
    u"Mo    First letter of the localized month name, upper case",
    u"Mon   Abbreviated month name, localized",
    u"MON   Abbreviated month name in upper case, localized",
    u"Month Month name, localized",
    u"MONTH Month name in upper case, localized",
    u"",
    u"Week specifiers:",
    u"W       Weekday number (Sunday=1, Monday=2,..., Saturday=7)",
    u"WY      Week of the year (1..53). The start day of the week",
    u"        is set with the script function DateTimeOptions()",
    u"WWY     Week of the year with leading zero (01..53)",
    u"WD1     First letter of localized weekday name, upper case",
    u"Wd2     Two-letter abbreviation of localized weekday name",
    u"WD2     As Wd2, in upper case, localized",
    u"Wd3     Abbreviated weekday name, localized",
    u"WD3     Abbreviated weekday name in upper case, localized ",
    u"Weekday Weekday name, localized",
    u"WEEKDAY Weekday name in upper case, localized",
    u"",
    u"Day specifiers:",
    u"D   Day of the month (1..31)",
    u"DD  Day of the month with leading zero (01..31)",
    u"DY  Day of the year (1..366)",
    u"DDY Day of the year with leading zeros (001..366)",
    u"Dx  Day as an English ordinal, not localized (1st..31st)",
    u"DX  Day as an English ordinal in upper case, not localized",
    u"",
    u"Time specifiers:",
    u"h    Hour on the 24-hour clock (0..23)",
    u"hh   Hour on the 24-hour clock with leading zero (00..23)",
    u"h12  Hour on the 12-hour clock (1..12)",
    u"hh12 Hour on the 12-hour clock with leading zero (01..12)",
    u"m    Minute (0..59)",
    u"mm   Minute with leading zero (00..59)",
    u"s    Second (0..59)",
    u"ss   Second with leading zero (00..59)",
    u"ampm am or pm, used together with h12 or hh12",
    u"AMPM AM or PM, used together with h12 or hh12",
};

} // namespace

QString getDescDateTimeFormatDefinition()
{
    return joinLines(dateTimeFormatDefinitionLines);
}

QString getDescDateTimeFormatExamples()
{
    // One reading of the clock, so that all four year places agree.
    return dateTimeFormatExamplesForYear(QDate::currentDate().year());
}

// The sample date is 31 July of the given year. The blank runs are fixed
// counts, not padding to a column: with a four-digit year every column starts
// at 0, 19 or 43, and another width shifts only the rest of the first row.
QString dateTimeFormatExamplesForYear(int year)
{
    const QString yearText = QString::number(qAbs(qint64(year)));
    const QString shortYear = yearText.right(2);
    const QString dateRow = u"7/31/"_s + yearText + u"          \"|M/D/YY|\"              7/31/"_s
        + shortYear;
    const QString dayFirstRow = u"                   \"|D.M.YYYY|\"            31.7."_s + yearText;
    const QString compactRow =
        u"                   \"|YYYYMMDD|\"            "_s + yearText + u"0731"_s;
    const QStringView lines[] = {
        u"Examples:",
        u"",
        u"date/time          format specifier        result",
        dateRow,
        dayFirstRow,
        compactRow,
        u"",
        u"1:58:04            \"|h:mm:ss|\"             1:58:04",
        u"                   \"|hh:mm|\"               01:58",
        u"                   \"Time:|h:mm:ss|\"        Time: 1:58:04",
        u"",
        u"14:05:32           \"|h12:mm ampm|\"         2:05 pm",
    };
    return joinLines(lines);
}

} // namespace Descriptions
