// The function header pane and the argument table: the wrap, the lookup
// and the row writers.

#include "test_support.h"

#include "content/signatures/header_wrap.h"

#include <QTest>

namespace {

// Splitting on '\n' always gives at least one element, so empty text compares as {""} in every
// expected list below.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

} // namespace

// Tests the header wrap, the header pane, the argument table and its row writers on a single
// window; each test first puts that window's panes into a known state so no result hangs on what
// an earlier test left.
class SignaturePanesTest : public QObject
{
    Q_OBJECT

private:
    // Made once in initTestCase and shared by every test function; it is not deleted here.
    wnReference *window = nullptr;

private slots:
    void initTestCase() { window = test_support::freshWindow(); }

    void wrap_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected");

        // A header of at most the width, the width itself included ("exactly 75"), comes back as
        // one unchanged line.
        QTest::newRow("empty") << "" << 75 << QStringList{""};
        QTest::newRow("short") << "CloseTag()" << 75 << QStringList{"CloseTag()"};
        QTest::newRow("exactly 75")
            << "PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)" << 75
            << QStringList{"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)"};
        // "TableCellBorderRect(" is 20 columns, so continuation lines are indented 20; the first
        // line up to "borderColor;" is 57 columns and adding "borderColorVariant)" (19) would make
        // 76, so the cut falls after the last ';' that fits.
        QTest::newRow("76") << "TableCellBorderRect(cellIndices;borderStroke;borderColor;borderColorVariant)" << 75
                            << QStringList{"TableCellBorderRect(cellIndices;borderStroke;borderColor;",
                                           QString(20, u' ') + "borderColorVariant)"};
        QTest::newRow("five lines")
            << "RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;needleLength;"
               "needleThickness;needleHeadShape;needleTailShape;needlePivotDiameter;needlePivotColor;scaleRadius;"
               "scaleBackgroundExtend;scaleBackgroundBounds;scaleBackgroundShading;scaleBackgroundColor)"
            << 75
            << QStringList{"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;",
                           QString(12, u' ') + "needleLength;needleThickness;needleHeadShape;needleTailShape;",
                           QString(12, u' ') + "needlePivotDiameter;needlePivotColor;scaleRadius;",
                           QString(12, u' ') + "scaleBackgroundExtend;scaleBackgroundBounds;",
                           QString(12, u' ') + "scaleBackgroundShading;scaleBackgroundColor)"};
        // The indent counts toward the width on continuation lines too: "  bbbb;cccc)" is 12
        // columns, over 9, so it is cut again after "  bbbb;" (7).
        QTest::newRow("cut at the width on a continuation line")
            << "F(aaaa;bbbb;cccc)" << 9 << QStringList{"F(aaaa;", "  bbbb;", "  cccc)"};
        // No ";" beyond the indent: the rest stays whole rather than looping.
        QTest::newRow("no place to cut") << "Name(argumentThatIsTooLong;b)" << 10
                                         << QStringList{"Name(argumentThatIsTooLong;b)"};
        // The indent is 9; "         bbbbbbbbbbbb)" is 22 columns with no ';' to cut at, so it
        // stays whole even though it exceeds 16.
        QTest::newRow("indent too deep") << "LongName(a;bbbbbbbbbbbb)" << 16
                                         << QStringList{"LongName(a;", "         bbbbbbbbbbbb)"};
        // A width of zero or below leaves the header on one line.
        QTest::newRow("width 0") << "A(b;c)" << 0 << QStringList{"A(b;c)"};
        QTest::newRow("negative width") << "A(b;c)" << -3 << QStringList{"A(b;c)"};
        // With no '(' the indent is 0: "abc;" fits in 5, but "defgh;" is already 6, so the rest
        // cannot be cut and stays whole.
        QTest::newRow("no parenthesis") << "abc;defgh;ij" << 5 << QStringList{"abc;", "defgh;ij"};
    }

    void wrap()
    {
        QFETCH(QString, header);
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        // Besides matching the expected lines, the wrap must lose nothing, which the loop below
        // checks.
        const QString wrapped = signatures::breakFunctionHeader(header, width);
        QCOMPARE(lines(wrapped), expected);
        // Nothing is lost: without line ends and indents it is the header again.
        QString joined;
        // indexOf returns -1 when there is no '(', so indent becomes 0 and mid(0) keeps the whole
        // continuation line.
        const qsizetype indent = header.indexOf(u'(') + 1;
        const QStringList parts = lines(wrapped);
        for (qsizetype i = 0; i < parts.size(); ++i)
            joined += i == 0 ? parts.at(i) : parts.at(i).mid(indent);
        QCOMPARE(joined, header);
    }

    void createChars()
    {
        // Repeats the string the given number of times; a count of zero or below gives an empty
        // string, not an error.
        QCOMPARE(window->auxCreateChars(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
        QCOMPARE(window->auxCreateChars(QStringLiteral(" "), 0), QString());
        QCOMPARE(window->auxCreateChars(QStringLiteral(" "), -2), QString());
    }

    void headerPane_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // The lookup matches whole names in any letter case; group names, partial names and names
        // with blanks give an empty pane.
        QTest::newRow("no selection") << "" << QStringList{""};
        QTest::newRow("group name") << "Charts" << QStringList{""};
        QTest::newRow("in no list") << "TableCellPadding" << QStringList{"TableCellPadding(cellIndices;padding)"};
        // The pane wraps at 75 columns: the first line ends at "lineColor;" (70), and adding
        // "lineColorVariant;" would reach 87.
        QTest::newRow("any letter case") << "addarc"
                                         << QStringList{"AddArc(left;top;width;height;startAngle;arcAngle;lineStroke;"
                                                        "lineColor;",
                                                        "       lineColorVariant;shadowEffect;shadowColor)"};
        QTest::newRow("whole names only") << "ScatterChart2" << QStringList{""};
        QTest::newRow("leading blank") << " CloseTag" << QStringList{""};
        QTest::newRow("shortest") << "CloseTag" << QStringList{"CloseTag()"};
        QTest::newRow("two pairs of dots")
            << "FillStyle"
            << QStringList{"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;",
                           QString(10, u' ') + "color100;colorVariant100)"};
    }

    void headerPane()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        // Writing "stale" first proves the pane is replaced, and cleared for unknown keys, rather
        // than kept.
        window->txFunctionHeader->setText(QStringLiteral("stale"));
        window->setUpFunctionHeader(key);
        QCOMPARE(lines(window->txFunctionHeader->text()), expected);
        // Each new header must be shown from the top.
        QCOMPARE(window->txFunctionHeader->scrollPosition(), 0);
        // A second call must give the same text, so setting the header replaces it instead of
        // appending to it.
        window->setUpFunctionHeader(key);
        QCOMPARE(lines(window->txFunctionHeader->text()), expected);
    }

    void everyListedNameHasAHeaderOfAtMost75Columns()
    {
        // Checks the real data rather than chosen rows: every name in the list gets a header that
        // starts with "name(" and has no line longer than 75.
        platform::ListBox *names = window->lsFunctionsByName;
        for (int row = 0; row < names->rowCount(); ++row) {
            window->setUpFunctionHeader(names->cell(row, 0));
            const QString text = window->txFunctionHeader->text();
            QVERIFY2(text.startsWith(names->cell(row, 0) + QLatin1Char('(')), qPrintable(names->cell(row, 0)));
            for (const QString &line : lines(text))
                QVERIFY2(line.size() <= 75, qPrintable(line));
        }
    }

    void argumentTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rows");
        QTest::newRow("no selection") << "" << 0;
        QTest::newRow("group") << "Table" << 0;
        // As with the header, lookup ignores letter case but needs the whole name; "CloseChart"
        // and "CloseGroup" differ in data yet both give an empty table.
        QTest::newRow("lower case") << "openview" << 5;
        QTest::newRow("trailing blank") << "OpenView " << 0;
        QTest::newRow("digit appended") << "OpenView2" << 0;
        QTest::newRow("table of no rows") << "CloseChart" << 0;
        QTest::newRow("no table") << "CloseGroup" << 0;
        QTest::newRow("largest") << "RadialGauge" << 18;
        QTest::newRow("in no list") << "TableCellPadding" << 2;
        QTest::newRow("two ellipsis rows") << "FillStyle" << 9;
    }

    void argumentTable()
    {
        QFETCH(QString, key);
        QFETCH(int, rows);
        // Filling the largest table (18 rows) first proves each key replaces the old rows instead
        // of leaving some behind.
        window->setUpArguments(QStringLiteral("RadialGauge"));
        window->setUpArguments(key);
        QCOMPARE(window->lsArguments->rowCount(), rows);
        QCOMPARE(window->lsArguments->scrollPosition(), 0);
        for (int row = 0; row < rows; ++row) {
            // Column 5 stays empty; columns 1 to 3 are centred, while 0 and 4 are not.
            QCOMPARE(window->lsArguments->cell(row, 5), QString());
            for (int column = 1; column <= 3; ++column)
                QVERIFY(window->lsArguments->cellAlignment(row, column).testFlag(Qt::AlignHCenter));
            QVERIFY(!window->lsArguments->cellAlignment(row, 0).testFlag(Qt::AlignHCenter));
            QVERIFY(!window->lsArguments->cellAlignment(row, 4).testFlag(Qt::AlignHCenter));
        }
    }

    void cellsAreShownAsStored()
    {
        window->setUpArguments(QStringLiteral("TagText"));
        // Cells keep their stored padding, quotes and backslash escapes exactly, so a change to
        // the data shows up here as a mismatch.
        QCOMPARE(window->lsArguments->cell(1, 2), QStringLiteral("    0..255  "));
        QCOMPARE(window->lsArguments->cell(1, 0), QStringLiteral("fontName"));
        window->setUpArguments(QStringLiteral("AxisLabelText"));
        QCOMPARE(window->lsArguments->cell(1, 3), QStringLiteral("\"\""));
        QCOMPARE(window->lsArguments->cell(3, 0), QStringLiteral("..."));
        window->setUpArguments(QStringLiteral("ChartDataRead"));
        QCOMPARE(window->lsArguments->cell(2, 3), QStringLiteral("\"\\n\""));
        window->setUpArguments(QStringLiteral("FillStyle"));
        QCOMPARE(window->lsArguments->cell(5, 0), QStringLiteral("..."));
        QCOMPARE(window->lsArguments->cell(6, 0), QStringLiteral("..."));
        window->setUpArguments(QStringLiteral("RadialGauge"));
        // Row 17 is the last of RadialGauge's 18 rows.
        QCOMPARE(window->lsArguments->cell(17, 0), QStringLiteral("scaleBckgrdCol100"));
        QCOMPARE(window->lsArguments->cell(0, 4), QString());
    }

    void rowWriters()
    {
        // initArguments creates that many rows with all six columns empty; storeArguments then
        // fills columns 0 to 4 in argument order.
        window->initArguments(3);
        QCOMPARE(window->lsArguments->rowCount(), 3);
        for (int column = 0; column < 6; ++column)
            QCOMPARE(window->lsArguments->cell(2, column), QString());
        window->storeArguments(0, QStringLiteral("n"), QStringLiteral("int"), QStringLiteral("0..1"),
                               QStringLiteral("(required)"), QString());
        QCOMPARE(window->lsArguments->cell(0, 3), QStringLiteral("(required)"));
        // A row that does not exist is left alone.
        window->storeArguments(3, QStringLiteral("x"), {}, {}, {}, {});
        window->storeArguments(-1, QStringLiteral("x"), {}, {}, {}, {});
        QCOMPARE(window->lsArguments->rowCount(), 3);
        // A negative count leaves the table with no rows.
        window->initArguments(-4);
        QCOMPARE(window->lsArguments->rowCount(), 0);
    }
};

// Provides main and runs the slots in the order they are declared, each _data table feeding its
// test.
QTEST_MAIN(SignaturePanesTest)
#include "tst_signature_panes.moc"
