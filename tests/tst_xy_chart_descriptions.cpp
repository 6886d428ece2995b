// Content audit of the descriptions of the scatter, line, area, bar, bubble,
// candlestick, high-low and vector charts: the size and shape of each text,
// the facts it must state in their paragraphs and order, its lists, and its
// few non-ASCII characters.

#include "text_audit.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using text_audit::textOf;

// The 22 description keys that textsAreDistinct walks through. The count must stay equal to the 22
// compared at the end of that test, so adding a key here also means raising that figure. The data
// rows of the other tests use the same names as their tags, but they are listed separately.
constexpr QStringView keys[] = {
    u"ScatterChart", u"ScatterChart2D", u"LineChart", u"LineChart2D", u"AreaChart", u"AreaChart2D",
    u"AreaChartOptions", u"BarChart", u"BarChart2D", u"BarChartOptions", u"BubbleChart", u"BubbleChart2D",
    u"BubbleChartOptions", u"CandlestickChart", u"CandlestickChart2D", u"CandlestickChartOptions",
    u"HighLowChart", u"HighLowChart2D", u"HighLowChartOptions", u"VectorPlot", u"VectorPlot2D",
    u"VectorPlotOptions",
};

// Shared fact for the facts rows of ScatterChart, LineChart, AreaChart, BarChart, BubbleChart and
// HighLowChart. facts() finds it with a single indexOf, so the text must name these functions in
// exactly this order, with these commas and the final "and".
const QString labelFunctions = QStringLiteral(
    "LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and LabelOptions()");
// Style functions that only the CandlestickChart row expects, as one run of text in this order.
const QString sixStyles = QStringLiteral(
    "FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle() and ShadowStyle()");
// The six styles of sixStyles with SymbolColorScheme() and SymbolStyle() added before
// ShadowStyle(). The AreaChart, BarChart and BubbleChart rows expect this run verbatim.
const QString eightStyles = QStringLiteral(
    "FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle(), "
    "SymbolColorScheme(), SymbolStyle() and ShadowStyle()");
// Style run that the LineChart and HighLowChart rows expect verbatim, for charts drawn with lines
// instead of fills.
const QString lineStyles = QStringLiteral(
    "LineColorScheme(), LineStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle()");

} // namespace

// Qt Test runs these private slots in declaration order. Each *_data slot feeds the slot of the
// same name, once per row. textsAreDistinct has no data and runs once.
class XyChartDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void shape_data();
    void shape();
    void facts_data();
    void facts();
    void listLines_data();
    void listLines();
    void textsAreDistinct();
};

