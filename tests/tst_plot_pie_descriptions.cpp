// Content audit of the statistical, field and pie chart descriptions: each
// text's size and paragraph shape, its key facts in order, its typographic
// characters, and the texts and paragraphs that several getters share.

#include "content/descriptions/descriptions.h"

#include <QTest>

namespace {

using namespace Descriptions;

const QString fiveLabelFunctions = QStringLiteral(
    "LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and LabelOptions()");
const QString standardLabelFunctions = QStringLiteral(
    "\"standard\" LabelTexts(), LabelStyle(), LabelBackground() and LabelBackgroundOptions()");

QStringList paragraphsOf(const QString &text)
{
    return text.split(QStringLiteral("\n\n"));
}

// Lines per paragraph, joined by "." ("1.2.1" is three paragraphs, the
// second of two lines).
QString shapeOf(const QString &text)
{
    QStringList counts;
    for (const QString &paragraph : paragraphsOf(text))
        counts.append(QString::number(paragraph.count(u'\n') + 1));
    return counts.join(u'.');
}

QString signedDifference(qsizetype difference)
{
    return (difference > 0 ? QStringLiteral("+") : QString()) + QString::number(difference);
}

QString nonAsciiOf(const QString &text)
{
    QString found;
    for (QChar c : text)
        if (c.unicode() > 0x7E)
            found.append(c);
    return found;
}

QString codePoints(const QString &chars)
{
    QStringList names;
    for (QChar c : chars)
        names.append(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    return names.isEmpty() ? QStringLiteral("none") : names.join(u' ');
}

// The only characters beyond printable ASCII that the chart descriptions use.
bool isAllowed(QChar c)
{
    static const QString typographic = QStringLiteral(
        "\u00B0\u00B1\u03C6\u2009\u200B\u2013\u2014\u2018\u2019\u201C\u201D\u2022");
    return c == u'\n' || (c.unicode() >= 0x20 && c.unicode() <= 0x7E) || typographic.contains(c);
}

// What is wrong with the text's format, or an empty text.
QString formatFault(const QString &text)
{
    if (text.startsWith(u'\n') || text.endsWith(u'\n'))
        return QStringLiteral("begins or ends with a line end");
    if (text.contains(QStringLiteral("\n\n\n")))
        return QStringLiteral("holds two empty lines in a row");
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!line.isEmpty() && line.trimmed().isEmpty())
            return QStringLiteral("line %1 is blanks only").arg(i + 1);
        if (line.endsWith(u' '))
            return QStringLiteral("line %1 ends with a blank").arg(i + 1);
        for (QChar c : line)
            if (!isAllowed(c))
                return QStringLiteral("line %1 holds %2").arg(i + 1).arg(codePoints(QString(c)));
    }
    return {};
}

} // namespace

class PlotPieDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void sharedTexts_data();
    void sharedTexts();
    void distinctTexts();
    void explodeTextsShareTheirEnd();
    void violinSideFlagLines();
};

