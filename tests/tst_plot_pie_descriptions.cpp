// Content audit of the statistical, field and pie chart descriptions: each
// text's size and paragraph shape, its key facts in order, its typographic
// characters, and the texts and paragraphs that several getters share.

#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QTest>

namespace {

using namespace Descriptions;

// Fact shared by the density, contour and pie chart rows; the pie chart row prefixes it with "five
// style functions ", so there the whole phrase must appear as one run of text.
const QString fiveLabelFunctions = QStringLiteral(
    "LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and LabelOptions()");
// Fact shared by the inner and center pie label rows, quotes included, so both texts must name
// these four functions in this exact wording.
const QString standardLabelFunctions = QStringLiteral(
    "\"standard\" LabelTexts(), LabelStyle(), LabelBackground() and LabelBackgroundOptions()");

// The code points of some characters, or "none".
QString namesOrNone(const QString &chars)
{
    // Used only in failure messages; "none" keeps the message readable when the expected or found
    // set of typographic characters is empty.
    return chars.isEmpty() ? QStringLiteral("none") : text_audit::codePointNames(chars);
}

// The only characters beyond printable ASCII that the chart descriptions use.
bool isAllowed(QChar c)
{
    // Line ends and printable ASCII from blank (0x20) to tilde (0x7E) always pass, so a tab or any
    // other control character fails unless text_audit::typographicCharacters holds it.
    return c == u'\n' || (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
           || text_audit::typographicCharacters.contains(c);
}

// What is wrong with the text's format, or an empty text.
QString formatFault(const QString &text)
{
    // Checks run from the whole text down to single characters, and only the first fault found is
    // returned, so a text with several faults reports just one.
    if (text.startsWith(u'\n') || text.endsWith(u'\n'))
        return QStringLiteral("begins or ends with a line end");
    // Three line ends in a row mean two empty lines, since one empty line is the paragraph break
    // that the shape column counts.
    if (text.contains(QStringLiteral("\n\n\n")))
        return QStringLiteral("holds two empty lines in a row");
    const QStringList lines = text_audit::linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // An empty line is a paragraph break and passes; a line of blanks only is caught here,
        // before the trailing-blank test, so "   " is reported as blanks only and not as ending
        // with a blank.
        if (!line.isEmpty() && line.trimmed().isEmpty())
            return QStringLiteral("line %1 is blanks only").arg(i + 1);
        if (line.endsWith(u' '))
            return QStringLiteral("line %1 ends with a blank").arg(i + 1);
        for (QChar c : line)
            if (!isAllowed(c))
                return QStringLiteral("line %1 holds %2").arg(i + 1).arg(text_audit::codePointName(c.unicode()));
    }
    // An empty result means no fault; texts() asserts exactly that.
    return {};
}

} // namespace

// Qt Test case that checks chart description texts row by row in texts(), checks in sharedTexts()
// that some getters return the same text as another, checks in distinctTexts() that the remaining
// texts differ pairwise, and checks the paragraph layout of the explode and violin texts.
class PlotPieDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the slot of the same name plus "_data", which supplies its
    // rows; texts() runs once for each row added here.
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
    // Facts are substrings that must appear in the given order, which is why a fact such as "pie
    // chart radius" can be listed twice.
    QTest::addColumn<QStringList>("facts");
    // The expected typographic characters, one entry per occurrence in text order: the violin row
    // expects four U+2009 from its two "=" facts, then one U+200B from centerLineLocation.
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
    // Shape "1.1.5" ends with a five-line paragraph; violinSideFlagLines() checks that paragraph
    // line by line.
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
    // The data tag is the getter's name, so every failure message names the text that failed.
    const QString getter = QString::fromLatin1(QTest::currentDataTag());

    // QString::size() counts UTF-16 code units; every typographic character expected here is a
    // single unit, so each adds one to the count.
    QVERIFY2(text.size() == characters,
             qPrintable(text_audit::countOff(getter, u"characters", characters, text.size())));
    // The shape is recomputed for the message so that a failure shows both the expected and the
    // actual figures.
    QVERIFY2(text_audit::paragraphShape(text) == shape,
             qPrintable(text_audit::figureOff(getter, u"lines per paragraph", shape,
                                              text_audit::paragraphShape(text))));
    // Checked after size and shape, so a text that is both the wrong length and badly formatted
    // reports the length first.
    const QString fault = formatFault(text);
    QVERIFY2(fault.isEmpty(), qPrintable(getter + QStringLiteral(": ") + fault));

    // A negative result means every fact was found in order; otherwise it is the index of the
    // first one that was not.
    const qsizetype missing = text_audit::firstMissingFact(text, facts);
    // The message numbers facts from 1, and facts.value() yields an empty string rather than
    // failing if the index were out of range.
    QVERIFY2(missing < 0, qPrintable(QStringLiteral("%1: fact %2 \"%3\" missing or out of order")
                                         .arg(getter)
                                         .arg(missing + 1)
                                         .arg(facts.value(missing))));

    const QString found = text_audit::nonAsciiOf(text);
    // Comparing the whole sequence catches an added, missing or reordered typographic character,
    // not just a wrong one.
    QVERIFY2(found == nonAscii,
             qPrintable(QStringLiteral("%1: typographic characters expected %2, got %3")
                            .arg(getter, namesOrNone(nonAscii), namesOrNone(found))));
}