void XyChartDescriptionsTest::shape_data()
{
    // Exact length of the text in UTF-16 code units, compared with QString::size().
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("paragraphs");
    // Lines that end in a single blank, in the notation of text_audit::positionsWhere. An empty
    // string means none.
    QTest::addColumn<QString>("blankEnds");
    // Lines that start with a blank. The 3 for AreaChart2D are its three fillAreaToAxis value
    // lines, which listLines expects to begin with five spaces.
    QTest::addColumn<int>("indented");
    QTest::addColumn<QString>("nonAscii");

    QTest::newRow("ScatterChart") << 887 << "1.2.1" << "" << 0 << "";
    QTest::newRow("ScatterChart2D") << 714 << "1.1.1" << "" << 0 << "";
    QTest::newRow("LineChart") << 1559 << "1.2.1.1.1" << "" << 0 << "";
    QTest::newRow("LineChart2D") << 1262 << "1.1.1.1" << "" << 0 << "";
    QTest::newRow("AreaChart") << 1296 << "1.1.1.1.1.1" << "" << 0 << "";
    QTest::newRow("AreaChart2D") << 1028 << "1.2.4" << "2.2" << 3 << "";
    QTest::newRow("AreaChartOptions") << 1309 << "2.1.1.1" << "" << 0 << "";
    QTest::newRow("BarChart") << 2466 << "1.1.1.1.1.2.1.1.1" << "" << 0 << "";
    QTest::newRow("BarChart2D") << 382 << "1.1" << "" << 0 << "";
    QTest::newRow("BarChartOptions") << 1194 << "1.1.1.1" << "" << 0 << "";
    QTest::newRow("BubbleChart") << 1219 << "1.2.1" << "" << 0 << "";
    QTest::newRow("BubbleChart2D") << 825 << "1.1.1" << "" << 0 << "";
    QTest::newRow("BubbleChartOptions") << 672 << "1.1.1" << "" << 0 << "";
    QTest::newRow("CandlestickChart") << 2036 << "1.2.1.1" << "" << 0 << "";
    QTest::newRow("CandlestickChart2D") << 343 << "1.1" << "" << 0 << "";
    QTest::newRow("CandlestickChartOptions") << 344 << "1" << "" << 0 << "";
    QTest::newRow("HighLowChart") << 2210 << "1.1.1.1.1.1" << "" << 0 << "U+2014 U+2014";
    QTest::newRow("HighLowChart2D") << 703 << "1.1.1" << "" << 0 << "";
    QTest::newRow("HighLowChartOptions") << 853 << "1.6" << "" << 0 << "";
    QTest::newRow("VectorPlot") << 1015 << "1.1" << "" << 0 << "U+00B1";
    QTest::newRow("VectorPlot2D") << 800 << "1" << "" << 0 << "U+201C U+201D";
    QTest::newRow("VectorPlotOptions") << 777 << "1.1.1.1" << "" << 0 << "";
}