void PlotPieDescriptionsTest::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<QString>("nonAscii");

    QTest::newRow("getDescBoxPlot")
        << getDescBoxPlot() << 1209 << "1.2.1.1"
        << QStringList{"box and whisker plots", "appearanceOptions=horizontal",
                       "appearanceOptions=symbol", "appearanceOptions=shadow", "\"+\"",
                       "BorderColorScheme(), BorderStyle(), SymbolColorScheme(), SymbolStyle() and "
                       "ShadowStyle()",
                       "upperBoxPercentile (default 75 percent)",
                       "lowerBoxPercentile (default 25 percent)",
                       "upperWhiskerPercentile (default 90 percent)",
                       "lowerWhiskerPercentile (default 10 percent)", "quartile", "median", "100%",
                       "0%"}
        << QString();
    QTest::newRow("getDescBoxPlotOptions")
        << getDescBoxPlotOptions() << 1821 << "1.1.1.1.1.1.1.1.1"
        << QStringList{"BoxPlotOptions() should be listed after BoxPlot()", "itemGap=100",
                       "itemGap=400", "itemGap=50", "isPercentileGraph=on", "doFillBox=on",
                       "FillColorScheme(), FillStyle() or PictureStyle()", "showMean=on",
                       "showMedian=on", "BorderStyle()", "LineStyle()", "showOutliersOnly=on",
                       "\"outliers\"", "appearanceOptions=symbol", "showCapsOnly=on", "capLength",
                       "50", "confidenceInterval"}
        << QString();
    QTest::newRow("getDescHistogram")
        << getDescHistogram() << 913 << "1.1"
        << QStringList{"Histogram()", "ChartData()", "ten bins", "minValue, maxValue and numOfBins",
                       "HistogramRange()", "numOfBins=3", "five bins", "\"[2,4)\"",
                       "appearanceConstants, categoryGap and seriesGap", "BarChart()"}
        << QString();
    QTest::newRow("getDescHistogramRange")
        << getDescHistogramRange() << 387 << "1.1"
        << QStringList{"minValue, maxValue and numOfBins", "HistogramRange()", "numOfBins=3",
                       "five bins", "HistogramRange()", "entered after Histogram()"}
        << QString();
    QTest::newRow("getDescHistogramOptions")
        << getDescHistogramOptions() << 1166 << "1.1.1.1.1.1"
        << QStringList{"doCountData=on", "HistogramRange() is then ignored",
                       "doMoveHigher and doIncludeEnds", "entered after Histogram()",
                       "\"limit values\"", "doMoveHigher=on", "doMoveHigher=off",
                       "doIncludeEnds=off", "frequencyLineOptions", "four constants", "LineStyle()",
                       "sortSeriesIndex=seriesIndex", "sortSeriesIndex=\u2013seriesIndex"}
        << QStringLiteral("\u2013");
    QTest::newRow("getDescDensityPlot")
        << getDescDensityPlot() << 420 << "1"
        << QStringList{"DensityPlot()", "DensityPlotOptions()", "FillColorScale()",
                       fiveLabelFunctions, "BorderStyle()", "density plot."}
        << QString();
    QTest::newRow("getDescViolinPlot")
        << getDescViolinPlot() << 1690 << "1.1.5"
        << QStringList{"statistical distributions", "appearanceConstants\u2009=\u2009horizontal",
                       "appearanceConstants\u2009=\u2009shadow", "\"+\"",
                       "FillColorScheme(), FillStyle(), BorderColorScheme(), BorderStyle() and "
                       "ShadowStyle()",
                       "seriesGap=100", "proportionalSeries=on",
                       "centerLineStroke and centerLineColor", "centerLineLocation=\u200B1",
                       "foreground", "sideFlag"}
        << QStringLiteral("\u2009\u2009\u2009\u2009\u200B");
    QTest::newRow("getDescViolinPlotOptions")
        << getDescViolinPlotOptions() << 910 << "1"
        << QStringList{"box plot", "ViolinPlot()", "upperBoxPercentile (default 75 percent)",
                       "lowerBoxPercentile (default 25 percent)",
                       "upperWhiskerPercentile (default 100 percent)",
                       "lowerWhiskerPercentile (default 0 percent)", "boxWidth", "pixels",
                       "(default: 15%)", "markerType=\u200B1", "arithmetic mean",
                       "markerType=\u200B2", "median", "capLength", "(default: 0)"}
        << QStringLiteral("\u200B\u200B");
    QTest::newRow("getDescHeatMap")
        << getDescHeatMap() << 107 << "1"
        << QStringList{"Three", "HeatMap(), HeatMapOptions() and FillColorScale()"} << QString();
    QTest::newRow("getDescHeatMapOptions")
        << getDescHeatMapOptions() << 127 << "1"
        << QStringList{"optimizeLabelTextColor=on", "label text color", "readable"} << QString();
    QTest::newRow("getDescContourPlot")
        << getDescContourPlot() << 443 << "1"
        << QStringList{"ContourPlot()", "ContourPlotOptions()", "LineStyle() and LineColorScheme()",
                       fiveLabelFunctions, "BorderStyle()", "contour plot."}
        << QString();

    QTest::newRow("getDescPieChart")
        << getDescPieChart() << 2082 << "1.1.2.1.1.2"
        << QStringList{"PieChart()", "first data series in ChartData()",
                       "less than or equal to zero", "appearanceConstants=oval", "circular",
                       "appearanceConstants=shadow", "appearanceConstants=label", "\"+\"",
                       "FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
                       "BorderStyle() and ShadowStyle()",
                       "five style functions " + fiveLabelFunctions, "pieDepth",
                       "pie chart radius", "innerRadius", "ring charts", "pie chart radius",
                       "360\u00B0 (full circle)", "12 o'clock", "startAngle and arcAngle",
                       "counterclockwise", "\u00B1360 degrees", "3 o'clock", "-90 degrees",
                       "9 o'clock", "\u00B1360 degrees", "sector"}
        << QStringLiteral("\u00B0\u00B1\u00B1");
    QTest::newRow("getDescPieChartExplodes")
        << getDescPieChartExplodes() << 852 << "1.2.1.1"
        << QStringList{"PieChartExplodes()", "exploding", "explodeOffset", "segment length",
                       "explodeOffset=20", "PieChartExplodes()", "several times", "and/or",
                       "after PieChart()", "chart options"}
        << QString();
    QTest::newRow("getDescPieChartExplodeDepths")
        << getDescPieChartExplodeDepths() << 938 << "1.2.1.1"
        << QStringList{"PieChartExplodeDepths()", "upwards vertically", "ignored", "explodeOffset",
                       "segment height", "explodeOffset=20", "PieChartExplodeDepths()",
                       "several times", "and/or", "after PieChart()", "chart options"}
        << QString();
    QTest::newRow("getDescPieChartAuxLines")
        << getDescPieChartAuxLines() << 649 << "1.1.1.1.1"
        << QStringList{"PieChartAuxLines()", "outside labels", "horizontalLength",
                       "percent of the segment length", "extensionLength", "not used",
                       "vAlignment", "vAlignment=bottom", "below", "vAlignment=top", "above",
                       "vAlignment=center", "(default)", "stroke, color and colorVariant"}
        << QString();
    QTest::newRow("getDescPieChartLabelOptions")
        << getDescPieChartLabelOptions() << 880 << "1.1.1.1"
        << QStringList{"useRelativeLimits", "not labeled", "LabelOptions()",
                       "outerLabelOffset and innerLabelOffset", "qbGRAPH 4+", "innerLabelOffset",
                       "center of the inner label texts", "outer edge of the inner label texts",
                       "default", "optimizeLabelTextColor=\u200Bon", "readable"}
        << QStringLiteral("\u200B");
    QTest::newRow("getDescPieChartInnerLabelTexts")
        << getDescPieChartInnerLabelTexts() << 422 << "1.1"
        << QStringList{"outside", "(appearanceConstants=label)",
                       "PieChartInnerLabelTexts(), PieChartInnerLabelStyle() and "
                       "PieChartInnerLabelBackground()",
                       "inside", standardLabelFunctions}
        << QString();
    QTest::newRow("getDescPieChartCenterLabelText")
        << getDescPieChartCenterLabelText() << 464 << "1.1"
        << QStringList{"PieChartCenterLabelText(), PieChartCenterLabelStyle() and "
                       "PieChartCenterLabelBackground()",
                       "center", standardLabelFunctions, "PieChartCenterLabelText()",
                       "format specifier", "\"|u|\"", "sum of all positive values"}
        << QString();
    // Told with the backgrounds; checked here because the pie label families
    // show it as their own.
    QTest::newRow("getDescPieChartCenterLabelBackgroundOptions")
        << getDescPieChartCenterLabelBackgroundOptions() << 568 << "2"
        << QStringList{"The first argument cornerRadius", "the 2nd argument",
                       "\u201CTRouBLe\u201D"}
        << QStringLiteral("\u201C\u201D");
}

