// Audit of the descriptions of the polar, radar and circular bar charts, the gauges and the
// chord and Sankey diagrams: each text's size and shape, its fixed lines and characters, its
// facts in order, and the sentences and paragraphs that several texts share. Every failure
// names the text and the figure that is off.

#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using text_audit::Getter;

// One row per audited text, giving everything format() and the data functions look up by key: the
// expected size, the paragraph shape and the blank-ending lines. A row that leaves blankEnds out
// is held to the empty string, so format() then accepts no line that ends in a blank.
struct Text {
    // Used as the row name in every data-driven test and passed to text_audit::textOf and
    // descriptions::descriptionOf. isChord and isSankey sort a key by its "Chord" or "Sankey"
    // prefix.
    QStringView key;
    Getter getter; // the getter that holds the text; the lookup must reach it
    // Checked against QString::size(), so the count is in UTF-16 units. Each thin space,
    // zero-width space or dash counts as one. For example, LinearMeter must come to exactly 770.
    int characters; // each line end counts one
    QStringView shape; // lines per paragraph, paragraphs joined by "."
    // Lines (from 1, empty lines counted) that end in one blank; no other line does.
    QStringView blankEnds = {};
};

constexpr Text texts[] = {
    {u"PolarChart", Descriptions::getDescPolarChart, 2172, u"3.2.1.1"},
    {u"PolarChartOptions", Descriptions::getDescPolarChartOptions, 1460, u"1.1.1.1.1.1.1"},
    {u"RadarChart", Descriptions::getDescRadarChart, 2100, u"1.2.1.1.1"},
    {u"RadarChartOptions", Descriptions::getDescRadarChartOptions, 1262, u"1.1.1.1.1.1"},
    {u"CircularBarChart", Descriptions::getDescCircularBarChart, 348, u"1.1"},
    {u"LinearMeter", Descriptions::getDescLinearMeter, 770, u"5.1", u"1"},
    {u"LinearGauge", Descriptions::getDescLinearGauge, 607, u"4.1", u"1"},
    {u"RadialGauge", Descriptions::getDescRadialGauge, 4301, u"1.1.20.1.1.6.7.1.1",
     u"5 7 8 10 11 15 17 18 21 30 37"},
    {u"ChordDiagram", Descriptions::getDescChordDiagram, 842, u"1.1.1.1"},
    {u"SankeyDiagram", Descriptions::getDescSankeyDiagram, 1317, u"1.1.5.1"},
    {u"ChordDiagramData", Descriptions::getDescChordDiagramData, 1159, u"1.2.2.2.1"},
    {u"SankeyDiagramData", Descriptions::getDescSankeyDiagramData, 1651, u"1.2.2.2.1"},
    {u"ChordDiagramNodeLabel", Descriptions::getDescChordDiagramNodeLabel, 1884, u"1.6.1.1.1"},
    {u"SankeyDiagramNodeLabel", Descriptions::getDescSankeyDiagramNodeLabel, 2326, u"1.6.2.1.1.1"},
    {u"ChordDiagramLinkLabel", Descriptions::getDescChordDiagramLinkLabel, 1754, u"1.1.5.1.1.1"},
    {u"SankeyDiagramLinkLabel", Descriptions::getDescSankeyDiagramLinkLabel, 1791, u"1.1.5.1.1.1"},
    {u"ChordDiagramNodeColorScheme", Descriptions::getDescChordDiagramNodeColorScheme, 1388,
     u"2.1.1.1"},
    {u"SankeyDiagramNodeColorScheme", Descriptions::getDescSankeyDiagramNodeColorScheme, 1457,
     u"1.1.1.1"},
    {u"ChordDiagramNodeStyle", Descriptions::getDescChordDiagramNodeStyle, 785, u"1.1.1"},
    {u"SankeyDiagramNodeStyle", Descriptions::getDescSankeyDiagramNodeStyle, 797, u"1.1.1"},
    {u"ChordDiagramLinkColorScheme", Descriptions::getDescChordDiagramLinkColorScheme, 1336,
     u"1.1.1.1.1.1"},
    {u"SankeyDiagramLinkColorScheme", Descriptions::getDescSankeyDiagramLinkColorScheme, 1149,
     u"4.1.1"},
    {u"ChordDiagramLinkStyle", Descriptions::getDescChordDiagramLinkStyle, 1049, u"1.1.1"},
    {u"SankeyDiagramLinkStyle", Descriptions::getDescSankeyDiagramLinkStyle, 1062, u"1.1.1"},
    {u"ChordDiagramOptions", Descriptions::getDescChordDiagramOptions, 892, u"3.1"},
    {u"SankeyDiagramOptions", Descriptions::getDescSankeyDiagramOptions, 1683, u"5.5.1.1.1",
     u"1 7"},
};

// Linear search over the table. An unknown key ends the whole test run through qFatal instead of
// failing one row. format() only passes keys taken from this same table, so it always finds its
// row.
const Text &entryOf(QStringView key)
{
    for (const Text &text : texts)
        if (text.key == key)
            return text;
    qFatal("no such text");
}

// Returns the paragraphs of a text, each as a list of its lines. Callers index both levels from 0,
// while failure messages add 1.
QList<QStringList> paragraphsFor(QStringView key)
{
    return text_audit::paragraphLinesOf(text_audit::textOf(key));
}

// A setting as the chord texts write it.
QString chordSetting(const QString &name, const QString &value)
{
    // Builds a chord setting from the name, a thin space, "=", a zero-width space, a thin space
    // and the value. So each call adds two U+2009 and one U+200B. ChordDiagramData holds three
    // settings, which matches its expected "2009=6 200B=3" in specialCharacters_data and its count
    // of 3 in flowSettingsAndNames_data.
    return name + u"\u2009=\u200B\u2009"_s + value;
}

bool isChord(QStringView key)
{
    // A plain prefix test, so "ChordDiagram" itself counts as a chord text, as do all its
    // "ChordDiagram…" companions.
    return key.startsWith(u"Chord");
}

bool isSankey(QStringView key)
{
    return key.startsWith(u"Sankey");
}

bool isFlowDiagram(QStringView key)
{
    // Picks out the 18 chord and Sankey rows. Only these get rows in flowSettingsAndNames and
    // flowParagraphsThatRecur.
    return isChord(key) || isSankey(key);
}

// The function of a chord or Sankey text, with the diagram function it follows.
QString functionCall(QStringView key)
{
    // For example, "SankeyDiagramLinkStyle" gives "SankeyDiagramLinkStyle()".
    // flowParagraphsThatRecur expects this call to open each companion text's closing note.
    return key.toString() + u"()"_s;
}

QString diagramCall(QStringView key)
{
    // The call that a companion text's closing note must name after its own function, chosen by
    // the key's family.
    return isChord(key) ? u"ChordDiagram()"_s : u"SankeyDiagram()"_s;
}

// The argument names the chord and Sankey texts mention; the Sankey texts quote them
// wherever they stand alone, the chord texts never do.
const QStringList flowArgumentNames = {
    u"appearanceConstants"_s, u"nodeWidth"_s, u"nodePadding"_s, u"linkPadding"_s,
    u"inputFormat"_s, u"nodeID"_s, u"sourceNodeID"_s, u"targetNodeID"_s,
    u"colorScheme"_s, u"colorVariant"_s, u"borderStroke"_s, u"borderColor"_s,
    u"borderColorVariant"_s, u"fillColor"_s, u"fillColorVariant"_s, u"nodeSortFlag"_s,
    u"linkSortFlag"_s, u"maxIterations"_s, u"curveFactor"_s, u"startAngle"_s,
};

} // namespace

class TestRadialFlowDescriptions : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void specialCharacters_data();
    void specialCharacters();
    void factsInOrder_data();
    void factsInOrder();
    void fixedLines_data();
    void fixedLines();
    void sharedPassagesOfPolarAndRadar();
    void gaugesEndAlike();
    void radialGaugeRepeatsTwoHeadShapes();
    void flowSettingsAndNames_data();
    void flowSettingsAndNames();
    void flowParagraphsThatRecur_data();
    void flowParagraphsThatRecur();
    void selectionRulesAreShared();
    void textsAreDistinctAndReachable();
};

