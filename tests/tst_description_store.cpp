// The description store as a whole: one getter per function name, the text
// format every description follows, the texts that several functions
// share.

#include "text_audit.h"

#include "content/descriptions/descriptions.h"
#include "content/function_groups.h"

#include <QSet>
#include <QTest>

namespace {

// The groups whose descriptions follow the chart and style text format.
const QStringList chartAndStyleGroups{"Axes",          "Backgrounds", "Charts",     "Curve Fitting", "Data",
                                      "Drop Lines",    "Error Bars",  "Grids",      "Layout",        "Legend",
                                      "Moving Averages", "Styles",    "Title"};

// Group names come as one comma-separated string, and memberList numbers groups from 1, so the
// group at index k is read with memberList(k + 1). For example, the first listed group is read
// with memberList(1). A group not in chartAndStyleGroups adds nothing, and the keys keep the order
// of groupNames().
QStringList chartAndStyleKeys()
{
    QStringList keys;
    const QStringList groups = function_groups::groupNames().split(QLatin1Char(','));
    for (qsizetype k = 0; k < groups.size(); ++k)
        if (chartAndStyleGroups.contains(groups.at(k)))
            keys += function_groups::memberList(int(k) + 1).split(QLatin1Char(','));
    return keys;
}

using text_audit::paragraphsOf;
using text_audit::textOf;

} // namespace

