// Audit of the description texts of the layout, data, grid, Gantt chart, tree
// map and Venn diagram functions: recomputes the figures each text is written
// to (characters, paragraphs and lines, special characters, blanks at line
// ends, indents and bullets), the facts each must state in order, the quoted
// lines, and which getters share one text.
#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

using text_audit::textOf;

// The functions this audit covers: the layout, data, Gantt chart, tree map,
// Venn diagram and grid functions, and two tag functions outside these
// groups that are told to show the OpenTag text.
constexpr QStringView groupKeys[] = {
    u"OpenDrawing", u"CloseDrawing", u"OpenView", u"CloseView", u"OpenChart", u"CloseChart",
    u"OpenGroup", u"CloseGroup", u"OpenTable", u"CloseTable", u"OpenTag", u"CloseTag",
    u"ChartData", u"ChartDataOptions", u"ChartDataUpperLimits", u"ChartDataLowerLimits",
    u"ChartDataRead", u"ChartDataWrite", u"GanttChart", u"GanttChartOptions", u"TreeMap",
    u"TreeMapOptions", u"VennDiagram", u"GridFrame", u"GridLocation", u"MajorGridLineColors",
    u"MajorGridLinePatterns", u"MajorGridLineWidths", u"MajorGridStripeColors",
    u"MajorGridStripePatterns", u"MinorGridLineColors", u"MinorGridLinePatterns",
    u"MinorGridLineWidths", u"MinorGridStripeColors", u"MinorGridStripePatterns",
    u"TagText", u"TagSymbol",
};

// Tells whether a key is one of the functions listed in groupKeys. sharedTexts uses it so that the
// uniqueness check runs only on this audit's keys, while it still compares them against every
// entry in the store.
bool inGroup(QStringView key)
{
    // Linear search over the fixed array. A key that matches no element yields the end iterator,
    // which makes the result false.
    return std::find(std::begin(groupKeys), std::end(groupKeys), key) != std::end(groupKeys);
}

// Returns one line of a text from a "paragraph.line" position counted from 1, so "13.2" is the
// second line of the thirteenth paragraph. Paragraphs and lines come from
// text_audit::paragraphLinesOf, the same split that shape() checks against its pattern column.
QString lineAt(const QString &text, const QString &position)
{
    // Only the first two dot-separated parts are read. Any further parts are ignored.
    const QStringList parts = position.split(u'.');
    const QList<QStringList> paragraphs = text_audit::paragraphLinesOf(text);
    // toInt() gives 0 for a missing or non-numeric part, which becomes index -1 here and is caught
    // by the range check below. For "13.2", p is 12 and l is 1.
    const int p = parts.value(0).toInt() - 1;
    const int l = parts.value(1).toInt() - 1;
    // Any position outside the text returns an empty string instead of indexing out of range.
    // quotedLines then fails because the empty line matches none of its expected strings.
    if (p < 0 || p >= paragraphs.size() || l < 0 || l >= paragraphs[p].size())
        return {};
    return paragraphs[p][l];
}

// The expected non-ASCII sequence for rows whose text must hold no character outside ASCII.
const QString noSpecial;

} // namespace

// Qt Test class with one slot per check. Each slot with a _data twin runs once for every row that
// the twin adds, and the other two slots run once over fixed keys. Every slot reads texts through
// text_audit::textOf, so the checks see the same strings the getters return.
class TestLayoutDataGridDescriptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with its "_data" slot by name and fetches the row columns into it
    // with QFETCH.
    void shape_data();
    void shape();
    void facts_data();
    void facts();
    void quotedLines_data();
    void quotedLines();
    void sharedTexts();
    void chartDataExamples();
};

