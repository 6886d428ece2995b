// Audit of the content behind the "Constants", "Format Specifiers" and
// "Important Notes" pages: recomputes the figures the pages are written to
// (line counts, columns, widths, invisible characters, constant padding) and
// holds the values and lines that a reader takes into a script word for word.
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"
#include "content/text_fields.h"
#include "text_audit.h"

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// Wraps the year-taking example builder in the no-argument Getter type, so the examples share the
// key table with the fixed page texts. The year is pinned because the generated lines change with
// it. dateTimeExamples shows a three- or five-digit year shifting later cells by one column, so a
// different year would also change the character total that textShape expects for this key.
QString dateTimeExamples2026()
{
    return Descriptions::dateTimeFormatExamplesForYear(2026);
}

using Getter = QString (*)();

// Maps each page key used in the data tables to the function that builds its text. The map is a
// function-local static, so it is built on the first call and reused by every later lookup.
Getter getterFor(const QString &key)
{
    static const QMap<QString, Getter> getters{
        {u"number definition"_s, &Descriptions::getDescNumberFormatDefinition},
        {u"number examples"_s, &Descriptions::getDescNumberFormatExamples},
        {u"date/time definition"_s, &Descriptions::getDescDateTimeFormatDefinition},
        {u"date/time examples 2026"_s, &dateTimeExamples2026},
        {u"image quality"_s, &Descriptions::getDescNoteImageQuality},
        {u"texts"_s, &Descriptions::getDescNoteTexts},
        {u"styled texts"_s, &Descriptions::getDescNoteStyledTexts},
        {u"comments"_s, &Descriptions::getDescNoteComments},
        {u"file path syntax"_s, &Descriptions::getDescNoteFilePathSyntax},
        {u"incompatibilities"_s, &Descriptions::getDescNoteIncompatibilities},
        {u"deprecations"_s, &Descriptions::getDescNoteDeprecations},
    };
    // QMap::value gives a default-constructed Getter, a null pointer, for a key not in the table.
    // A misspelled key therefore reaches textOf as null instead of failing here.
    return getters.value(key);
}

QString textOf(const QString &key)
{
    const Getter getter = getterFor(key);
    // A null getter yields an empty QString. A wrong key then shows up as a wrong line count or a
    // missing quote rather than a crash.
    return getter ? getter() : QString();
}

QStringList linesOf(const QString &key)
{
    // The tests index the returned list with a 1-based line number minus one, so every line number
    // in the data tables counts from the first line of the text.
    return text_audit::linesOf(textOf(key));
}

// Start columns of the cells of a table row: text that follows the line start
// or a run of at least two blanks.
QList<int> cellStarts(const QString &line)
{
    QList<int> starts;
    for (int i = 0; i < line.size(); ++i) {
        // Blanks never start a cell; only the character after a run of them is tested.
        if (line[i] == u' ')
            continue;
        // Column 0 counts whenever it holds text. Column 1 never can, since only one character
        // stands before it. Elsewhere a single blank joins words inside one cell, as in "Time:
        // 1:58:04" or "|h12:mm ampm|".
        if (i == 0 || (i >= 2 && line[i - 1] == u' ' && line[i - 2] == u' '))
            starts.append(i);
    }
    return starts;
}

QStringList groupNameList()
{
    // No group name holds a comma; "Bar & Gantt chart label locations" is one field. So entry k-1
    // of this list is the name of group k as memberList numbers it.
    return constants::groupNames().split(u',');
}

QStringList entriesOf(int k)
{
    // Groups are numbered from 1, as constants::memberList expects. QString::split keeps empty
    // parts, so an empty member list would come back as one empty entry, not none.
    return constants::memberList(k).split(u',');
}

} // namespace

// QtTest runs the private slots in declaration order: first the page texts (shape, quoted lines,
// columns, invisible characters), then the constant groups. Each slot ending in _data fills the
// rows that QtTest feeds, one at a time, to the slot of the same name without the suffix.
class TestPageContent : public QObject
{
    Q_OBJECT

private slots:
    void textShape_data();
    void textShape();
    void formatLines_data();
    void formatLines();
    void noteLines_data();
    void noteLines();
    void lineLengths_data();
    void lineLengths();
    void numberExampleColumns();
    void dateTimeBlocks_data();
    void dateTimeBlocks();
    void dateTimeEntries_data();
    void dateTimeEntries();
    void dateTimeExamples_data();
    void dateTimeExamples();
    void commentColumns_data();
    void commentColumns();
    void invisibleCharacterPlaces();
    void versionNoteRules();

    void textFields_data();
    void textFields();
    void groupNames();
    void memberLists_data();
    void memberLists();
    void constantTotals();
    void entryPadding();
    void colours();
    void symbols();
    void appearanceGroups();

private:
    // Kept out of the private slots so QtTest does not run it as a test of its own. formatLines
    // and noteLines call it, and its QFETCH calls read the current row of whichever of them is
    // running.
    void checkQuotedLine();
};

void TestPageContent::textShape_data()
{
    // A row holds the expected line count, the 1-based numbers of empty lines and of lines ending
    // in a blank, and whether any line may begin with a blank. It also holds the widest line in
    // code points and whether that width is exact or a ceiling, the special characters with their
    // counts, and the character total.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("emptyLines");
    QTest::addColumn<QList<int>>("blankEndedLines");
    QTest::addColumn<bool>("leadingBlanksAllowed");
    QTest::addColumn<int>("longest"); // -1: not fixed
    QTest::addColumn<bool>("longestIsExact");
    QTest::addColumn<QString>("nonAscii");
    QTest::addColumn<int>("characters"); // line ends not counted; -1: not fixed

    QTest::newRow("number definition") << u"number definition"_s << 30 << QList<int>{2, 4, 8, 12, 16}
                                       << QList<int>{18} << true << 68 << true << QString() << -1;
    QTest::newRow("number examples") << u"number examples"_s << 31 << QList<int>{2, 16, 21, 27}
                                     << QList<int>{} << true << 55 << true << QString() << 1327;
    QTest::newRow("date/time definition")
        << u"date/time definition"_s << 58 << QList<int>{2, 4, 8, 12, 17, 26, 39, 47} << QList<int>{36}
        << true << 61 << true << QString() << -1;
    QTest::newRow("date/time examples 2026") << u"date/time examples 2026"_s << 12 << QList<int>{2, 7, 11}
                                             << QList<int>{} << true << -1 << false << QString() << 415;
    QTest::newRow("image quality") << u"image quality"_s << 16 << QList<int>{2, 4, 7, 15} << QList<int>{}
                                   << false << -1 << false << u"00A0:12 200B:11 2019:1"_s << -1;
    QTest::newRow("file path syntax")
        << u"file path syntax"_s << 79 << QList<int>{4, 9, 16, 21, 29, 33, 39, 46, 50, 57, 61, 67, 72, 76}
        << QList<int>{} << false << 122 << true << u"00A0:23 2019:2"_s << 2693;
    QTest::newRow("texts") << u"texts"_s << 16 << QList<int>{2, 4, 9, 10, 12} << QList<int>{} << true << 180
                           << false << u"200B:5 2019:1"_s << -1;
    QTest::newRow("styled texts") << u"styled texts"_s << 34 << QList<int>{2, 7, 9, 12, 15, 19, 23, 27, 29}
                                  << QList<int>{} << false << 180 << false << u"00B3:1 2082:1"_s << -1;
    QTest::newRow("comments") << u"comments"_s << 2 << QList<int>{} << QList<int>{2} << false << 180 << true
                              << u"00A0:2 00B6:1 2019:1"_s << 280;
    QTest::newRow("incompatibilities") << u"incompatibilities"_s << 10 << QList<int>{3, 7, 9} << QList<int>{}
                                       << false << 292 << true << u"2013:2"_s << -1;
    QTest::newRow("deprecations") << u"deprecations"_s << 53
                                  << QList<int>{4, 7, 10, 25, 27, 29, 33, 35, 37, 39, 42, 44, 46, 48, 50, 52}
                                  << QList<int>{} << false << 189 << true << QString() << -1;
}

void TestPageContent::textShape()
{
    QFETCH(QString, key);
    QFETCH(int, lineCount);
    QFETCH(QList<int>, emptyLines);
    QFETCH(QList<int>, blankEndedLines);
    QFETCH(bool, leadingBlanksAllowed);
    QFETCH(int, longest);
    QFETCH(bool, longestIsExact);
    QFETCH(QString, nonAscii);
    QFETCH(int, characters);

    const QString text = textOf(key);
    QCOMPARE(textOf(key), text); // built anew on each call, always the same
    // Tabs and carriage returns are rejected because every column check in this file counts one
    // character as one column.
    QVERIFY2(!text.contains(u'\t') && !text.contains(u'\r'), qPrintable(key + u": tab or carriage return"_s));
    // A leading or trailing line break would add an empty first or last line and shift every
    // 1-based number the tables use.
    QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'),
             qPrintable(key + u": line break at the start or end"_s));

    const QStringList lines = text_audit::linesOf(text);
    QVERIFY2(lines.size() == lineCount,
             qPrintable(u"%1: lines expected %2, got %3"_s.arg(key).arg(lineCount).arg(lines.size())));

    // lineNumbersWhere returns 1-based numbers, as the lines[n - 1] lookup below requires.
    const QList<int> empty =
        text_audit::lineNumbersWhere(lines, [](const QString &line) { return line.isEmpty(); });
    const QList<int> blankEnded =
        text_audit::lineNumbersWhere(lines, [](const QString &line) { return line.endsWith(u' '); });
    const QList<int> blankStarted =
        text_audit::lineNumbersWhere(lines, [](const QString &line) { return line.startsWith(u' '); });
    int widest = 0;
    // Width is counted in code points through toUcs4, not in UTF-16 units. Zero-width spaces still
    // count one each here, although they take no room on screen.
    for (const QString &line : lines)
        widest = qMax(widest, int(line.toUcs4().size()));
    QVERIFY2(empty == emptyLines,
             qPrintable(u"%1: empty lines expected [%2], got [%3]"_s.arg(
                 key, text_audit::joinedNumbers(emptyLines, u", "), text_audit::joinedNumbers(empty, u", "))));
    QVERIFY2(blankEnded == blankEndedLines,
             qPrintable(u"%1: lines ending in a blank expected [%2], got [%3]"_s.arg(
                 key, text_audit::joinedNumbers(blankEndedLines, u", "),
                 text_audit::joinedNumbers(blankEnded, u", "))));
    // Each listed line may end in one blank only; two trailing blanks fail even for a line on the
    // list.
    for (int n : blankEndedLines)
        QVERIFY2(!lines[n - 1].endsWith(u"  "),
                 qPrintable(u"%1: line %2 ends in more than one blank"_s.arg(key).arg(n)));
    // Where leading blanks are allowed, indented lines such as the specifier tables pass.
    // Elsewhere any line beginning with a blank fails.
    if (!leadingBlanksAllowed)
        QVERIFY2(blankStarted.isEmpty(),
                 qPrintable(u"%1: lines beginning with a blank: [%2]"_s.arg(
                     key, text_audit::joinedNumbers(blankStarted, u", "))));
    if (longest >= 0) {
        // Exact rows require the widest line to hit the figure exactly; the others only cap it.
        const bool ok = longestIsExact ? widest == longest : widest <= longest;
        QVERIFY2(ok, qPrintable(u"%1: longest line expected %2%3, got %4"_s
                                    .arg(key, longestIsExact ? u""_s : u"at most "_s)
                                    .arg(longest)
                                    .arg(widest)));
    }
    // Compared as whole strings, so both the set of special characters and each count must match.
    // Rows give an empty QString where none is expected.
    QCOMPARE(text_audit::specialCharacterInventory(text), nonAscii);
    if (characters >= 0) {
        // One line break is subtracted per gap between lines. The comments text has two lines, so
        // one break is removed from its code-point count to reach 280.
        const int total = int(text.toUcs4().size()) - (lines.size() - 1);
        QVERIFY2(total == characters,
                 qPrintable(u"%1: characters expected %2, got %3"_s.arg(key).arg(characters).arg(total)));
    }
}