// Each check pins a count or a name to the present set of texts, so adding, removing or editing a
// description changes some expectation here.
class DescriptionStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected names are every group's members plus TableCellPadding. There are 248 keys, and
    // still 248 after folding to small letters, so no two keys differ only in letter case, which
    // the case-insensitive lookup relies on. The set comparison then matches them to the expected
    // names.
    void oneGetterPerFunctionName()
    {
        QStringList expected;
        for (int k = 1; k <= function_groups::groupCount; ++k)
            expected += function_groups::memberList(k).split(QLatin1Char(','));
        expected.append(QStringLiteral("TableCellPadding"));
        QStringList keys;
        QSet<QString> folded;
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
            keys.append(entry.key.toString());
            folded.insert(entry.key.toString().toLower());
        }
        QCOMPARE(keys.size(), 248);
        QCOMPARE(folded.size(), 248);
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(expected.begin(), expected.end()));
        // 182 of those names belong to the chart and style groups that the format checks below
        // walk.
        QCOMPARE(chartAndStyleKeys().size(), 182);
    }

    // Two texts are empty and seven hold three blanks; the count of 9 over all entries shows that
    // no other text is empty or blank.
    void textsThatHoldNothingToRead()
    {
        QCOMPARE(textOf("TableColumnAlignments"), QString());
        QCOMPARE(textOf("TableRowAlignments"), QString());
        for (const char *key : {"AddRoundPolygon", "TableRowHeights", "TableColumnWidths",
                                "TableColumnAlternateBackgrounds", "TableRowAlternateBackgrounds", "TableColumnGap",
                                "TableRowGap"})
            QCOMPARE(textOf(QLatin1String(key)), QStringLiteral("   "));
        int emptyOrBlank = 0;
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries())
            if (entry.text().trimmed().isEmpty())
                ++emptyOrBlank;
        QCOMPARE(emptyOrBlank, 9);
    }

    // Each row lists names whose getters must all return one shared text.
    void identicalTexts_data()
    {
        QTest::addColumn<QStringList>("keys");
        auto row = [](const char *name, QStringList keys) { QTest::newRow(name) << keys; };
        row("limits", {"ChartDataUpperLimits", "ChartDataLowerLimits"});
        row("density", {"DensityPlot", "DensityPlotOptions"});
        row("contour", {"ContourPlot", "ContourPlotOptions"});
        row("pie inner", {"PieChartInnerLabelTexts", "PieChartInnerLabelStyle", "PieChartInnerLabelBackground"});
        row("pie center", {"PieChartCenterLabelText", "PieChartCenterLabelStyle", "PieChartCenterLabelBackground"});
        row("colour schemes", {"FillColorScheme", "BorderColorScheme", "LineColorScheme", "SymbolColorScheme"});
        row("major grid lines", {"MajorGridLineColors", "MajorGridLinePatterns"});
        row("minor grid lines", {"MinorGridLineWidths", "MinorGridLineColors", "MinorGridLinePatterns"});
        row("grid stripes", {"MajorGridStripeColors", "MajorGridStripePatterns", "MinorGridStripeColors",
                             "MinorGridStripePatterns"});
        row("ticks", {"AxisMajorTicks", "AxisMinorTicks"});
        row("minor tick labels", {"AxisMinorTickLabelTexts", "AxisMinorTickLabelStyle", "AxisMinorTickLabelBackground"});
        row("title styles", {"TitleStyle", "TitleSubStyle"});
        row("legend colours", {"LegendColorScale", "LegendColorTones"});
        // The background options fall into two rows, so each row shares its own text.
        row("background options, first", {"BackgroundOptions", "LegendBackgroundOptions", "TitleBackgroundOptions",
                                          "PieChartCenterLabelBackgroundOptions",
                                          "PieChartInnerLabelBackgroundOptions"});
        row("background options, second", {"AxisMajorTickLabelBackgroundOptions", "AxisLabelBackgroundOptions",
                                           "AxisMinorTickLabelBackgroundOptions", "LabelBackgroundOptions"});
        row("tags", {"OpenTag", "TagText", "TagSymbol"});
    }

    void identicalTexts()
    {
        QFETCH(QStringList, keys);
        const QString first = textOf(keys.first());
        // The shared text must hold something to read, so two empty or blank texts cannot pass as
        // identical.
        QVERIFY(!first.trimmed().isEmpty());
        for (const QString &key : keys)
            QVERIFY2(textOf(key) == first, qPrintable(key));
        // ChartBackgroundOptions keeps a text of its own, apart from the first background-options
        // row; this is checked in every row.
        QVERIFY(textOf("ChartBackgroundOptions") != textOf("BackgroundOptions"));
    }

    // Every broken rule is added to faults and all are reported together, so one run lists each
    // failing key instead of stopping at the first.
    void theTextFormat()
    {
        // Every chart and style text: lines joined by one line end, paragraphs
        // by one empty line, no line of blanks, no tab, at most one blank at
        // a line's end, and only the characters the texts may hold.
        QStringList faults;
        // These tallies are compared with fixed counts once every key has been walked.
        int oneParagraph = 0;
        int singleLine = 0;
        int blankEndedLines = 0;
        QSet<QString> textsWithBlankEnds;
        QSet<QString> distinct;
        qsizetype total = 0;
        int mostParagraphs = 0;
        QString mostParagraphsKey;
        qsizetype longestLine = 0;
        QString longestLineKey;
        for (const QString &key : chartAndStyleKeys()) {
            const QString text = textOf(key);
            distinct.insert(text);
            total += text.size();
            // A text may not be empty, and it may not open or close with a line end, since line
            // ends only join lines.
            if (text.isEmpty() || text.startsWith(u'\n') || text.endsWith(u'\n'))
                faults << key + ": empty, or begins or ends with a line end";
            // Three line ends in a row make two empty lines, but paragraphs are parted by exactly
            // one.
            if (text.contains(QStringLiteral("\n\n\n")))
                faults << key + ": two empty lines in a row";
            const QStringList parts = paragraphsOf(text);
            // The limits of 14 paragraphs and 47 lines equal the most any text has: ChartData's 14
            // paragraphs below and RadialGauge's 47 lines in shortestAndLongest.
            if (parts.size() > 14)
                faults << key + QStringLiteral(": %1 paragraphs").arg(parts.size());
            if (parts.size() == 1)
                ++oneParagraph;
            if (parts.size() > mostParagraphs) {
                mostParagraphs = int(parts.size());
                mostParagraphsKey = key;
            }
            const QStringList lines = text_audit::linesOf(text);
            if (lines.size() > 47)
                faults << key + QStringLiteral(": %1 lines").arg(lines.size());
            if (lines.size() == 1)
                ++singleLine;
            for (const QString &line : lines) {
                // A line that is not empty but trims to nothing holds blanks only; an empty line
                // is a paragraph break and is allowed.
                if (!line.isEmpty() && line.trimmed().isEmpty())
                    faults << key + ": a line of blanks only";
                if (line.endsWith(QStringLiteral("  ")))
                    faults << key + ": a line ends in two blanks";
                // One blank at a line's end is allowed but counted: 29 such lines in 9 texts are
                // expected.
                if (line.endsWith(u' ')) {
                    ++blankEndedLines;
                    textsWithBlankEnds.insert(key);
                }
                if (line.size() > longestLine) {
                    longestLine = line.size();
                    longestLineKey = key;
                }
                for (qsizetype i = 0; i < line.size(); ++i) {
                    const QChar c = line.at(i);
                    // Anything outside printable ASCII, 0x20 to 0x7E, must be in text_audit's
                    // typographicCharacters, so a tab or another control character is reported
                    // unless that list holds it.
                    if ((c.unicode() < 0x20 || c.unicode() > 0x7E) && !text_audit::typographicCharacters.contains(c))
                        faults << key + QStringLiteral(": character ") + text_audit::codePointName(c.unicode());
                    // Each backslash must start an escape that isEscapeAt accepts.
                    if (c == u'\\' && !text_audit::isEscapeAt(line, i))
                        faults << key + ": a backslash that is no \\n or \\t";
                }
            }
        }
        // expect adds a fault instead of failing at once, and auto lets it compare int and
        // qsizetype tallies alike.
        auto expect = [&](const char *what, auto actual, auto expected) {
            if (actual != expected)
                faults << QStringLiteral("%1: expected %2, got %3").arg(QLatin1String(what)).arg(expected).arg(actual);
        };
        expect("texts of one paragraph", oneParagraph, 67);
        expect("single-line texts", singleLine, 53);
        expect("lines ending in a blank", blankEndedLines, 29);
        expect("texts with such lines", int(textsWithBlankEnds.size()), 9);
        // There are fewer distinct texts than the 182 keys because several keys share one text.
        expect("distinct texts", int(distinct.size()), 154);
        expect("longest line", longestLine, qsizetype(1058));
        expect("text with the most paragraphs (14)", mostParagraphs, 14);
        if (mostParagraphsKey != QLatin1String("ChartData"))
            faults << "most paragraphs in " + mostParagraphsKey + ", not ChartData";
        if (longestLineKey != QLatin1String("MovingAverageOptions"))
            faults << "longest line in " + longestLineKey + ", not MovingAverageOptions";
        // "About 150,600 characters": within one per cent.
        if (total < 149'100 || total > 152'100)
            faults << QStringLiteral("all texts: about 150600 characters expected, got %1").arg(total);
        // The last line of this text ends in a blank, so it is one of the blank-ended lines
        // counted above.
        if (!textOf("ChartDataUpperLimits").endsWith(u' '))
            faults << "ChartDataUpperLimits does not end with a blank";
        // The faults are joined one per line into the failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Strict comparisons keep the first key met in walk order when two texts have the same length.
    void shortestAndLongest()
    {
        QString shortest;
        QString longest;
        for (const QString &key : chartAndStyleKeys()) {
            if (shortest.isEmpty() || textOf(key).size() < textOf(shortest).size())
                shortest = key;
            if (longest.isEmpty() || textOf(key).size() > textOf(longest).size())
                longest = key;
        }
        QCOMPARE(shortest, QStringLiteral("CloseDrawing"));
        QCOMPARE(textOf(shortest).size(), 71);
        QCOMPARE(longest, QStringLiteral("RadialGauge"));
        const QString gauge = textOf(longest);
        QCOMPARE(gauge.size(), 4301);
        QCOMPARE(paragraphsOf(gauge).size(), 9);
        // Splitting on line ends gives 47 lines, the most the format check allows.
        QCOMPARE(gauge.split(u'\n').size(), 47);
        // 39 of those lines are not empty, so 8 empty lines part the 9 paragraphs.
        QCOMPARE(gauge.split(u'\n', Qt::SkipEmptyParts).size(), 39);
    }

    // Each row gives a code point, its count over all chart and style texts together, and the
    // texts that hold it.
    void nonAsciiCharacters_data()
    {
        QTest::addColumn<int>("codePoint");
        QTest::addColumn<int>("occurrences");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("degree") << 0x00B0 << 3 << QStringList{"PieChart", "PolarChart", "RadarChart"};
        QTest::newRow("plus-minus") << 0x00B1 << 7
                                    << QStringList{"ChordDiagramOptions", "LabelStyle", "PieChart", "PolarChart",
                                                   "RadarChart", "VectorPlot"};
        QTest::newRow("phi") << 0x03C6 << 3 << QStringList{"PolarChart"};
        QTest::newRow("thin space") << 0x2009 << 46
                                    << QStringList{"ChordDiagramData", "ChordDiagramLinkColorScheme",
                                                   "ChordDiagramLinkLabel", "ChordDiagramNodeColorScheme",
                                                   "ChordDiagramNodeLabel", "ChordDiagramOptions", "OpenChart",
                                                   "SankeyDiagramLinkColorScheme", "SankeyDiagramNodeColorScheme",
                                                   "ViolinPlot"};
        QTest::newRow("zero-width space") << 0x200B << 22
                                          << QStringList{"ChordDiagramData", "ChordDiagramLinkColorScheme",
                                                         "ChordDiagramLinkLabel", "ChordDiagramNodeLabel",
                                                         "ChordDiagramOptions", "PieChartLabelOptions", "ViolinPlot",
                                                         "ViolinPlotOptions"};
        QTest::newRow("en dash") << 0x2013 << 5
                                 << QStringList{"ChordDiagramLinkLabel", "ChordDiagramNodeLabel",
                                                "ChordDiagramOptions", "HistogramOptions", "LabelStyle"};
        QTest::newRow("em dash") << 0x2014 << 16
                                 << QStringList{"BorderColorScheme", "ChartData", "ChordDiagramLinkColorScheme",
                                                "ChordDiagramNodeColorScheme", "FillColorScale", "FillColorScheme",
                                                "HighLowChart", "LabelOptions", "LineColorScheme",
                                                "MovingAverageOptions", "SankeyDiagramData",
                                                "SankeyDiagramLinkColorScheme", "SankeyDiagramNodeColorScheme",
                                                "SymbolColorScheme"};
        QTest::newRow("left single quote") << 0x2018 << 1 << QStringList{"ChartData"};
        QTest::newRow("right single quote") << 0x2019 << 2 << QStringList{"ChartData", "OpenDrawing"};
        const QStringList curly{"BackgroundOptions", "LegendBackgroundOptions", "TitleBackgroundOptions",
                                "PieChartCenterLabelBackgroundOptions", "PieChartInnerLabelBackgroundOptions",
                                "AxisMajorTickLabelBackgroundOptions", "AxisLabelBackgroundOptions",
                                "AxisMinorTickLabelBackgroundOptions", "LabelBackgroundOptions",
                                "ChartBackgroundOptions", "VectorPlot2D"};
        // These quotes appear 11 times in 11 texts, and each of those texts holds at least one, so
        // each holds exactly one.
        QTest::newRow("left double quote") << 0x201C << 11 << curly;
        QTest::newRow("right double quote") << 0x201D << 11 << curly;
        // The bullet occurs 11 times but in only three texts.
        QTest::newRow("bullet") << 0x2022 << 11 << QStringList{"LabelOptions", "OpenGroup", "OpenTable"};
    }

    void nonAsciiCharacters()
    {
        QFETCH(int, codePoint);
        QFETCH(int, occurrences);
        QFETCH(QStringList, texts);
        // Every code point here lies below 0x10000, so a single QChar holds it.
        const QChar character(codePoint);
        int counted = 0;
        QStringList holding;
        for (const QString &key : chartAndStyleKeys()) {
            const int here = int(textOf(key).count(character));
            counted += here;
            if (here > 0)
                holding.append(key);
        }
        // Both lists are sorted, so the comparison ignores the order in which a row lists its
        // texts.
        holding.sort();
        texts.sort();
        QCOMPARE(holding, texts);
        QCOMPARE(counted, occurrences);
    }

    // Each text is built whole on every call: after every getter has run
    // once, a second round gives the same texts, and the lookup finds each
    // for its name written in small letters.
    void gettersGiveTheSameTextEveryTime()
    {
        // Every getter runs once before any runs again, so a getter whose result depends on
        // earlier calls would differ in the second round.
        QStringList firstRound;
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries())
            firstRound.append(entry.text());
        qsizetype i = 0;
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
            const QString key = entry.key.toString();
            QVERIFY2(entry.text() == firstRound.at(i), qPrintable(key));
            // descriptionOf must return the getter's own text for the key in small letters.
            QVERIFY2(descriptions::descriptionOf(key.toLower()) == firstRound.at(i), qPrintable(key));
            ++i;
        }
    }
};

// No window is needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(DescriptionStoreTest)
#include "tst_description_store.moc"
