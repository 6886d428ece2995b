// The Examples pane: the whole-name lookup and how an entry's lines become
// the pane's text.

#include "test_support.h"

#include "content/examples/examples.h"

#include <QTest>

// Qt Test case for the Examples pane; one window serves every test function, because initTestCase
// runs once.
class ExamplePaneTest : public QObject
{
    Q_OBJECT

private:
    wnReference *window = nullptr;

    // Shows the entry for a name and returns the pane's text. The pane is first set to "stale", so
    // text left from an earlier call cannot pass as a result, and a name with no script must clear
    // the pane.
    QString shown(const QString &name)
    {
        window->txExamples->setText(QStringLiteral("stale"));
        window->setUpExamples(name);
        return window->txExamples->text();
    }

private slots:
    void initTestCase() { window = test_support::freshWindow(); }

    void namesWithoutAScript_data()
    {
        QTest::addColumn<QString>("name");
        // These names should show nothing: the empty name, names with no entry, "OpenDrawing "
        // with a trailing space, and the prefix "Open". Lookup matches whole names only, yet
        // "opendrawing" below shows that letter case is ignored.
        for (const char *name : {"", "Layout", "Table", "CloseGroup", "CloseTable", "CloseTag", "CloseChart",
                                 "CloseDrawing", "CloseView", "RadialGauge", "AddSymbolsOnPath", "LegendColorScale",
                                 "OpenDrawing ", "Open"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void namesWithoutAScript()
    {
        QFETCH(QString, name);
        QCOMPARE(shown(name), QString());
        // An emptied pane also scrolls back to the top.
        QCOMPARE(window->txExamples->scrollPosition(), 0);
    }

    void scriptsAreTheirLinesJoined_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("the longest") << "VectorPlotOptions" << 11;
        QTest::newRow("one line") << "VennDiagram" << 1;
        QTest::newRow("in no list") << "TableCellPadding" << 2;
        QTest::newRow("any letter case") << "opendrawing" << 3;
    }

    void scriptsAreTheirLinesJoined()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        const QString script = shown(name);
        // Lines are joined with '\n' and none follows the last, so 11 stored lines split into 11
        // parts.
        QCOMPARE(script.split(u'\n').size(), lines);
        QVERIFY(!script.endsWith(u'\n'));
        QCOMPARE(shown(name), script); // nothing accumulates
    }

    void linesReachThePaneAsStored()
    {
        const examples::ExampleEntry *heatMap = examples::findExample(u"HeatMapOptions");
        QVERIFY(heatMap);
        // The first stored line ends in a space, and the pane keeps it untrimmed; a zero-width
        // space (U+200B) likewise passes through.
        QVERIFY(heatMap->lines.front().endsWith(u' '));
        QCOMPARE(shown(QStringLiteral("HeatMapOptions")).split(u'\n').first(), heatMap->lines.front().toString());
        const QString chord = shown(QStringLiteral("ChordDiagramNodeLabel"));
        QVERIFY(chord.contains(QChar(0x200B)));
    }
};

QTEST_MAIN(ExamplePaneTest)
#include "tst_example_pane.moc"