namespace {

// The tables of quoted lines: a line of a page text as a reader sees it, or
// a quote the text holds somewhere (line 0).
void quotedLineColumns()
{
    // Columns of the quoted-line tables, shared by formatLines_data and noteLines_data so that
    // checkQuotedLine can fetch the same four fields for both.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("mode"); // "is", "ends" or "has"
    QTest::addColumn<QString>("expected");
}

void row(const char *name, const char16_t *key, int line, const char16_t *mode, const QString &expected)
{
    // Key and mode arrive as null-terminated UTF-16 literals and are copied into QStrings here.
    // The row name becomes the data tag QtTest prints when the row fails.
    QTest::newRow(name) << QString::fromUtf16(key) << line << QString::fromUtf16(mode) << expected;
}

} // namespace

// The "Format Specifiers" page: what a reader copies into a script, word for
// word, results included.
void TestPageContent::formatLines_data()
{
    quotedLineColumns();

    row("number definition 1", u"number definition", 1, u"is", u"General structure:"_s);
    row("number definition 3", u"number definition", 3, u"is",
        u"\"[text] | [+!][power]specifier precision | [text]\""_s);
    row("number definition 6", u"number definition", 6, u"is",
        u"bars \"|\" (pipe character). Leading and trailing texts"_s);
    row("number definition 7", u"number definition", 7, u"is", u"can be attached as an option."_s);
    row("number definition 17", u"number definition", 17, u"is",
        u"- Specifiers: (required)"_s);
    row("number definition 18", u"number definition", 18, u"is",
        u"          u  Default format. (max. 6 digits) "_s);
    row("number definition 19", u"number definition", 19, u"is",
        u"          i  Integer format."_s);
    row("number definition 20", u"number definition", 20, u"is",
        u"          f  Floating point format."_s);
    row("number definition 21", u"number definition", 21, u"is",
        u"         e/E Scientific notation."_s);
    row("number definition 22", u"number definition", 22, u"is",
        u"         g/G Scientific notation is used if the exponent is"_s);
    row("number definition 23", u"number definition", 23, u"is",
        u"             less than -4 or greater than or equal to the precision;"_s);
    row("number definition 24", u"number definition", 24, u"is",
        u"             otherwise f-format is used."_s);
    row("number definition 25", u"number definition", 25, u"is",
        u"         h/H Engineering notation. (Engineering notation shows all"_s);
    row("number definition 26", u"number definition", 26, u"is",
        u"             exponents in multiples of three)."_s);
    row("number definition 27", u"number definition", 27, u"is",
        u"- Precision: 0..9 (required, except for u-format)"_s);
    row("number definition 28", u"number definition", 28, u"is",
        u"-         +: Optional. Number always displayed with a sign."_s);
    row("number definition 29", u"number definition", 29, u"is",
        u"-         !: Optional. Display absolute value of a number."_s);
    row("number definition 30", u"number definition", 30, u"is",
        u"-     Power: -9..9 Optional. Multiply number by 10th power."_s);
    row("decimal point function", u"number definition", 0, u"has", u"SetDecimalPoint()"_s);
    row("decimal point call", u"number definition", 0, u"has", u"SetDecimalPoint(\",\")"_s);
    row("decimal point before", u"number definition", 0, u"has", u"0.00123"_s);
    row("decimal point after", u"number definition", 0, u"has", u"0,00123"_s);
    row("thousands function", u"number definition", 0, u"has", u"SetThousandsSep()"_s);
    row("thousands call", u"number definition", 0, u"has", u"SetThousandsSep(\",\")"_s);
    row("thousands before", u"number definition", 0, u"has", u"1234567"_s);
    row("thousands after", u"number definition", 0, u"has", u"1,234,567"_s);

    row("number examples 1", u"number examples", 1, u"is",
        u"Examples:"_s);
    row("number examples 3", u"number examples", 3, u"is",
        u"  number          format specifier          result"_s);
    // A row with a number in its first cell starts a new example. Rows beginning with 22 blanks
    // reuse the number above, as numberExampleColumns requires.
    row("number examples 4", u"number examples", 4, u"is",
        u"1234.5678             \"|u|\"                 1234.57"_s);
    row("number examples 5", u"number examples", 5, u"is",
        u"                      \"|f5|\"                1234.56780"_s);
    row("number examples 6", u"number examples", 6, u"is",
        u"                      \"|f4|\"                1234.5678"_s);
    row("number examples 7", u"number examples", 7, u"is",
        u"                      \"|f3|\"                1234.568"_s);
    row("number examples 8", u"number examples", 8, u"is",
        u"                      \"|f2|\"                1234.57"_s);
    row("number examples 9", u"number examples", 9, u"is",
        u"                      \"|f1|\"                1234.6"_s);
    row("number examples 10", u"number examples", 10, u"is",
        u"                      \"|f0|\"                1235."_s);
    row("number examples 11", u"number examples", 11, u"is",
        u"                      \"|i0|\"                1235"_s);
    row("number examples 12", u"number examples", 12, u"is",
        u"                      \"|i1|\"                1230"_s);
    row("number examples 13", u"number examples", 13, u"is",
        u"                      \"|i2|\"                1200"_s);
    row("number examples 14", u"number examples", 14, u"is",
        u"                      \"|i3|\"                1000"_s);
    row("number examples 15", u"number examples", 15, u"is",
        u"                      \"|i4|\"                0"_s);
    row("number examples 17", u"number examples", 17, u"is",
        u"                      \"|2f1|\"               123456.8"_s);
    row("number examples 18", u"number examples", 18, u"is",
        u"                      \"|-2f3|\"              12.346"_s);
    // A result beginning with '+' starts at column 43 instead of 44. That is why these quotes
    // carry one blank fewer before the result.
    row("number examples 19", u"number examples", 19, u"is",
        u"                      \"|+f1|\"              +1234.6"_s);
    row("number examples 20", u"number examples", 20, u"is",
        u"                      \"|+-2f1|\"            +12.3"_s);
    row("number examples 22", u"number examples", 22, u"is",
        u"                      \"|e3|\"                1.235e+03"_s);
    row("number examples 23", u"number examples", 23, u"is",
        u"                      \"|+1E3|\"             +1.235E+04"_s);
    row("number examples 24", u"number examples", 24, u"is",
        u"12345.678             \"|+H1|\"              +12.3E+03"_s);
    row("number examples 25", u"number examples", 25, u"is",
        u"0.00000012345678      \"|g4|\"                0.1235e-06"_s);
    row("number examples 26", u"number examples", 26, u"is",
        u"0.00012345678         \"|g6|\"                0.000123"_s);
    row("number examples 28", u"number examples", 28, u"is",
        u"0.12345               \"|2f1|%\"              12.3%"_s);
    row("number examples 29", u"number examples", 29, u"is",
        u"1234567.89            \"|-6f2| Mill $\"       1.23 Mill $"_s);
    row("number examples 30", u"number examples", 30, u"is",
        u"12.3456               \"(|+f2|)\"             (+12.35)"_s);
    row("number examples 31", u"number examples", 31, u"is",
        u"-12.3456              \"(|!f2|)\"             (12.35)"_s);

    row("date/time definition 1", u"date/time definition", 1, u"is", u"General structure:"_s);
    row("date/time definition 3", u"date/time definition", 3, u"is", u"\"[text] | specifiers | [text]\""_s);
    row("date/time definition 5", u"date/time definition", 5, u"is",
        u"DateTime format specifiers are to be placed in vertical"_s);
    row("date/time definition 6", u"date/time definition", 6, u"is",
        u"bars \"|\" (pipe character). Leading and trailing texts"_s);
    row("date/time definition 7", u"date/time definition", 7, u"is", u"can be attached as an option."_s);
    row("date/time definition 30", u"date/time definition", 30, u"ends", u"DateTimeOptions()"_s);
}

// QFETCH works inside the helper because it reads the data of the current test row, whichever test
// function called it.
void TestPageContent::formatLines()
{
    checkQuotedLine();
}