// One row per table entry, named by its key. The keys are plain ASCII, so the Latin-1 conversion
// loses nothing.
void TestRadialFlowDescriptions::format_data()
{
    QTest::addColumn<QString>("key");
    for (const Text &text : texts)
        QTest::newRow(text.key.toLatin1().constData()) << text.key.toString();
}

// Size, paragraphs and lines, and the character set of each text.
void TestRadialFlowDescriptions::format()
{
    QFETCH(QString, key);
    // Cannot reach qFatal here, because every row key comes from the table.
    const Text &entry = entryOf(key);
    const QString text = text_audit::textOf(key);

    // Size first, so the message states the expected and actual counts before any finer check
    // fails.
    QVERIFY2(text.size() == entry.characters,
             qPrintable(text_audit::countOff(key, u"characters", entry.characters, text.size())));
    // paragraphShape is computed a second time only to put the actual shape into the message.
    QVERIFY2(text_audit::paragraphShape(text) == entry.shape,
             qPrintable(text_audit::figureOff(key, u"lines per paragraph", entry.shape.toString(),
                                              text_audit::paragraphShape(text))));
    // Paragraphs are separated by one empty line. A leading or trailing line break would add an
    // empty line that belongs to no paragraph.
    QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'),
             qPrintable(key + u": line break at the start or end"_s));
    // Three line breaks in a row would leave two empty lines between paragraphs.
    QVERIFY2(!text.contains(u"\n\n\n"_s), qPrintable(key + u": two empty lines in a row"_s));

    const QStringList lines = text_audit::linesOf(text);
    // Empty lines are the paragraph separators and are skipped. Any other line must hold some
    // non-blank character and may end in at most one blank.
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(key + u": a line of blanks only"_s));
        QVERIFY2(!line.endsWith(u"  "_s), qPrintable(key + u": line ends with two blanks: "_s + line));
    }
    // Numbers every line from 1, empty ones included, keeps those ending in a blank and joins them
    // into a string such as "1 7". That string is compared as text with the row's blankEnds.
    const QString blankEnds = text_audit::joinedNumbers(
        text_audit::lineNumbersWhere(lines, [](const QString &line) { return line.endsWith(u' '); }));
    QVERIFY2(blankEnds == entry.blankEnds,
             qPrintable(u"%1: lines ending with a blank expected [%2], got [%3]"_s.arg(
                 key, entry.blankEnds.toString(), blankEnds)));
    // Each character must be printable ASCII (0x20 up to, but not including, 0x7F), a line end, or
    // one of the listed typographic characters. A raw tab fails, so a tab can only be written as
    // the two-character escape.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool printable = c.unicode() >= 0x20 && c.unicode() < 0x7F;
        QVERIFY2(printable || c == u'\n' || text_audit::typographicCharacters.contains(c),
                 qPrintable(u"%1: character %2 not allowed"_s.arg(key,
                                                                   text_audit::codePointName(c.unicode()))));
        // A literal backslash may appear only as the start of a written "\n" or "\t". The label
        // facts quote these, for example the phrase "\"\\n\"" in factsInOrder_data.
        if (c == u'\\')
            QVERIFY2(text_audit::isEscapeAt(text, i),
                     qPrintable(key + u": backslash not part of \\n or \\t"_s));
    }
    // Asking the lookup a second time must give an identical string.
    QCOMPARE(text_audit::textOf(key), text);
}

// The counts column lists each special code point in hex with its count, for example "03C6=3" for
// PolarChart. Texts missing from the map get an empty string through QMap::value, which means they
// must hold no special characters at all.
void TestRadialFlowDescriptions::specialCharacters_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("counts"); // code point=count, blank separated

    const QMap<QString, QString> counts = {
        {u"PolarChart"_s, u"00B0=1 00B1=1 03C6=3"_s},
        {u"RadarChart"_s, u"00B0=1 00B1=1"_s},
        {u"ChordDiagramData"_s, u"2009=6 200B=3"_s},
        {u"ChordDiagramNodeLabel"_s, u"2009=10 200B=5 2013=1"_s},
        {u"ChordDiagramLinkLabel"_s, u"2009=8 200B=4 2013=1"_s},
        {u"ChordDiagramOptions"_s, u"00B1=1 2009=6 200B=3 2013=1"_s},
        {u"ChordDiagramLinkColorScheme"_s, u"2009=6 200B=3 2014=1"_s},
        {u"ChordDiagramNodeColorScheme"_s, u"2009=2 2014=1"_s},
        {u"SankeyDiagramNodeColorScheme"_s, u"2009=2 2014=1"_s},
        {u"SankeyDiagramLinkColorScheme"_s, u"2009=1 2014=1"_s},
        {u"SankeyDiagramData"_s, u"2014=1"_s},
    };
    for (const Text &text : texts)
        QTest::newRow(text.key.toLatin1().constData())
            << text.key.toString() << counts.value(text.key.toString());
}

// Every character outside printable ASCII but the line end, counted; a text not listed
// holds none.
void TestRadialFlowDescriptions::specialCharacters()
{
    // The chord counts follow chordSetting. ChordDiagramNodeLabel's "2009=10 200B=5" means five
    // settings, each with two thin spaces and one zero-width space.
    QFETCH(QString, key);
    QFETCH(QString, counts);

    QMap<char32_t, int> expected;
    // Splits on blanks and skips empty parts, so an empty counts string yields an empty map. The
    // part before "=" is read as hex and the part after as decimal.
    for (const QString &item : counts.split(u' ', Qt::SkipEmptyParts))
        expected.insert(item.section(u'=', 0, 0).toUInt(nullptr, 16), item.section(u'=', 1).toInt());
    const QMap<char32_t, int> found = text_audit::specialCharacterCounts(text_audit::textOf(key));

    // found.value returns 0 for a code point that never occurs. A missing character is therefore
    // reported as "got 0", not skipped.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(found.value(it.key()) == it.value(),
                 qPrintable(u"%1: %2 expected %3, got %4"_s.arg(key, text_audit::codePointName(it.key()))
                                .arg(it.value())
                                .arg(found.value(it.key()))));
    // The reverse direction: any special character counted in the text but not listed fails with
    // "expected 0".
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        QVERIFY2(expected.contains(it.key()),
                 qPrintable(u"%1: %2 expected 0, got %3"_s.arg(key, text_audit::codePointName(it.key()))
                                .arg(it.value())));
}

