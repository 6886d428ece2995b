// The descriptions of the data functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// Builds the ChartData text from the line table below. The entries run in display order. Example
// entries keep a five-space indent, so they stand apart from the prose lines around them.
QString getDescChartData()
{
    constexpr QStringView lines[] = {
        u"The function ChartData() transfers all the chart values to qbGRAPH.",
        u"",
        u"A data series is a series of numbers that are separated from one another by blanks, "
        u"tabs or line feeds. Decimal numbers may be written either with a decimal point or with "
        u"a decimal comma, and both ways may be mixed within one data series. Example:",
        u"     ChartData(12 -,69 3.5 -8,00 .0 7,25 100)",
        u"Numbers may also be entered in scientific notation, the so-called E-format. Example:",
        u"     ChartData(-1.2e04 0.2E04 .2e-3)",
        u"A missing value is entered as NULL; the word may be written in any letter case. Example:",
        u"     ChartData(1 null 3 Null 5 NULL 7)",
        u"Thousands separators are not permitted, neither with a point nor with a comma. Example:",
        u"     ChartData(1,234.56 12.345,67) /* invalid! */",
        u"",
        u"Several data series are separated from one another by a semicolon \";\".",
        u"",
        u"What a data series stands for depends on the type of chart that is drawn: for the "
        u"1-dimensional chart functions, one data series is exactly one chart series; for the "
        u"2-dimensional chart functions, the 1st data series holds the x values and the 2nd data "
        u"series holds the y values of the 1st chart series, the 3rd and 4th data series hold the "
        u"x values and the y values of the 2nd chart series, and so on.",
        u"",
        u"Entry of Date and Time",
        u"",
        // The line ends with a blank.
        u"Instead of numbers, dates and times may also be passed to ChartData(). Plain dates, for "
        u"example month/day/year with slashes: ",
        u"     ChartData(1/31/2022 2/28/2022 3/31/2022 4/30/2022)",
        // The line ends with a blank.
        u"Plain times, given either as hours and minutes or as hours, minutes and seconds, with "
        u"colons between the components: ",
        u"     ChartData(1:00 8:32 14:01:38 23:22:11)",
        // The line ends with a blank.
        u"Combined dates and times, the so-called time stamps, in which date and time are joined "
        u"by an ampersand \"&\": ",
        u"     ChartData(2022-01-01&11:22 2022-03-22&18:33:00)",
        u"",
        u"Periods, slashes and hyphens may be used to separate the components of a date (day, "
        u"month and year). The following example contains one date of each kind:",
        u"     ChartData(14.8.2022 8/14/2022 2022-08-14)",
        u"",
        u"Colons and apostrophes may be used to separate the components of a time; the "
        u"typographical apostrophes \u2019 and \u2018 are not allowed; only the plain apostrophe "
        u"may be used. Example:",
        u"     ChartData(0:22 11:22:33 3'13 14'05'22)",
        u"",
        // The line ends with a blank.
        u"The 1st argument dateOrder of the function DateTimeOptions() sets the order of day, "
        u"month and year in the entered dates. The following three orders are permitted: ",
        u"",
        u"     1...ymd: year, month, day (e.g. 2022-08-14)",
        u"     2...mdy: month, day, year, the default (e.g. 8/14/2022)",
        u"     3...dmy: day, month, year (e.g. 14.8.2022)",
        u"",
        // The line ends with a blank.
        u"Dates such as 4/5/22 or 4/8/2022 are ambiguous: 4/8/2022, for example, is August 4, "
        u"2022 in European reading but April 8, 2022 in American reading. To avoid such "
        u"ambiguity, please observe the following two rules: ",
        // The line ends with a blank.
        u"Years should always be entered including the century (1998, not 98). If a year is "
        u"entered with two digits only, qbGRAPH turns it into a four-digit year by taking the "
        u"year that lies within the previous 70 years or the next 30 years counted from the "
        u"current year \u2014 with the current year 2022, the years 00 to 52 become 2000 to 2052 "
        u"and the years 53 to 99 become 1953 to 1999; with the current year 2023, 00 to 53 become "
        u"2000 to 2053 and 54 to 99 become 1954 to 1999. ",
        u"For the orders day-month-year and month-day-year, the date order should always be set "
        u"explicitly with DateTimeOptions(); for the order year-month-day this is not necessary, "
        u"as that order is always unambiguous provided that the year is entered with its century. "
        u"Examples:",
        u"",
        u"     ChartData(2022-02-01 2022-04-12) /* Feb. 1 and Apr. 12 */",
        u"",
        u"     DateTimeOptions(dmy) /* European */",
        u"     ChartData(1/2/2022 12/4/2022) /* Feb. 1 and Apr. 12 */",
        u"",
        u"     DateTimeOptions(mdy) /* American */",
        u"     ChartData(1/2/2022 12/4/2022) /* Jan. 2 and Dec. 4 */",
    };
    // joinLines gets the entries in array order. Each empty entry becomes an empty line, and these
    // empty lines set the paragraphs and the date-and-time heading apart. Adding a paragraph
    // therefore means adding its text entry and an empty entry next to it.
    return joinLines(lines);
}

// One text explains both limit functions.
QString getDescChartDataLowerLimits()
{
    // Calls the upper-limits getter and returns its result, so both names yield equal texts, each
    // built anew on every call. An edit to the upper-limits lines changes what both functions
    // show.
    return getDescChartDataUpperLimits();
}