// The "Important Notes" page, word for word where its lines are fixed.
void TestPageContent::noteLines_data()
{
    quotedLineColumns();
    // The invisible characters are kept as separate strings and joined in, so each expected line
    // shows exactly where a no-break or zero-width space stands.
    const QString nb = u"\u00A0"_s;
    const QString zw = u"\u200B"_s;

    row("image quality 1", u"image quality", 1, u"has", u"qbGRAPH's \"OpenDrawing()\""_s);
    row("image quality 3", u"image quality", 3, u"has", u"Apple\u2019s"_s);
    row("image quality 5", u"image quality", 5, u"is", u"Important:"_s);
    row("image quality 6", u"image quality", 6, u"is",
        u"Please note, for a transparent background make sure to checkmark \"Preserve PDF transparency\" in "
        u"FileMaker Inspector > Data > Data Formatting."_s);
    row("image quality 8", u"image quality", 8, u"is", u"Examples:"_s);
    row("image quality 9", u"image quality", 9, u"is",
        u"OpenDrawing(800;"_s + zw + u"600) /*"_s + nb + u"PNG bitmap, optimized for screen display."_s + nb +
            u"*/"_s);
    row("image quality 10", u"image quality", 10, u"is",
        u"OpenDrawing(800;"_s + zw + u"600;"_s + zw + u"screen) /*"_s + nb +
            u"Same as OpenDrawing(800;600)"_s + nb + u"*/"_s);
    row("image quality 11", u"image quality", 11, u"is",
        u"OpenDrawing(800;"_s + zw + u"600;"_s + zw + u"0)      /*"_s + nb +
            u"Same as OpenDrawing(800;600)"_s + nb + u"*/"_s);
    row("image quality 12", u"image quality", 12, u"is",
        u"OpenDrawing(800;"_s + zw + u"600;"_s + zw + u"print)  /*"_s + nb +
            u"Optimized for printing (300 dpi)"_s + nb + u"*/"_s);
    row("image quality 13", u"image quality", 13, u"is",
        u"OpenDrawing(800;"_s + zw + u"600;"_s + zw + u"-1)     /*"_s + nb +
            u"Same as OpenDrawing(800;600;print)"_s + nb + u"*/"_s);
    row("image quality 14", u"image quality", 14, u"is",
        u"OpenDrawing(800;"_s + zw + u"600;"_s + zw + u"3.5)    /*"_s + nb +
            u"High resolution PNG bitmap: 2800x2100"_s + nb + u"*/"_s);
    row("image quality 16", u"image quality", 16, u"has", u"OpenDrawing(800;600;print)"_s);

    row("file path 1", u"file path syntax", 1, u"is", QString(24, u'-'));
    row("file path 6", u"file path syntax", 6, u"is", u"-----"_s);
    // No-break spaces stand where the quoted path has blanks; invisibleCharacterPlaces rejects
    // ordinary blanks inside a path.
    row("file path 15", u"file path syntax", 15, u"is",
        u"SaveAsPDFFile(\"/Volumes/Macintosh"_s + nb + u"HD/Library/FileMaker"_s + nb +
            u"Server/Data/Documents/graph123.pdf\")"_s);
    row("file path 37", u"file path syntax", 37, u"is",
        u"The file path is relative to the current database\u2019s location."_s);
    row("file path 45", u"file path syntax", 45, u"is",
        u"SaveAsPNGFile(\"/sub_directory/graph123.png\")  /*"_s + nb + u"Error: qbGRAPH"_s + nb +
            u"3 syntax."_s + nb + u"*/"_s);
    row("file path 58", u"file path syntax", 58, u"is",
        u"[c] Path relative to user\u2019s home directory:"_s);
    row("file path 59", u"file path syntax", 59, u"is", QString(43, u'-'));
    row("file path 69", u"file path syntax", 69, u"is", u"FileMaker Server:"_s);
    row("file path 71", u"file path syntax", 71, u"is",
        u"Please note that relative file paths are not supported in FileMaker Server. Instead, use absolute "
        u"file paths. For example:"_s);
    row("file path 79", u"file path syntax", 79, u"is",
        u"SaveAsSVGFile(\"/C:/Program"_s + nb + u"Files/FileMaker/FileMaker"_s + nb +
            u"Server/Data/Documents/plot_01.svg\")"_s);

    row("texts 1", u"texts", 1, u"is",
        u"Entering texts in FileMaker\u2019s \"Specify Calculation\" dialog box:"_s);
    row("texts 3", u"texts", 3, u"ends", u"For example:"_s);
    row("texts 5", u"texts", 5, u"is", u"qbGR_DrawChart("_s);
    row("texts 6", u"texts", 6, u"is", u"\"OpenDrawing(180;"_s + zw + u"50)"_s);
    // In the literal, \\\" stands for a backslash and a quote, so the expected text has a
    // backslash before each inner quote.
    row("texts 7", u"texts", 7, u"is", u"   AddText(20;"_s + zw + u"30;\\\"Company Universal Exports\\\")"_s);
    row("texts 8", u"texts", 8, u"is", u" CloseDrawing()\")"_s);
    row("texts 11", u"texts", 11, u"ends", u"For example:"_s);
    row("texts 13", u"texts", 13, u"is", u"qbGR_DrawChart("_s);
    row("texts 14", u"texts", 14, u"is", u"\"OpenDrawing(180;"_s + zw + u"50)"_s);
    row("texts 15", u"texts", 15, u"is",
        u"   AddText(20;"_s + zw + u"30;\\"_s + zw + u"\"Company \\\\\\\"Universal Exports\\\\\\\"\\\")"_s);
    row("texts 16", u"texts", 16, u"is", u" CloseDrawing()\")"_s);

    row("styled texts 1", u"styled texts", 1, u"ends", u"from the following list:"_s);
    row("styled texts 3", u"styled texts", 3, u"is", u"\"...<b>bold text</b>...\""_s);
    row("styled texts 4", u"styled texts", 4, u"is", u"\"...<i>italic text</i>...\""_s);
    row("styled texts 5", u"styled texts", 5, u"is", u"\"...<u>underline text</u>...\""_s);
    row("styled texts 6", u"styled texts", 6, u"is", u"\"...<span listOfAttributes>any text</span>...\""_s);
    row("styled texts 8", u"styled texts", 8, u"is", u"<span> Span Attributes:"_s);
    row("styled texts 10", u"styled texts", 10, u"is", u"font:"_s);
    row("styled texts 11", u"styled texts", 11, u"is",
        u"\"...<span font=Tahoma>text using font family Tahoma</span>...\""_s);
    row("styled texts 13", u"styled texts", 13, u"is", u"size:"_s);
    row("styled texts 14", u"styled texts", 14, u"is", u"\"...<span size=9.5>text size 9.5 pts</span>...\""_s);
    row("styled texts 16", u"styled texts", 16, u"is", u"shiftY:"_s);
    row("styled texts 17", u"styled texts", 17, u"is", u"\"...<span shiftY=5>shift text 5 px down</span>...\""_s);
    row("styled texts 18", u"styled texts", 18, u"is", u"\"...<span shiftY=-5>shift text 5 px up</span>...\""_s);
    row("styled texts 20", u"styled texts", 20, u"is", u"color:"_s);
    row("styled texts 21", u"styled texts", 21, u"is", u"\"...<span color=red>red text</span>...\""_s);
    row("styled texts 22", u"styled texts", 22, u"is", u"\"...<span color=rgba255(255,0,0,255)>red text</span>...\""_s);
    row("styled texts 24", u"styled texts", 24, u"is", u"backgroundColor:"_s);
    row("styled texts 25", u"styled texts", 25, u"is",
        u"\"...<span backgroundColor=yellow>text with yellow background</span>...\""_s);
    row("styled texts 26", u"styled texts", 26, u"is",
        u"\"...<span backgroundColor=rgba255(255,255,0,255)>text with yellow background</span>...\""_s);
    row("styled texts 28", u"styled texts", 28, u"is", u"Examples:"_s);
    row("styled texts 30", u"styled texts", 30, u"is",
        u"AddText(100;100;\"Plain text <b><i>text bold+italic</i></b> plain text\";Arial;12)"_s);
    row("styled texts 31", u"styled texts", 31, u"is",
        u"AddText(100;130;\"H<span size=8 shiftY=4>2</span>O\";Arial;12) /* H\u2082O */"_s);
    row("styled texts 32", u"styled texts", 32, u"is",
        u"AddText(100;160;\"x<span size=8 shiftY=-4>3</span>\";Arial;12) /* x\u00B3 */"_s);
    row("styled texts 33", u"styled texts", 33, u"is",
        u"AddText(100;190;\"Plain text <span color=red><b><i>text in red bold+italic</i></b></span> "
        u"plain text\";Arial;12)"_s);
    row("styled texts 34", u"styled texts", 34, u"is",
        u"AddText(100;220;\"Plain text <span backgroundColor=rgba255(255,255,0,100)>text with light yellow "
        u"background</span> plain text\";Arial;12)"_s);

    row("comments 1", u"comments", 1, u"is",
        u"In FileMaker\u2019s \"Specify Calculation\" dialog box \"//\" comments are not automatically limited by "
        u"the end of the line, making the single-line comments extend to the end of the script!"_s);
    row("comments 2", u"comments", 2, u"is",
        u"Instead, use multi-line comments /*"_s + nb + u"..."_s + nb +
            u"*/ or add a paragraph sign \"\u00B6\" at the end of \"//\" comments. "_s);

    // The two version notes, every line that is not empty: the names, calls
    // and arguments in them go into scripts as written.
    row("incompatibilities 1", u"incompatibilities", 1, u"is",
        u"BackgroundPict(), ChartBackgroundPict(), AddPicture():"_s);
    // One of the four prose lines that lineLengths bounds between 91 and 292 characters, with both
    // figures reached exactly by some line.
    row("incompatibilities 2", u"incompatibilities", 2, u"is",
        u"The arguments location, adjustment and isProportional from the obsolete qbGRAPH "
        u"versions 2 and 3 are outdated and have been replaced by the attributes borderStroke, "
        u"borderColor and borderColorVariant."_s);
    row("incompatibilities 4", u"incompatibilities", 4, u"is",
        u"The timestamp entry format option \"date time\", with timestamps enclosed in quotes and "
        u"separated by whitespace, was deprecated in qbGRAPH 4 and has been removed entirely in "
        u"qbGRAPH 5 - date and time must now be joined by an ampersand (&), and must no longer be "
        u"enclosed in quotes. For example:"_s);
    row("incompatibilities 5", u"incompatibilities", 5, u"is",
        u"ChartData(\"2022-01-01 11:22\" \"2022-03-15 18:33:12\") // Error in qbGRAPH 5+"_s);
    // The three blanks before "//" are the only run of several blanks that versionNoteRules
    // permits in this text. The call ends with ")" at column 46, so the blanks fill columns 47 to
    // 49.
    row("incompatibilities 6", u"incompatibilities", 6, u"is",
        u"ChartData(2022-01-01&11:22 2022-03-15&18:33:12)   // Correct in qbGRAPH 5+"_s);
    row("incompatibilities 8", u"incompatibilities", 8, u"is",
        u"All symbol names of qbGRAPH 4 work in qbGRAPH 5, but the symbol number IDs of qbGRAPH "
        u"4, range [0..58], work only up to number ID 34, range [0..34]."_s);
    row("incompatibilities 10", u"incompatibilities", 10, u"is",
        u"The default path fill rule changed in qbGRAPH 5 from even\u2013odd to the non\u2013zero "
        u"winding rule."_s);

    row("deprecations 1", u"deprecations", 1, u"is", QString(26, u'-'));
    row("deprecations 2", u"deprecations", 2, u"is", u"Deprecations in qbGRAPH 5:"_s);
    row("deprecations 3", u"deprecations", 3, u"is", QString(26, u'-'));
    row("deprecations 5", u"deprecations", 5, u"is",
        u"Path commands given as numbers are deprecated, use the command letters"_s);
    row("deprecations 6", u"deprecations", 6, u"is",
        u"instead. See the description of AddPath() for details."_s);
    row("deprecations 8", u"deprecations", 8, u"is",
        u"The fileFlag constant throwError was deprecated in qbGRAPH 4 and has"_s);
    row("deprecations 9", u"deprecations", 9, u"is", u"been removed entirely in qbGRAPH 5."_s);
    row("deprecations 11", u"deprecations", 11, u"is",
        u"qbGR_GetVersion(): A number as function argument is deprecated."_s);
    row("deprecations 12", u"deprecations", 12, u"is",
        u"qbGR_GetVersion( 1 ), use qbGR_GetVersion(\"long\") instead."_s);
    row("deprecations 13", u"deprecations", 13, u"is",
        u"qbGR_GetVersion( 2 ), use qbGR_GetVersion(\"short\") instead."_s);
    row("deprecations 14", u"deprecations", 14, u"is",
        u"qbGR_GetVersion( 3 ), use qbGR_GetVersion(\"norm\") instead."_s);
    row("deprecations 15", u"deprecations", 15, u"is",
        u"qbGR_GetVersion( 4 ) or qbGR_GetVersion(\"platform\") has been deprecated,"_s);
    row("deprecations 16", u"deprecations", 16, u"is",
        u"instead use FileMaker's built-in function Get(SystemPlatform)."_s);
    row("deprecations 17", u"deprecations", 17, u"is",
        u"qbGR_GetVersion(\"autoupdate\") has been deprecated, instead use argument"_s);
    row("deprecations 18", u"deprecations", 18, u"is",
        u"\"norm\". qbGR_GetVersion(\"norm\") returns the normalized version info as an"_s);
    row("deprecations 19", u"deprecations", 19, u"is", u"8-character string in the format:"_s);
    row("deprecations 20", u"deprecations", 20, u"is", u"Major version (2 characters)"_s);
    row("deprecations 21", u"deprecations", 21, u"is", u"Minor version (2 characters)"_s);
    row("deprecations 22", u"deprecations", 22, u"is", u"Patch version (2 characters)"_s);
    row("deprecations 23", u"deprecations", 23, u"is", u"Build number (2 characters)"_s);
    row("deprecations 24", u"deprecations", 24, u"is",
        u"For example: For v5.0.11 qbGR_GetVersion(\"norm\") returns \"05001100\"."_s);
    row("deprecations 26", u"deprecations", 26, u"is", u"qbGR_SetLanguage() has been deprecated."_s);
    row("deprecations 28", u"deprecations", 28, u"is",
        u"The external function qbGR_AutoUpdate() has been removed as obsolete."_s);
    row("deprecations 30", u"deprecations", 30, u"is", QString(26, u'-'));
    row("deprecations 31", u"deprecations", 31, u"is", u"Deprecations in qbGRAPH 4:"_s);
    row("deprecations 32", u"deprecations", 32, u"is", QString(26, u'-'));
    row("deprecations 34", u"deprecations", 34, u"is",
        u"The import of images from the clipboard has been deprecated. Instead, import images "
        u"from a file, or directly from FileMaker as a base64-encoded PNG image stream."_s);
    row("deprecations 36", u"deprecations", 36, u"is",
        u"The export of images to the clipboard has been deprecated. Instead, use FileMaker's "
        u"built-in \"[Copy]\" script step."_s);
    row("deprecations 38", u"deprecations", 38, u"is",
        u"The built-in gradients have been deprecated. Please use the color gradients instead, "
        u"which are much more flexible."_s);
    row("deprecations 40", u"deprecations", 40, u"is",
        u"OpenDrawing(width;height;format;antialiasing;targetName)"_s);
    row("deprecations 41", u"deprecations", 41, u"is",
        u"The arguments \"antialiasing\" and \"targetName\" are ignored in qbGRAPH 4 or higher. "
        u"\"targetName\" has been replaced with the 2nd parameter \"fileName\" of the external "
        u"function qbGR_DrawChart()."_s);
    row("deprecations 43", u"deprecations", 43, u"is",
        u"The last 3 arguments \"location\", \"adjustment\" and \"isProportional\" of "
        u"BackgroundPict(), ChartBackgroundPict() and AddPicture() are ignored."_s);
    row("deprecations 45", u"deprecations", 45, u"is",
        u"The fileFlag constant \"throwError\" has been deprecated in all SaveAs... functions, "
        u"and the 3rd argument \"creatorType\" of all SaveAs... functions is ignored."_s);
    row("deprecations 47", u"deprecations", 47, u"is",
        u"The last 2 arguments \"creator\" and \"keywords\" of SaveAsPDFFile() are ignored in "
        u"qbGRAPH 4 or higher."_s);
    row("deprecations 49", u"deprecations", 49, u"is",
        u"The argument \"shadowPattern\" of ShadowStyle() and of all background functions has "
        u"been removed."_s);
    row("deprecations 51", u"deprecations", 51, u"is",
        u"The schemeIndex constant \"none\" has been deprecated in all color scheme functions. "
        u"For future projects use the new constant \"classic\", or simply set the argument "
        u"\"schemeIndex\" to 0."_s);
    row("deprecations 53", u"deprecations", 53, u"is",
        u"The obsolete MacOS PICT format has been removed in qbGRAPH 4 or higher. As a "
        u"consequence, the output function SaveAsPICTFile() is ignored."_s);
}