// Each row gives the phrases a text must contain, in this order, and the phrases it must not
// contain at all.
void TestRadialFlowDescriptions::factsInOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("facts"); // in this order
    QTest::addColumn<QStringList>("absent");

    // The full list of style functions, written once here and checked inside the shared appearance
    // passage of both polar and radar texts.
    const QString styleFunctions =
        u"FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), "
        u"SymbolColorScheme(), SymbolStyle() and ShadowStyle()"_s;
    const QString labelFunctions =
        u"five style functions LabelTexts(), LabelStyle(), LabelBackground(), "
        u"LabelBackgroundOptions() and LabelOptions()"_s;
    // Appearance facts shared by the PolarChart and RadarChart rows. sharedPassagesOfPolarAndRadar
    // also requires that passage to be identical in both texts.
    const QStringList appearance = {
        u"appearanceConstants=oval"_s, u"circular"_s, u"appearanceConstants=symbol"_s,
        u"appearanceConstants=shadow"_s, u"appearanceConstants=label"_s, u"\"+\""_s,
        styleFunctions, labelFunctions};
    // Angle facts shared by polar and radar. The two adjacent literals join to "±360 degrees".
    const QStringList angles = {u"greater than zero"_s, u"clockwise"_s, u"negative"_s,
                                u"counterclockwise"_s, u"\u00B1" u"360 degrees"_s,
                                u"0 degrees"_s, u"12 o'clock"_s, u"90 degrees"_s, u"3 o'clock"_s,
                                u"-90 degrees"_s, u"9 o'clock"_s};

    // Lists joined with "+" form one ordered sequence. Polar's own facts come first, then
    // appearance, then its axis-label facts, then the shared angle sentences.
    QTest::newRow("PolarChart")
        << u"PolarChart"_s
        << QStringList{u"PolarChart()"_s, u"ChartData()"_s, u"1st data series"_s, u"x-values"_s,
                       u"2nd data series"_s, u"y-values"_s, u"3rd and 4th"_s, u"(r,\u03C6)"_s,
                       u"(x,y):"_s}
               + appearance
               + QStringList{u"FillStyle(;;transparent)"_s, u"BorderStyle(;none)"_s,
                             u"symbols alone"_s, u"AxisLabelText()"_s, u"12 o'clock"_s,
                             u"360\u00B0"_s, u"startAngle and arcAngle"_s, u"0 degrees line"_s,
                             u"(arc angle) of the grid"_s}
               + angles
        << QStringList{};
    // Radar must not contain the transparent-fill and no-border style calls that the polar row
    // expects. It also closes with the doShiftIntervals facts after the angles.
    QTest::newRow("RadarChart")
        << u"RadarChart"_s
        << QStringList{u"RadarChart()"_s, u"radial axes"_s, u"maximum number of values"_s,
                       u"number of axes"_s, u"polygon"_s}
               + appearance
               + QStringList{u"fill and the border"_s, u"symbols alone"_s, u"AxisLabelText()"_s,
                             u"always 1"_s, u"greater than 1 are ignored"_s, u"12 o'clock"_s,
                             u"360\u00B0"_s, u"startAngle and arcAngle"_s, u"first axis"_s,
                             u"(arc angle) of the axes"_s}
               + angles
               + QStringList{u"4th argument doShiftIntervals=on"_s, u"wedge-oriented"_s,
                             u"vertex-oriented"_s, u"radial axes"_s}
        << QStringList{u"FillStyle(;;"_s, u"BorderStyle(;"_s};

    // Grid-shape facts shared by both options rows, in the same order.
    const QStringList optionsTail = {u"gridShape=oval"_s, u"gridShape=poly"_s,
                                     u"gridShape=none"_s, u"GridLocation(;none)"_s};
    QTest::newRow("PolarChartOptions")
        << u"PolarChartOptions"_s
        << QStringList{u"varied in many ways with the function PolarChartOptions()"_s,
                       u"PolarChartOptions() should always be entered after PolarChart()"_s,
                       u"1st argument scalingAxisIndex"_s, u"scalingAxisIndex=1"_s,
                       u"axis at 0 degrees"_s, u"scalingAxisIndex=0"_s, u"scalingAxisIndex=-1"_s,
                       u"PolarChartOptions(1 3 5)"_s, u"2nd argument gridShape"_s}
               + optionsTail
               + QStringList{u"arrows originating from the center"_s, u"polar charts"_s,
                             u"doAddArrows=on"_s, u"ArrowStyle()"_s,
                             u"FillStyle(;;transparent)"_s, u"closed line"_s,
                             u"4th argument doNotClosePolygon=on"_s, u"5th argument numOfAxes"_s,
                             u"12 radial grid lines"_s}
        << QStringList{};
    // "olar" as an absent fact catches both "Polar" and "polar" left over in the radar text. The
    // absent "0 degrees" and "numOfAxes" match the clause and paragraph that
    // sharedPassagesOfPolarAndRadar expects the radar text to drop.
    QTest::newRow("RadarChartOptions")
        << u"RadarChartOptions"_s
        << QStringList{u"varied in many ways with the function RadarChartOptions()"_s,
                       u"RadarChartOptions() should always be entered after RadarChart()"_s,
                       u"scalingAxisIndex=1"_s, u"scalingAxisIndex=0"_s,
                       u"scalingAxisIndex=-1"_s, u"RadarChartOptions(1 3 5)"_s}
               + optionsTail
               + QStringList{u"radar charts"_s, u"doAddArrows=on"_s, u"ArrowStyle()"_s,
                             u"doNotClosePolygon=on"_s}
        << QStringList{u"numOfAxes"_s, u"0 degrees"_s, u"olar"_s};
    QTest::newRow("CircularBarChart")
        << u"CircularBarChart"_s
        << QStringList{u"CircularBarChart()"_s, u"concentric circles"_s,
                       u"FillStyle(), BorderStyle() and SymbolStyle()"_s, u"Scaling()"_s,
                       u"legend, title and label backgrounds are ignored"_s,
                       u"circular bar charts"_s}
        << QStringList{};
    QTest::newRow("LinearMeter")
        << u"LinearMeter"_s
        << QStringList{u"bar is defined by two values in ChartData()"_s, u"beginning"_s,
                       u"end"_s, u"symbol"_s, u"one value"_s, u"semicolon \";\""_s,
                       u"FillStyle(), BorderStyle() and SymbolStyle()"_s,
                       u"bars and symbols"_s, u"Scale and axis functions"_s,
                       u"grid line and grid stripe functions"_s, u"bar(s)"_s,
                       u"legend and title are not supported"_s, u"linear meters"_s}
        << QStringList{};
    QTest::newRow("LinearGauge")
        << u"LinearGauge"_s
        << QStringList{u"position of a symbol"_s, u"ChartData()"_s, u"semicolon \";\""_s,
                       u"SymbolStyle()"_s,
                       u"LabelTexts(), LabelStyle(), LabelOptions(), LabelBackground() and "
                       u"LabelBackgroundOptions()"_s,
                       u"symbol labels"_s, u"scale and axis functions"_s,
                       u"legend and title are not supported"_s, u"linear gauges"_s}
        << QStringList{};
    // The needle facts come first and the scale facts follow, matching the "Needles:" and "Scale:"
    // headings checked in fixedLines_data.
    QTest::newRow("RadialGauge")
        << u"RadialGauge"_s
        << QStringList{u"FillStyle(), BorderStyle() and ShadowStyle()"_s, u"needle(s)"_s,
                       u"needleLengths takes up to 3 values"_s, u"needle head"_s,
                       u"needle tail"_s, u"offset"_s, u"relative to the radius of the gauge"_s,
                       u"offset > 1"_s, u"opposite direction"_s, u"marker on the outer edge"_s,
                       u"needleThicknesses takes up to 3 values"_s, u"color split factor"_s,
                       u"split factor > 0, in the range [0..0.5]"_s, u"color tones"_s,
                       u"needleHeadShape"_s, u"Three"_s, u"second value"_s,
                       u"needleTailShape"_s, u"Two"_s,
                       u"needlePivotDiameters takes up to 2 values"_s, u"needlePivotColor"_s,
                       u"scaleRadius"_s, u"[0..1]"_s,
                       u"scaleBackgroundExtends takes up to 2 values"_s,
                       u"arcAngle of the gauge, in the range [0..0.5]"_s,
                       u"scaleBackgroundBounds takes up to 5 values"_s,
                       u"several different background sections"_s,
                       u"scaleBackgroundShading and scaleBackgroundColor"_s,
                       u"repeated periodically"_s, u"legend and title are not supported"_s,
                       u"radial gauges"_s}
        << QStringList{};

    // The chord text writes argument names bare. It must not contain "vertical", which the Sankey
    // row expects in "vertical spacing".
    QTest::newRow("ChordDiagram")
        << u"ChordDiagram"_s
        << QStringList{u"ChordDiagram() is always listed first"_s,
                       u"1st argument appearanceConstants"_s,
                       u"labels to the nodes and to the links"_s,
                       u"label is the only appearance constant"_s, u"2nd argument nodeWidth"_s,
                       u"absolute pixels"_s, u"percentage of the plot area"_s,
                       u"3rd argument nodePadding"_s, u"4th argument linkPadding"_s,
                       u"TitleText(), TitleStyle()"_s, u"ignored"_s, u"AddText()"_s}
        << QStringList{u"vertical"_s};
    // The Sankey text quotes every argument name and adds a fifth argument, alignment, which has
    // four values.
    QTest::newRow("SankeyDiagram")
        << u"SankeyDiagram"_s
        << QStringList{u"SankeyDiagram()"_s, u"various kinds"_s, u"listed first"_s,
                       u"1st argument \"appearanceConstants\""_s,
                       u"\"label\" is the only appearance constant"_s,
                       u"2nd argument \"nodeWidth\""_s, u"3rd argument \"nodePadding\""_s,
                       u"vertical spacing"_s, u"4th argument \"linkPadding\""_s, u"gap"_s,
                       u"absolute pixels or in percent of"_s, u"more than 2 layers (columns)"_s,
                       u"5th argument \"alignment\""_s, u"Four"_s, u"alignment=1 (left)"_s,
                       u"TitleText(), TitleStyle()"_s, u"AddText()"_s}
        << QStringList{};
    // The chord data text alone describes the symmetric matrix with zeros on its diagonal. It must
    // not carry the "Important:" notes that the Sankey data text has.
    QTest::newRow("ChordDiagramData")
        << u"ChordDiagramData"_s
        << QStringList{u"passed to qbGRAPH with the function ChordDiagramData()"_s, u"Three"_s,
                       u"1st argument inputFormat"_s, u"matrix"_s, u"outgoing links"_s,
                       u"symmetric, with 0 on its diagonal"_s, u"separated by \";\""_s,
                       u"3 values: the source ID of the link, the target ID of the link and the "
                       u"link value (weight)"_s,
                       u"2nd argument of ChordDiagramData()"_s, u"3rd, 4th, ... arguments"_s,
                       u"index of the source node ID, the index of the target node ID and the "
                       u"link value (weight)"_s,
                       u"start at 0"_s}
        << QStringList{u"Important:"_s};
    // Because facts are matched in order, the repeated "Important:" and "Circular link error"
    // entries require the phrase to appear again after the facts between them. The chord matrix
    // rules must not appear here.
    QTest::newRow("SankeyDiagramData")
        << u"SankeyDiagramData"_s
        << QStringList{u"passed to qbGRAPH with the function SankeyDiagramData()"_s,
                       u"Three"_s, u"1st argument \"inputFormat\""_s,
                       u"2-layered Sankey diagrams"_s, u"only 2 columns"_s, u"matrix"_s,
                       u"outgoing links"_s, u"inputFormat=1 is of advantage"_s,
                       u"same node IDs"_s, u"no circular link error"_s, u"separated by \";\""_s,
                       u"link value (weight)"_s, u"Important:"_s, u"A linking to itself"_s,
                       u"C to A"_s, u"\"Circular link error\""_s,
                       u"2nd argument of SankeyDiagramData()"_s, u"start at 0"_s,
                       u"Important:"_s, u"\"Circular link error\""_s}
        << QStringList{u"symmetric"_s, u"diagonal"_s};

    // The chord settings are built with chordSetting, so the facts include its thin and zero-width
    // spaces. The trailing "label." matches the sentence end that flowParagraphsThatRecur checks.
    QTest::newRow("ChordDiagramNodeLabel")
        << u"ChordDiagramNodeLabel"_s
        << QStringList{u"ChordDiagramNodeLabel()"_s, u"labels to the nodes"_s,
                       u"Important:"_s, u"1st argument of ChordDiagram()"_s,
                       chordSetting(u"appearanceConstants"_s, u"label."_s),
                       u"1st argument nodeID"_s, u"2nd argument position"_s, u"outside"_s,
                       u"centered on"_s, u"inside"_s, chordSetting(u"position"_s, u"auto"_s),
                       u"(the default)"_s, u"centered on the nodes"_s, u"-1,0,1"_s,
                       u"1.1, -1.5"_s, u"3rd argument text"_s, u"{NODE_ID}"_s,
                       u"\"|u|\" or \"|f1|\""_s, u"sum of its link values"_s,
                       u"section Numbers"_s, u"two format specifiers"_s, u"absolute"_s,
                       u"percentage"_s, u"\"||\""_s, u"\"\\n\""_s, u"LabelStyle()"_s}
        << QStringList{u"{SOURCE_ID}"_s};
    // Unlike the chord node label text, the Sankey one must mention {SOURCE_ID} and {TARGET_ID},
    // tied to inputFormat=1.
    QTest::newRow("SankeyDiagramNodeLabel")
        << u"SankeyDiagramNodeLabel"_s
        << QStringList{u"SankeyDiagramNodeLabel()"_s, u"labels to the nodes"_s,
                       u"Important:"_s, u"1st argument of SankeyDiagram()"_s,
                       u"appearanceConstants=label."_s, u"1st argument \"nodeID\""_s,
                       u"2nd argument \"position\""_s, u"left of the nodes"_s,
                       u"middle of the nodes"_s, u"right of the nodes"_s, u"position=auto"_s,
                       u"(the default setting)"_s, u"right of the nodes in the left half"_s,
                       u"left of the nodes in the right half"_s, u"-1,0,1"_s, u"1.1, -1.5"_s,
                       u"3rd argument \"text\""_s, u"{NODE_ID}"_s, u"\"|u|\" or \"|f1|\""_s,
                       u"sum of its incoming or outgoing link values"_s,
                       u"section \"Numbers\""_s, u"relative to the layer of the node"_s,
                       u"\"||\""_s, u"\"\\n\""_s, u"inputFormat=1 in SankeyDiagramData()"_s,
                       u"{SOURCE_ID}"_s, u"source layer"_s, u"{TARGET_ID}"_s,
                       u"target layer"_s, u"LabelStyle()"_s}
        << QStringList{};
    // Neither link-label text may mention the "||" separator that the node-label texts describe.
    QTest::newRow("ChordDiagramLinkLabel")
        << u"ChordDiagramLinkLabel"_s
        << QStringList{u"ChordDiagramLinkLabel()"_s, u"labels to links"_s, u"Important:"_s,
                       chordSetting(u"appearanceConstants"_s, u"label."_s),
                       u"sourceNodeID and targetNodeID"_s, u"3rd argument position"_s,
                       u"near the source nodes"_s, u"middle of the links (default)"_s,
                       u"near the target nodes"_s, u"-1,0,1"_s, u"1.05, -0.5"_s,
                       u"4th argument text"_s, u"{SOURCE_ID} and {TARGET_ID}"_s,
                       u"\"|u|\" or \"|f1|\""_s, u"link value"_s, u"link weight"_s,
                       u"section Numbers"_s, u"\"\\n\""_s, u"LabelStyle()"_s}
        << QStringList{u"\"||\""_s};
    QTest::newRow("SankeyDiagramLinkLabel")
        << u"SankeyDiagramLinkLabel"_s
        << QStringList{u"SankeyDiagramLinkLabel()"_s, u"labels to the links"_s, u"Important:"_s,
                       u"appearanceConstants=label."_s,
                       u"\"sourceNodeID\" and \"targetNodeID\""_s,
                       u"3rd argument \"position\""_s, u"right of the source nodes"_s,
                       u"middle of the links (default)"_s, u"left of the target nodes"_s,
                       u"-1,0,1"_s, u"1.05, -0.5"_s, u"4th argument \"text\""_s,
                       u"{SOURCE_ID} and {TARGET_ID}"_s, u"\"|u|\" or \"|f1|\""_s,
                       u"value of the link"_s, u"weight"_s, u"section \"Numbers\""_s,
                       u"\"\\n\""_s, u"LabelStyle()"_s}
        << QStringList{u"\"||\""_s};

    // Shared by both node colour scheme rows. Each row puts its own function-pair sentence and
    // colorScheme argument in front: bare for chord, quoted for Sankey.
    const QStringList nodeSchemeFacts = {u"20 built-in color schemes"_s, u"2nd argument"_s,
                                         u"solid"_s, u"shaded"_s, u"3rd argument"_s,
                                         u"0 (fully transparent)"_s, u"1 (fully opaque)"_s,
                                         u"default value is 1."_s, u"borderStroke"_s,
                                         u"borderColor"_s, u"borderColorVariant"_s,
                                         u"custom color scheme"_s, u"between 0 and 255"_s,
                                         u"(#rrggbb)"_s, u"without an alpha value"_s,
                                         u"Color Schemes"_s};
    QTest::newRow("ChordDiagramNodeColorScheme")
        << u"ChordDiagramNodeColorScheme"_s
        << QStringList{u"ChordDiagramNodeColorScheme() and ChordDiagramNodeStyle()"_s,
                       u"1st argument colorScheme"_s}
               + nodeSchemeFacts
        << QStringList{};
    QTest::newRow("SankeyDiagramNodeColorScheme")
        << u"SankeyDiagramNodeColorScheme"_s
        << QStringList{u"SankeyDiagramNodeColorScheme() and SankeyDiagramNodeStyle()"_s,
                       u"1st argument \"colorScheme\""_s}
               + nodeSchemeFacts
        << QStringList{};
    QTest::newRow("ChordDiagramNodeStyle")
        << u"ChordDiagramNodeStyle"_s
        << QStringList{u"ChordDiagramNodeStyle() sets the appearance of individual nodes"_s,
                       u"nodeID"_s,
                       u"fillColor, fillColorVariant, borderStroke, borderColor and "
                       u"borderColorVariant"_s}
        << QStringList{};
    QTest::newRow("SankeyDiagramNodeStyle")
        << u"SankeyDiagramNodeStyle"_s
        << QStringList{u"SankeyDiagramNodeStyle() sets the appearance of individual nodes"_s,
                       u"\"nodeID\""_s,
                       u"\"fillColor\", \"fillColorVariant\", \"borderStroke\", \"borderColor\" "
                       u"and \"borderColorVariant\""_s}
        << QStringList{};
    // "not applicable" and "matrix" are listed twice, so each must appear again after the facts
    // between them.
    QTest::newRow("ChordDiagramLinkColorScheme")
        << u"ChordDiagramLinkColorScheme"_s
        << QStringList{u"ChordDiagramLinkColorScheme() and ChordDiagramLinkStyle()"_s,
                       u"3 special color schemes"_s, u"color scheme 3"_s,
                       u"2nd argument opacity"_s, u"0 (fully transparent)"_s,
                       u"1 (fully opaque)"_s, u"default value is 0.4."_s,
                       u"fill color of the source nodes"_s, u"not applicable"_s, u"matrix"_s,
                       u"inputFormat 1"_s, u"fill color of the target nodes"_s,
                       u"not applicable"_s, u"matrix"_s, u"color gradient"_s, u"default"_s}
        << QStringList{};
    // The Sankey link scheme text must not mention a matrix, which the chord one does twice.
    QTest::newRow("SankeyDiagramLinkColorScheme")
        << u"SankeyDiagramLinkColorScheme"_s
        << QStringList{u"SankeyDiagramLinkColorScheme() and SankeyDiagramLinkStyle()"_s,
                       u"3 special color schemes"_s, u"color scheme 1"_s,
                       u"2nd argument \"opacity\""_s, u"0 (fully transparent)"_s,
                       u"1 (fully opaque)"_s, u"default value is 0.4."_s,
                       u"fill color of the source nodes"_s, u"(default)"_s,
                       u"fill color of the target nodes"_s, u"color gradient"_s}
        << QStringList{u"matrix"_s};
    QTest::newRow("ChordDiagramLinkStyle")
        << u"ChordDiagramLinkStyle"_s
        << QStringList{u"ChordDiagramLinkStyle() sets the appearance of individual links"_s,
                       u"sourceNodeID and targetNodeID"_s, u"color and colorVariant"_s}
        << QStringList{};
    QTest::newRow("SankeyDiagramLinkStyle")
        << u"SankeyDiagramLinkStyle"_s
        << QStringList{u"SankeyDiagramLinkStyle() sets the appearance of individual links"_s,
                       u"\"sourceNodeID\" and \"targetNodeID\""_s,
                       u"\"color\" and \"colorVariant\""_s}
        << QStringList{};
    // The two literals join to "–90 degrees" with an en dash. flowSettingsAndNames allows an en
    // dash only right after a chord setting's equals sign, as here.
    QTest::newRow("ChordDiagramOptions")
        << u"ChordDiagramOptions"_s
        << QStringList{u"1st argument orientation"_s, u"drawing direction of the nodes"_s,
                       u"orientation 0 (the default value)"_s, u"clockwise"_s,
                       u"orientation 1"_s, u"counterclockwise"_s, u"2nd argument startAngle"_s,
                       u"first node"_s, u"\u00B1" u"360 degrees"_s,
                       chordSetting(u"startAngle"_s, u"0 degrees"_s), u"12 o'clock"_s,
                       chordSetting(u"startAngle"_s, u"90 degrees"_s), u"3 o'clock"_s,
                       chordSetting(u"startAngle"_s, u"\u2013" u"90 degrees"_s),
                       u"9 o'clock"_s, u"3rd argument curveFactor"_s, u"between 0 and 1"_s,
                       u"0 results in straight links"_s}
        << QStringList{};
    // "Four" is listed twice, once for each sort flag's list of values.
    QTest::newRow("SankeyDiagramOptions")
        << u"SankeyDiagramOptions"_s
        << QStringList{u"1st argument \"nodeSortFlag\""_s, u"within a layer (column)"_s,
                       u"Four"_s, u"is set to 0 (the default)"_s,
                       u"qbGRAPH tries to rearrange the nodes"_s, u"as few links as possible"_s,
                       u"descending order"_s, u"greatest value"_s, u"ascending order"_s,
                       u"smallest value"_s, u"2nd argument \"linkSortFlag\""_s,
                       u"connected to a node"_s, u"Four"_s,
                       u"qbGRAPH tries to rearrange the links"_s,
                       u"3rd argument \"maxIterations\""_s, u"attempts"_s,
                       u"as few crossing links as possible"_s, u"complex Sankey diagrams"_s,
                       u"8 iterations"_s, u"4th argument \"curveFactor\""_s,
                       u"between 0 and 1"_s, u"straight connecting lines"_s}
        << QStringList{};
}