// Adds one row per described function, holding the figures its text must match exactly. Positions
// in the last three columns are space-separated "paragraph.line" pairs, the form that
// text_audit::positionsWhere must produce for the comparisons in shape() to hold.
void TestLayoutDataGridDescriptions::shape_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("pattern"); // lines in each paragraph
    QTest::addColumn<QString>("special"); // non-ASCII characters, in order
    QTest::addColumn<QString>("blankEnds"); // lines ending with a blank
    QTest::addColumn<QString>("indented"); // lines indented 5 blanks
    QTest::addColumn<QString>("bullets"); // lines that begin with a bullet

    // Converts the Latin-1 literals to QString so each row carries the column types declared
    // above. The row is named after its key, so a failure names the function.
    auto row = [](const char *key, int characters, const char *pattern, const QString &special,
                  const char *blankEnds, const char *indented, const char *bullets) {
        QTest::newRow(key) << QString::fromLatin1(key) << characters
                           << QString::fromLatin1(pattern) << special
                           << QString::fromLatin1(blankEnds) << QString::fromLatin1(indented)
                           << QString::fromLatin1(bullets);
    };

    row("OpenDrawing", 812, "1.1", u"\u2019"_s, "", "", "");
    row("CloseDrawing", 71, "1", noSpecial, "", "", "");
    row("OpenView", 724, "1.1.1", noSpecial, "", "", "");
    row("CloseView", 90, "1", noSpecial, "", "", "");
    row("OpenChart", 740, "1.1.4", u"\u2009"_s, "", "", "");
    row("CloseChart", 92, "1", noSpecial, "", "", "");
    row("OpenGroup", 224, "4", u"\u2022\u2022"_s, "", "", "1.2 1.3");
    row("CloseGroup", 92, "1", noSpecial, "", "", "");
    row("OpenTable", 301, "5", u"\u2022\u2022\u2022\u2022"_s, "", "", "1.2 1.3 1.4 1.5");
    row("CloseTable", 92, "1", noSpecial, "", "", "");
    row("OpenTag", 100, "1", noSpecial, "", "", "");
    row("CloseTag", 99, "1", noSpecial, "", "", "");

    // Fourteen paragraphs, the count that chartDataExamples also checks. The positions used by
    // quotedLines_data and chartDataExamples, such as 2.6, 13.2 and 14.2, refer to this layout.
    // The indented positions are the example lines, and the blank-ended ones are lines followed by
    // the next line of the same paragraph.
    row("ChartData", 3724, "1.8.1.1.1.6.2.2.1.3.3.1.2.2", u"\u2019\u2018\u2014"_s,
        "6.1 6.3 6.5 9.1 11.1 11.2",
        "2.2 2.4 2.6 2.8 6.2 6.4 6.6 7.2 8.2 10.1 10.2 10.3 12.1 13.1 13.2 14.1 14.2", "");
    row("ChartDataOptions", 875, "1.1.1.1", noSpecial, "", "", "");
    row("ChartDataUpperLimits", 607, "1.2", noSpecial, "2.1 2.2", "2.2", "");
    row("ChartDataLowerLimits", 607, "1.2", noSpecial, "2.1 2.2", "2.2", "");
    row("ChartDataRead", 1085, "1.1.1.1.1.1.1", noSpecial, "", "", "");
    row("ChartDataWrite", 1313, "1.1.1.1.1.1.1.1.1", noSpecial, "", "", "");

    row("GanttChart", 1487, "1.2.1.1", noSpecial, "", "", "");
    row("GanttChartOptions", 406, "1", noSpecial, "", "", "");
    row("TreeMap", 182, "1", noSpecial, "", "", "");
    row("TreeMapOptions", 818, "1.5.1", noSpecial, "", "", "");
    row("VennDiagram", 286, "1", noSpecial, "", "", "");

    row("GridFrame", 363, "1", noSpecial, "", "", "");
    row("GridLocation", 478, "1", noSpecial, "", "", "");
    // Same figures as MajorGridLinePatterns, since sharedTexts requires both getters to return one
    // text. The widths text that follows is this text plus one paragraph, so 845 = 734 + 2 + 109.
    row("MajorGridLineColors", 734, "1.1.1", noSpecial, "", "", "");
    row("MajorGridLinePatterns", 734, "1.1.1", noSpecial, "", "", "");
    row("MajorGridLineWidths", 845, "1.1.1.1", noSpecial, "", "", "");
    row("MajorGridStripeColors", 183, "1", noSpecial, "", "", "");
    row("MajorGridStripePatterns", 183, "1", noSpecial, "", "", "");
    row("MinorGridLineColors", 203, "1", noSpecial, "", "", "");
    row("MinorGridLinePatterns", 203, "1", noSpecial, "", "", "");
    row("MinorGridLineWidths", 203, "1", noSpecial, "", "", "");
    row("MinorGridStripeColors", 183, "1", noSpecial, "", "", "");
    row("MinorGridStripePatterns", 183, "1", noSpecial, "", "", "");
}

// Checks one text against its row: the getter exists and is stable, the text has the right length
// and a clean format, and its paragraph pattern, special characters, trailing blanks, indents and
// bullets all sit where the row says. Each QVERIFY2 ends the row on its first failure, so the
// later checks may assume that the earlier ones held.
void TestLayoutDataGridDescriptions::shape()
{
    QFETCH(QString, key);
    QFETCH(int, characters);
    QFETCH(QString, pattern);
    QFETCH(QString, special);
    QFETCH(QString, blankEnds);
    QFETCH(QString, indented);
    QFETCH(QString, bullets);

    // Stops at once when no getter is registered for the key, before textOf is called for it.
    QVERIFY2(text_audit::getterFor(key), qPrintable(key + u": no getter"_s));
    const QString text = textOf(key);
    // Two calls must give equal text, so a getter that builds its text must build it the same way
    // each time.
    QVERIFY2(text == textOf(key), qPrintable(key + u": two calls differ"_s));

    // QString::size() counts UTF-16 code units, so each bullet, quotation mark or thin space
    // counts as one character here.
    QVERIFY2(text.size() == characters,
             qPrintable(text_audit::countOff(key, u"characters", characters, text.size())));

    // The text format every description keeps.
    QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'),
             qPrintable(key + u": begins or ends with a line end"_s));
    // Three line feeds in a row would leave two empty lines between paragraphs, where paragraph
    // breaks are a single empty line ("\n\n").
    QVERIFY2(!text.contains(u"\n\n\n"_s), qPrintable(key + u": two empty lines in a row"_s));
    // Tabs and carriage returns are rejected outright. Line feed is the only control character the
    // loop below lets through.
    QVERIFY2(!text.contains(u'\t') && !text.contains(u'\r'),
             qPrintable(key + u": holds a tab or a carriage return"_s));
    // Walks every UTF-16 unit and reports the index of the first offending one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Rejects every code unit below 0x20 except the line feed.
        QVERIFY2(c == u'\n' || c >= 0x20,
                 qPrintable(u"%1: control character at %2"_s.arg(key).arg(i)));
        // A literal backslash is allowed only where text_audit::isEscapeAt accepts it, which the
        // message describes as a written \n or \t. The ChartDataRead and ChartDataWrite facts
        // quote such escapes.
        if (c == u'\\')
            QVERIFY2(text_audit::isEscapeAt(text, i),
                     qPrintable(u"%1: backslash at %2 is no \\n or \\t"_s.arg(key).arg(i)));
    }

    // Splits the text once into paragraphs of lines. Every position check below reports against
    // this split.
    const QList<QStringList> paragraphs = text_audit::paragraphLinesOf(text);
    // paragraphShape writes the line count of each paragraph joined by dots, so "1.5.1" means
    // three paragraphs of 1, 5 and 1 lines.
    QVERIFY2(text_audit::paragraphShape(text) == pattern,
             qPrintable(text_audit::figureOff(key, u"lines per paragraph", pattern,
                                              text_audit::paragraphShape(text))));
    // A line of only blanks inside a paragraph would count as a line in the pattern but show as an
    // empty line. This check runs first, so the indent check below can index past the fifth blank.
    const QString blankOnly = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.trimmed().isEmpty();
    });
    QVERIFY2(blankOnly.isEmpty(), qPrintable(key + u": blank lines at "_s + blankOnly));
    // Blank-only lines are already rejected, so only text lines with two or more trailing blanks
    // are reported here.
    const QString twoBlanks = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.endsWith(u"  "_s) && !line.trimmed().isEmpty();
    });
    QVERIFY2(twoBlanks.isEmpty(), qPrintable(key + u": two blanks at the end of "_s + twoBlanks));

    const QString nonAscii = text_audit::nonAsciiOf(text);
    QVERIFY2(nonAscii == special,
             qPrintable(u"%1: non-ASCII characters expected [%2], got [%3]"_s.arg(
                 key, text_audit::codePointNames(special), text_audit::codePointNames(nonAscii))));

    // Trailing single blanks must appear exactly at the listed positions, no more and no fewer.
    // For example, ChartDataUpperLimits must have them at 2.1 and 2.2 only.
    const QString endsInBlank = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.endsWith(u' ');
    });
    QVERIFY2(endsInBlank == blankEnds,
             qPrintable(u"%1: lines ending with a blank expected [%2], got [%3]"_s.arg(
                 key, blankEnds, endsInBlank)));

    // Any line starting with a blank counts as indented, so this list must match the row exactly
    // before the indent width is checked.
    const QString startsWithBlank = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.startsWith(u' ');
    });
    QVERIFY2(startsWithBlank == indented,
             qPrintable(u"%1: indented lines expected [%2], got [%3]"_s.arg(key, indented,
                                                                            startsWithBlank)));
    // Flags indented lines with fewer than five leading blanks, or with a sixth blank at index 5.
    // Blank-only lines have already failed above, so a line starting with five blanks has a
    // character at index 5.
    const QString wrongIndent = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.startsWith(u' ')
               && (!line.startsWith(u"     "_s) || line.at(5) == u' ');
    });
    QVERIFY2(wrongIndent.isEmpty(),
             qPrintable(key + u": indent is not 5 blanks at "_s + wrongIndent));

    // A line counts as a bullet line if it holds the bullet character anywhere, not only at its
    // start.
    const QString bulletLines = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.contains(u'\u2022');
    });
    QVERIFY2(bulletLines == bullets,
             qPrintable(u"%1: bullet lines expected [%2], got [%3]"_s.arg(key, bullets,
                                                                          bulletLines)));
    // Each bullet line must start with the bullet and exactly one blank, so a second blank at
    // index 2 or a bullet placed mid-line is reported.
    const QString badBullets = text_audit::positionsWhere(paragraphs, [](const QString &line) {
        return line.contains(u'\u2022')
               && (!line.startsWith(u"\u2022 "_s) || line.at(2) == u' ');
    });
    QVERIFY2(badBullets.isEmpty(),
             qPrintable(key + u": bullet not followed by one blank at "_s + badBullets));
}