void TestPageContent::noteLines()
{
    checkQuotedLine();
}

void TestPageContent::checkQuotedLine()
{
    QFETCH(QString, key);
    QFETCH(int, line);
    QFETCH(QString, mode);
    QFETCH(QString, expected);

    const QStringList lines = linesOf(key);
    // Stops a line number past the end before the index below; the data tag names the row that
    // asked for it.
    QVERIFY(line <= lines.size());
    const QString actual = line > 0 ? lines[line - 1] : textOf(key); // line 0: anywhere in the text
    const QString where = line > 0 ? u"%1 line %2"_s.arg(key).arg(line) : key;
    // Any mode other than "is" and "ends" is handled as "has".
    if (mode == u"is")
        QCOMPARE(actual, expected);
    else if (mode == u"ends")
        QVERIFY2(actual.endsWith(expected), qPrintable(u"%1: does not end with \"%2\""_s.arg(where, expected)));
    else
        QVERIFY2(actual.contains(expected), qPrintable(u"%1: \"%2\" missing"_s.arg(where, expected)));
}

void TestPageContent::lineLengths_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("shortest"); // -1: no lower bound
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("exact"); // the bounds are the shortest and longest lengths

    // Paragraph lines of the number definition may be at most 66 long, with no lower bound and no
    // exact hit required.
    QList<int> numberParagraphs{5, 6, 7, 9, 10, 11, 13, 14, 15};
    QList<int> version5Section;
    for (int n = 1; n <= 28; ++n)
        version5Section.append(n);
    QTest::newRow("number definition paragraphs")
        << u"number definition"_s << numberParagraphs << -1 << 66 << false;
    QTest::newRow("deprecations qbGRAPH 5 section")
        << u"deprecations"_s << version5Section << -1 << 73 << true;
    // Exact bounds: the shortest of these explanations is 95 long and the longest 189, the same
    // 189 that textShape gives as this text's exact longest line.
    QTest::newRow("deprecations explanations")
        << u"deprecations"_s << QList<int>{34, 36, 38, 41, 43, 45, 47, 49, 51, 53} << 95 << 189 << true;
    QTest::newRow("incompatibilities prose")
        << u"incompatibilities"_s << QList<int>{2, 4, 8, 10} << 91 << 292 << true;
    QTest::newRow("texts rules") << u"texts"_s << QList<int>{3, 11} << -1 << 180 << false;
    QTest::newRow("styled texts opening") << u"styled texts"_s << QList<int>{1} << -1 << 180 << false;
}

// Lengths here are QString sizes in UTF-16 units, unlike textShape, which counts code points.
void TestPageContent::lineLengths()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, lines);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(bool, exact);

    const QStringList all = linesOf(key);
    // minSeen starts at INT_MAX, so the first non-empty line sets it.
    int minSeen = INT_MAX, maxSeen = 0;
    for (int n : lines) {
        // value(n - 1) returns an empty string for a number past the end. That line is skipped
        // like an empty one and counts toward neither bound.
        const int length = int(all.value(n - 1).size());
        if (length == 0)
            continue;
        minSeen = qMin(minSeen, length);
        maxSeen = qMax(maxSeen, length);
        // A shortest of -1 lets any length pass the lower bound.
        QVERIFY2(length <= longest && length >= shortest,
                 qPrintable(
                     u"%1 line %2: length %3 outside %4..%5"_s.arg(key).arg(n).arg(length).arg(shortest).arg(
                         longest)));
    }
    // With exact set, the bounds must be the actual extremes: the longest seen must equal longest
    // and, when a lower bound is given, the shortest seen must equal shortest.
    if (exact) {
        QVERIFY2(maxSeen == longest,
                 qPrintable(u"%1: longest expected %2, got %3"_s.arg(key).arg(longest).arg(maxSeen)));
        if (shortest >= 0)
            QVERIFY2(minSeen == shortest,
                     qPrintable(u"%1: shortest expected %2, got %3"_s.arg(key).arg(shortest).arg(minSeen)));
    }
}

// Each example row has the number (only where a new one starts), the quoted format specifier at
// column 22, and the result at 44, or at 43 when it begins with '+'.
void TestPageContent::numberExampleColumns()
{
    const QStringList lines = linesOf(u"number examples"_s);
    QCOMPARE(cellStarts(lines[2]), (QList<int>{2, 18, 44}));
    int rows = 0;
    for (int i = 3; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty())
            continue;
        ++rows;
        const QString where = u"number examples line %1"_s.arg(i + 1);
        // Column 21 must be blank so the quote at 22 opens a cell of its own.
        QVERIFY2(line[22] == u'"' && line[21] == u' ',
                 qPrintable(where + u": format specifier not at column 22"_s));
        // The closing quote is searched from column 23, past the opening one. Specifiers such as
        // "(|+f2|)" keep text between the quotes and the bars.
        const int close = int(line.indexOf(u'"', 23));
        int result = close + 1;
        while (line[result] == u' ')
            ++result;
        // Worked example: in row 19 the quoted "|+f1|" spans columns 22 to 28, and 14 blanks put
        // "+1234.6" at 43. In row 4 the quoted "|u|" spans 22 to 26, and 17 blanks put "1234.57"
        // at 44.
        const int expected = line[result] == u'+' ? 43 : 44;
        QVERIFY2(result == expected,
                 qPrintable(where + u": result at column %1, expected %2"_s.arg(result).arg(expected)));
        // Only the first row and the last seven state their number.
        const bool ownNumber = rows == 1 || rows > 18;
        QVERIFY2(ownNumber != line.startsWith(QString(22, u' ')), qPrintable(where + u": number cell"_s));
    }
    QCOMPARE(rows, 25);
}

void TestPageContent::dateTimeBlocks_data()
{
    // Each block is given by its heading line, the column where the meanings start, and its
    // specifiers in order.
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("specifiers");

    QTest::newRow("year") << u"Year specifiers:"_s << 5 << QStringList{u"YY"_s, u"YYYY"_s};
    QTest::newRow("quarter") << u"Quarter specifier:"_s << 3 << QStringList{u"Q"_s, u"Qx"_s, u"QX"_s};
    QTest::newRow("month") << u"Month specifiers:"_s << 6
                           << QStringList{u"M"_s,   u"MM"_s,    u"Mo"_s,   u"Mon"_s,
                                          u"MON"_s, u"Month"_s, u"MONTH"_s};
    QTest::newRow("week") << u"Week specifiers:"_s << 8
                          << QStringList{u"W"_s,   u"WY"_s,  u"WWY"_s, u"WD1"_s,     u"Wd2"_s,
                                         u"WD2"_s, u"Wd3"_s, u"WD3"_s, u"Weekday"_s, u"WEEKDAY"_s};
    QTest::newRow("day") << u"Day specifiers:"_s << 4
                         << QStringList{u"D"_s, u"DD"_s, u"DY"_s, u"DDY"_s, u"Dx"_s, u"DX"_s};
    QTest::newRow("time") << u"Time specifiers:"_s << 5
                          << QStringList{u"h"_s,  u"hh"_s, u"h12"_s, u"hh12"_s, u"m"_s,
                                         u"mm"_s, u"s"_s,  u"ss"_s,  u"ampm"_s, u"AMPM"_s};
}

void TestPageContent::dateTimeBlocks()
{
    QFETCH(QString, heading);
    QFETCH(int, column);
    QFETCH(QStringList, specifiers);

    const QStringList lines = linesOf(u"date/time definition"_s);
    const int start = int(lines.indexOf(heading));
    // start > 0 rejects a missing heading, for which indexOf gives -1. It also rejects a heading
    // on the first line, which has no line before it to be empty.
    QVERIFY2(start > 0 && lines[start - 1].isEmpty(),
             qPrintable(heading + u" missing or not after an empty line"_s));

    QStringList found;
    // A block runs to the next empty line or to the end of the text.
    for (int i = start + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const QString &line = lines[i];
        const int blanks = text_audit::leadingBlanks(line);
        if (blanks > 0) { // a meaning that runs on
            // Only the line after WY may continue a meaning, and only from the block's own column.
            QVERIFY2(blanks == column && found.constLast() == u"WY",
                     qPrintable(u"%1 line %2: unexpected continuation"_s.arg(heading).arg(i + 1)));
            continue;
        }
        // The specifier is the text before the first blank.
        const QString specifier = line.section(u' ', 0, 0);
        found.append(specifier);
        // Only blanks may follow the specifier up to the column, and text must start there. Worked
        // example for the year block at column 5: "YY" needs three blanks after it and "YYYY" one.
        QVERIFY2(
            line.size() > column && line[column - 1] == u' ' && line[column] != u' ' &&
                text_audit::leadingBlanks(QStringView(line).mid(specifier.size())) == column - specifier.size(),
            qPrintable(
                u"%1 \"%2\": meaning does not start at column %3"_s.arg(heading, specifier).arg(column)));
    }
    // The specifiers found must equal the table's list in the same order.
    QCOMPARE(found, specifiers);
}

void TestPageContent::dateTimeEntries_data()
{
    QTest::addColumn<QString>("specifier");
    // Each row gives the range the entry states, or an empty string when it states none.
    QTest::addColumn<QString>("range");
    // "L": localized, "E": not localized (an English ordinal), "U": upper case.
    QTest::addColumn<QString>("notes");

    // 38 specifiers, as many as the six blocks of dateTimeBlocks_data together: 2 + 3 + 7 + 10 + 6
    // + 10.
    const char16_t *rows[][3] = {
        {u"YY", u"", u""},
        {u"YYYY", u"", u""},
        {u"Q", u"(1..4)", u""},
        {u"Qx", u"", u"E"},
        {u"QX", u"", u"EU"},
        {u"M", u"(1..12)", u""},
        {u"MM", u"(01..12)", u""},
        {u"Mo", u"", u"LU"},
        {u"Mon", u"", u"L"},
        {u"MON", u"", u"LU"},
        {u"Month", u"", u"L"},
        {u"MONTH", u"", u"LU"},
        {u"W", u"(Sunday=1, Monday=2,..., Saturday=7)", u""},
        {u"WY", u"(1..53)", u""},
        {u"WWY", u"(01..53)", u""},
        {u"WD1", u"", u"LU"},
        {u"Wd2", u"", u"L"},
        {u"WD2", u"", u"LU"},
        {u"Wd3", u"", u"L"},
        {u"WD3", u"", u"LU"},
        {u"Weekday", u"", u"L"},
        {u"WEEKDAY", u"", u"LU"},
        {u"D", u"(1..31)", u""},
        {u"DD", u"(01..31)", u""},
        {u"DY", u"(1..366)", u""},
        {u"DDY", u"(001..366)", u""},
        {u"Dx", u"(1st..31st)", u"E"},
        {u"DX", u"", u"EU"},
        {u"h", u"(0..23)", u""},
        {u"hh", u"(00..23)", u""},
        {u"h12", u"(1..12)", u""},
        {u"hh12", u"(01..12)", u""},
        {u"m", u"(0..59)", u""},
        {u"mm", u"(00..59)", u""},
        {u"s", u"(0..59)", u""},
        {u"ss", u"(00..59)", u""},
        {u"ampm", u"", u""},
        {u"AMPM", u"", u""},
    };
    // Each specifier becomes its own data tag, so a failure names the specifier.
    for (const auto &row : rows)
        QTest::newRow(QString::fromUtf16(row[0]).toUtf8().constData())
            << QString::fromUtf16(row[0]) << QString::fromUtf16(row[1])
            << QString::fromUtf16(row[2]);
}