void PlotPieDescriptionsTest::texts()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, shape);
    QFETCH(QStringList, facts);
    QFETCH(QString, nonAscii);
    const QString getter = QString::fromLatin1(QTest::currentDataTag());

    QVERIFY2(text.size() == characters,
             qPrintable(QStringLiteral("%1: %2 characters expected, got %3 (%4)")
                            .arg(getter)
                            .arg(characters)
                            .arg(text.size())
                            .arg(signedDifference(text.size() - characters))));
    QVERIFY2(shapeOf(text) == shape,
             qPrintable(QStringLiteral("%1: lines per paragraph expected %2, got %3")
                            .arg(getter, shape, shapeOf(text))));
    const QString fault = formatFault(text);
    QVERIFY2(fault.isEmpty(), qPrintable(getter + QStringLiteral(": ") + fault));

    qsizetype from = 0;
    for (qsizetype i = 0; i < facts.size(); ++i) {
        const qsizetype at = text.indexOf(facts.at(i), from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1: fact %2 \"%3\" missing or out of order")
                                         .arg(getter)
                                         .arg(i + 1)
                                         .arg(facts.at(i))));
        from = at + facts.at(i).size();
    }

    QVERIFY2(nonAsciiOf(text) == nonAscii,
             qPrintable(QStringLiteral("%1: typographic characters expected %2, got %3")
                            .arg(getter, codePoints(nonAscii), codePoints(nonAsciiOf(text)))));
}

