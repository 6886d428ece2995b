// Audit of the legend, title, drop line, moving average, curve fitting and
// error bar descriptions: the figures each text is written to (size,
// paragraphs, lines, special characters), the facts it states in their
// order, its fixed blocks, and the texts it shares with others.
#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <algorithm>

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using text_audit::textOf;

// The 28 description keys this audit covers, in the same order as the rows of shape_data.
// sharedTexts walks this list to give each text one owner, so a key left out here escapes the
// check that no two texts are the same.
constexpr QStringView keys[] = {
    u"LegendBackground", u"LegendBackgroundOptions", u"LegendColorScale", u"LegendColorTones",
    u"LegendOptions", u"LegendStyle", u"LegendTexts", u"LegendTitle", u"TitleBackground",
    u"TitleBackgroundOptions", u"TitleOptions", u"TitleStyle", u"TitleSubStyle", u"TitleText",
    u"DropLineStyle", u"DropLineReferenceLine", u"DropLineReferencePoint", u"DropLineReferenceSeries",
    u"MovingAverage", u"MovingAverageLineStyle", u"MovingAverageOptions", u"CurveFitting",
    u"CurveFittingLineStyle", u"CurveFittingOptions", u"ErrorBarData", u"ErrorBars", u"ErrorBarStyle",
    u"ErrorBarStyle2D",
};

} // namespace