// Each entry states its range as written and its notes on localisation and
// letter case; an upper-case twin keeps the localisation note of its pair.
void TestPageContent::dateTimeEntries()
{
    QFETCH(QString, specifier);
    QFETCH(QString, range);
    QFETCH(QString, notes);

    const QStringList lines = linesOf(u"date/time definition"_s);
    QStringList entries;
    for (const QString &line : lines.mid(8))
        if (!line.endsWith(u':') && line.section(u' ', 0, 0) == specifier)
            entries.append(line);
    // Exactly one entry per specifier; a second line beginning with the same word fails here.
    QCOMPARE(entries.size(), 1);
    const QString &entry = entries.first();
    if (range.isEmpty()) {
        // An entry with no range may hold no '(' at all.
        QVERIFY2(!entry.contains(u'('), qPrintable(specifier + u" states a range it has none of"_s));
    } else if (specifier == u"WY") {
        // For WY the range need not end the line; it only has to appear after a blank.
        QVERIFY(entry.contains(u' ' + range));
    } else {
        // Every other stated range must end the line, after a blank.
        QVERIFY2(entry.endsWith(u' ' + range), qPrintable(specifier + u" does not end with "_s + range));
    }
    // ampm and AMPM must refer to both h12 and hh12.
    if (specifier == u"ampm" || specifier == u"AMPM")
        QVERIFY(entry.contains(u"h12"_s) && entry.contains(u"hh12"_s));

    // The notes are searched only after the specifier, so the specifier's own letters cannot
    // satisfy one.
    const QString meaning = entry.mid(specifier.size());
    const bool localized = notes.contains(u'L');
    const bool english = notes.contains(u'E');
    const bool noted = localized || english;
    // "locali" matches both "localized" and "not localized". E entries pass this check and must
    // then also contain "not localized", while L entries must not.
    QVERIFY2(meaning.contains(u"locali"_s) == noted,
             qPrintable(specifier + (noted ? u": localisation note missing"_s
                                           : u": a localisation note it has none of"_s)));
    QVERIFY2(meaning.contains(u"not localized"_s) == english,
             qPrintable(specifier + u": localized and not localized mixed up"_s));
    // The "upper case" note must appear exactly for the rows marked U.
    QVERIFY2(meaning.contains(u"upper case"_s) == notes.contains(u'U'),
             qPrintable(specifier + u": upper-case note expected "_s
                        + (notes.contains(u'U') ? u"present"_s : u"absent"_s)));
}

void TestPageContent::dateTimeExamples_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<QString>("shortYear");

    // 999 and 10000 have one digit fewer and one more than four. shortYear is the last two digits,
    // "99" and "00".
    QTest::newRow("999") << 999 << u"999"_s << u"99"_s;
    QTest::newRow("2005") << 2005 << u"2005"_s << u"05"_s;
    QTest::newRow("2026") << 2026 << u"2026"_s << u"26"_s;
    QTest::newRow("10000") << 10000 << u"10000"_s << u"00"_s;
}

void TestPageContent::dateTimeExamples()
{
    QFETCH(int, year);
    QFETCH(QString, yearText);
    QFETCH(QString, shortYear);

    // Built from the columns of each row: fixed blank runs between them.
    auto blanks = [](int n) { return QString(n, u' '); };
    // Worked example for 2026: "7/31/2026" is 9 characters plus 10 blanks, so the specifier starts
    // at 19. The quoted "|M/D/YY|" is 10 characters plus 14 blanks, so the result starts at 43.
    // The other rows reach the same columns with their own blank counts.
    const QStringList expected{
        u"Examples:"_s,
        QString(),
        u"date/time"_s + blanks(10) + u"format specifier"_s + blanks(8) + u"result"_s,
        u"7/31/"_s + yearText + blanks(10) + u"\"|M/D/YY|\""_s + blanks(14) + u"7/31/"_s + shortYear,
        blanks(19) + u"\"|D.M.YYYY|\""_s + blanks(12) + u"31.7."_s + yearText,
        blanks(19) + u"\"|YYYYMMDD|\""_s + blanks(12) + yearText + u"0731"_s,
        QString(),
        u"1:58:04"_s + blanks(12) + u"\"|h:mm:ss|\""_s + blanks(13) + u"1:58:04"_s,
        blanks(19) + u"\"|hh:mm|\""_s + blanks(15) + u"01:58"_s,
        blanks(19) + u"\"Time:|h:mm:ss|\""_s + blanks(8) + u"Time: 1:58:04"_s,
        QString(),
        u"14:05:32"_s + blanks(11) + u"\"|h12:mm ampm|\""_s + blanks(9) + u"2:05 pm"_s,
    };
    const QString text = Descriptions::dateTimeFormatExamplesForYear(year);
    // The builder must return exactly these lines joined by '\n', with no break after the last.
    QCOMPARE(text, expected.join(u'\n'));

    const QStringList lines = text.split(u'\n');
    const int shift = int(yearText.size()) - 4;
    // Starts at index 2, the header, which like the dated and timed rows begins at column 0. Rows
    // that begin with blanks start at 19.
    for (int i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        QList<int> want{0, 19, 43};
        if (i == 3)
            want = {0, 19 + shift, 43 + shift};
        else if (lines[i].startsWith(u' '))
            want = {19, 43};
        QVERIFY2(cellStarts(lines[i]) == want,
                 qPrintable(u"year %1 line %2: columns [%3], expected [%4]"_s.arg(year).arg(i + 1).arg(
                     text_audit::joinedNumbers(cellStarts(lines[i]), u", "),
                     text_audit::joinedNumbers(want, u", "))));
    }
}

void TestPageContent::commentColumns_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");       // in characters
    QTest::addColumn<int>("screenColumn"); // zero-width spaces take no room

    QTest::newRow("image quality 9") << u"image quality"_s << 9 << 22 << 21;
    for (int line = 10; line <= 14; ++line)
        QTest::addRow("image quality %d", line) << u"image quality"_s << line << 30 << 28;
    // These lines hold no zero-width space before the comment, so both figures are equal.
    QTest::newRow("file path 42") << u"file path syntax"_s << 42 << 32 << 32;
    QTest::newRow("file path 44") << u"file path syntax"_s << 44 << 46 << 46;
    QTest::newRow("file path 45") << u"file path syntax"_s << 45 << 46 << 46;
    QTest::newRow("file path 65") << u"file path syntax"_s << 65 << 52 << 52;
    QTest::newRow("file path 66") << u"file path syntax"_s << 66 << 52 << 52;
    QTest::newRow("styled texts 31") << u"styled texts"_s << 31 << 61 << 61;
    QTest::newRow("styled texts 32") << u"styled texts"_s << 32 << 61 << 61;
}

void TestPageContent::commentColumns()
{
    QFETCH(QString, key);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, screenColumn);

    const QString text = linesOf(key).value(line - 1);
    const int at = int(text.indexOf(u"/*"));
    QCOMPARE(at, column);
    // Subtracting the zero-width spaces before the comment gives the column as displayed.
    QCOMPARE(at - int(text.left(at).count(u'\u200B')), screenColumn);
}

void TestPageContent::invisibleCharacterPlaces()
{
    // Image quality: a zero-width space after every ";" of a call in front of a
    // comment, and nowhere else.
    const QStringList quality = linesOf(u"image quality"_s);
    for (int i = 0; i < quality.size(); ++i) {
        const QString &line = quality[i];
        const int comment = int(line.indexOf(u"/*"));
        for (int c = 0; c < line.size(); ++c) {
            const bool inCall = i >= 8 && i <= 13 && c < comment;
            if (line[c] == u';')
                QVERIFY2(
                    inCall == (c + 1 < line.size() && line[c + 1] == u'\u200B'),
                    qPrintable(
                        u"image quality line %1 column %2: zero-width space after \";\""_s.arg(i + 1).arg(
                            c)));
            // Every zero-width space must sit directly after a ';'.
            if (line[c] == u'\u200B')
                QVERIFY2(c > 0 && line[c - 1] == u';',
                         qPrintable(u"image quality line %1: stray zero-width space"_s.arg(i + 1)));
        }
    }

    // File paths: no-break spaces only inside a quoted path or a comment.
    const QStringList paths = linesOf(u"file path syntax"_s);
    for (int i = 0; i < paths.size(); ++i) {
        const QString &line = paths[i];
        const int firstQuote = int(line.indexOf(u'"'));
        const int lastQuote = int(line.lastIndexOf(u'"'));
        const int commentOpen = int(line.indexOf(u"/*"));
        const int commentClose = int(line.indexOf(u"*/"));
        for (int c = 0; c < line.size(); ++c) {
            if (line[c] != u'\u00A0')
                continue;
            const bool inPath = firstQuote >= 0 && c > firstQuote && c < lastQuote;
            const bool inComment = commentOpen >= 0 && c >= commentOpen + 2 && c < commentClose;
            QVERIFY2(
                inPath || inComment,
                qPrintable(
                    u"file path line %1 column %2: no-break space outside a path or comment"_s.arg(i + 1).arg(
                        c)));
        }
        if (firstQuote >= 0) // a quoted path holds no ordinary blank
            QVERIFY2(!line.mid(firstQuote, lastQuote - firstQuote).contains(u' ') || line.startsWith(u'"'),
                     qPrintable(u"file path line %1: ordinary blank inside a path"_s.arg(i + 1)));
    }
}

void TestPageContent::versionNoteRules()
{
    const QStringList deprecations = linesOf(u"deprecations"_s);
    const QString dashes(26, u'-');
    for (int n : {1, 3, 30, 32})
        QCOMPARE(deprecations[n - 1], dashes);
    QCOMPARE(deprecations[1].size(), dashes.size());
    QCOMPARE(deprecations[30].size(), dashes.size());
    const QString all = deprecations.join(u'\n');
    // No double blank anywhere in this text; textShape already rules out leading blanks here.
    QVERIFY2(!all.contains(u"  "_s), "deprecations: two blanks in a row");
    QCOMPARE(all.count(u"FileMaker's"_s), 2);

    // The one run of several blanks is the one that lines up the two examples.
    const QStringList incompatibilities = linesOf(u"incompatibilities"_s);
    for (int i = 0; i < incompatibilities.size(); ++i)
        QVERIFY2(!incompatibilities[i].contains(u"  "_s) || i == 5,
                 qPrintable(u"incompatibilities line %1: several blanks in a row"_s.arg(i + 1)));
    QCOMPARE(incompatibilities[4].indexOf(u"//"), 52);
    QCOMPARE(incompatibilities[5].indexOf(u"//"), 50);
    QCOMPARE(incompatibilities[5].mid(47, 3), u"   "_s);
    QVERIFY(incompatibilities[3].contains(u" - "_s));
}

// The group and member lists are cut into rows with these helpers.
void TestPageContent::textFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // fields 1, 2, ... in order

    // Unlike QString::split, text_fields treats an empty text as holding no field, so this row
    // expects an empty list.
    QTest::newRow("empty text") << QString() << QStringList();
    QTest::newRow("one field") << u"alone"_s << QStringList{u"alone"_s};
    QTest::newRow("three fields") << u"a,bb,ccc"_s << QStringList{u"a"_s, u"bb"_s, u"ccc"_s};
    // Empty fields keep their places: four commas give five fields.
    QTest::newRow("empty fields kept") << u",x,,y,"_s << QStringList{QString(), u"x"_s, QString(), u"y"_s, QString()};
    // Fields are not trimmed.
    QTest::newRow("blanks kept") << u" a , b"_s << QStringList{u" a "_s, u" b"_s};
}

