// The Description pane: the whole-name lookup of the selected function's
// text, shown from its first line.

#include "test_support.h"
#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QTest>

using text_audit::textOf;

// Drives setUpDescription on a fresh window from test_support and checks what txDescription then
// shows.
class DescriptionPaneTest : public QObject
{
    Q_OBJECT

private slots:
    // key names the description expected for name, or is empty when the pane must stay blank. Only
    // a whole name, in any letter case, finds text: blanks, parentheses, a prefix, a group, a
    // getter-style name and a note topic find nothing.
    void theDescriptionPane_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("exact") << "AddArc" << "AddArc";
        QTest::newRow("small letters") << "addarc" << "AddArc";
        QTest::newRow("capitals") << "ADDARC" << "AddArc";
        // TableCellPadding is in no group's member list yet still has a text of its own.
        QTest::newRow("in no list") << "TableCellPadding" << "TableCellPadding";
        QTest::newRow("group") << "Charts" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("trailing blank") << "AddArc " << "";
        QTest::newRow("parentheses") << "AddArc()" << "";
        QTest::newRow("part") << "Add" << "";
        QTest::newRow("getter name") << "getDescAddArc" << "";
        QTest::newRow("note topic") << "Texts" << "";
    }

    void theDescriptionPane()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        wnReference *window = test_support::freshWindow();
        // Stale text is set first, so a name that matches nothing must clear the pane rather than
        // leave the old text.
        window->txDescription->setText(QStringLiteral("stale"));
        window->setUpDescription(name);
        QCOMPARE(window->txDescription->text(), key.isEmpty() ? QString() : textOf(key));
        // The text must show from its first line, so the scroll position must be back at zero.
        QCOMPARE(window->txDescription->scrollPosition(), 0);
        // A second call with the same name must give the same text, so nothing left over from the
        // first call may change the result.
        window->setUpDescription(name);
        QCOMPARE(window->txDescription->text(), key.isEmpty() ? QString() : textOf(key));
    }

    // Every function's text reaches the pane whole, for its name in any
    // letter case.
    void everyTextReachesThePane()
    {
        wnReference *window = test_support::freshWindow();
        for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries()) {
            const QString key = entry.key.toString();
            // Lowering each key exercises the case-insensitive lookup for every entry, and a
            // failure names the key.
            window->setUpDescription(key.toLower());
            QVERIFY2(window->txDescription->text() == entry.text(), qPrintable(key));
        }
    }
};

QTEST_MAIN(DescriptionPaneTest)
#include "tst_description_pane.moc"