// The facts each text states, found in the order given; and what it must not say.
void TestRadialFlowDescriptions::factsInOrder()
{
    QFETCH(QString, key);
    QFETCH(QStringList, facts);
    QFETCH(QStringList, absent);

    const QString text = text_audit::textOf(key);
    // A negative result means every fact was found in order. Otherwise it is the index of the
    // first fact that failed, and QStringList::value turns that index into the phrase for the
    // message.
    const qsizetype missing = text_audit::firstMissingFact(text, facts);
    QVERIFY2(missing < 0,
             qPrintable(u"%1: \"%2\" missing or out of order"_s.arg(key, facts.value(missing))));
    // A plain substring test, which is what lets a fragment such as "olar" stand for several
    // words.
    for (const QString &fact : absent)
        QVERIFY2(!text.contains(fact),
                 qPrintable(u"%1: \"%2\" should not appear"_s.arg(key, fact)));
}

// Each row pins one line of one text, found by paragraph and line index (both from 0), as a whole
// line, a prefix or a suffix.
void TestRadialFlowDescriptions::fixedLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("paragraph"); // from 0
    QTest::addColumn<int>("line"); // from 0, within the paragraph
    QTest::addColumn<QString>("how"); // whole, starts or ends
    QTest::addColumn<QString>("expected");

    auto add = [](const char *name, const QString &key, int paragraph, int line,
                  const QString &how, const QString &expected) {
        QTest::newRow(name) << key << paragraph << line << how << expected;
    };
    // fixedLines treats any mode other than whole or starts as ends.
    const QString whole = u"whole"_s, starts = u"starts"_s, ends = u"ends"_s;

    // Paragraph 0 of PolarChart is its three-line formula block: a lead ending "(x,y):" and two
    // formula lines, each indented by four blanks.
    add("polar formula lead", u"PolarChart"_s, 0, 0, ends, u"(x,y):"_s);
    add("polar formula x", u"PolarChart"_s, 0, 1, whole, u"    x = r cos(\u03C6)"_s);
    add("polar formula y", u"PolarChart"_s, 0, 2, whole, u"    y = r sin(\u03C6)"_s);

    add("meter lead", u"LinearMeter"_s, 0, 0, ends, u"For example: "_s);
    add("meter bar 1", u"LinearMeter"_s, 0, 1, whole,
        u"ChartData(-10 56; /* Bar1 from -10 to 56 */"_s);
    // A whole-line match, so the exact number of leading blanks is checked.
    add("meter bar 2", u"LinearMeter"_s, 0, 2, whole,
        QString(19, u' ') + u"0 87; /* Bar2 from 0 to 87 */"_s);
    add("meter symbol", u"LinearMeter"_s, 0, 3, whole,
        QString(18, u' ') + u"17.5)  /* Symbol at 17.5 */"_s);
    add("gauge lead", u"LinearGauge"_s, 0, 0, ends, u"For example: "_s);
    add("gauge symbol 1", u"LinearGauge"_s, 0, 1, whole,
        u"ChartData(56;    /* Symbol1 at 56   */"_s);
    add("gauge symbol 2", u"LinearGauge"_s, 0, 2, whole,
        QString(16, u' ') + u"17.5) /* Symbol2 at 17.5 */"_s);

    // Paragraphs 0 and 3 are the one-line headings "Needles:" and "Scale:". Paragraph 2 holds the
    // 20 needle lines.
    add("needles heading", u"RadialGauge"_s, 0, 0, whole, u"Needles:"_s);
    add("lengths lead", u"RadialGauge"_s, 2, 0, ends, u"For example: "_s);
    add("lengths example", u"RadialGauge"_s, 2, 1, whole,
        u"... ; 1.2 0 0.2  1 0.2 0  0.85 0 0 ; ..."_s);
    add("thicknesses lead", u"RadialGauge"_s, 2, 3, ends, u"For example: "_s);
    add("thicknesses example", u"RadialGauge"_s, 2, 4, whole,
        u"... ; 0.2 0.01 0.15  0.05 0.01 0  0.01 0.01 0 ; ..."_s);
    add("head peak", u"RadialGauge"_s, 2, 7, starts, u"1...Peak."_s);
    add("head round", u"RadialGauge"_s, 2, 8, starts, u"2...Round."_s);
    add("head arrow", u"RadialGauge"_s, 2, 9, starts, u"3...Arrow."_s);
    add("head example", u"RadialGauge"_s, 2, 11, whole,
        u"For example: ... ; 1 0  2 0.5  2 0.5 ; ..."_s);
    add("tail example", u"RadialGauge"_s, 2, 17, whole,
        u"For example: ... ; 2 1  2 1  2 1 ; ..."_s);
    add("scale heading", u"RadialGauge"_s, 3, 0, whole, u"Scale:"_s);
    // Paragraph 5 has six lines, a lead plus one line per bound, which matches the 6 in the
    // RadialGauge shape.
    add("bounds lead", u"RadialGauge"_s, 5, 0, ends, u"5 values: "_s);
    // Each bound line n is checked twice: it must start with "[n]: " and end with "[0..1]", under
    // rows named like "bound 3 starts".
    for (int value = 1; value <= 5; ++value) {
        const QByteArray name = "bound " + QByteArray::number(value);
        add((name + " starts").constData(), u"RadialGauge"_s, 5, value, starts,
            u"[%1]: "_s.arg(value));
        add((name + " ends").constData(), u"RadialGauge"_s, 5, value, ends, u"[0..1]"_s);
    }
    // Paragraph 6 is the seven-line example block: lead, opening "... ;", radius line, three
    // section lines and the closing "...".
    add("sections lead", u"RadialGauge"_s, 6, 0, ends, u"For example: "_s);
    add("sections open", u"RadialGauge"_s, 6, 1, whole, u"... ;"_s);
    add("sections radius", u"RadialGauge"_s, 6, 2, whole,
        u"0.65               /* Scale background outerRadius.      */"_s);
    add("sections 1", u"RadialGauge"_s, 6, 3, whole,
        u"0.61 0.61 0.0 0.7  /* Scale background section bounds 1. */"_s);
    add("sections 2", u"RadialGauge"_s, 6, 4, whole,
        u"0.61 0.61 0.7 0.9  /* Scale background section bounds 2. */"_s);
    add("sections 3", u"RadialGauge"_s, 6, 5, whole,
        u"0.00 0.00 0.9 1.0; /* Scale background section bounds 3. */"_s);
    add("sections close", u"RadialGauge"_s, 6, 6, whole, u"..."_s);

    // Paragraph 2 of SankeyDiagram is the five-line alignment list, a lead and one line for each
    // of the four values.
    add("alignment lead", u"SankeyDiagram"_s, 2, 0, ends, u"applies:"_s);
    add("alignment 1", u"SankeyDiagram"_s, 2, 1, whole, u"alignment=1: Left"_s);
    add("alignment 2", u"SankeyDiagram"_s, 2, 2, whole, u"alignment=2: Center"_s);
    add("alignment 3", u"SankeyDiagram"_s, 2, 3, whole, u"alignment=3: Right"_s);
    add("alignment 4", u"SankeyDiagram"_s, 2, 4, whole, u"alignment=4: Justify"_s);

    for (int format = 1; format <= 3; ++format) {
        const QString value = QString::number(format);
        add(("chord data heading " + value.toLatin1()).constData(), u"ChordDiagramData"_s,
            format, 0, whole, chordSetting(u"inputFormat"_s, value) + u':');
        add(("sankey data heading " + value.toLatin1()).constData(), u"SankeyDiagramData"_s,
            format, 0, whole, u"inputFormat="_s + value + u':');
        add(("chord link scheme " + value.toLatin1()).constData(),
            u"ChordDiagramLinkColorScheme"_s, format, 0, starts,
            chordSetting(u"colorScheme"_s, value) + u": "_s);
        add(("sankey link scheme " + value.toLatin1()).constData(),
            u"SankeyDiagramLinkColorScheme"_s, 0, format, starts,
            u"colorScheme="_s + value + u": "_s);
    }

    // Value lists with a negative entry put one blank before each unsigned value.
    const QString chordValues[] = {u"\u2013" u"1"_s, u" 0"_s, u" 1"_s};
    const QString sankeyValues[] = {u"-1"_s, u" 0"_s, u" 1"_s};
    for (int i = 0; i < 3; ++i) {
        const QByteArray row = QByteArray::number(i);
        add(("chord node position " + row).constData(), u"ChordDiagramNodeLabel"_s, 1, 2 + i,
            starts, chordSetting(u"position"_s, chordValues[i]) + u": "_s);
        add(("sankey node position " + row).constData(), u"SankeyDiagramNodeLabel"_s, 1, 2 + i,
            starts, u"position="_s + sankeyValues[i] + u": "_s);
        add(("chord link position " + row).constData(), u"ChordDiagramLinkLabel"_s, 2, 1 + i,
            starts, chordSetting(u"position"_s, chordValues[i]) + u": "_s);
        add(("sankey link position " + row).constData(), u"SankeyDiagramLinkLabel"_s, 2, 1 + i,
            starts, u"position="_s + sankeyValues[i] + u": "_s);
    }
    const QString sortValues[] = {u"-1"_s, u" 0"_s, u" 1"_s, u" 2"_s};
    for (int i = 0; i < 4; ++i) {
        const QByteArray row = QByteArray::number(i);
        add(("node sort " + row).constData(), u"SankeyDiagramOptions"_s, 0, 1 + i, starts,
            u"nodeSortFlag="_s + sortValues[i] + u": "_s);
        add(("link sort " + row).constData(), u"SankeyDiagramOptions"_s, 1, 1 + i, starts,
            u"linkSortFlag="_s + sortValues[i] + u": "_s);
    }
}