void TestPageContent::textFields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // countFields, fields and field(k) must agree, with k counting from 1.
    QCOMPARE(text_fields::countFields(text, u','), expected.size());
    QCOMPARE(text_fields::fields(text, u','), expected);
    for (int k = 1; k <= expected.size(); ++k)
        QCOMPARE(text_fields::field(text, u',', k), expected.at(k - 1));
    // Outside the fields: nothing.
    QCOMPARE(text_fields::field(text, u',', 0), QString());
    // A number below 1 or above the field count gives an empty string, never a neighbouring field.
    QCOMPARE(text_fields::field(text, u',', -1), QString());
    QCOMPARE(text_fields::field(text, u',', int(expected.size()) + 1), QString());
    QCOMPARE(text_fields::field(text, u',', int(expected.size()) + 5), QString());
}

void TestPageContent::groupNames()
{
    // The 74 group names in the order memberList numbers them, so the position of each name here
    // is its group number.
    const QString expected = u"AreaChart appearance,AreaChart2D appearance,Arrow head locations,Axis indices,"
                             u"Axis locations,Bar & Gantt chart label locations,BarChart appearance,"
                             u"BarChart2D appearance,BoxPlot appearance,Bubble types,BubbleChart appearance,"
                             u"BubbleChart2D appearance,CandlestickChart appearance,"
                             u"CandlestickChart2D appearance,CircularBarChart appearance,Color constants,"
                             u"Color scheme constants,Color variants,ContourPlot appearance,"
                             u"Curve fitting constants,Date orders,DateTime scaling constants,"
                             u"DensityPlot appearance,Error bar calculations,Error bar directions,"
                             u"Error bar shapes,File flags,Flag constants,Frequency line constants,"
                             u"GanttChart appearance,Grid locations,Grid shapes,HeatMap appearance,"
                             u"High-Low chart constants,HighLowChart appearance,HighLowChart2D appearance,"
                             u"Histogram appearance,Horizontal alignments,Image resolutions,Image sources,"
                             u"JPEG image qualities,Label locations,Legend marker types,Line shapes,"
                             u"LinearGauge appearance,LinearMeter appearance,LineChart appearance,"
                             u"LineChart2D appearance,Location constants,Moving average alignments,"
                             u"Moving average calculations,Pie chart explode constants,PieChart appearance,"
                             u"Plane indices,PolarChart appearance,RadarChart appearance,"
                             u"RadialGauge appearance,Rect border constants,SankeyDiagram appearance,"
                             u"Scaling constants,Scan directionss,ScatterChart appearance,"
                             u"ScatterChart2D appearance,Series indices,Stacked label locations,"
                             u"Symbol constants,Text styles,Tick mark & label locations,TreeMap appearance,"
                             u"VectorPlot appearance,VectorPlot2D appearance,VennDiagram appearance,"
                             u"Vertical alignments,ViolinPlot appearance"_s;
    QCOMPARE(constants::groupNames(), expected);

    const QStringList names = groupNameList();
    // groupCount must equal the number of names, 74 here.
    QCOMPARE(names.size(), constants::groupCount);
    // Strict case-insensitive order. "LinearGauge appearance" precedes "LineChart appearance"
    // because 'a' comes before 'c' once case is ignored; a case-sensitive compare would put the
    // capital 'C' first. "BarChart appearance" precedes "BarChart2D appearance" because the blank
    // sorts before '2'.
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive) < 0,
                 qPrintable(u"group names out of order at %1: %2"_s.arg(i + 1).arg(names[i])));

    // 75 is one past the last group, and -1 and 0 lie below the first; each must give an empty
    // list.
    for (int k : {-1, 0, 75})
        QVERIFY2(constants::memberList(k).isEmpty(), qPrintable(u"member list %1 is not empty"_s.arg(k)));
}