// The figures of each text, and the format rules every description keeps.
void XyChartDescriptionsTest::shape()
{
    // Rows carry no key column. The key comes from the row tag instead, so a mistyped tag makes
    // textOf look up a different description.
    QFETCH(int, characters);
    QFETCH(QString, paragraphs);
    QFETCH(QString, blankEnds);
    QFETCH(int, indented);
    QFETCH(QString, nonAscii);
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    const QString text = textOf(key);

    // Builds a failure message from text_audit::figureOff as UTF-8 bytes. The temporary byte array
    // lives until the end of the QVERIFY2 statement that calls constData() on it.
    auto off = [&key](QStringView figure, const QString &expected, const QString &got) {
        return text_audit::figureOff(key, figure, expected, got).toUtf8();
    };
    // All figures are computed before any check, so every failure message can show both the
    // expected and the actual value.
    const QString linesPerParagraph = text_audit::paragraphShape(text);
    // Scans the text one paragraph line at a time and records where a line ends in a blank. A line
    // ending in two blanks is rejected separately below.
    const QString blankEnded = text_audit::positionsWhere(text_audit::paragraphLinesOf(text),
                                                          [](const QString &line) { return line.endsWith(u' '); });
    const QString special = text_audit::codePointNames(text_audit::nonAsciiOf(text));

    // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane would
    // add 2 to this figure.
    QVERIFY2(text.size() == characters, qPrintable(text_audit::countOff(key, u"characters", characters, text.size())));
    QVERIFY2(linesPerParagraph == paragraphs,
             off(u"lines per paragraph", paragraphs, linesPerParagraph).constData());
    QVERIFY2(blankEnded == blankEnds, off(u"lines ending in a blank", blankEnds, blankEnded).constData());
    QVERIFY2(special == nonAscii, off(u"non-ASCII characters", nonAscii, special).constData());

    // A description must neither open nor close with a line break. Paragraphs are separated inside
    // the text only.
    QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'), qPrintable(key + ": line end at the start or end"));
    // Three line breaks in a row mean two empty lines. Paragraphs must therefore be separated by
    // exactly one empty line.
    QVERIFY2(!text.contains(QStringLiteral("\n\n\n")), qPrintable(key + ": two empty lines in a row"));
    int indentedLines = 0;
    // Empty lines are the paragraph breaks, so they are skipped. Every other line must hold some
    // non-blank character.
    for (const QString &line : text.split(u'\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(key + ": a line of blanks only"));
        // One trailing blank is allowed and is accounted for by the blankEnds figure. Two or more
        // fail here.
        QVERIFY2(!line.endsWith(QStringLiteral("  ")), qPrintable(key + ": a line ends in two blanks: " + line));
        // Counts lines with a leading blank. Lines made only of blanks have already failed above,
        // so they are never counted here.
        if (line.startsWith(u' '))
            ++indentedLines;
    }
    QVERIFY2(indentedLines == indented,
             off(u"indented lines", QString::number(indented), QString::number(indentedLines)).constData());
    // Allows the line break and every code from 0x20 upward except DEL, so tabs and carriage
    // returns fail. Characters above 0x7F pass here and are held to the nonAscii figure instead.
    for (QChar c : text)
        QVERIFY2(c == u'\n' || (c.unicode() >= 0x20 && c.unicode() != 0x7F),
                 qPrintable(QStringLiteral("%1: control character %2")
                                .arg(key, text_audit::codePointName(c.unicode()))));
    // Backslashes are rejected anywhere in the text, whatever follows them.
    QVERIFY2(!text.contains(u'\\'), qPrintable(key + ": a backslash"));

    // Argument positions are written in figures: "the 3rd argument".
    static const QRegularExpression wordOrdinal(QStringLiteral("\\b(first|second|third|fourth|fifth|sixth) argument"),
                                                QRegularExpression::CaseInsensitiveOption);
    // The pattern is static, so it is compiled once and reused for every row. It is
    // case-insensitive, so "First argument" fails as well. Only the words first to sixth are
    // caught, and the \b keeps words such as "firstly" from matching.
    const QRegularExpressionMatch match = wordOrdinal.match(text);
    QVERIFY2(!match.hasMatch(), qPrintable(key + ": ordinal in words: " + match.captured()));

    // Looks the text up a second time and requires the same result as the first lookup.
    QCOMPARE(textOf(key), text);
}

// Facts are matched case-sensitively as substrings. "absent" strings must not appear anywhere in
// the whole text. For example, "Label" absent for CandlestickChart also rules out each name in
// labelFunctions. Paragraphs after the last one a row steps into are not checked for facts.
void XyChartDescriptionsTest::facts_data()
{
    // Facts in the order the text states them; "" starts the next paragraph
    // and "\n" the next line of a paragraph.
    QTest::addColumn<QStringList>("facts");
    // Each row's absent list may mention strings close to its facts. BubbleChartOptions expects
    // "argument bubbleType" but forbids "2nd argument bubbleType", so the text must give that
    // argument's position some other way.
    QTest::addColumn<QStringList>("absent");

    // ScatterChart has three paragraphs: the first fact opens paragraph 1, and each "" steps to
    // the next. The "\n" requires the style functions to stand on the second line of paragraph 2.
    QTest::newRow("ScatterChart")
        << QStringList{"ScatterChart()", "one-dimensional scatter charts", "",
                       "1st argument appearanceConstants", "90 degrees", "appearanceConstants=horizontal",
                       "appearanceConstants=shadow", "appearanceConstants=label", "\"+\"", "any combination", "\n",
                       "SymbolColorScheme(), SymbolStyle() and ShadowStyle()", labelFunctions, "",
                       "half", "middle of the intervals", "advantage", "2nd argument doShiftIntervals=on"}
        << QStringList{"appearanceConstants=symbol"};
    QTest::newRow("ScatterChart2D")
        << QStringList{"ScatterChart2D()", "two-dimensional scatter charts", "ChartData()", "1st data series",
                       "x-values", "2nd data series", "y-values", "first symbol series", "3rd and 4th",
                       "second symbol series", "",
                       "one-dimensional scatter charts", "appearanceConstants=shadow", "appearanceConstants=label",
                       "\"+\"", "",
                       "appearanceConstants=horizontal", "not supported", "two-dimensional", "exchanging the data series"}
        << QStringList{"appearanceConstants=symbol", "1st argument"};
    QTest::newRow("LineChart")
        << QStringList{"LineChart()", "one-dimensional line charts", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=symbol", "appearanceConstants=shadow", "appearanceConstants=label", "\"+\"", "\n",
                       lineStyles, labelFunctions, "",
                       "polygon points", "half", "2nd argument doShiftIntervals=on", "",
                       "Discontinuous lines", "ChartData()", "NULL", "",
                       "3rd argument splitAscentDescent=on", "ascending", "odd series indices", "even series indices",
                       "\"poly\"", "ignored"}
        << QStringList{"any combination"};
    QTest::newRow("LineChart2D")
        << QStringList{"LineChart2D()", "two-dimensional line charts", "1st data series", "x-values",
                       "y-values", "first line series", "3rd and 4th", "second line series", "",
                       "one-dimensional line charts", "appearanceConstants=symbol", "appearanceConstants=shadow",
                       "appearanceConstants=label", "\"+\"", "any combination", "",
                       "appearanceConstants=horizontal", "not supported", "",
                       "2nd argument splitAscentDescent=on", "odd series indices", "even series indices", "\"poly\""}
        << QStringList{"doShiftIntervals", "1st argument"};
    QTest::newRow("AreaChart")
        << QStringList{"AreaChart()", "one-dimensional area charts", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=symbol", "appearanceConstants=shadow", "appearanceConstants=label",
                       "\"+\"", "any combination", "",
                       "fills, borders, symbols and shadows", eightStyles, labelFunctions, "",
                       "One-dimensional area charts", "appearanceConstants=stacked",
                       "appearanceConstants=proportional", "stacked automatically", "",
                       "stacked charts", "LabelOptions()", "",
                       "polygon points", "half", "2nd argument doShiftIntervals=on"}
        << QStringList{};
    QTest::newRow("AreaChart2D")
        << QStringList{"AreaChart2D()", "two-dimensional area charts", "1st data series", "x-values",
                       "y-values", "first area", "3rd and 4th", "second area", "",
                       "one-dimensional area charts", "appearanceConstants=symbol", "appearanceConstants=shadow",
                       "appearanceConstants=label", "\"+\"", "any combination", "\n",
                       "appearanceConstants=horizontal", "not supported", "",
                       "2nd argument fillAreaToAxis", "x-axis", "y-axis", "three"}
        << QStringList{"1st argument"};
    QTest::newRow("AreaChartOptions")
        << QStringList{"useLineStyle=on", "border", "side borders", "base line", "between", "chart values", "\n",
                       "area chart and a line chart", "invisible", "LineStyle()",
                       "2nd argument appearance of LineStyle()", "shape of the curve", "ignored", "",
                       "2nd argument referenceValue", "base line", "zero", "referenceValue=0", "",
                       "3rd argument splitPosNegStacks", "negative values", "splitPosNegStacks=on", "separately",
                       "above the reference line", "below", "splitPosNegStacks=off", "",
                       "AreaChartOptions()", "after the AreaChart()", "general rule", "always listed after"}
        << QStringList{"1st argument useLineStyle"};
    QTest::newRow("BarChart")
        << QStringList{"BarChart()", "bar charts", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=symbol", "appearanceConstants=shadow", "appearanceConstants=label", "\"+\"", "",
                       "fills, borders, symbols and shadows", eightStyles, labelFunctions, "",
                       "appearanceConstants=stacked", "appearanceConstants=proportional", "stacked automatically",
                       "LabelOptions()", "",
                       "Floating bar charts", "first data series", "invisible", "",
                       "categoryGap and seriesGap", "percent", "categoryGap=100", "\n",
                       "categoryGap=50", "categoryGap=0", "categoryGap=400", "four times", "",
                       "seriesGap=0", "seriesGap=100", "negative", "overlap", "Stacked bars", "seriesGap=-100",
                       "seriesGap=0", "offset", "",
                       "4th argument barDepth", "three-dimensional", "percent", "",
                       "5th argument barShape", "barShape=1", "cylindrical", "barShape=2"}
        << QStringList{"one-dimensional", "any combination", "2nd argument categoryGap", "3rd argument seriesGap"};
    QTest::newRow("BarChart2D")
        << QStringList{"BarChart2D()", "x-axis", "time axis", "ChartData()", "first data series", "x values",
                       "date/time", "second", "y values", "1st chart series", "3rd and 4th", "2nd chart series", "",
                       "BarChart2D()", "exactly", "BarChart()"}
        << QStringList{};
    QTest::newRow("BarChartOptions")
        << QStringList{"1st argument showConnectingLines=on", "stacked", "LineStyle()", "BarChartOptions()",
                       "after the BarChart()", "general rule", "",
                       "2nd argument referenceValue", "base line", "zero", "referenceValue=0", "",
                       "3rd argument makeColorSplit=on", "different colors", "greater than the reference value",
                       "odd series indices", "even series indices", "legend", "",
                       "optimizeLabelTextColor=on", "automatically", "outside"}
        << QStringList{"4th argument optimizeLabelTextColor"};
    QTest::newRow("BubbleChart")
        << QStringList{"BubbleChart()", "one-dimensional bubble charts", "1st data series", "positions",
                       "2nd data series", "diameters", "1st series", "3rd and 4th", "positions", "diameters",
                       "2nd series", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=symbol", "appearanceConstants=shadow", "appearanceConstants=label",
                       "\"+\"", "\n", "fills, borders, symbols and shadows", eightStyles, labelFunctions, "",
                       "one-dimensional bubble charts", "all of the bubbles", "half",
                       "2nd argument doShiftIntervals=on"}
        << QStringList{};
    QTest::newRow("BubbleChart2D")
        << QStringList{"BubbleChart2D()", "two-dimensional bubble charts", "1st data series", "x-values",
                       "2nd", "y-values", "3rd", "diameters", "first series", "4th and 5th", "x-values",
                       "y-values", "6th", "diameters", "second series", "",
                       "one-dimensional bubble charts", "appearanceConstants=symbol", "appearanceConstants=shadow",
                       "appearanceConstants=label", "\"+\"", "",
                       "appearanceConstants=horizontal", "not supported", "ChartData()"}
        << QStringList{"1st argument"};
    // The repeated "bubbleType=areaProp" must occur twice in paragraph 2, because each match moves
    // the search past the previous one.
    QTest::newRow("BubbleChartOptions")
        << QStringList{"1st argument maxDiameter", "largest", "30 pixels", "",
                       "argument bubbleType", "bubbleType=areaProp", "areas", "bubbleType=diameterProp",
                       "diameters", "default", "bubbleType=areaProp", "3rd argument useSymbolsAsBubbles=on",
                       "SymbolStyle()", "",
                       "BubbleChartOptions()", "after the BubbleChart()", "BubbleChart2D()"}
        << QStringList{"2nd argument bubbleType"};
    QTest::newRow("CandlestickChart")
        << QStringList{"CandlestickChart()", "stock market prices", "four data series", "ChartData()",
                       "highest", "lowest", "closing", "opening", "line joins the highest", "rectangle",
                       "filled when the closing price is lower than the opening price", "not filled",
                       "CandlestickChartOptions()", "bullish candlesticks", "green", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=shadow", "\"+\"", "\n", "fill, the border and the shadow", sixStyles, "",
                       "2nd argument itemGap", "percent", "itemGap=100", "above 100", "itemGap=400", "narrower",
                       "below 100", "itemGap=50", "wider", "",
                       "3rd and 4th arguments highMarkerLength and highMarkerAlignment", "highest values",
                       "5th and 6th arguments lowMarkerLength and lowMarkerAlignment", "lowest values", "percent",
                       "left, right or centered", "default"}
        << QStringList{"appearanceConstants=symbol", "appearanceConstants=label", "Label", "TickMark"};
    QTest::newRow("CandlestickChart2D")
        << QStringList{"CandlestickChart2D()", "stock market prices", "time axis", "five data series",
                       "ChartData()", "date/time", "highest", "lowest", "closing", "opening", "",
                       "CandlestickChart2D()", "exactly", "CandlestickChart()"}
        << QStringList{};
    QTest::newRow("CandlestickChartOptions")
        << QStringList{"candlestick body", "higher closing", "bullish", "\"bullishColor\"",
                       "\"bullishColorVariant\"", "not filled", "CandlestickChartOptions()",
                       "after the CandlestickChart()", "CandlestickChart2D()"}
        << QStringList{};
    QTest::newRow("HighLowChart")
        << QStringList{"HighLowChart()", "value", "various ways", "two data series", "highest values",
                       "1st data series", "ChartData()", "lowest values", "2nd", "",
                       "highLowChartType=highLow)", "optional 3rd argument highLowChartType", "three",
                       "highLowChartType=highLowClose)", "four", "highLowChartType=highLowCloseOpen",
                       "stock market prices", "highest", "lowest", "closing", "opening", "closing prices",
                       "3rd data series", "opening prices", "4th", "",
                       "range lines", "half", "2nd argument doShiftIntervals=on", "",
                       "highMarkerAlignment, lowMarkerAlignment, closeMarkerAlignment and openMarkerAlignment",
                       "\u2014", "lowest and the opening prices", "left", "highest and the closing prices", "right",
                       "\u2014", "left", "right", "center", "default",
                       "highMarkerLength, lowMarkerLength, closeMarkerLength and openMarkerLength", "percent",
                       "interval", "",
                       "1st argument appearanceConstants", "appearanceConstants=horizontal",
                       "appearanceConstants=symbol", "appearanceConstants=shadow", "appearanceConstants=label",
                       "range lines", "\"+\"", "",
                       "lines, symbols and shadows", lineStyles, labelFunctions}
        << QStringList{"TickMark"};
    QTest::newRow("HighLowChart2D")
        << QStringList{"HighLowChart2D()", "time axis", "various ways", "three data series", "ChartData()",
                       "date/time values", "1st data series", "highest values", "2nd", "lowest values", "3rd", "",
                       "highLowChartType=highLow)", "optional 2nd argument highLowChartType",
                       "highLowChartType=highLowClose)", "highLowChartType=highLowCloseOpen", "",
                       "HighLowChart2D()", "HighLowChart()", "except", "\"doShiftIntervals\""}
        << QStringList{"TickMark"};
    QTest::newRow("HighLowChartOptions")
        << QStringList{"high-low marker", "higher closing", "bullish", "\"bullishColor\"", "\"bullishColorVariant\"",
                       "HighLowChartOptions()", "after the HighLowChart()", "HighLowChart2D()", "",
                       "highTickMarkAttributes, lowTickMarkAttributes, closeTickMarkAttributes and "
                       "openTickMarkAttributes",
                       "range plots", "up to five values"}
        << QStringList{};
    QTest::newRow("VectorPlot")
        << QStringList{"VectorPlot()", "one-dimensional vector plots", "ChartData()", "1st data series",
                       "positions", "2nd", "vector lengths", "3rd", "vector directions", "1st series",
                       "4th, 5th and 6th", "positions, lengths and directions", "2nd series",
                       "\u00B1360 degrees", "clockwise", "0 degrees is horizontal", "3 o'clock",
                       "1st argument appearance", "90 degrees", "appearance=horizontal", "appearance=symbol",
                       "appearance=shadow", "appearance=label", "vectors", "\"+\"", "",
                       "one-dimensional vector plots", "all of the vectors", "half", "2nd argument doShiftIntervals=on"}
        << QStringList{"appearanceConstants"};
    QTest::newRow("VectorPlot2D")
        << QStringList{"VectorPlot2D()", "two-dimensional vector plots", "ChartData()", "1st data series",
                       "x-values", "2nd", "y-values", "3rd", "vector lengths", "4th", "vector directions",
                       "first series", "5th, 6th, 7th and 8th", "x-values", "y-values", "lengths", "directions",
                       "2nd series", "one-dimensional vector charts", "appearance=symbol", "appearance=shadow",
                       "appearance=label", "vectors", "\u201Cappearance\u201D", "\"+\"", "appearance=horizontal",
                       "not supported", "two-dimensional plots", "ChartData()"}
        << QStringList{"appearanceConstants", "1st argument"};
    QTest::newRow("VectorPlotOptions")
        << QStringList{"1st argument arrowheadType", "arrowhead", "two type values", "two ends", "",
                       "2nd argument maxArrowLength", "largest", "10% of the diagonal of the plot area", "",
                       "3rd argument arrowheadSize", "25% of the length of the arrow", "arrow length",
                       "arrowhead size", "percentage of the diagonal of the plot area", "pixels", "",
                       "4th argument arrowAnchorOffset", "anchor point", "tail", "arrowAnchorOffset=0"}
        << QStringList{"after the"};
}

// Each fact stands in its paragraph, in the order given; "" moves on to the
// next paragraph and "\n" to the paragraph's next line.
void XyChartDescriptionsTest::facts()
{
    QFETCH(QStringList, facts);
    QFETCH(QStringList, absent);
    const QString key = QString::fromLatin1(QTest::currentDataTag());
    const QString text = textOf(key);
    // text_audit::paragraphsOf splits the text into paragraphs. A fact may span line breaks within
    // its paragraph but never cross into the next paragraph.
    const QStringList paragraphs = text_audit::paragraphsOf(text);

    // paragraph is the 0-based index into paragraphs, and from is the offset in it where the next
    // search starts. Together they enforce the order of the facts.
    qsizetype paragraph = 0;
    qsizetype from = 0;
    for (const QString &fact : facts) {
        if (fact.isEmpty()) {
            // Moving to a new paragraph resets the search to its start. The check that follows
            // fails if the text has fewer paragraphs than the row steps through.
            ++paragraph;
            from = 0;
            QVERIFY2(paragraph < paragraphs.size(),
                     qPrintable(QStringLiteral("%1: paragraph %2 missing").arg(key).arg(paragraph + 1)));
            continue;
        }
        const QString &current = paragraphs.at(paragraph);
        if (fact == u"\n") {
            // Jumps just past the next line break at or after from. When there is none, indexOf
            // returns -1 and from becomes 0, which the check below catches. For example, a break
            // at offset 40 gives from = 41.
            from = current.indexOf(u'\n', from) + 1;
            QVERIFY2(from > 0, qPrintable(QStringLiteral("%1: paragraph %2 has no further line")
                                              .arg(key).arg(paragraph + 1)));
            continue;
        }
        // Searching from from, rather than from 0, means a fact placed before the previous one
        // counts as missing, and overlapping facts cannot both match.
        const qsizetype at = current.indexOf(fact, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: paragraph %2: \"%3\" missing or out of order")
                                         .arg(key).arg(paragraph + 1).arg(fact)));
        // Continuing after the end of the match means that identical consecutive facts need
        // separate occurrences in the text.
        from = at + fact.size();
    }
    // Absent strings are searched in the whole text, not per paragraph, so their position does not
    // matter.
    for (const QString &word : absent)
        QVERIFY2(!text.contains(word), qPrintable(QStringLiteral("%1: \"%2\" should not occur").arg(key, word)));
}