// The facts each text states, in the order it states them. A leading "^"
// pins a fact to the start of the text; the "absent" list names what the
// text must not say.
void TestLayoutDataGridDescriptions::facts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("inOrder");
    QTest::addColumn<QStringList>("absent");

    // The five label style functions, named in one sentence of both the GanttChart and the
    // VennDiagram texts. Building it once keeps the two rows identical.
    const QString labelFunctions = u"LabelTexts(), LabelStyle(), LabelBackground(), "
                                   u"LabelBackgroundOptions() and LabelOptions()"_s;

    QTest::newRow("OpenDrawing")
        << u"OpenDrawing"_s
        << QStringList{u"^OpenDrawing()"_s, u"most important layout function"_s, u"width"_s,
                       u"height"_s, u"pixels"_s, u"first function call"_s,
                       u"3rd argument resolution"_s, u"resolution=screen"_s, u"PNG bitmap"_s,
                       u"Apple\u2019s Retina"_s, u"Windows HighDPI"_s, u"Zoom Level"_s,
                       u"FileMaker"_s, u"0.25"_s, u"4 (high resolution)"_s,
                       u"high-resolution bitmap"_s, u"OpenDrawing(800; 600; print)"_s,
                       u"[Save Records As PDF]"_s, u"[Export Field Contents]"_s}
        << QStringList{};
    // Unlike the other close texts, which must say "closes the sequence of commands within ...",
    // this one must not contain "within" anywhere.
    QTest::newRow("CloseDrawing")
        << u"CloseDrawing"_s
        << QStringList{u"^CloseDrawing() does not have any arguments"_s, u"qbGRAPH script"_s}
        << QStringList{u"within"_s};
    // Pairs each close function with the object it closes. The loop below builds one row per pair
    // instead of five hand-written rows.
    const struct {
        const char *key;
        const char *part;
    } closeParts[] = {{"CloseView", "a view."},
                      {"CloseChart", "a chart."},
                      {"CloseGroup", "a group."},
                      {"CloseTable", "a table."},
                      {"CloseTag", "a tag definition."}};
    // Each generated row requires the text to begin with "<key>() does not have any arguments",
    // followed later by the closing sentence that ends with the part, for example "a chart.".
    for (const auto &close : closeParts) {
        const QString key = QString::fromLatin1(close.key);
        QTest::newRow(close.key)
            << key
            << QStringList{u"^"_s + key + u"() does not have any arguments"_s,
                           u"closes the sequence of commands within "_s
                               + QString::fromLatin1(close.part)}
            << QStringList{};
    }
    // Each "\n\n" entry marks a paragraph break. Because matching moves forward, the first "\n\n"
    // must fall between "upper left-hand corner" and "partly or wholly outside", and the second
    // after "Nested views".
    QTest::newRow("OpenView")
        << u"OpenView"_s
        << QStringList{u"rectangular regions"_s, u"lines, areas or texts"_s,
                       u"position of the view"_s, u"every single graphic primitive"_s,
                       u"upper left-hand corner"_s, u"\n\n"_s, u"partly or wholly outside"_s,
                       u"clipped"_s, u"Nested views"_s, u"\n\n"_s, u"optional argument rotation"_s,
                       u"qbGRAPH 5"_s, u"OpenView()"_s}
        << QStringList{};
    QTest::newRow("OpenChart")
        << u"OpenChart"_s
        << QStringList{u"^OpenChart()"_s, u"5th argument isPlotArea"_s,
                       u"left, top, width and height"_s, u"axes, title and legend"_s,
                       u"(isPlotArea=off)"_s, u"(isPlotArea=on)"_s, u"\n\nisPlotArea=off"_s,
                       u"several charts"_s, u"isPlotArea=on"_s, u"align or overlay"_s,
                       u"\n\n"_s, u"clipFlag"_s, u"slightly enlarged plot area"_s,
                       u"symbols or bubbles"_s, u"exactly to the plot area"_s,
                       u"enclosing view"_s}
        << QStringList{};
    QTest::newRow("OpenGroup")
        << u"OpenGroup"_s
        << QStringList{u"possible to:\n"_s, u"add a background to a group of objects"_s,
                       u"rotate a group of objects"_s,
                       u"charts, graphic primitives, groups, notes, tables and views"_s,
                       u"Nested groups (groups within a group)"_s}
        << QStringList{};
    QTest::newRow("OpenTable")
        << u"OpenTable"_s
        << QStringList{u"17 functions"_s, u"tables"_s, u"possible to:\n"_s,
                       u"variable column widths and variable row heights"_s,
                       u"individual text styles, borders and backgrounds"_s,
                       u"alternate row and column backgrounds"_s,
                       u"gaps between rows and columns"_s}
        << QStringList{};
    QTest::newRow("OpenTag")
        << u"OpenTag"_s
        << QStringList{u"tag"_s, u"text object"_s, u"optional symbol or picture object"_s,
                       u"optional background"_s}
        << QStringList{};

    // Repeated entries such as "NULL", "DateTimeOptions()" and "\n\n" each match a later
    // occurrence than the one before. The first "NULL" is therefore separate from the one that
    // must follow "null" and "Null".
    QTest::newRow("ChartData")
        << u"ChartData"_s
        << QStringList{u"ChartData()"_s, u"qbGRAPH"_s, u"\n\n"_s,
                       u"blanks, tabs or line feeds"_s, u"decimal point"_s, u"decimal comma"_s,
                       u"-,69"_s, u"-8,00"_s, u".0"_s, u"scientific notation"_s, u"E-format"_s,
                       u"NULL"_s, u"any letter case"_s, u"null"_s, u"Null"_s, u"NULL"_s,
                       u"Thousands separators are not permitted"_s, u"/* invalid! */"_s,
                       u"\n\n"_s, u"semicolon \";\""_s, u"\n\n"_s, u"1-dimensional"_s,
                       u"exactly one chart series"_s, u"2-dimensional"_s,
                       u"1st data series"_s, u"x values"_s, u"2nd data series"_s,
                       u"y values"_s, u"3rd and 4th data series"_s, u"and so on"_s,
                       u"\n\nEntry of Date and Time\n\n"_s, u"Instead of numbers"_s,
                       u"dates"_s, u"/2022"_s, u"hours and minutes"_s,
                       u"hours, minutes and seconds"_s, u"colons"_s,
                       u"1:00 8:32 14:01:38 23:22:11"_s, u"time stamps"_s,
                       u"ampersand \"&\""_s, u"\n\n"_s, u"Periods, slashes and hyphens"_s,
                       u"date"_s, u"\n\n"_s, u"Colons and apostrophes"_s, u"time"_s,
                       u"\u2019"_s, u"\u2018"_s, u"not allowed"_s, u"\n\n"_s,
                       u"1st argument dateOrder"_s, u"DateTimeOptions()"_s,
                       u"day, month and year"_s, u"three orders"_s, u"\n\n"_s,
                       u"1...ymd: year, month, day"_s, u"2...mdy: month, day, year, the default"_s,
                       u"3...dmy: day, month, year"_s, u"\n\n"_s, u"4/5/22"_s, u"4/8/2022"_s,
                       u"August 4, 2022"_s, u"European"_s, u"April 8, 2022"_s, u"American"_s,
                       u"century (1998, not 98)"_s, u"four-digit year"_s,
                       u"previous 70 years"_s, u"next 30 years"_s, u"current year"_s,
                       u"2022"_s, u"00 to 52"_s, u"2000 to 2052"_s, u"53 to 99"_s,
                       u"1953 to 1999"_s, u"2023"_s, u"00 to 53"_s, u"2000 to 2053"_s,
                       u"54 to 99"_s, u"1954 to 1999"_s, u"day-month-year"_s,
                       u"month-day-year"_s, u"DateTimeOptions()"_s, u"year-month-day"_s,
                       u"not necessary"_s, u"century"_s}
        << QStringList{};
    QTest::newRow("ChartDataOptions")
        << u"ChartDataOptions"_s
        << QStringList{u"one after the other"_s, u"(scanDirection=xxyy)"_s,
                       u"transposed form"_s, u"rows and columns switched"_s,
                       u"(scanDirection=xyxy)"_s, u"\n\n"_s, u"FileMaker Pro records"_s,
                       u"ChartData()"_s, u"transposed form"_s, u"one single loop"_s,
                       u"loop of its own"_s, u"\n\n"_s, u"2nd argument sortSeriesIndex"_s,
                       u"symbols, bars or pies"_s, u"ascending"_s,
                       u"(sortSeriesIndex = seriesIndex)"_s, u"descending"_s,
                       u"(sortSeriesIndex = -seriesIndex)"_s, u"\n\n"_s,
                       u"3rd argument notEnoughDataFlag=2"_s, u"overlaid"_s,
                       u"without enough data"_s, u"ignored"_s, u"error message"_s}
        << QStringList{};
    // One fact list for both limit texts, which sharedTexts requires to be the same string. The
    // last four entries must appear in this order, after "easier way".
    const QStringList limits{u"^Both functions, ChartDataUpperLimits() and ChartDataLowerLimits()"_s,
                             u"upper and a lower limit"_s, u"less than minValue"_s,
                             u"greater than maxValue"_s, u"not shown"_s,
                             u"incomplete data series"_s, u"missing data"_s, u"readings"_s,
                             u"\"invalid\" values"_s, u"\n\n"_s, u"easier way"_s,
                             u"NULL"_s, u"Example: \n"_s, u"null"_s, u"Null"_s, u"NULL"_s};
    // The same QStringList is streamed into two rows, so both getters are held to identical facts.
    QTest::newRow("ChartDataUpperLimits") << u"ChartDataUpperLimits"_s << limits << QStringList{};
    QTest::newRow("ChartDataLowerLimits") << u"ChartDataLowerLimits"_s << limits << QStringList{};
    QTest::newRow("ChartDataRead")
        << u"ChartDataRead"_s
        << QStringList{u"FileMaker Pro"_s, u"ChartData()"_s, u"imported"_s, u"text file"_s,
                       u"\n\n"_s, u"1st argument fileName"_s, u"file path"_s, u"\n\n"_s,
                       u"row by row"_s, u"one row being one data series"_s,
                       u"2nd argument doTranspose=on"_s, u"one column being one data series"_s,
                       u"\n\n"_s, u"seriesSeparator and elementSeparator"_s,
                       u"line feed \"\\n\""_s, u"tab character \"\\t\""_s, u"decimal point"_s,
                       u"decimal comma"_s, u"thousands separators and"_s, u"E-format"_s,
                       u"not permitted"_s, u"\n\n"_s, u"ChartDataOptions()"_s, u"ignored"_s,
                       u"ChartDataRead()"_s, u"\n\nChartDataRead()"_s, u"anywhere"_s,
                       u"OpenDrawing() and CloseDrawing()"_s,
                       u"\n\nChartDataRead() can also be called repeatedly."_s}
        << QStringList{};
    QTest::newRow("ChartDataWrite")
        << u"ChartDataWrite"_s
        << QStringList{u"^DEPRECATED.\n\n"_s, u"ChartDataWrite()"_s, u"saves"_s,
                       u"text file"_s, u"\n\n"_s, u"fileName, fileFlag and creatorType"_s,
                       u"SaveAsPNGFile()"_s, u"\n\n"_s, u"row by row"_s,
                       u"4th argument doTranspose=on"_s, u"one column being one data series"_s,
                       u"\n\n"_s, u"seriesSeparator and elementSeparator"_s,
                       u"line feed \"\\n\""_s, u"tab character \"\\t\""_s, u"\n\n"_s,
                       u"format specifiers"_s, u"fewer format specifiers than data series"_s,
                       u"periodically"_s, u"default format specifier \"|u|\""_s, u"\n\n"_s,
                       u"without any thousands separator"_s, u"decimal point \".\""_s,
                       u"never with a decimal comma \",\""_s, u"\n\n"_s,
                       u"before or after ChartData()"_s, u"OpenDrawing() and CloseDrawing()"_s,
                       u"\n\nChartDataWrite() can also be called repeatedly."_s}
        << QStringList{};

    QTest::newRow("GanttChart")
        << u"GanttChart"_s
        << QStringList{u"^GanttChart()"_s, u"time-dependent tasks"_s,
                       u"project management"_s, u"at least two values in ChartData()"_s,
                       u"beginning"_s, u"end"_s, u"more than two values"_s,
                       u"partial tasks"_s, u"\n\nThe 1st argument appearanceConstants"_s,
                       u"90 degrees (appearanceConstants=horizontal)"_s,
                       u"shadow (appearanceConstants=shadow)"_s,
                       u"labels (appearanceConstants=label)"_s, u"plus sign \"+\".\n"_s,
                       u"fills, borders and shadows"_s,
                       u"FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
                       u"BorderStyle() and ShadowStyle()"_s,
                       u"labels with the five style functions "_s + labelFunctions,
                       u"\n\nThe 2nd argument categoryGap"_s, u"space between the bars"_s,
                       u"percent of the bar width"_s, u"exactly one bar width"_s,
                       u"categoryGap=100"_s, u"less than 100"_s, u"smaller"_s, u"wider"_s,
                       u"greater than 100"_s, u"bigger"_s, u"narrower"_s,
                       u"\n\nThe 3rd argument barDepth"_s, u"three-dimensional"_s,
                       u"percent of the bar width"_s}
        << QStringList{};
    QTest::newRow("GanttChartOptions")
        << u"GanttChartOptions"_s
        << QStringList{u"^Activating the argument optimizeLabelTextColor=on"_s,
                       u"label text"_s, u"automatically"_s, u"readability"_s,
                       u"outside the bars"_s, u"not affected"_s,
                       u"GanttChartOptions() should be listed after GanttChart()"_s,
                       u"rule applies"_s,
                       u"chart options are always listed after the actual chart function"_s}
        << QStringList{};
    // The text must say "appearance" but never "appearanceConstants", the argument name that the
    // GanttChart facts require.
    QTest::newRow("TreeMap")
        << u"TreeMap"_s
        << QStringList{u"^The 1st argument"_s, u"appearance"_s, u"shadow (appearance=shadow)"_s,
                       u"labels (appearance=label)"_s, u"plus sign \"+\""_s}
        << QStringList{u"appearanceConstants"_s};
    QTest::newRow("TreeMapOptions")
        << u"TreeMapOptions"_s
        << QStringList{u"^The 1st argument subdomainGap"_s, u"(subdomains)"_s,
                       u"percentage of the diagonal of the plot area"_s, u"pixels"_s,
                       u"\n\nThe 2nd argument distributionFlag"_s,
                       u"arrangement of the tree map rectangles"_s, u"left top"_s,
                       u"left bottom"_s, u"right top"_s, u"right bottom"_s,
                       u"\n\nActivating the argument optimizeLabelTextColor=on"_s}
        << QStringList{};
    QTest::newRow("VennDiagram")
        << u"VennDiagram"_s
        << QStringList{u"^Currently"_s, u"1, 2 and 3 areas"_s,
                       u"FillStyle() and BorderStyle()"_s, u"areas"_s,
                       u"the five style functions "_s + labelFunctions, u"labels"_s}
        << QStringList{};

    QTest::newRow("GridFrame")
        << u"GridFrame"_s
        << QStringList{u"^GridFrame()"_s, u"frame around the"_s, u"grid"_s, u"stroke"_s,
                       u"color"_s, u"variable"_s, u"1st argument planeIndex"_s, u"xy"_s,
                       u"all"_s, u"2-dimensional"_s, u"xz and yz"_s,
                       u"3-dimensional bar charts and Gantt charts"_s, u"z-axis"_s,
                       u"towards the viewer"_s}
        << QStringList{};
    QTest::newRow("GridLocation")
        << u"GridLocation"_s
        << QStringList{u"^The 1st argument planeIndex"_s, u"GridFrame()"_s, u"xy"_s, u"all"_s,
                       u"xz and yz"_s, u"3-dimensional bar charts and Gantt charts"_s,
                       u"z-axis"_s, u"towards the viewer"_s, u"By default"_s,
                       u"behind the chart (gridLocation=back)"_s, u"gridLocation=front"_s,
                       u"foreground"_s, u"gridLocation=none"_s, u"suppresses all grids"_s}
        << QStringList{};
    // Facts shared by the line colors text and the widths text. The widths row appends its dash
    // paragraph after these, matching the prefix check in sharedTexts.
    const QStringList gridLines{u"stroke, the color and the color variant"_s,
                                u"grid line to grid line"_s, u"more grid lines than"_s,
                                u"repeated periodically"_s, u"\n\nA line width of zero"_s,
                                u"suppresses"_s, u"neither the directional axis nor the "
                                u"distribution axis"_s,
                                u"all grid lines"_s, u"2-dimensional Cartesian charts"_s,
                                u"horizontal and the vertical"_s, u"one grid direction"_s,
                                u"both arguments directionAxis and distributionAxis"_s,
                                u"\n\nFor 3-dimensional bar charts and Gantt charts"_s,
                                u"axis constant z"_s, u"in addition"_s, u"z-axis"_s,
                                u"towards the viewer"_s};
    // MajorGridLinePatterns gets no row of its own. sharedTexts proves that it returns this same
    // text, which must not mention "dash".
    QTest::newRow("MajorGridLineColors") << u"MajorGridLineColors"_s << gridLines
                                         << QStringList{u"dash"_s};
    QTest::newRow("MajorGridLineWidths")
        << u"MajorGridLineWidths"_s
        << (gridLines + QStringList{u"\n\nA dash pattern"_s, u"grid line width"_s,
                                    u"list of dash lengths and gap"_s})
        << QStringList{};
    // Only the first getter of the stripe group and of the minor line group gets a row.
    // sharedTexts proves the others return the same text.
    QTest::newRow("grid stripes")
        << u"MajorGridStripeColors"_s
        << QStringList{u"Grid stripes"_s, u"optional"_s, u"replace the grid lines"_s,
                       u"combined with them"_s, u"grid stripe functions"_s,
                       u"grid line functions"_s}
        << QStringList{};
    QTest::newRow("minor grid lines")
        << u"MinorGridLineColors"_s
        << QStringList{u"minor grid functions"_s, u"major grid functions"_s,
                       u"minor grid is activated only"_s, u"minor interval number greater than 1"_s,
                       u"Scaling()"_s}
        << QStringList{};
}