// Builds the ChartDataOptions text from four paragraphs with one empty entry between each pair and
// none after the last, so the text ends on the notEnoughDataFlag paragraph.
QString getDescChartDataOptions()
{
    constexpr QStringView lines[] = {
        u"By default, the values of a chart series are entered one after the other "
        u"(scanDirection=xxyy). At times, however, it may be better to enter the data in "
        u"transposed form, that is, with rows and columns switched (scanDirection=xyxy).",
        u"",
        u"For example, several data series taken from a sequence of FileMaker Pro records can be "
        u"passed to ChartData() in transposed form within one single loop, whereas without "
        u"transposing, every data series would need a loop of its own.",
        u"",
        u"The 2nd argument sortSeriesIndex sorts the symbols, bars or pies of a chart series in "
        u"ascending order (sortSeriesIndex = seriesIndex) or in descending order (sortSeriesIndex "
        u"= -seriesIndex).",
        u"",
        u"The 3rd argument notEnoughDataFlag=2 is helpful, for example, when two or more charts "
        u"are combined with each other (i.e. overlaid): charts without enough data are then "
        u"simply ignored instead of returning an error message.",
    };
    return joinLines(lines);
}

// Builds the ChartDataRead text from seven paragraphs, separated by empty entries.
QString getDescChartDataRead()
{
    // In "\\n" and "\\t" the doubled backslash leaves a backslash followed by n or t in the text,
    // so readers see the escape written out rather than a line break or a tab. A single backslash
    // here would split the paragraph across lines once joined.
    constexpr QStringView lines[] = {
        u"Instead of being taken from FileMaker Pro through the function ChartData(), the chart "
        u"values can also be imported directly from a text file.",
        u"",
        u"The 1st argument fileName gives the name of the text file to be read, optionally "
        u"together with a file path.",
        u"",
        u"By default, the data is read row by row, with one row being one data series; with the "
        u"2nd argument doTranspose=on, the data is read column by column instead, with one column "
        u"being one data series.",
        u"",
        u"The arguments seriesSeparator and elementSeparator set separators of your own choice "
        u"between the data series and between the values; by default, the data series are "
        u"separated by a line feed \"\\n\" and the values by a tab character \"\\t\". Decimal "
        u"numbers may be written with a decimal point or with a decimal comma; however, thousands "
        u"separators and numbers in E-format are not permitted.",
        u"",
        u"Please note that ChartDataOptions() is always ignored in connection with "
        u"ChartDataRead().",
        u"",
        u"ChartDataRead() may be placed anywhere in the chart script, but always within "
        u"OpenDrawing() and CloseDrawing().",
        u"",
        u"ChartDataRead() can also be called repeatedly.",
    };
    return joinLines(lines);
}

// Builds the one text that both limit getters return. Its opening names both functions, so it
// reads correctly whichever name was looked up.
QString getDescChartDataUpperLimits()
{
    // Two paragraphs: the limits themselves, then the NULL alternative, with its example on a line
    // of its own, indented like the examples in the ChartData text.
    constexpr QStringView lines[] = {
        u"Both functions, ChartDataUpperLimits() and ChartDataLowerLimits(), define an upper and "
        u"a lower limit for each individual data series: all values that are less than minValue "
        u"or greater than maxValue are not shown in the chart. This serves to draw incomplete "
        u"data series: missing data, for example missing measurement readings, is replaced with "
        u"\"invalid\" values, that is, with values that are less than minValue or greater than "
        u"maxValue.",
        u"",
        // The line ends with a blank.
        u"However, a far easier way to pass incomplete data series to qbGRAPH is to replace the "
        u"missing values with the word NULL. Example: ",
        // The line ends with a blank.
        u"     ChartData(1 null 3 Null 5 NULL 7) ",
    };
    return joinLines(lines);
}

// Builds the ChartDataWrite text. Its first entry, the deprecation marker, stands as a line by
// itself, followed by an empty entry before the description proper.
QString getDescChartDataWrite()
{
    // The \"|u|\" entry shows the default format specifier between plain double quotes. The \\n
    // and \\t pairs, as in the ChartDataRead text, appear as written escapes, not as a line feed
    // or a tab.
    constexpr QStringView lines[] = {
        u"DEPRECATED.",
        u"",
        u"The function ChartDataWrite() saves all the chart values in a plain text file.",
        u"",
        u"The first three arguments, fileName, fileFlag and creatorType, are explained in detail "
        u"in the description of the function SaveAsPNGFile().",
        u"",
        u"By default, the data is written row by row, with one row being one data series; with "
        u"the 4th argument doTranspose=on, the data is written column by column instead, with one "
        u"column being one data series.",
        u"",
        u"The arguments seriesSeparator and elementSeparator define separators of your own choice "
        u"between the data series and between the values; by default, the data series are "
        u"separated by a line feed \"\\n\" and the values by a tab character \"\\t\".",
        u"",
        u"Optionally, format specifiers can be assigned to the individual data series; if there "
        u"are fewer format specifiers than data series, the format specifiers are simply repeated "
        u"periodically; if there are no format specifiers at all, the default format specifier "
        u"\"|u|\" is used.",
        u"",
        u"Please note that all numbers are exported without any thousands separator, and all "
        u"decimal numbers are always exported with a decimal point \".\" and never with a decimal "
        u"comma \",\".",
        u"",
        u"ChartDataWrite() may be entered before or after ChartData() in the chart script, but "
        u"always within OpenDrawing() and CloseDrawing().",
        u"",
        u"ChartDataWrite() can also be called repeatedly.",
    };
    // Joined like the others: nine paragraphs, with an empty entry between each pair.
    return joinLines(lines);
}

} // namespace Descriptions