// Each data-driven slot names its rows after a description key, and the test function reads that
// tag back to fetch the text. The remaining slots compare texts with one another rather than with
// fixed figures.
class LegendTitleOverlayDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Table of the figures each description must match. In every row, lines equals the sum of the
    // pattern plus one empty line per gap between paragraphs. For example, LegendOptions has 10
    // paragraphs adding up to 15 lines, plus 9 gaps, which gives 24.
    void shape_data()
    {
        // Expected length of the whole text in UTF-16 code units, since it is compared against
        // QString::size().
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("lines");
        // Lines per paragraph, joined by dots, compared as a string with paragraphShape's result.
        // "1.1" means two one-line paragraphs.
        QTest::addColumn<QString>("pattern");
        // Expected inventory of special characters as space-separated "code:count" entries. An
        // empty string means the text may contain none, so the default argument makes every row
        // without specials strict as well.
        QTest::addColumn<QString>("specials");
        // The row name is the description key itself, because shape() turns the data tag back into
        // the key passed to textOf.
        auto row = [](const char *key, int characters, int lines, const char *pattern, const char *specials = "") {
            QTest::newRow(key) << characters << lines << QString::fromLatin1(pattern)
                               << QString::fromLatin1(specials);
        };
        row("LegendBackground", 146, 1, "1");
        // Same figures as TitleBackgroundOptions, because sharedTexts requires both keys to return
        // one and the same text.
        row("LegendBackgroundOptions", 568, 2, "2", "201C:1 201D:1");
        row("LegendColorScale", 199, 2, "2");
        row("LegendColorTones", 199, 2, "2");
        // The sixth paragraph of six lines is the distribution block that blocks_data checks line
        // by line.
        row("LegendOptions", 2478, 24, "1.1.1.1.1.6.1.1.1.1");
        row("LegendStyle", 206, 1, "1");
        row("LegendTexts", 274, 1, "1");
        row("LegendTitle", 189, 1, "1");
        row("TitleBackground", 146, 1, "1");
        row("TitleBackgroundOptions", 568, 2, "2", "201C:1 201D:1");
        row("TitleOptions", 1012, 9, "1.1.1.1.1");
        row("TitleStyle", 238, 1, "1");
        row("TitleSubStyle", 238, 1, "1");
        row("TitleText", 213, 1, "1");
        row("DropLineStyle", 488, 3, "1.1");
        row("DropLineReferenceLine", 238, 5, "1.1.1");
        row("DropLineReferencePoint", 598, 9, "1.1.1.1.1");
        row("DropLineReferenceSeries", 171, 1, "1");
        row("MovingAverage", 940, 5, "1.1.1");
        row("MovingAverageLineStyle", 757, 5, "1.1.1");
        row("MovingAverageOptions", 2790, 14, "1.6.1.1.1", "2014:2");
        row("CurveFitting", 275, 3, "1.1");
        row("CurveFittingLineStyle", 274, 1, "1");
        row("CurveFittingOptions", 499, 7, "1.1.1.1");
        row("ErrorBarData", 680, 7, "1.1.1.1");
        // The fifth paragraph has six lines: the sentence that opens it, followed by the five
        // error-type lines checked in blocks_data.
        row("ErrorBars", 1635, 16, "1.1.1.1.6.1");
        row("ErrorBarStyle", 630, 11, "1.1.1.1.1.1");
        row("ErrorBarStyle2D", 624, 5, "1.1.1");
    }

    // Collects every mismatch before failing once, so a single run reports all wrong figures for a
    // key instead of stopping at the first one.
    void shape()
    {
        QFETCH(int, characters);
        QFETCH(int, lines);
        QFETCH(QString, pattern);
        QFETCH(QString, specials);
        // The data tag is the key, so a row renamed in shape_data would look up a different text.
        const QString key = QString::fromLatin1(QTest::currentDataTag());
        const QString text = textOf(key);
        QStringList faults;
        // Expected and actual values are compared as strings, so numeric figures are formatted
        // with QString::number first. This lets one helper serve both the counts and the pattern
        // and inventory strings.
        auto expect = [&](QStringView figure, const QString &expected, const QString &got) {
            if (got != expected)
                faults << text_audit::figureOff(key, figure, expected, got);
        };
        expect(u"characters", QString::number(characters), QString::number(text.size()));
        // Line count of the whole text, including the empty lines between paragraphs, as the row
        // figures above show.
        expect(u"lines", QString::number(lines), QString::number(text_audit::linesOf(text).size()));
        expect(u"lines per paragraph", pattern, text_audit::paragraphShape(text));
        expect(u"special characters", specials, text_audit::specialCharacterInventory(text));
        // Three newlines in a row mean two empty lines between paragraphs. A newline at either end
        // would add an empty first or last line that the paragraph pattern does not show.
        if (text.startsWith(u'\n') || text.endsWith(u'\n') || text.contains(u"\n\n\n"_s))
            faults << key + u": a line end at an edge, or two empty lines in a row"_s;
        const QStringList textLines = text_audit::linesOf(text);
        // Indented lines starting with three or more spaces are allowed, as in the
        // MovingAverageOptions formula block. A line starting with one or two spaces, or ending
        // with any space, is reported with its 1-based number.
        for (qsizetype i = 0; i < textLines.size(); ++i)
            if (textLines[i].endsWith(u' ') || (textLines[i].startsWith(u' ') && !textLines[i].startsWith(u"   "_s)))
                faults << u"%1: line %2 has a stray blank at an edge"_s.arg(key).arg(i + 1);
        // faults.join gives one message line per fault, so every problem for the key shows in a
        // single failure.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each text states its facts in the order given; a phrase that starts
    // with an empty line opens a paragraph.
    void facts_data()
    {
        // Exact prefix that the text must begin with; the phrase search starts just after it.
        QTest::addColumn<QString>("opening");
        // Phrases that must occur in this order after the opening. A bare "\n\n" only demands a
        // paragraph break between its neighbours, and repeated phrases such as "default" stand for
        // separate occurrences later in the text.
        QTest::addColumn<QStringList>("phrases");
        auto row = [](const char *key, const QString &opening, const QStringList &phrases) {
            QTest::newRow(key) << opening << phrases;
        };
        // Shared tail phrase listing the LabelStyle attributes, used by the LegendStyle,
        // LegendTitle and TitleStyle rows. It mirrors the shared closing sentence checked in
        // pointerAndLineFeedSentences.
        const QString pointer = u"orientation, maxWidth, maxHeight and ellipsisPosition"_s;
        // The phrase holds a quote, a backslash, an n and a quote, i.e. the escape as written in
        // the text, not a real line end.
        const QString lineFeed = u"line feed \"\\n\""_s;
        row("LegendBackground", u"The function LegendBackground()"_s,
            {u"background of the legend"_s, u"fill"_s, u"border"_s, u"shadow"_s});
        row("TitleBackground", u"The function TitleBackground()"_s,
            {u"background of the title"_s, u"fill"_s, u"border"_s, u"shadow"_s});
        // This row is keyed LegendColorScale only; LegendColorTones is covered by being equal to
        // it in sharedTexts.
        row("LegendColorScale", u"The functions LegendColorScale() and LegendColorTones()"_s,
            {u"heat maps"_s, u"tree maps"_s, u"density plots"_s, u".\nThe values of the scale"_s,
             u"overridden"_s, u"LegendTexts()"_s});
        // The paragraph-opening phrases follow the order of the ten paragraphs in the shape
        // pattern. "\n\nElement [1]" opens the sixth paragraph, the distribution block.
        row("LegendOptions", u"The function LegendOptions()"_s,
            {u"placing and fine-tuning"_s, u"right-hand side"_s, u"\n\nThe 1st argument, location,"_s,
             u"nine predefined positions"_s, u"location=0"_s, u"coordinate origin"_s,
             u"upper left-hand corner of the drawing"_s, u"within a view"_s,
             u"\n\nThe 2nd argument, placeInside,"_s, u"within the area of the chart"_s,
             u"\n\nThe arguments hOffset and vOffset"_s, u"down and to the right"_s, u"up and to the left"_s,
             u"\n\nThe argument distribution"_s, u"up to 6 elements"_s, u"spaces, tabs or line feeds"_s,
             u"\n\nElement [1]"_s, u"\n\nThe argument markerType"_s, u"Rectangle, line and chart symbols"_s,
             u"chosen automatically"_s, u"square for bar charts"_s, u"line combined with a symbol"_s,
             u"\n\nThe arguments markerWidth, markerHeight, markerGap, rowGap and columnGap"_s,
             u"\n\nThe argument textLocation"_s, u"nine possible positions"_s, u"textLocation=centerRight"_s,
             u"\n\nThe argument markerShape"_s, u"rectangular by default (markerShape=1)"_s,
             u"round (markerShape=2)"_s, u"rounded corners (markerShape=3)"_s});
        row("LegendStyle", u"The function LegendStyle()"_s,
            {u"text style"_s, u"legend"_s, pointer, u"LabelStyle()"_s});
        row("LegendTexts", u"The function LegendTexts()"_s,
            {u"each data series"_s, u"several lines"_s, lineFeed, u"too few"_s, u"\"Series\""_s,
             u"sequential number"_s});
        // The opening has no "The function" prefix, so this text starts directly with the call
        // name.
        row("LegendTitle", u"LegendTitle()"_s, {u"optional title"_s, pointer, u"LabelStyle()"_s});
        row("TitleOptions", u"The function TitleOptions()"_s,
            {u"place and align"_s, u"centered"_s, u"top of the chart"_s, u"\n\nThe 1st argument, location,"_s,
             u"location=0"_s, u"\n\nThe 2nd argument, placeInside,"_s, u"\n\nThe arguments hOffset and vOffset"_s,
             u"\n\nThe arguments vSubtitleOffset and titleAlignment"_s, u"space and the alignment"_s,
             u"positive offset value increases"_s, u"negative offset value decreases"_s});
        row("TitleStyle", u"The functions TitleStyle() and TitleSubStyle()"_s,
            {u"text style"_s, u"title"_s, u"subtitle"_s, pointer, u"LabelStyle()"_s});
        row("TitleText", u"The function TitleText()"_s,
            {u"text of the chart title"_s, u"subtitle"_s, u"2nd argument"_s, lineFeed});
        // The text opens on its second argument rather than on the function name.
        row("DropLineStyle", u"The 2nd argument dropLineAxisIndex"_s,
            {u"direction of the drop lines"_s, u"dropLineAxisIndex=x"_s, u"x-axis"_s, u"dropLineAxisIndex=y"_s,
             u"y-axis"_s, u"no axis index"_s, u"dropLineAxisIndex=all"_s, u"both the x- and the y-axis"_s,
             u"\n\nThe stroke and the color of the drop lines"_s, u"stroke, color and colorVariant"_s,
             u"one pixel wide"_s, u"gray"_s});
        row("DropLineReferenceLine", u"The function DropLineReferenceLine()"_s,
            {u"reference line"_s, u"\n\nThe arguments xStart, yStart and xEnd, yEnd"_s, u"position"_s,
             u"\n\nThe reference line is designed"_s, u"stroke, color, colorVariant, etc."_s});
        row("DropLineReferencePoint", u"The function DropLineReferencePoint()"_s,
            {u"reference point"_s, u"radiate"_s, u"\n\n"_s, u"dropLineAxisIndex of the function DropLineStyle()"_s,
             u"greater than 1"_s, u"dropLineAxisIndex=x or dropLineAxisIndex=1"_s,
             u"\n\nThe arguments xCenter and yCenter"_s, u"\n\nThe look of the reference point"_s,
             u"type, size, stroke, color, colorVariant, and so on"_s, u"\n\n"_s, u"black, circular point"_s,
             u"(symbolType=bullet)"_s, u"9 pixels"_s});
        row("DropLineReferenceSeries", u"The function DropLineReferenceSeries()"_s,
            {u"data points of different series"_s, u"drop lines"_s, u"\"basic series\""_s,
             u"1st argument, seriesIndex"_s});
        row("MovingAverage", u"The 1st argument seriesIndex of the function MovingAverage()"_s,
            {u"for which the moving average"_s, u"\n\nThe 2nd argument numOfIntervals"_s,
             u"number of data points"_s, u"Three methods are currently available to calculate moving averages."_s,
             u"MovingAverageOptions()"_s, u"\n\n"_s, u"4th argument"_s,
             u"1st data point is multiplied by the 1st weighting factor"_s, u"less than 1 lessens"_s,
             u"greater than 1 increases"_s, u"neutral value 1"_s, u"spaces, tabs or line feeds"_s});
        row("MovingAverageLineStyle", u"The function MovingAverageLineStyle()"_s,
            {u"moving-average lines"_s, u"\n\nThe 4th argument shape"_s, u"smooth, polygonal, or step-like"_s,
             u"LineStyle()"_s, u"stroke, color and colorVariant"_s, u"one pixel wide"_s, u"black"_s,
             u"\n\nThree methods are currently available to calculate moving averages."_s,
             u"MovingAverageOptions()"_s, u"MovingAverage() repeatedly"_s, u"different data series"_s,
             u"different numbers of intervals"_s});
        // Phrases are checked in order, so the formula line "\n   w[i+1]" must come after the
        // three calculation methods and before the reference to MovingAverage's fourth argument.
        row("MovingAverageOptions", u"The function MovingAverageOptions()"_s,
            {u"calculation and the drawing"_s, u"\n\nThe 3rd argument calculationMethod"_s,
             u"calculationMethod=average"_s, u"calculationMethod=median"_s, u"calculationMethod=exponential"_s,
             u"\n   w[i+1]"_s, u"4th argument of the function MovingAverage()"_s, u"weighting factors"_s,
             u"start value"_s, u"alignment and doExtrapolate"_s, u"ignored"_s,
             u"\n\nThe 4th argument alignment"_s, u" \u2014 except with exponential smoothing \u2014 "_s,
             u"numOfIntervals-1"_s, u"49 points"_s, u"alignment=backward"_s, u"default"_s,
             u"last data point"_s, u"alignment=forward"_s, u"first data point"_s,
             u"alignment=centeredBackward and alignment=centeredForward"_s, u"25 points"_s, u"24 points"_s,
             u"even"_s, u"same result"_s, u"\n\nThe setting doExtrapolate=on"_s, u"entire data area"_s,
             u"total average"_s, u"n values"_s, u"to n."_s, u"\n\nAs an option"_s, u"hShift"_s, u"vShift"_s,
             u"isRelativeHShift=off and isRelativeVShift=off"_s, u"default"_s,
             u"isRelativeHShift=on and isRelativeVShift=on"_s});
        row("CurveFitting", u"The 1st argument seriesIndex of the function CurveFitting()"_s,
            {u"curve fitting"_s, u"\n\nThe 2nd argument type"_s, u"curve function"_s, u"1st degree"_s,
             u"straight line"_s});
        row("CurveFittingLineStyle", u"CurveFittingLineStyle()"_s,
            {u"look of the fitted curves"_s, u"thickness and dash pattern"_s, u"stroke, color and colorVariant"_s,
             u"one pixel wide"_s, u"black"_s});
        row("CurveFittingOptions", u"The function CurveFittingOptions()"_s,
            {u"calculated"_s, u"drawn"_s, u"\n\nThe setting doSwitchAxes=on"_s, u"coordinates"_s,
             u"\n\nThe setting doExtrapolate=on"_s, u"border of the graph"_s, u"\n\nWith doForceThruZero=on"_s,
             u"polynomial"_s, u"coordinate origin"_s, u"ignored"_s});
        row("ErrorBarData", u"The function ErrorBarData()"_s,
            {u"user-defined error values"_s, u"\n\n"_s, u"4th argument of the function ErrorBars()"_s,
             u"type=valueList"_s, u"ignored"_s, u"\n\nvalueList1"_s, u"positive"_s, u"x-direction"_s,
             u"valueList2"_s, u"negative"_s, u"valueList3 and valueList4"_s, u"y-direction"_s, u"\n\n"_s,
             u"spaces, tabs or line feeds"_s, u"zeroes"_s});
        row("ErrorBars", u"The function ErrorBars()"_s,
            {u"important parameters"_s, u"\n\nThe 1st argument seriesIndex"_s, u"\n\nThe 2nd argument axisIndex"_s,
             u"two-dimensional"_s, u"axisIndex=all"_s, u"\n\nThe 3rd argument errorDirection"_s,
             u"errorDirection=plus"_s, u"errorDirection=minus"_s, u"errorDirection=both"_s, u"By default"_s,
             u"errorDirection=both"_s, u"\n\nThe argument type"_s, u"standard error"_s, u"type=valueList"_s,
             u"ErrorBarData()"_s, u"addlData1 to addlData4"_s, u"\n- Standard error"_s,
             u"\n\naddlData1 is the positive error in the x-direction"_s, u"addlData2"_s, u"negative"_s,
             u"addlData3 and addlData4"_s, u"y-direction"_s});
        row("ErrorBarStyle", u"The function ErrorBarStyle()"_s,
            {u"look of the error bars"_s, u"\n\nThe 1st argument seriesIndex"_s, u"\n\nThe 2nd argument axisIndex"_s,
             u"direction"_s, u"\n\nThe setting showCapsOnly=on"_s, u"connecting lines"_s,
             u"\n\nThe argument capLength"_s, u"pixels"_s, u"\n\n"_s, u"barStroke, barColor and barColorVariant"_s,
             u"one pixel wide"_s, u"black"_s});
        row("ErrorBarStyle2D", u"With the function ErrorBarStyle2D()"_s,
            {u"two-dimensional"_s, u"ellipses or rectangles"_s, u"\n\nThe argument shapeType"_s,
             u"shapeType=oval"_s, u"shapeType=rect"_s, u"ellipses are drawn"_s,
             u"\n\nThe arguments fillColor and fillColorVariant"_s,
             u"borderStroke, borderColor and borderColorVariant"_s, u"black border"_s, u"one pixel wide"_s,
             u"without any fill"_s});
    }

    // The opening must be an exact prefix. After that the phrases are searched in order starting
    // at opening.size(), so a phrase that occurs only inside the opening counts as missing.
    void facts()
    {
        QFETCH(QString, opening);
        QFETCH(QStringList, phrases);
        const QString key = QString::fromLatin1(QTest::currentDataTag());
        const QString text = textOf(key);
        QVERIFY2(text.startsWith(opening), qPrintable(u"%1: does not open with \"%2\""_s.arg(key, opening)));
        // A negative result means every phrase was found in order; otherwise it is the index of
        // the first one not found.
        const qsizetype missing = text_audit::firstMissingFact(text, phrases, opening.size());
        // The message names the failing phrase and the one it had to follow. For index 0 that is
        // the opening itself, because there is no earlier phrase.
        QVERIFY2(missing < 0, qPrintable(u"%1: \"%2\" missing or not after \"%3\""_s.arg(
                                  key, phrases.value(missing), missing > 0 ? phrases.at(missing - 1) : opening)));
    }

    // Lines that stand in the text character for character.
    void blocks_data()
    {
        // Description key; the row names here are readable labels instead, so the key is carried
        // as data.
        QTest::addColumn<QString>("key");
        // Paragraph and firstLine are 1-based, matching the "paragraph %2, line %3" numbering in
        // the failure message.
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("legend distribution elements")
            << u"LegendOptions"_s << 6 << 1
            << QStringList{
                   u"Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)"_s,
                   u"Element [2]: Number of columns, range: -1..1000, default: -1 (-1...variable number of columns)"_s,
                   u"Element [3]: Arrange column by column, range: 0..1, default: 0"_s,
                   u"Element [4]: Arrange reversed, range: 0..1, default: 0"_s,
                   u"Element [5]: Equidistant column widths, range: 0..1, default: 0"_s,
                   u"Element [6]: Equidistant row heights, range: 0..1, default: 0"_s};
        QTest::newRow("exponential smoothing formula")
            << u"MovingAverageOptions"_s << 2 << 2
            << QStringList{u"   w[i+1] = w[i] + a*(y[i+1]-w[i])"_s, u"   a.....Smoothing constant between 0 and 1"_s,
                           u"   y[]...original value"_s, u"   w[]...exponentially weighted value"_s};
        QTest::newRow("error calculation types")
            << u"ErrorBars"_s << 5 << 2
            << QStringList{u"- Standard error: addlData1...addlData4 are ignored"_s,
                           u"- Standard deviation: addlData1...addlData4 are standard deviations, default: 1"_s,
                           u"- Percent error: addlData1...addlData4 are percent values, default: 5%"_s,
                           u"- Constant error: addlData1...addlData4 are constant values, default: 1"_s,
                           u"- User-defined error lists: addlData1...addlData4 are ignored"_s};
    }

    void blocks()
    {
        QFETCH(QString, key);
        QFETCH(int, paragraph);
        QFETCH(int, firstLine);
        QFETCH(QStringList, lines);
        // Each paragraph comes as its own list of lines, so firstLine counts within that paragraph
        // and not within the whole text.
        const QList<QStringList> paragraphs = text_audit::paragraphLinesOf(textOf(key));
        QVERIFY2(paragraph <= paragraphs.size(), qPrintable(u"%1: no paragraph %2"_s.arg(key).arg(paragraph)));
        const QStringList got = paragraphs.at(paragraph - 1).mid(firstLine - 1, lines.size());
        // Lines are compared one at a time, so the failure points at the first line that differs
        // rather than at the whole block.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(i < got.size() && got.at(i) == lines.at(i),
                     qPrintable(u"%1, paragraph %2, line %3: expected \"%4\", got \"%5\""_s.arg(key)
                                    .arg(paragraph)
                                    .arg(firstLine + i)
                                    .arg(lines.at(i), i < got.size() ? got.at(i) : u"<none>"_s)));
    }

    void sharedTexts()
    {
        // The two background-options keys must both return exactly this text. The emptiness check
        // stops two empty texts from passing as equal.
        const QString backgroundOptions = Descriptions::getDescBackgroundOptions();
        QVERIFY(!backgroundOptions.isEmpty());
        QCOMPARE(textOf(u"LegendBackgroundOptions"_s), backgroundOptions);
        QCOMPARE(textOf(u"TitleBackgroundOptions"_s), backgroundOptions);
        // LegendColorTones and TitleSubStyle are checked only for equality with their partners;
        // their own facts come from the partner's rows.
        QCOMPARE(textOf(u"LegendColorTones"_s), textOf(u"LegendColorScale"_s));
        QCOMPARE(textOf(u"TitleSubStyle"_s), textOf(u"TitleStyle"_s));

        // Apart from those, every text is its own, and no overlay text is
        // another function's too.
        const QSet<QString> shared{u"LegendBackgroundOptions"_s, u"TitleBackgroundOptions"_s,
                                   u"LegendColorTones"_s, u"TitleSubStyle"_s};
        // Maps each text to the first key that returned it, so a second key with the same text
        // fails and names both keys.
        QMap<QString, QString> ownerOf;
        // Keys in the shared set are skipped, since their text equals another key's by design.
        for (QStringView key : keys) {
            if (shared.contains(key.toString()))
                continue;
            const QString text = textOf(key);
            QVERIFY2(!ownerOf.contains(text),
                     qPrintable(key.toString() + u" has the text of "_s + ownerOf.value(text)));
            ownerOf.insert(text, key.toString());
        }
        const QStringList overlayGroups{u"DropLine"_s, u"MovingAverage"_s, u"CurveFitting"_s, u"ErrorBar"_s};
        // Goes through every description entry, not just these 28 keys. An entry whose text equals
        // a DropLine, MovingAverage, CurveFitting or ErrorBar text must be that very key, while
        // Legend and Title texts may reappear elsewhere.
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
            // Entries whose text belongs to none of the keys give an empty owner, which matches no
            // prefix and passes.
            const QString owner = ownerOf.value(entry.text());
            const bool overlay = std::any_of(overlayGroups.cbegin(), overlayGroups.cend(),
                                             [&](const QString &prefix) { return owner.startsWith(prefix); });
            QVERIFY2(!overlay || owner == entry.key,
                     qPrintable(entry.key.toString() + u" has the text of "_s + owner));
        }
    }

    // The legend and the title are placed by the same three paragraphs,
    // each naming its own element.
    void placingParagraphsMatch()
    {
        // Paragraphs 2 to 4, which facts_data opens with location, placeInside and the
        // hOffset/vOffset pair for both texts.
        const QStringList legend = text_audit::paragraphsOf(textOf(u"LegendOptions")).mid(1, 3);
        const QStringList title = text_audit::paragraphsOf(textOf(u"TitleOptions")).mid(1, 3);
        // Only the title's count is checked. legend.value(i) returns an empty string for a missing
        // legend paragraph, so the comparison then fails on the content.
        QCOMPARE(title.size(), 3);
        // The replacement is case-sensitive and changes every lowercase "legend" in a paragraph.
        // Any other wording difference between the two texts fails the comparison.
        for (qsizetype i = 0; i < 3; ++i)
            QCOMPARE(QString(legend.value(i)).replace(u"legend"_s, u"title"_s), title.at(i));
    }

    void pointerAndLineFeedSentences()
    {
        // The three style texts end on one sentence that points to LabelStyle().
        const QString style = textOf(u"LegendStyle"_s);
        // The closing sentence is taken from LegendStyle as it stands, from "The attributes" to
        // the end, and then required word for word at the end of the other two texts.
        const QString pointer = style.mid(style.indexOf(u"The attributes"_s));
        QVERIFY(pointer.endsWith(u"LabelStyle() function."_s));
        // The leading space makes the shared sentence follow an earlier sentence instead of just
        // matching a trailing fragment.
        QVERIFY(textOf(u"LegendTitle"_s).endsWith(u' ' + pointer));
        QVERIFY(textOf(u"TitleStyle"_s).endsWith(u' ' + pointer));
        // The line feed is the script's two-character escape, not a line end.
        for (const QString &key : {u"LegendTexts"_s, u"TitleText"_s}) {
            const QString text = textOf(key);
            // Exactly one quoted backslash-n and no real newline, which agrees with the one-line
            // figures these two keys have in shape_data.
            QVERIFY2(text.count(u"\"\\n\""_s) == 1 && !text.contains(u'\n'), qPrintable(key));
        }
        // The quoted term must keep its straight quotes, as also required by the facts row for
        // this key.
        QVERIFY(textOf(u"DropLineReferenceSeries"_s).contains(u"\"basic series\""_s));
    }
};

// Runs the test without a GUI application object; only strings are compared.
QTEST_GUILESS_MAIN(LegendTitleOverlayDescriptionsTest)
#include "tst_legend_title_overlay_descriptions.moc"