// Checks that the facts of a row appear in order and that the absent words do not appear. Matching
// is case-sensitive and by substring, so "null" and "NULL" are separate facts.
void TestLayoutDataGridDescriptions::facts()
{
    QFETCH(QString, key);
    QFETCH(QStringList, inOrder);
    QFETCH(QStringList, absent);

    const QString text = textOf(key);
    // The search start moves past each match, so a fact listed twice must occur twice, the second
    // time after the first.
    qsizetype from = 0;
    // The loop takes each fact by value because a leading "^" is removed from the copy before
    // searching.
    for (QString fact : inOrder) {
        const bool atStart = fact.startsWith(u'^');
        if (atStart)
            fact.remove(0, 1);
        // Searches from the end of the previous match only. A fact that occurs only earlier in the
        // text is reported as missing or out of order.
        const qsizetype at = text.indexOf(fact, from);
        QVERIFY2(at >= 0,
                 qPrintable(u"%1: \"%2\" missing or out of order"_s.arg(key, fact)));
        // A pinned fact must match at index 0. Every "^" in the data sits on the first fact of its
        // list, where the search still starts at 0.
        QVERIFY2(!atStart || at == 0,
                 qPrintable(u"%1: does not begin with \"%2\""_s.arg(key, fact)));
        // Moving past the whole match keeps overlapping facts from both matching at one spot.
        from = at + fact.size();
    }
    // Absent words are searched in the whole text, not just after the last fact.
    for (const QString &word : absent)
        QVERIFY2(!text.contains(word), qPrintable(u"%1: must not say \"%2\""_s.arg(key, word)));
}