void PlotPieDescriptionsTest::sharedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("getDescDensityPlotOptions = getDescDensityPlot")
        << getDescDensityPlotOptions() << getDescDensityPlot();
    QTest::newRow("getDescContourPlotOptions = getDescContourPlot")
        << getDescContourPlotOptions() << getDescContourPlot();
    QTest::newRow("getDescPieChartInnerLabelStyle = getDescPieChartInnerLabelTexts")
        << getDescPieChartInnerLabelStyle() << getDescPieChartInnerLabelTexts();
    QTest::newRow("getDescPieChartInnerLabelBackground = getDescPieChartInnerLabelTexts")
        << getDescPieChartInnerLabelBackground() << getDescPieChartInnerLabelTexts();
    QTest::newRow("getDescPieChartCenterLabelStyle = getDescPieChartCenterLabelText")
        << getDescPieChartCenterLabelStyle() << getDescPieChartCenterLabelText();
    QTest::newRow("getDescPieChartCenterLabelBackground = getDescPieChartCenterLabelText")
        << getDescPieChartCenterLabelBackground() << getDescPieChartCenterLabelText();
    QTest::newRow("getDescPieChartInnerLabelBackgroundOptions = getDescBackgroundOptions")
        << getDescPieChartInnerLabelBackgroundOptions() << getDescBackgroundOptions();
    QTest::newRow("getDescPieChartCenterLabelBackgroundOptions = getDescBackgroundOptions")
        << getDescPieChartCenterLabelBackgroundOptions() << getDescBackgroundOptions();
}

void PlotPieDescriptionsTest::sharedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text, expected);
}