// Headings, formula, example and value-list lines, blank for blank.
void TestRadialFlowDescriptions::fixedLines()
{
    QFETCH(QString, key);
    QFETCH(int, paragraph);
    QFETCH(int, line);
    QFETCH(QString, how);
    QFETCH(QString, expected);

    const QList<QStringList> paragraphs = paragraphsFor(key);
    // Both indexes are checked before at(), so a short text fails with a message instead of
    // indexing out of range. The message numbers paragraph and line from 1.
    QVERIFY2(paragraph < paragraphs.size() && line < paragraphs.at(paragraph).size(),
             qPrintable(u"%1: no line %2 in paragraph %3"_s.arg(key)
                            .arg(line + 1)
                            .arg(paragraph + 1)));
    const QString actual = paragraphs.at(paragraph).at(line);
    // Picks the comparison by mode. Any how other than whole or starts falls through to a suffix
    // test.
    const bool ok = how == u"whole"_s    ? actual == expected
                    : how == u"starts"_s ? actual.startsWith(expected)
                                         : actual.endsWith(expected);
    QVERIFY2(ok, qPrintable(u"%1, paragraph %2 line %3: expected (%4) \"%5\", got \"%6\""_s
                                .arg(key)
                                .arg(paragraph + 1)
                                .arg(line + 1)
                                .arg(how, expected, actual)));
}