// Lines that the texts quote whole, or whose start or end is fixed.
void TestLayoutDataGridDescriptions::quotedLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("position"); // "paragraph.line", from 1
    QTest::addColumn<QString>("match"); // "=" whole line, "^" start, "$" end
    QTest::addColumn<QString>("expected");

    // The row name joins the key and position, such as "ChartData 2.4", because one key has many
    // rows here and Qt Test expects unique row names.
    auto row = [](const char *key, const char *position, const char *match,
                  const QString &expected) {
        QTest::addRow("%s %s", key, position)
            << QString::fromLatin1(key) << QString::fromLatin1(position)
            << QString::fromLatin1(match) << expected;
    };

    // The thin space here is the character that the OpenChart shape row lists as special.
    row("OpenChart", "3.2", "^", u"clipFlag=\u20090: "_s);
    row("OpenChart", "3.3", "^", u"clipFlag=1: "_s);
    row("OpenChart", "3.4", "^", u"clipFlag=2: "_s);
    row("OpenGroup", "1.1", "$", u":"_s);
    row("OpenGroup", "1.4", "^", u"Nested groups"_s);
    row("OpenTable", "1.1", "$", u":"_s);

    row("ChartData", "1.1", "$", u"qbGRAPH."_s);
    row("ChartData", "2.1", "$", u"Example:"_s);
    row("ChartData", "2.3", "$", u"Example:"_s);
    row("ChartData", "2.4", "=", u"     ChartData(-1.2e04 0.2E04 .2e-3)"_s);
    row("ChartData", "2.5", "$", u"Example:"_s);
    row("ChartData", "2.7", "$", u"Example:"_s);
    row("ChartData", "2.8", "=", u"     ChartData(1,234.56 12.345,67) /* invalid! */"_s);
    row("ChartData", "5.1", "=", u"Entry of Date and Time"_s);
    row("ChartData", "6.4", "$", u"(1:00 8:32 14:01:38 23:22:11)"_s);
    row("ChartData", "6.6", "=", u"     ChartData(2022-01-01&11:22 2022-03-22&18:33:00)"_s);
    row("ChartData", "8.2", "=", u"     ChartData(0:22 11:22:33 3'13 14'05'22)"_s);
    row("ChartData", "9.1", "$", u": "_s);
    row("ChartData", "10.1", "^", u"     1...ymd: "_s);
    row("ChartData", "10.2", "^", u"     2...mdy: "_s);
    row("ChartData", "10.3", "^", u"     3...dmy: "_s);
    row("ChartData", "11.3", "$", u"Examples:"_s);
    row("ChartData", "13.1", "=", u"     DateTimeOptions(dmy) /* European */"_s);
    row("ChartData", "14.1", "=", u"     DateTimeOptions(mdy) /* American */"_s);
    // The trailing blank is expected, matching the blank-ended position 2.1 in the limits shape
    // row.
    row("ChartDataUpperLimits", "2.1", "$", u"Example: "_s);
    row("ChartDataWrite", "1.1", "=", u"DEPRECATED."_s);

    row("TreeMapOptions", "2.2", "^", u"distributionFlag=1: "_s);
    row("TreeMapOptions", "2.3", "^", u"distributionFlag=2: "_s);
    row("TreeMapOptions", "2.4", "^", u"distributionFlag=3: "_s);
    row("TreeMapOptions", "2.5", "^", u"distributionFlag=4: "_s);
}