// Each row pairs a getter with the getter whose text it must return unchanged; these duplicates
// are left out of distinctTexts().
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
    // Both label background option getters must return the general background text, which texts()
    // audits under the center label tag.
    QTest::newRow("getDescPieChartInnerLabelBackgroundOptions = getDescBackgroundOptions")
        << getDescPieChartInnerLabelBackgroundOptions() << getDescBackgroundOptions();
    QTest::newRow("getDescPieChartCenterLabelBackgroundOptions = getDescBackgroundOptions")
        << getDescPieChartCenterLabelBackgroundOptions() << getDescBackgroundOptions();
}

void PlotPieDescriptionsTest::sharedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Without this, two getters that both returned an empty text would compare equal and pass.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(text, expected);
}

// Apart from the shared ones, every text of these two families is its own.
void PlotPieDescriptionsTest::distinctTexts()
{
    // One key per distinct text; the getters tested in sharedTexts() are left out, because their
    // texts equal a listed one by design.
    const QStringList keys{
        QStringLiteral("BoxPlot"),          QStringLiteral("BoxPlotOptions"),
        QStringLiteral("Histogram"),        QStringLiteral("HistogramRange"),
        QStringLiteral("HistogramOptions"), QStringLiteral("DensityPlot"),
        QStringLiteral("ViolinPlot"),       QStringLiteral("ViolinPlotOptions"),
        QStringLiteral("HeatMap"),          QStringLiteral("HeatMapOptions"),
        QStringLiteral("ContourPlot"),      QStringLiteral("PieChart"),
        QStringLiteral("PieChartExplodes"), QStringLiteral("PieChartExplodeDepths"),
        QStringLiteral("PieChartAuxLines"), QStringLiteral("PieChartLabelOptions"),
        QStringLiteral("PieChartInnerLabelTexts"), QStringLiteral("PieChartCenterLabelText"),
        QStringLiteral("BackgroundOptions"),
    };
    QStringList texts;
    for (const QString &key : keys) {
        // Fails with the key's name when text_audit has no getter for it, before textOf() is
        // called for that key.
        QVERIFY2(text_audit::getterFor(key), qPrintable(key + QStringLiteral(": no getter")));
        texts.append(text_audit::textOf(key));
    }
    // Every unordered pair is compared once: 19 keys give 19 × 18 / 2 = 171 comparisons, and the
    // first equal pair stops the test.
    for (qsizetype i = 0; i < keys.size(); ++i)
        for (qsizetype j = i + 1; j < keys.size(); ++j)
            QVERIFY2(texts.at(i) != texts.at(j),
                     qPrintable(QStringLiteral("%1 and %2 return the same text").arg(keys.at(i), keys.at(j))));
}

// The two explode texts differ in their opening paragraph; the offset
// paragraph differs only in the function's name and length against height,
// and the last two paragraphs are the same.
void PlotPieDescriptionsTest::explodeTextsShareTheirEnd()
{
    const QStringList explodes = text_audit::paragraphsOf(getDescPieChartExplodes());
    const QStringList depths = text_audit::paragraphsOf(getDescPieChartExplodeDepths());
    QCOMPARE(explodes.size(), 4);
    QCOMPARE(depths.size(), 4);

    QVERIFY(explodes.at(0) != depths.at(0));
    QVERIFY(explodes.at(1) != depths.at(1));
    // The depths paragraph is rewritten into the explodes wording; if anything beyond the function
    // name and length against height differed, the comparison below fails.
    QString offset = depths.at(1);
    // QString::replace() works in place and returns the string, so the two replacements chain on
    // the same copy.
    offset.replace(QStringLiteral("PieChartExplodeDepths"), QStringLiteral("PieChartExplodes"))
        .replace(QStringLiteral("segment height"), QStringLiteral("segment length"));
    QCOMPARE(offset, explodes.at(1));
    // Confirms the explodes paragraph really names its own function, so the match above does not
    // come from both texts lacking the name.
    QVERIFY(explodes.at(1).contains(QStringLiteral("PieChartExplodes()")));

    QCOMPARE(depths.at(2), explodes.at(2));
    QCOMPARE(depths.at(3), explodes.at(3));
}

// The sideFlag settings form a block of their own: a lead line and one flush
// left line per value, in ascending order, the first marked as the default.
void PlotPieDescriptionsTest::violinSideFlagLines()
{
    const QStringList paragraphs = text_audit::paragraphsOf(getDescViolinPlot());
    // Three paragraphs, as shape "1.1.5" says; the settings block is the last one.
    QCOMPARE(paragraphs.size(), 3);
    // The paragraph's lines are split on line ends; a count other than 5 means a setting line is
    // missing or extra.
    const QStringList lines = paragraphs.at(2).split(u'\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(0).contains(QStringLiteral("sideFlag")));
    // The lead line mentions sideFlag but is not itself a setting line, so a list that starts at
    // once with "sideFlag=" fails.
    QVERIFY(!lines.at(0).startsWith(QStringLiteral("sideFlag=")));
    for (int value = 0; value <= 3; ++value) {
        const QString setting = QStringLiteral("sideFlag=%1: ").arg(value);
        QVERIFY2(lines.at(value + 1).startsWith(setting),
                 qPrintable(QStringLiteral("getDescViolinPlot: line %1 of paragraph 3 should "
                                           "begin with \"%2\"")
                                .arg(value + 2)
                                .arg(setting)));
    }
    // The default mark must end the first setting line, the one for sideFlag=0.
    QVERIFY(lines.at(1).endsWith(QStringLiteral("(default)")));
    QVERIFY(lines.at(2).contains(QStringLiteral("left")));
    QVERIFY(lines.at(3).contains(QStringLiteral("right")));
    QVERIFY(lines.at(4).contains(QStringLiteral("i+1")));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed for these string
// checks.
QTEST_GUILESS_MAIN(PlotPieDescriptionsTest)
#include "tst_plot_pie_descriptions.moc"