// Apart from the shared ones, every text of these two families is its own.
void PlotPieDescriptionsTest::distinctTexts()
{
    const std::pair<const char *, QString> texts[] = {
        {"BoxPlot", getDescBoxPlot()},
        {"BoxPlotOptions", getDescBoxPlotOptions()},
        {"Histogram", getDescHistogram()},
        {"HistogramRange", getDescHistogramRange()},
        {"HistogramOptions", getDescHistogramOptions()},
        {"DensityPlot", getDescDensityPlot()},
        {"ViolinPlot", getDescViolinPlot()},
        {"ViolinPlotOptions", getDescViolinPlotOptions()},
        {"HeatMap", getDescHeatMap()},
        {"HeatMapOptions", getDescHeatMapOptions()},
        {"ContourPlot", getDescContourPlot()},
        {"PieChart", getDescPieChart()},
        {"PieChartExplodes", getDescPieChartExplodes()},
        {"PieChartExplodeDepths", getDescPieChartExplodeDepths()},
        {"PieChartAuxLines", getDescPieChartAuxLines()},
        {"PieChartLabelOptions", getDescPieChartLabelOptions()},
        {"PieChartInnerLabelTexts", getDescPieChartInnerLabelTexts()},
        {"PieChartCenterLabelText", getDescPieChartCenterLabelText()},
        {"BackgroundOptions", getDescBackgroundOptions()},
    };
    for (std::size_t i = 0; i < std::size(texts); ++i)
        for (std::size_t j = i + 1; j < std::size(texts); ++j)
            QVERIFY2(texts[i].second != texts[j].second,
                     qPrintable(QStringLiteral("%1 and %2 return the same text")
                                    .arg(QLatin1String(texts[i].first),
                                         QLatin1String(texts[j].first))));
}

// The two explode texts differ in their opening paragraph; the offset
// paragraph differs only in the function's name and length against height,
// and the last two paragraphs are the same.
void PlotPieDescriptionsTest::explodeTextsShareTheirEnd()
{
    const QStringList explodes = paragraphsOf(getDescPieChartExplodes());
    const QStringList depths = paragraphsOf(getDescPieChartExplodeDepths());
    QCOMPARE(explodes.size(), 4);
    QCOMPARE(depths.size(), 4);

    QVERIFY(explodes.at(0) != depths.at(0));
    QVERIFY(explodes.at(1) != depths.at(1));
    QString offset = depths.at(1);
    offset.replace(QStringLiteral("PieChartExplodeDepths"), QStringLiteral("PieChartExplodes"))
        .replace(QStringLiteral("segment height"), QStringLiteral("segment length"));
    QCOMPARE(offset, explodes.at(1));
    QVERIFY(explodes.at(1).contains(QStringLiteral("PieChartExplodes()")));

    QCOMPARE(depths.at(2), explodes.at(2));
    QCOMPARE(depths.at(3), explodes.at(3));
}

// The sideFlag settings form a block of their own: a lead line and one flush
// left line per value, in ascending order, the first marked as the default.
void PlotPieDescriptionsTest::violinSideFlagLines()
{
    const QStringList paragraphs = paragraphsOf(getDescViolinPlot());
    QCOMPARE(paragraphs.size(), 3);
    const QStringList lines = paragraphs.at(2).split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(0).contains(QStringLiteral("sideFlag")));
    QVERIFY(!lines.at(0).startsWith(QStringLiteral("sideFlag=")));
    for (int value = 0; value <= 3; ++value) {
        const QString setting = QStringLiteral("sideFlag=%1: ").arg(value);
        QVERIFY2(lines.at(value + 1).startsWith(setting),
                 qPrintable(QStringLiteral("getDescViolinPlot: line %1 of paragraph 3 should "
                                           "begin with \"%2\"")
                                .arg(value + 2)
                                .arg(setting)));
    }
    QVERIFY(lines.at(1).endsWith(QStringLiteral("(default)")));
    QVERIFY(lines.at(2).contains(QStringLiteral("left")));
    QVERIFY(lines.at(3).contains(QStringLiteral("right")));
    QVERIFY(lines.at(4).contains(QStringLiteral("i+1")));
}

QTEST_GUILESS_MAIN(PlotPieDescriptionsTest)
#include "tst_plot_pie_descriptions.moc"