// Fetches the line at the given position and compares it whole, by start or by end. A position
// outside the text yields an empty line, which fails every expected string of the data.
void TestLayoutDataGridDescriptions::quotedLines()
{
    QFETCH(QString, key);
    QFETCH(QString, position);
    QFETCH(QString, match);
    QFETCH(QString, expected);

    const QString line = lineAt(textOf(key), position);
    // Any match value other than "=" or "^" is treated as an end match.
    const bool ok = match == u"="_s   ? line == expected
                    : match == u"^"_s ? line.startsWith(expected)
                                      : line.endsWith(expected);
    QVERIFY2(ok, qPrintable(u"%1 line %2: expected %3 \"%4\", got \"%5\""_s.arg(
                     key, position,
                     match == u"="_s   ? u"exactly"_s
                     : match == u"^"_s ? u"a start of"_s
                                       : u"an end of"_s,
                     expected, line)));
}

// Checks which getters return one text: each listed group must agree with its first key, every
// other key of this audit must have a text no other entry in the store has, the twelve grid
// getters must give six distinct texts, and two texts must be fixed extensions of others.
void TestLayoutDataGridDescriptions::sharedTexts()
{
    // Getters that return one text, and the keys whose texts stand alone.
    const QList<QStringList> groups{
        {u"ChartDataUpperLimits"_s, u"ChartDataLowerLimits"_s},
        {u"MajorGridLineColors"_s, u"MajorGridLinePatterns"_s},
        {u"MinorGridLineColors"_s, u"MinorGridLinePatterns"_s, u"MinorGridLineWidths"_s},
        {u"MajorGridStripeColors"_s, u"MajorGridStripePatterns"_s, u"MinorGridStripeColors"_s,
         u"MinorGridStripePatterns"_s},
        {u"OpenTag"_s, u"TagText"_s, u"TagSymbol"_s},
    };
    // Compares each member with the first, so a group passes only if all its texts are equal. The
    // first key compares with itself.
    for (const QStringList &group : groups)
        for (const QString &key : group)
            QVERIFY2(textOf(key) == textOf(group.first()),
                     qPrintable(u"%1 differs from %2"_s.arg(key, group.first())));

    // Every other text of these groups is one of its own, also across the
    // whole store.
    QSet<QString> shared;
    // Collects every grouped key, which are exempt from the uniqueness check because they share
    // text by design.
    for (const QStringList &group : groups)
        for (const QString &key : group)
            shared.insert(key);
    // For every entry of the store that belongs to this audit and is in no group, each other entry
    // of the store must carry a different text. The double loop calls text() on each pair, so the
    // cost grows with the square of the store size.
    for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
        const QString key = entry.key.toString();
        // Entries outside groupKeys are only compared against, never checked themselves.
        if (!inGroup(entry.key) || shared.contains(key))
            continue;
        const QString text = entry.text();
        // An entry may match only itself, found by comparing keys rather than texts.
        for (const descriptions::DescriptionEntry &other : descriptions::descriptionEntries())
            QVERIFY2(other.key == entry.key || other.text() != text,
                     qPrintable(u"%1 has the text of %2"_s.arg(key, other.key.toString())));
    }

    // The twelve grid getters return six texts.
    QSet<QString> gridTexts;
    // By the groups above, the twelve keys fall into six texts: GridFrame, GridLocation, the two
    // major line keys, MajorGridLineWidths, the three minor line keys and the four stripe keys.
    for (const QString &key :
         {u"GridFrame"_s, u"GridLocation"_s, u"MajorGridLineColors"_s, u"MajorGridLinePatterns"_s,
          u"MajorGridLineWidths"_s, u"MajorGridStripeColors"_s, u"MajorGridStripePatterns"_s,
          u"MinorGridLineColors"_s, u"MinorGridLinePatterns"_s, u"MinorGridLineWidths"_s,
          u"MinorGridStripeColors"_s, u"MinorGridStripePatterns"_s})
        gridTexts.insert(textOf(key));
    // The set removes equal strings, so this fails both when two groups collapse into one text and
    // when a group member drifts apart from the others.
    QCOMPARE(gridTexts.size(), 6);

    // The widths text is the line text with one paragraph more.
    const QString lineText = textOf(u"MajorGridLineColors"_s);
    // The widths text must start with the whole line colors text and one paragraph break.
    const QString widths = textOf(u"MajorGridLineWidths"_s);
    // Checked before the size, so a failing prefix is reported as such rather than as a wrong
    // count.
    QVERIFY2(widths.startsWith(lineText + u"\n\n"_s),
             "MajorGridLineWidths does not begin with the MajorGridLineColors text");
    // With the shape rows this holds as 845 - 734 - 2 = 109, where the 2 is the "\n\n" between the
    // two parts.
    QCOMPARE(widths.size() - lineText.size() - 2, 109);

    // The label-color sentence, word for word in both options texts.
    const QString treeMapOptions = textOf(u"TreeMapOptions"_s);
    // The last paragraph of TreeMapOptions, one line by its shape "1.5.1", taken from just after
    // its last "\n\n".
    const QString sentence = treeMapOptions.sliced(treeMapOptions.lastIndexOf(u"\n\n"_s) + 2);
    // GanttChartOptions must open with that sentence and a blank. Its shape row gives it a single
    // paragraph, so more text follows on the same line.
    QVERIFY2(textOf(u"GanttChartOptions"_s).startsWith(sentence + u' '),
             qPrintable(u"GanttChartOptions does not open with \"%1\""_s.arg(sentence)));
}