// Checks the passages that the polar and radar texts must share word for word, and derives the
// radar options text from the polar one.
void TestRadialFlowDescriptions::sharedPassagesOfPolarAndRadar()
{
    const QList<QStringList> polar = paragraphsFor(u"PolarChart");
    const QList<QStringList> radar = paragraphsFor(u"RadarChart");
    // The appearance and style-function lines: one paragraph of two lines in both texts.
    QCOMPARE(polar.at(1), radar.at(1));
    QVERIFY(polar.at(1).at(1).contains(u"the five style functions"_s));

    // The angle sentences close the axis-label paragraph of both texts.
    const QString angleStart = u"A start angle greater than zero"_s;
    // Cuts each axis-label line from the first angle sentence onward. The startsWith check below
    // proves the sentence was found in the polar text.
    const QString polarAngles = polar.at(3).at(0).mid(polar.at(3).at(0).indexOf(angleStart));
    const QString radarAngles = radar.at(3).at(0).mid(radar.at(3).at(0).indexOf(angleStart));
    QVERIFY(polarAngles.startsWith(angleStart));
    QCOMPARE(polarAngles, radarAngles);

    // The radar options text is the polar one with radar names, no word on which axis the
    // first one is, and no paragraph on numOfAxes.
    const QList<QStringList> polarOptions = paragraphsFor(u"PolarChartOptions");
    const QList<QStringList> radarOptions = paragraphsFor(u"RadarChartOptions");
    // Seven polar paragraphs against six radar ones. Because paragraph i is paired with paragraph
    // i, the dropped numOfAxes paragraph must be the polar text's last.
    QCOMPARE(radarOptions.size(), polarOptions.size() - 1);
    for (int i = 0; i < radarOptions.size(); ++i) {
        QString expected = polarOptions.at(i).join(u'\n');
        // Maps polar wording to radar wording in both capitalisations and drops the clause about
        // the 0-degree axis. Every remaining character must then match.
        expected.replace(u"Polar"_s, u"Radar"_s).replace(u"polar"_s, u"radar"_s);
        expected.remove(u", which is the axis at 0 degrees"_s);
        QVERIFY2(radarOptions.at(i).join(u'\n') == expected,
                 qPrintable(u"RadarChartOptions: paragraph %1 differs from the polar one"_s
                                .arg(i + 1)));
    }
    // Exact equality here proves these two paragraphs contain no "polar" wording and no removed
    // clause at all.
    QCOMPARE(polarOptions.at(3), radarOptions.at(3)); // grid shape, word for word
    QCOMPARE(polarOptions.at(5), radarOptions.at(5)); // closing line, word for word
}