void XyChartDescriptionsTest::listLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("paragraph");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("whole");

    QTest::newRow("AreaChart2D 3.2") << "AreaChart2D" << 3 << 2
                                     << "     fillAreaToAxis=0: no fill to the axis (default)" << true;
    QTest::newRow("AreaChart2D 3.3") << "AreaChart2D" << 3 << 3 << "     fillAreaToAxis=1: fill to the x-axis" << true;
    QTest::newRow("AreaChart2D 3.4") << "AreaChart2D" << 3 << 4 << "     fillAreaToAxis=2: fill to the y-axis" << true;
    QTest::newRow("HighLowChartOptions 2.2") << "HighLowChartOptions" << 2 << 2 << "[1]: Marker thickness." << true;
    QTest::newRow("HighLowChartOptions 2.3") << "HighLowChartOptions" << 2 << 3 << "[2]: Marker color (" << false;
    QTest::newRow("HighLowChartOptions 2.4") << "HighLowChartOptions" << 2 << 4 << "[3]: Label position constant. ("
                                             << false;
    QTest::newRow("HighLowChartOptions 2.5") << "HighLowChartOptions" << 2 << 5 << "[4]: Horizontal label offset ("
                                             << false;
    QTest::newRow("HighLowChartOptions 2.6") << "HighLowChartOptions" << 2 << 6 << "[5]: Vertical label offset ("
                                             << false;
}