// Each member list as a group folder holds it, value for value: a script
// takes its constants from here.
void TestPageContent::memberLists_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("list");

    // Padded as entryPadding requires: "32" is the widest value, so each one-digit value gets two
    // blanks.
    QTest::newRow("AreaChart appearance") << QList<int>{1, 7, 8} << 7
        << u"  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked,32...proportional"_s;
    QTest::newRow("AreaChart2D appearance") << QList<int>{2, 12, 19, 23, 48} << 4
        << u"0...default,1...shadow,2...label,4...symbol"_s;
    QTest::newRow("Arrow head locations") << QList<int>{3} << 3 << u"0...none,1...begin,2...end"_s;
    QTest::newRow("Axis indices") << QList<int>{4} << 4 << u"0...all,1...x,2...y,3...z"_s;
    QTest::newRow("Axis locations") << QList<int>{5, 31} << 3 << u"0...none,1...back,2...front"_s;
    QTest::newRow("Bar & Gantt chart label locations") << QList<int>{6} << 9
        << u"1...smartBegin,2...smartCenter,3...smartEnd,4...begin,5...center,6...end,7...edge,8...smartOut,"
           u"9...out"_s;
    QTest::newRow("BoxPlot appearance") << QList<int>{9, 46} << 4
        << u"0...default,1...shadow,4...symbol,8...horizontal"_s;
    QTest::newRow("Bubble types") << QList<int>{10} << 2 << u"1...areaProp,2...diameterProp"_s;
    // Seven groups show this list, so its five entries count 35 times in constantTotals' total of
    // 611.
    QTest::newRow("BubbleChart appearance") << QList<int>{11, 35, 36, 45, 47, 70, 71} << 5
        << u"0...default,1...shadow,2...label,4...symbol,8...horizontal"_s;
    QTest::newRow("CandlestickChart appearance") << QList<int>{13, 14, 74} << 3
        << u"0...default,1...shadow,8...horizontal"_s;
    QTest::newRow("CircularBarChart appearance") << QList<int>{15, 33, 63, 69} << 3
        << u"0...default,1...shadow,2...label"_s;
    // Each colour value has three components, each padded to three digits with two blanks per
    // missing digit and joined by one blank, for example "    0     0 221" for blue.
    QTest::newRow("Color constants") << QList<int>{16} << 144
        << QStringList{
            u"240 248 255...aliceBlue"_s, u"250 235 215...antiqueWhite"_s, u"    0 255 255...aqua"_s,
            u"127 255 212...aquamarine"_s, u"240 255 255...azure"_s,
            u"245 245 220...beige"_s, u"255 228 196...bisque"_s, u"    0     0     0...black"_s,
            u"255 235 205...blanchedAlmond"_s, u"    0     0 221...blue"_s, u"138   43 226...blueViolet"_s,
            u"165   42   42...brown"_s, u"222 184 135...burlyWood"_s,
            u"  95 158 160...cadetBlue"_s, u"127 255     0...chartreuse"_s, u"210 105   30...chocolate"_s,
            u"255 127   80...coral"_s, u"100 149 237...cornflowerBlue"_s, u"255 248 220...cornsilk"_s,
            u"220   20   60...crimson"_s, u"    0 255 255...cyan"_s,
            u"    0     0 119...darkBlue"_s, u"    0 139 139...darkCyan"_s, u"184 134   11...darkGoldenrod"_s,
            u"102 102 102...darkGray"_s, u"    0 102     0...darkGreen"_s, u"189 183 107...darkKhaki"_s,
            u"139     0 139...darkMagenta"_s, u"  85 107   47...darkOliveGreen"_s, u"255 140     0...darkOrange"_s,
            u"153   50 204...darkOrchid"_s, u"204     0 153...darkPurple"_s, u"204   51     0...darkRed"_s,
            u"233 150 122...darkSalmon"_s, u"143 188 143...darkSeaGreen"_s, u"  72   61 139...darkSlateBlue"_s,
            u"  47   79   79...darkSlateGray"_s, u"    0 206 209...darkTurquoise"_s, u"148     0 211...darkViolet"_s,
            u"255 204     0...darkYellow"_s, u"255   20 147...deepPink"_s, u"    0 191 255...deepSkyBlue"_s,
            u"105 105 105...dimGray"_s, u"  30 144 255...dodgerBlue"_s,
            u"178   34   34...firebrick"_s, u"255 250 240...floralWhite"_s, u"  34 139   34...forestGreen"_s,
            u"255     0 255...fuchsia"_s,
            u"220 220 220...gainsboro"_s, u"248 248 255...ghostWhite"_s, u"255 215     0...gold"_s,
            u"218 165   32...goldenrod"_s, u"136 136 136...gray"_s, u"    0 136     0...green"_s,
            u"173 255   47...greenYellow"_s,
            u"240 255 240...honeyDew"_s, u"255 105 180...hotPink"_s,
            u"205   92   92...indianRed"_s, u"  75     0 130...indigo"_s, u"255 255 240...ivory"_s,
            u"240 230 140...khaki"_s,
            u"230 230 250...lavender"_s, u"255 240 245...lavenderBlush"_s, u"124 252     0...lawnGreen"_s,
            u"255 250 205...lemonChiffon"_s, u"153 204 255...lightBlue"_s, u"240 128 128...lightCoral"_s,
            u"224 255 255...lightCyan"_s, u"250 250 210...lightGoldenrodYellow"_s, u"221 221 221...lightGray"_s,
            u"153 255 153...lightGreen"_s, u"255 182 193...lightPink"_s, u"255 153 255...lightPurple"_s,
            u"255 153 153...lightRed"_s, u"255 160 122...lightSalmon"_s, u"  32 178 170...lightSeaGreen"_s,
            u"135 206 250...lightSkyBlue"_s, u"119 136 153...lightSlateGray"_s, u"176 196 222...lightSteelBlue"_s,
            u"255 255 153...lightYellow"_s, u"    0 255     0...lime"_s, u"  50 205   50...limeGreen"_s,
            u"250 240 230...linen"_s,
            u"255     0 255...magenta"_s, u"128     0     0...maroon"_s, u"102 205 170...mediumAquamarine"_s,
            u"    0     0 205...mediumBlue"_s, u"186   85 211...mediumOrchid"_s, u"147 112 219...mediumPurple"_s,
            u"  60 179 113...mediumSeaGreen"_s, u"123 104 238...mediumSlateBlue"_s,
            u"    0 250 154...mediumSpringGreen"_s, u"  72 209 204...mediumTurquoise"_s,
            u"199   21 133...mediumVioletRed"_s, u"  25   25 112...midnightBlue"_s, u"245 255 250...mintCream"_s,
            u"255 228 225...mistyRose"_s, u"255 228 181...moccasin"_s,
            u"255 222 173...navajoWhite"_s, u"    0     0 128...navy"_s,
            u"253 245 230...oldLace"_s, u"128 128     0...olive"_s, u"107 142   35...oliveDrab"_s,
            u"255 165     0...orange"_s, u"255   69     0...orangeRed"_s, u"218 112 214...orchid"_s,
            u"238 232 170...paleGoldenrod"_s, u"152 251 152...paleGreen"_s, u"175 238 238...paleTurquoise"_s,
            u"219 112 147...paleVioletRed"_s, u"255 239 213...papayaWhip"_s, u"255 218 185...peachPuff"_s,
            u"205 133   63...peru"_s, u"255 192 203...pink"_s, u"221 160 221...plum"_s,
            u"176 224 230...powderBlue"_s, u"255     0 153...purple"_s,
            u"255   51     0...red"_s, u"188 143 143...rosyBrown"_s, u"  65 105 225...royalBlue"_s,
            u"139   69   19...saddleBrown"_s, u"250 128 114...salmon"_s, u"244 164   96...sandyBrown"_s,
            u"  46 139   87...seaGreen"_s, u"255 245 238...seashell"_s, u"160   82   45...sienna"_s,
            u"192 192 192...silver"_s, u"135 206 235...skyBlue"_s, u"106   90 205...slateBlue"_s,
            u"112 128 144...slateGray"_s, u"255 250 250...snow"_s, u"    0 255 127...springGreen"_s,
            u"  70 130 180...steelBlue"_s,
            u"210 180 140...tan"_s, u"    0 128 128...teal"_s, u"216 191 216...thistle"_s,
            u"255   99   71...tomato"_s, u"  64 224 208...turquoise"_s,
            u"238 130 238...violet"_s,
            u"245 222 179...wheat"_s, u"255 255 255...white"_s, u"245 245 245...whiteSmoke"_s,
            u"255 255     0...yellow"_s, u"154 205   50...yellowGreen"_s
        }.join(u',');
    QTest::newRow("Color scheme constants") << QList<int>{17} << 21
        << u"  0...classic,  1...beige,  2...saturated,  3...primaryBasics,  4...earth,  5...jewels,  6...pastels,"
           u"  7...desert,  8...gray,  9...brown,10...red,11...orange,12...purple,13...blue,14...green,"
           u"15...rainbow,16...rainbow2,17...purpleBlue,18...plumTree,19...copper,20...seaGlass"_s;
    QTest::newRow("Color variants") << QList<int>{18} << 7
        << u"-1...shaded,  0...solid,  1...transparent,  2...black,  6...darkGray,  7...gray,  8...lightGray"_s;
    QTest::newRow("Curve fitting constants") << QList<int>{20} << 6
        << u"-5...pSpline,-4...log,-3...exp,-2...pow,  0...none,  1...linear"_s;
    QTest::newRow("Date orders") << QList<int>{21} << 3 << u"1...ymd,2...mdy,3...dmy"_s;
    // "-18" is the widest value at three characters, so "-1" gets two blanks and "-10" none.
    QTest::newRow("DateTime scaling constants") << QList<int>{22} << 18
        << u"  -1...year,  -2...quarter,  -3...month,  -4...week,  -5...day,  -6...hour,  -7...minute30,"
           u"  -8...minute20,  -9...minute15,-10...minute10,-11...minute5,-12...minute,-13...second30,"
           u"-14...second20,-15...second15,-16...second10,-17...second5,-18...second"_s;
    QTest::newRow("Error bar calculations") << QList<int>{24} << 6
        << u"0...none,1...stdError,2...stdDev,3...percent,4...constant,5...valueList"_s;
    QTest::newRow("Error bar directions") << QList<int>{25} << 4 << u"0...none,1...plus,2...minus,3...both"_s;
    QTest::newRow("Error bar shapes") << QList<int>{26} << 3 << u"0...none,1...rect,2...oval"_s;
    QTest::newRow("File flags") << QList<int>{27} << 2 << u"1...addCounter,2...replace"_s;
    QTest::newRow("Flag constants") << QList<int>{28} << 2 << u"0...off,1...on"_s;
    QTest::newRow("Frequency line constants") << QList<int>{29} << 4
        << u"0...none,1...frequency,2...ogive,3...reverseOgive"_s;
    QTest::newRow("GanttChart appearance") << QList<int>{30, 62} << 4
        << u"0...default,1...shadow,2...label,8...horizontal"_s;
    QTest::newRow("Grid shapes") << QList<int>{32} << 4 << u"0...none,1...rect,2...poly,3...oval"_s;
    QTest::newRow("High-Low chart constants") << QList<int>{34} << 3
        << u"1...highLow,2...highLowClose,3...highLowCloseOpen"_s;
    QTest::newRow("Histogram appearance") << QList<int>{37} << 6
        << u"  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked"_s;
    QTest::newRow("Horizontal alignments") << QList<int>{38} << 3 << u"1...left,2...center,3...right"_s;
    QTest::newRow("Image resolutions") << QList<int>{39} << 2 << u"-1...print,  0...screen"_s;
    QTest::newRow("Image sources") << QList<int>{40} << 4
        << u"1...clipboard [deprecated],2...resource [deprecated],3...file,4...stream"_s;
    QTest::newRow("JPEG image qualities") << QList<int>{41} << 5 << u"1...min,2...low,3...normal,4...high,5...max"_s;
    QTest::newRow("Label locations") << QList<int>{42, 49} << 9
        << u"1...topLeft,2...topCenter,3...topRight,4...centerLeft,5...centerCenter,6...centerRight,"
           u"7...bottomLeft,8...bottomCenter,9...bottomRight"_s;
    QTest::newRow("Legend marker types") << QList<int>{43} << 4 << u"0...automatic,1...rect,2...symbol,4...line"_s;
    QTest::newRow("Line shapes") << QList<int>{44} << 6
        << u"0...none,1...jump,2...step,3...poly,4...smooth,5...pchip"_s;
    QTest::newRow("Moving average alignments") << QList<int>{50} << 4
        << u"1...backward,2...forward,3...centeredBackward,4...centeredForward"_s;
    QTest::newRow("Moving average calculations") << QList<int>{51} << 4
        << u"0...none,1...average,2...median,3...exponential"_s;
    // The widest value is "-3", two characters, so "0" gets two blanks and the negative values
    // none.
    QTest::newRow("Pie chart explode constants") << QList<int>{52} << 4 << u"  0...none,-1...all,-2...max,-3...min"_s;
    QTest::newRow("PieChart appearance") << QList<int>{53} << 4
        << u"  0...default,  1...shadow,  2...label,64...oval"_s;
    QTest::newRow("Plane indices") << QList<int>{54} << 4 << u"0...all,1...xy,2...xz,3...yz"_s;
    QTest::newRow("PolarChart appearance") << QList<int>{55, 56} << 5
        << u"  0...default,  1...shadow,  2...label,  4...symbol,64...oval"_s;
    QTest::newRow("RadialGauge appearance") << QList<int>{57} << 2 << u"0...default,1...shadow"_s;
    QTest::newRow("Rect border constants") << QList<int>{58} << 4 << u"1...top,2...right,3...bottom,4...left"_s;
    QTest::newRow("SankeyDiagram appearance") << QList<int>{59} << 2 << u"0...default,2...label"_s;
    QTest::newRow("Scaling constants") << QList<int>{60} << 3 << u"1...linear,2...percent,3...log"_s;
    QTest::newRow("Scan directionss") << QList<int>{61} << 3 << u"1...xxyy,2...xyxy,3...xyxy2"_s;
    QTest::newRow("Series indices") << QList<int>{64} << 2 << u"-1...stacked,  0...all"_s;
    QTest::newRow("Stacked label locations") << QList<int>{65} << 4
        << u"1...totalsOut,2...totalsEdge,3...runningTotalsOut,4...runningTotalsEdge"_s;
    // 135 entries for the values -8 to 126 in order; symbols checks that the sequence has no gaps.
    QTest::newRow("Symbol constants") << QList<int>{66} << 135
        << QStringList{
            u"  -8...arrowheadFilledOutdent"_s, u"  -7...arrowheadFilledIndent"_s, u"  -6...arrowheadFilled"_s,
            u"  -5...arrowheadOutlineOutdent"_s, u"  -4...arrowheadOutlineIndent"_s, u"  -3...arrowheadOutline"_s,
            u"  -2...arrowheadOpen"_s, u"  -1...arrowheadBar"_s,
            u"    0...none"_s, u"    1...cross"_s, u"    2...bullet"_s, u"    3...square"_s, u"    4...diamond"_s,
            u"    5...triangleDown"_s, u"    6...triangleUp"_s, u"    7...plus"_s, u"    8...circle"_s,
            u"    9...squareOutline"_s, u"  10...diamondOutline"_s, u"  11...triangleDownOutline"_s,
            u"  12...triangleUpOutline"_s, u"  13...barHorizontal"_s, u"  14...barVertical"_s, u"  15...barLeft"_s,
            u"  16...barRight"_s, u"  17...barTop"_s, u"  18...barBottom"_s,
            u"  19...star3"_s, u"  20...star4"_s, u"  21...star5"_s, u"  22...star6"_s, u"  23...star7"_s,
            u"  24...star8"_s, u"  25...spokes3"_s, u"  26...spokes4"_s, u"  27...spokes5"_s, u"  28...spokes6"_s,
            u"  29...spokes7"_s, u"  30...spokes8"_s,
            u"  31...triangleDownHalfLeft"_s, u"  32...triangleDownHalfRight"_s, u"  33...triangleUpHalfLeft"_s,
            u"  34...triangleUpHalfRight"_s, u"  35...triangleLeftOutline"_s, u"  36...triangleLeft"_s,
            u"  37...triangleLeftHalfUp"_s, u"  38...triangleLeftHalfDown"_s, u"  39...triangleRightOutline"_s,
            u"  40...triangleRight"_s, u"  41...triangleRightHalfUp"_s, u"  42...triangleRightHalfDown"_s,
            u"  43...circleHalfTop"_s, u"  44...circleHalfRight"_s, u"  45...circleHalfBottom"_s,
            u"  46...circleHalfLeft"_s, u"  47...circleHalfLeftTop"_s, u"  48...circleHalfRightTop"_s,
            u"  49...circleHalfRightBottom"_s, u"  50...circleHalfLeftBottom"_s, u"  51...circleQuarterTop"_s,
            u"  52...circleQuarterRight"_s, u"  53...circleQuarterBottom"_s, u"  54...circleQuarterLeft"_s,
            u"  55...circleQuarterLeftTop"_s, u"  56...circleQuarterRightTop"_s,
            u"  57...circleQuarterRightBottom"_s, u"  58...circleQuarterLeftBottom"_s,
            u"  59...circleTwoQuarterLeftRight"_s, u"  60...circleTwoQuarterTopBottom"_s,
            u"  61...circleTwoQuarterLeftTopRightBottom"_s, u"  62...circleTwoQuarterRightTopLeftBottom"_s,
            u"  63...circleThreeQuarterTop"_s, u"  64...circleThreeQuarterRight"_s,
            u"  65...circleThreeQuarterBottom"_s, u"  66...circleThreeQuarterLeft"_s,
            u"  67...circleThreeQuarterLeftTop"_s, u"  68...circleThreeQuarterRightTop"_s,
            u"  69...circleThreeQuarterRightBottom"_s, u"  70...circleThreeQuarterLeftBottom"_s,
            u"  71...squareHalfTop"_s, u"  72...squareHalfRight"_s, u"  73...squareHalfBottom"_s,
            u"  74...squareHalfLeft"_s, u"  75...squareHalfLeftTop"_s, u"  76...squareHalfRightTop"_s,
            u"  77...squareHalfRightBottom"_s, u"  78...squareHalfLeftBottom"_s, u"  79...squareQuarterTop"_s,
            u"  80...squareQuarterRight"_s, u"  81...squareQuarterBottom"_s, u"  82...squareQuarterLeft"_s,
            u"  83...squareQuarterLeftTop"_s, u"  84...squareQuarterRightTop"_s,
            u"  85...squareQuarterRightBottom"_s, u"  86...squareQuarterLeftBottom"_s,
            u"  87...squareTwoQuarterLeftRight"_s, u"  88...squareTwoQuarterTopBottom"_s,
            u"  89...squareTwoQuarterLeftTopRightBottom"_s, u"  90...squareTwoQuarterRightTopLeftBottom"_s,
            u"  91...squareThreeQuarterTop"_s, u"  92...squareThreeQuarterRight"_s,
            u"  93...squareThreeQuarterBottom"_s, u"  94...squareThreeQuarterLeft"_s,
            u"  95...squareThreeQuarterLeftTop"_s, u"  96...squareThreeQuarterRightTop"_s,
            u"  97...squareThreeQuarterRightBottom"_s, u"  98...squareThreeQuarterLeftBottom"_s,
            u"  99...diamondHalfTop"_s, u"100...diamondHalfRight"_s, u"101...diamondHalfBottom"_s,
            u"102...diamondHalfLeft"_s, u"103...diamondHalfLeftTop"_s, u"104...diamondHalfRightTop"_s,
            u"105...diamondHalfRightBottom"_s, u"106...diamondHalfLeftBottom"_s, u"107...diamondQuarterTop"_s,
            u"108...diamondQuarterRight"_s, u"109...diamondQuarterBottom"_s, u"110...diamondQuarterLeft"_s,
            u"111...diamondQuarterLeftTop"_s, u"112...diamondQuarterRightTop"_s,
            u"113...diamondQuarterRightBottom"_s, u"114...diamondQuarterLeftBottom"_s,
            u"115...diamondTwoQuarterLeftRight"_s, u"116...diamondTwoQuarterTopBottom"_s,
            u"117...diamondTwoQuarterLeftTopRightBottom"_s, u"118...diamondTwoQuarterRightTopLeftBottom"_s,
            u"119...diamondThreeQuarterTop"_s, u"120...diamondThreeQuarterRight"_s,
            u"121...diamondThreeQuarterBottom"_s, u"122...diamondThreeQuarterLeft"_s,
            u"123...diamondThreeQuarterLeftTop"_s, u"124...diamondThreeQuarterRightTop"_s,
            u"125...diamondThreeQuarterRightBottom"_s, u"126...diamondThreeQuarterLeftBottom"_s
        }.join(u',');
    QTest::newRow("Text styles") << QList<int>{67} << 4 << u"0...plain,1...bold,2...italic,4...underline"_s;
    QTest::newRow("Tick mark & label locations") << QList<int>{68} << 3 << u"1...in,2...center,3...out"_s;
    QTest::newRow("VennDiagram appearance") << QList<int>{72} << 3 << u"0...default,2...label,8...horizontal"_s;
    QTest::newRow("Vertical alignments") << QList<int>{73} << 4 << u"1...top,2...center,3...bottom,4...baseline"_s;
}