// Each gauge text must end with a one-line paragraph that ends in its own kind. Once the kind is
// masked, all three lines must be identical.
void TestRadialFlowDescriptions::gaugesEndAlike()
{
    const std::pair<QStringView, QString> gauges[] = {{u"LinearMeter", u"linear meters"_s},
                                                      {u"LinearGauge", u"linear gauges"_s},
                                                      {u"RadialGauge", u"radial gauges"_s}};
    QString shared;
    for (const auto &[key, kind] : gauges) {
        // The shapes "5.1", "4.1" and the trailing "1" of RadialGauge all end in a one-line
        // paragraph, which the size check confirms.
        const QStringList last = paragraphsFor(key).constLast();
        QCOMPARE(last.size(), 1);
        QVERIFY2(last.at(0).endsWith(kind + u'.'),
                 qPrintable(key.toString() + u": no-legend line"_s));
        // The kind is replaced by "@" so the three lines can be compared, for example "… radial
        // gauges." becomes "… @.". The first line becomes the pattern for the other two.
        const QString line = QString(last.at(0)).replace(kind, u"@"_s);
        if (shared.isEmpty())
            shared = line;
        QVERIFY2(line == shared, qPrintable(key.toString() + u": no-legend line differs"_s));
    }
}

void TestRadialFlowDescriptions::radialGaugeRepeatsTwoHeadShapes()
{
    const QStringList needles = paragraphsFor(u"RadialGauge").at(2);
    QCOMPARE(needles.at(14), needles.at(7));
    QCOMPARE(needles.at(15), needles.at(8));
    QVERIFY(!needles.at(16).startsWith(u"3..."_s));
    // The example block of the scale sections keeps its comments in one column.
    const QStringList sections = paragraphsFor(u"RadialGauge").at(6);
    for (int i = 2; i <= 5; ++i) {
        QCOMPARE(sections.at(i).size(), 59);
        QCOMPARE(sections.at(i).indexOf(u"/*"_s), 19);
    }
}

// One row per flow text, with the number of chord settings it holds. QMap::value gives 0 for
// Sankey texts and for chord texts that state no settings.
void TestRadialFlowDescriptions::flowSettingsAndNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("chordSettings");
    const QMap<QString, int> settings = {
        {u"ChordDiagramData"_s, 3}, {u"ChordDiagramLinkColorScheme"_s, 3},
        {u"ChordDiagramLinkLabel"_s, 4}, {u"ChordDiagramNodeLabel"_s, 5},
        {u"ChordDiagramOptions"_s, 3},
    };
    for (const Text &text : texts)
        if (isFlowDiagram(text.key))
            QTest::newRow(text.key.toLatin1().constData())
                << text.key.toString() << settings.value(text.key.toString());
}

// Each family writes settings and argument names its own way.
void TestRadialFlowDescriptions::flowSettingsAndNames()
{
    QFETCH(QString, key);
    QFETCH(int, chordSettings);
    const QString text = text_audit::textOf(key);

    const QString chordEquals = u"\u2009=\u200B\u2009"_s;
    // Counts whole chord equals sequences and compares them with the row. The zero-width space
    // count below must equal the same number, since each setting holds exactly one.
    QVERIFY2(text.count(chordEquals) == chordSettings,
             qPrintable(u"%1: chord settings expected %2, got %3"_s.arg(key)
                            .arg(chordSettings)
                            .arg(text.count(chordEquals))));
    QVERIFY2(text.count(u'\u200B') == chordSettings,
             qPrintable(key + u": zero-width space outside a chord setting"_s));
    // An en dash is only ever the minus sign of a chord setting.
    QVERIFY2(text.count(u'\u2013') == text.count(chordEquals + u'\u2013'),
             qPrintable(key + u": en dash outside a chord setting"_s));
    // Sankey texts write settings as "name=value". Any whitespace before "=", including a thin
    // space, fails, which keeps chord-style settings out.
    if (isSankey(key)) {
        // Compiled once and reused for every row.
        static const QRegularExpression blankBeforeEquals(u"\\s="_s);
        QVERIFY2(!text.contains(blankBeforeEquals), qPrintable(key + u": blank before \"=\""_s));
        // A blank after "=" only pads an unsigned value in a list with a negative one.
        static const QRegularExpression blankAfterEquals(u"=\\s"_s);
        // Accepts a line that starts with a name, "= ", one digit and ": ", such as "nodeSortFlag=
        // 0: ". A blank after "=" anywhere else in a line fails.
        static const QRegularExpression paddedValue(u"^\\w+= \\d: "_s);
        for (const QString &line : text.split(u'\n'))
            if (line.contains(blankAfterEquals))
                QVERIFY2(line.contains(paddedValue),
                         qPrintable(key + u": blank after \"=\" in: "_s + line));
    }

    // The letter lookarounds keep one name from matching inside a longer one. For example,
    // "borderColor" does not match in "borderColorVariant", because a letter follows.
    for (const QString &name : flowArgumentNames) {
        const QRegularExpression word(u"(?<![A-Za-z])%1(?![A-Za-z])"_s.arg(name));
        const QRegularExpression quoted(u"\"%1\""_s.arg(name));
        // Chord texts may mention names bare but never in quotes. continue skips the Sankey
        // checks.
        if (isChord(key)) {
            QVERIFY2(!text.contains(quoted), qPrintable(u"%1: %2 quoted"_s.arg(key, name)));
            continue;
        }
        // Outside a setting the Sankey texts quote every argument name.
        auto it = word.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            // At either end of the text a null QChar stands in, which satisfies neither condition,
            // so a name touching the text's edge fails.
            const QChar before = start > 0 ? text.at(start - 1) : QChar();
            const QChar after = end < text.size() ? text.at(end) : QChar();
            QVERIFY2((before == u'"' && after == u'"') || after == u'=',
                     qPrintable(u"%1: %2 neither quoted nor set"_s.arg(key, name)));
        }
    }
}