// The value lines of AreaChart2D and the numbered list of HighLowChartOptions,
// line by line; the list's parenthesised notes say what each value allows.
void XyChartDescriptionsTest::listLines()
{
    QFETCH(QString, key);
    QFETCH(int, paragraph);
    QFETCH(int, line);
    QFETCH(QString, start);
    QFETCH(bool, whole);
    // Paragraphs come as lists of lines, the same split that shape() uses for trailing blanks.
    const QList<QStringList> paragraphs = text_audit::paragraphLinesOf(textOf(key));
    // These guards turn a paragraph or line beyond the text into a test failure before at() is
    // called with the 1-based index converted to 0-based.
    QVERIFY(paragraph <= paragraphs.size());
    const QStringList lines = paragraphs.at(paragraph - 1);
    QVERIFY(line <= lines.size());
    const QString actual = lines.at(line - 1);
    if (whole)
        QCOMPARE(actual, start);
    else
        QVERIFY2(actual.startsWith(start), qPrintable(QStringLiteral("%1 %2.%3: expected to start \"%4\", got \"%5\"")
                                                          .arg(key).arg(paragraph).arg(line).arg(start, actual)));

    if (key == u"HighLowChartOptions" && line > 2) {
        QVERIFY2(actual.endsWith(u')'), qPrintable(key + ": the note should close the line: " + actual));
        static const QStringList notes{"\"255 0 0\"", "between 0 and 9", "away from the bar", "away from the bar"};
        QVERIFY2(actual.contains(notes.at(line - 3)), qPrintable(key + ": note missing: " + notes.at(line - 3)));
    }
}

// Reads each text through text_audit::getterFor rather than textOf. Every key must have a getter
// that yields a non-empty text, and no two keys may yield the same text.
void XyChartDescriptionsTest::textsAreDistinct()
{
    QSet<QString> seen;
    for (QStringView key : keys) {
        const text_audit::Getter get = text_audit::getterFor(key);
        // The getter is tested in a boolean context, so a key without one fails here before it is
        // called.
        QVERIFY2(get, qPrintable(key.toString() + QStringLiteral(": no getter")));
        const QString body = get();
        QVERIFY2(!body.isEmpty(), qPrintable(key.toString()));
        // Comparison is of the full text, so two descriptions differing by a single character
        // count as distinct.
        QVERIFY2(!seen.contains(body), qPrintable(QStringLiteral("%1 repeats another text").arg(key)));
        seen.insert(body);
    }
    // Each passing key adds one text, so 22 here means every key in the array was read and all
    // texts differ.
    QCOMPARE(seen.size(), 22);
}

// This main creates a QCoreApplication without a GUI, which is enough because these tests read
// texts only and show no widget.
QTEST_GUILESS_MAIN(XyChartDescriptionsTest)
#include "tst_xy_chart_descriptions.moc"