// Checks the example lines of ChartData against each other and against the limits text: their
// positions, the two readings of one date call, the count of numbers, the date separators and the
// missing-value line.
void TestLayoutDataGridDescriptions::chartDataExamples()
{
    const QString chartData = textOf(u"ChartData"_s);
    const QList<QStringList> paragraphs = text_audit::paragraphLinesOf(chartData);
    // Matches the 14 entries of the ChartData pattern, so the fixed paragraph indexes below
    // address existing paragraphs.
    QCOMPARE(paragraphs.size(), 14);

    // Paragraphs 12 to 14 are example lines only.
    for (int p = 11; p < 14; ++p)
        for (const QString &line : paragraphs[p])
            QVERIFY2(line.startsWith(u"     ChartData("_s)
                         || line.startsWith(u"     DateTimeOptions("_s),
                     qPrintable(u"ChartData paragraph %1: no example line: \"%2\""_s.arg(p + 1)
                                    .arg(line)));

    // The European and the American call are one call, read two ways.
    const QString european = lineAt(chartData, u"13.2"_s);
    const QString american = lineAt(chartData, u"14.2"_s);
    // Only the part before the comment is compared. The call itself must be identical in both
    // lines, and only its comment reading may differ.
    QCOMPARE(european.left(european.indexOf(u"/*"_s)),
             american.left(american.indexOf(u"/*"_s)));
    // Read day-month-year, "1/2/2022" is Feb. 1 and "12/4/2022" is Apr. 12. Read month-day-year,
    // the same dates are Jan. 2 and Dec. 4, as the two comments below state.
    QVERIFY(european.contains(u"1/2/2022"_s) && european.contains(u"12/4/2022"_s));
    QVERIFY(european.endsWith(u"/* Feb. 1 and Apr. 12 */"_s));
    QVERIFY(american.endsWith(u"/* Jan. 2 and Dec. 4 */"_s));
    // The single example line of paragraph 12 must state the European reading as well.
    QVERIFY(lineAt(chartData, u"12.1"_s).endsWith(u"/* Feb. 1 and Apr. 12 */"_s));

    // The number example: seven numbers, points and commas mixed.
    const QString numbers = lineAt(chartData, u"2.2"_s).trimmed();
    QVERIFY2(numbers.startsWith(u"ChartData("_s) && numbers.endsWith(u')'),
             qPrintable(numbers));
    // "ChartData(" is 10 units long, so sliced(10, size - 11) drops it and the closing
    // parenthesis. For "ChartData(1 2)", of size 14, this gives sliced(10, 3), which is "1 2".
    const QStringList values =
        numbers.sliced(10, numbers.size() - 11).split(u' ', Qt::SkipEmptyParts);
    // Splitting on single blanks while skipping empty parts counts seven numbers even where blanks
    // are doubled.
    QCOMPARE(values.size(), 7);
    // QStringList::contains matches whole elements, so each of these forms must stand as its own
    // number.
    for (const QString &value : {u"-,69"_s, u"-8,00"_s, u".0"_s})
        QVERIFY2(values.contains(value), qPrintable(u"missing number "_s + value));

    // The date separators: one date of each kind.
    const QString dates = lineAt(chartData, u"7.2"_s);
    QVERIFY(dates.contains(u'.') && dates.contains(u'/') && dates.contains(u'-'));

    // The limits text shows the missing-value example of ChartData, with its
    // closing blank.
    QCOMPARE(lineAt(textOf(u"ChartDataUpperLimits"_s), u"2.2"_s),
             lineAt(chartData, u"2.6"_s) + u' ');
    // Each spelling must stand between blanks, so it appears as a value of its own in the example
    // and not inside a longer word.
    for (const QString &word : {u"null"_s, u"Null"_s, u"NULL"_s})
        QVERIFY(lineAt(chartData, u"2.6"_s).contains(u' ' + word + u' '));
}

// Provides main() without creating a GUI application. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLayoutDataGridDescriptions)
#include "tst_layout_data_grid_descriptions.moc"