// For each flow text, finds the colour scheme function whose note it must repeat, and whether it
// is a label text. Node texts pair with the node scheme and link texts with the link scheme. For
// example, "SankeyDiagramLinkStyle" pairs with "SankeyDiagramLinkColorScheme". Other texts get an
// empty scheme.
void TestRadialFlowDescriptions::flowParagraphsThatRecur_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scheme"); // the colour scheme function this text pairs with
    QTest::addColumn<bool>("labels");
    for (const Text &text : texts) {
        if (!isFlowDiagram(text.key))
            continue;
        const QString key = text.key.toString();
        const QString family = isChord(key) ? u"ChordDiagram"_s : u"SankeyDiagram"_s;
        QString scheme;
        if (key.endsWith(u"NodeColorScheme"_s) || key.endsWith(u"NodeStyle"_s))
            scheme = family + u"NodeColorScheme"_s;
        else if (key.endsWith(u"LinkColorScheme"_s) || key.endsWith(u"LinkStyle"_s))
            scheme = family + u"LinkColorScheme"_s;
        QTest::newRow(text.key.toLatin1().constData())
            << key << scheme << key.endsWith(u"Label"_s);
    }
}

// The closing order note, the scheme-before-style note, the label switch note and the
// pointer to LabelStyle(), each at its place.
void TestRadialFlowDescriptions::flowParagraphsThatRecur()
{
    QFETCH(QString, key);
    QFETCH(QString, scheme);
    QFETCH(bool, labels);
    const QList<QStringList> paragraphs = paragraphsFor(key);
    const QString last = paragraphs.constLast().join(u'\n');
    const QString diagram = diagramCall(key);

    // The two main diagram texts skip the companion checks. They must open with their own call and
    // the "listed first" rule, and close with the title paragraph.
    if (key == u"ChordDiagram"_s || key == u"SankeyDiagram"_s) {
        QVERIFY2(paragraphs.at(0).at(0).startsWith(diagram) &&
                     paragraphs.at(0).at(0).contains(u"listed first"_s),
                 qPrintable(key + u": opens without the rule that it is listed first"_s));
        QVERIFY2(last.startsWith(u"Title functions"_s), qPrintable(key + u": title paragraph"_s));
        return;
    }

    // Chord texts open the closing note with "Note that ", Sankey texts with "Please note that ".
    // Then comes the text's own call, for example "Please note that SankeyDiagramData()".
    const QString opening =
        (isChord(key) ? u"Note that "_s : u"Please note that "_s) + functionCall(key);
    // The diagram call must appear after the opening, and the note must state the "listed first"
    // rule.
    QVERIFY2(last.startsWith(opening) && last.indexOf(diagram) > opening.size() &&
                 last.contains(u"listed first"_s),
             qPrintable(u"%1: closing order note expected to open with \"%2\""_s.arg(key,
                                                                                     opening)));

    // The scheme note is the second-to-last paragraph. Its style function is derived from the
    // scheme name, for example "ChordDiagramNodeColorScheme" gives "ChordDiagramNodeStyle()".
    if (!scheme.isEmpty()) {
        const QString note = paragraphs.at(paragraphs.size() - 2).join(u'\n');
        const QString style = QString(scheme).replace(u"ColorScheme"_s, u"Style"_s) + u"()"_s;
        const QString schemeCall = scheme + u"()"_s;
        // The note must start with the scheme call, and the last mention of the scheme must come
        // before the last mention of the style function.
        QVERIFY2(note.startsWith(schemeCall) && note.contains(style) &&
                     note.lastIndexOf(schemeCall) < note.lastIndexOf(style) &&
                     note.contains(u"listed before"_s),
                 qPrintable(key + u": scheme-before-style note"_s));
        const QList<QStringList> schemeParagraphs = paragraphsFor(scheme);
        // The note must match the scheme text's own second-to-last paragraph. For the scheme text
        // itself, this compares the note with itself.
        QVERIFY2(schemeParagraphs.at(schemeParagraphs.size() - 2).join(u'\n') == note,
                 qPrintable(key + u": scheme-before-style note differs from "_s + scheme));
    }

    if (labels) {
        const QString firstParagraph = paragraphs.at(0).join(u'\n');
        const QString setting = isChord(key) ? chordSetting(u"appearanceConstants"_s, u"label"_s)
                                             : u"appearanceConstants=label"_s;
        // Label texts must end their first paragraph with the appearance setting and a full stop,
        // written the chord way or the Sankey way.
        QVERIFY2(firstParagraph.endsWith(setting + u'.') &&
                     firstParagraph.contains(u"Important:"_s),
                 qPrintable(key + u": label switch note"_s));
        const QString pointer = paragraphs.at(paragraphs.size() - 2).join(u'\n');
        // In all four label texts, the second-to-last paragraph must equal paragraph 3 of
        // ChordDiagramNodeLabel, which is the fourth of its five.
        QVERIFY2(pointer == paragraphsFor(u"ChordDiagramNodeLabel").at(3).join(u'\n') &&
                     pointer.contains(u"LabelStyle()"_s),
                 qPrintable(key + u": label style pointer"_s));
    }
}

// The sentence that says which node a label addresses must reappear inside the first line of the
// matching style text, in both families. The same holds for the one-line link rule.
void TestRadialFlowDescriptions::selectionRulesAreShared()
{
    for (const QString &family : {u"ChordDiagram"_s, u"SankeyDiagram"_s}) {
        const QString nodeRule = paragraphsFor(family + u"NodeLabel"_s).at(1).at(0);
        QVERIFY(nodeRule.startsWith(u"The 1st argument "_s));
        QVERIFY2(paragraphsFor(family + u"NodeStyle"_s).at(0).at(0).contains(nodeRule),
                 qPrintable(family + u": node selection rule"_s));
        const QStringList linkRule = paragraphsFor(family + u"LinkLabel"_s).at(1);
        // Paragraph 1 of the link label texts is a single line in both shapes "1.1.5.1.1.1", and
        // that whole line is the rule.
        QCOMPARE(linkRule.size(), 1);
        QVERIFY2(paragraphsFor(family + u"LinkStyle"_s).at(0).at(0).contains(linkRule.at(0)),
                 qPrintable(family + u": link selection rule"_s));
    }
}

// Maps each text's value to its key, so two table rows with equal texts fail. Each getter's value
// must also be what the key lookup returns.
void TestRadialFlowDescriptions::textsAreDistinctAndReachable()
{
    QMap<QString, QString> ownerOf;
    for (const Text &text : texts) {
        const QString value = text.getter();
        QVERIFY2(!ownerOf.contains(value),
                 qPrintable(u"%1 equals %2"_s.arg(text.key.toString(), ownerOf.value(value))));
        ownerOf.insert(value, text.key.toString());
        QVERIFY2(descriptions::descriptionOf(text.key) == value,
                 qPrintable(text.key.toString() + u": not what the lookup shows"_s));
    }
    // No other description repeats one of these texts.
    for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
        const QString value = entry.text();
        const QString owner = ownerOf.value(value);
        QVERIFY2(owner.isEmpty() || owner == entry.key,
                 qPrintable(u"%1 equals %2"_s.arg(entry.key.toString(), owner)));
    }
}

// Builds main around a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestRadialFlowDescriptions)
#include "tst_radial_flow_descriptions.moc"