void TestPageContent::memberLists()
{
    QFETCH(QList<int>, groups);
    QFETCH(int, entries);
    QFETCH(QString, list);

    // The split keeps the padding blanks, so the count is taken from the list exactly as written.
    const QStringList fields = list.split(u',');
    QVERIFY2(fields.size() == entries,
             qPrintable(u"%1: entries expected %2, got %3"_s.arg(QTest::currentDataTag())
                            .arg(entries)
                            .arg(fields.size())));
    // The failure message names the group through groupNameList, whose index k-1 is group k.
    for (int k : groups)
        QVERIFY2(constants::memberList(k) == list,
                 qPrintable(u"%1 shows\n  %2\nexpected\n  %3"_s.arg(groupNameList()[k - 1],
                                                                       constants::memberList(k), list)));
}

void TestPageContent::constantTotals()
{
    // all counts entries over every group; distinct and inDistinct count each different list once.
    int all = 0;
    QSet<QString> distinct;
    int inDistinct = 0;
    for (int k = 1; k <= constants::groupCount; ++k) {
        const QString list = constants::memberList(k);
        all += int(list.split(u',').size());
        if (!distinct.contains(list)) {
            distinct.insert(list);
            inDistinct += int(list.split(u',').size());
        }
    }
    // The 52 rows of memberLists_data are the 52 distinct lists, together 511 entries. Lists shown
    // by more than one group add 100. For example, BubbleChart appearance's five entries in six
    // more groups add 30.
    QCOMPARE(all, 611);
    QCOMPARE(int(distinct.size()), 52);
    QCOMPARE(inDistinct, 511);

    // Entries keep their padding blanks.
    QCOMPARE(entriesOf(1),
             (QStringList{u"  0...default"_s, u"  1...shadow"_s, u"  2...label"_s, u"  4...symbol"_s,
                          u"  8...horizontal"_s, u"16...stacked"_s, u"32...proportional"_s}));
    QVERIFY(entriesOf(40).contains(u"1...clipboard [deprecated]"_s));
    QVERIFY(entriesOf(40).contains(u"2...resource [deprecated]"_s));
    // The first entry is padded and the last, with the widest value "-18", is not.
    QCOMPARE(entriesOf(22).first(), u"  -1...year"_s);
    QCOMPARE(entriesOf(22).last(), u"-18...second"_s);
    QCOMPARE(entriesOf(52), (QStringList{u"  0...none"_s, u"-1...all"_s, u"-2...max"_s, u"-3...min"_s}));
    // Index 8 holds value 0, since the list starts at -8.
    QCOMPARE(entriesOf(66)[8], u"    0...none"_s);
}

void TestPageContent::entryPadding()
{
    const QStringList names = groupNameList();
    for (int k = 1; k <= constants::groupCount; ++k) {
        const QString &group = names[k - 1];
        // Colour values hold three components instead of one.
        const bool colours = group == u"Color constants";
        const QStringList entries = entriesOf(k);

        QList<QStringList> values;
        qsizetype widest = 0;
        for (const QString &entry : entries) {
            // The value is the part before the first "...", trimmed. The name is everything after
            // it.
            const QString value = entry.section(u"..."_s, 0, 0).trimmed();
            const QString name = entry.section(u"..."_s, 1);
            const QStringList parts = colours ? value.split(u' ', Qt::SkipEmptyParts) : QStringList{value};
            QVERIFY2(parts.size() == (colours ? 3 : 1),
                     qPrintable(u"%1: malformed value in \"%2\""_s.arg(group, entry)));
            for (const QString &part : parts) {
                bool ok = false;
                const int number = part.toInt(&ok);
                // The round trip through QString::number rejects forms that toInt accepts, such as
                // "+1" or "01".
                QVERIFY2(ok && QString::number(number) == part,
                         qPrintable(u"%1: value \"%2\""_s.arg(group, part)));
                if (colours)
                    QVERIFY2(number >= 0 && number <= 255,
                             qPrintable(u"%1: component %2"_s.arg(group, part)));
                // Width counts characters, a minus sign included: in the DateTime scaling group
                // "-18" sets it to 3.
                widest = qMax(widest, part.size());
            }
            // Lower camel case, with an optional note on deprecation.
            const QString bare = name.endsWith(u" [deprecated]"_s) ? name.chopped(13) : name;
            bool camel = !bare.isEmpty() && bare[0].isLower();
            // Every character must be an ASCII letter or digit. "star3" passes; a blank, a hyphen
            // or an accented letter fails.
            for (QChar c : bare)
                camel = camel && c.isLetterOrNumber() && c.unicode() < 0x80;
            QVERIFY2(camel, qPrintable(u"%1: name \"%2\""_s.arg(group, name)));
            values.append(parts);
        }
        // Colour components are padded to three digits whatever widest comes to.
        if (colours)
            widest = 3;

        // Two blanks before a value for each character it is short of the widest.
        for (int i = 0; i < entries.size(); ++i) {
            QString expected;
            for (const QString &part : values[i]) {
                if (!expected.isEmpty())
                    expected += u' ';
                // Two blanks for each digit a part is short of the widest. With widest 3, "0" gets
                // four blanks and "95" two. Colour parts are joined by one blank, giving "    0
                // 0 221".
                expected += QString(2 * (widest - part.size()), u' ') + part;
            }
            const QString actual = entries[i].section(u"..."_s, 0, 0);
            QVERIFY2(actual == expected,
                     qPrintable(u"%1: entry %2 \"%3\" expected \"%4...\""_s.arg(group).arg(i + 1).arg(
                         entries[i], expected)));
        }
    }
}

void TestPageContent::colours()
{
    // Group 16 is the colour group.
    const QStringList entries = entriesOf(16);
    QStringList names;
    QMap<QString, QStringList> byValue;
    for (const QString &entry : entries) {
        const QString name = entry.section(u"..."_s, 1);
        names.append(name);
        // The key is the padded value string, so colours with equal values share a key.
        byValue[entry.section(u"..."_s, 0, 0)].append(name);
    }
    // Colour names must be strictly ordered, ignoring case.
    for (int i = 1; i < names.size(); ++i)
        QVERIFY2(QString::compare(names[i - 1], names[i], Qt::CaseInsensitive) < 0,
                 qPrintable(u"colours out of order at %1"_s.arg(names[i])));
    QStringList shared;
    // QMap iterates in key order. "    0 255 255" sorts before "255     0 255" because a blank
    // precedes a digit, so aqua=cyan comes before fuchsia=magenta. Within a key the names keep
    // list order.
    for (const QStringList &same : std::as_const(byValue))
        if (same.size() > 1)
            shared.append(same.join(u'='));
    QCOMPARE(shared, (QStringList{u"aqua=cyan"_s, u"fuchsia=magenta"_s}));

    // The colours that keep values of their own, and the four extra names.
    for (const char16_t *entry :
         {u"    0     0 221...blue", u"    0     0 119...darkBlue", u"102 102 102...darkGray",
          u"    0 102     0...darkGreen", u"204   51     0...darkRed", u"136 136 136...gray",
          u"    0 136     0...green", u"153 204 255...lightBlue", u"221 221 221...lightGray",
          u"153 255 153...lightGreen", u"255 255 153...lightYellow", u"255     0 153...purple",
          u"255   51     0...red", u"204     0 153...darkPurple", u"255 204     0...darkYellow",
          u"255 153 255...lightPurple", u"255 153 153...lightRed"})
        QVERIFY2(entries.contains(QString::fromUtf16(entry)),
                 qPrintable(QString::fromUtf16(entry) + u" missing"_s));
    // compare returns non-zero when the names differ, so every name passes except rebeccaPurple in
    // any letter case.
    for (const QString &name : names)
        QVERIFY2(!name.contains(u"grey"_s, Qt::CaseInsensitive) &&
                     name.compare(u"rebeccaPurple"_s, Qt::CaseInsensitive),
                 qPrintable(name));
}

void TestPageContent::symbols()
{
    const QStringList entries = entriesOf(66);
    QCOMPARE(entries.size(), 135);
    QStringList names;
    for (int i = 0; i < entries.size(); ++i) {
        // Value i - 8 at index i: the list runs without a gap from -8 to 126.
        QCOMPARE(entries[i].section(u"..."_s, 0, 0).trimmed().toInt(), i - 8);
        names.append(entries[i].section(u"..."_s, 1));
    }
    // Values 43 to 126: three runs of 28, circle, square and diamond, with the
    // same endings in the same order.
    for (int i = 0; i < 28; ++i) {
        // names[51 + i] is value 43 + i. The circle run covers 43 to 70, square 71 to 98 and
        // diamond 99 to 126. For example, circleHalfTop, squareHalfTop and diamondHalfTop sit at
        // 43, 71 and 99.
        const QString circle = names[51 + i], square = names[79 + i], diamond = names[107 + i];
        QVERIFY2(circle.startsWith(u"circle"_s) && square.startsWith(u"square"_s) &&
                     diamond.startsWith(u"diamond"_s),
                 qPrintable(u"symbol run entry %1"_s.arg(i)));
        // mid(6) strips "circle" or "square"; mid(7) strips "diamond".
        QCOMPARE(square.mid(6), circle.mid(6));
        QCOMPARE(diamond.mid(7), circle.mid(6));
    }
}

void TestPageContent::appearanceGroups()
{
    // The eight appearance flags: default is 0 and each of the others a distinct power of two.
    const QMap<QString, int> values{{u"default"_s, 0},       {u"shadow"_s, 1},     {u"label"_s, 2},
                                    {u"symbol"_s, 4},        {u"horizontal"_s, 8}, {u"stacked"_s, 16},
                                    {u"proportional"_s, 32}, {u"oval"_s, 64}};
    const QStringList names = groupNameList();
    int groups = 0;
    QSet<QString> lists;
    for (int k = 1; k <= constants::groupCount; ++k) {
        // Only groups whose names end in " appearance" are checked.
        if (!names[k - 1].endsWith(u" appearance"_s))
            continue;
        ++groups;
        lists.insert(constants::memberList(k));
        // previous starts at -1 so that default, 0, may come first. Each later value must be
        // larger, so the flags stand in ascending order.
        int previous = -1;
        for (const QString &entry : entriesOf(k)) {
            const QString name = entry.section(u"..."_s, 1);
            const int value = entry.section(u"..."_s, 0, 0).trimmed().toInt();
            QVERIFY2(values.contains(name) && values[name] == value && value > previous,
                     qPrintable(u"%1: entry \"%2\""_s.arg(names[k - 1], entry)));
            previous = value;
        }
    }
    // The 33 appearance groups share 13 different lists, the 13 appearance rows of
    // memberLists_data.
    QCOMPARE(groups, 33);
    QCOMPARE(int(lists.size()), 13);
}

// The tests only read texts and constants, so the main function needs no GUI application.
QTEST_GUILESS_MAIN(TestPageContent)
#include "tst_page_content.moc"
