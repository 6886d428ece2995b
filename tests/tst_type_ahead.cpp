// Type-ahead selection in the function-name list, with a driven tick
// counter: bursts, the 30-tick limit, counting keys and modifiers; and once
// on the real counter.

#include "controls/type_ahead_list_box.h"
#include "platform/seams.h"
#include "content/function_groups.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <thread>

namespace {

class Probe : public qbTypeAheadListBox
{
public:
    using qbTypeAheadListBox::Event_KeyDown;
    int changes = 0;

    Probe()
    {
        change.attach([this] { ++changes; });
    }

    // Delivers a key as the list would, with the modifiers of its event.
    bool type(const QString &key, Qt::KeyboardModifiers modifiers = {})
    {
        const platform::KeyEventScope scope(modifiers);
        return Event_KeyDown(key);
    }
};

qint64 now = 1000;

void fillWithFunctionNames(platform::ListBox &list)
{
    QStringList names;
    for (int k = 1; k <= function_groups::groupCount; ++k)
        names += function_groups::memberList(k).split(QLatin1Char(','));
    names.sort(Qt::CaseInsensitive);
    for (const QString &name : std::as_const(names))
        list.addRow(name);
}

} // namespace

class TypeAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        now = 1000;
        platform::seams().ticks = [] { return now; };
    }

    void cleanupTestCase() { platform::resetSeams(); }

    // Each step is a key, the ticks since the key before it, and
    // "ctrl"/"cmd"/"alt"/"shift" for a held modifier.
    void bursts_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QStringList>("modifiers");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("lastConsumed");

        const QStringList none{QString(), QString(), QString()};
        QTest::newRow("s") << QStringList{"s"} << QList<int>{0} << none << "SankeyDiagram" << true;
        QTest::newRow("S") << QStringList{"S"} << QList<int>{0} << none << "SankeyDiagram" << true;
        QTest::newRow("sc") << QStringList{"s", "c"} << QList<int>{0, 5} << none << "Scaling" << true;
        QTest::newRow("sz: first after") << QStringList{"s", "z"} << QList<int>{0, 5} << none
                                         << "TableCellBackground" << true;
        QTest::newRow("w: nothing") << QStringList{"w"} << QList<int>{0} << none << "" << true;
        QTest::newRow("29 ticks go on") << QStringList{"s", "c"} << QList<int>{0, 29} << none << "Scaling" << true;
        QTest::newRow("30 ticks start anew") << QStringList{"s", "c"} << QList<int>{0, 30} << none
                                             << "CandlestickChart" << true;
        // The limit is between one key and the next, not from the first.
        QTest::newRow("40 ticks in three keys") << QStringList{"s", "c", "a"} << QList<int>{0, 20, 20} << none
                                                << "Scaling" << true;
        QTest::newRow("space counts") << QStringList{" "} << QList<int>{0} << none << "AddArc" << true;
        QTest::newRow("tilde counts") << QStringList{"~"} << QList<int>{0} << none << "" << true;
        QTest::newRow("shift counts") << QStringList{"S", "C"} << QList<int>{0, 3}
                                      << QStringList{"shift", "shift"} << "Scaling" << true;
        QTest::newRow("ctrl does not") << QStringList{"s"} << QList<int>{0} << QStringList{"ctrl"} << ""
                                       << false;
        QTest::newRow("alt does not") << QStringList{"s"} << QList<int>{0} << QStringList{"alt"} << "" << false;
        QTest::newRow("modifier ends the burst")
            << QStringList{"s", "x", "c"} << QList<int>{0, 2, 2} << QStringList{"", "ctrl", ""}
            << "CandlestickChart" << true;
        QTest::newRow("arrow ends the burst") << QStringList{"s", QString(QChar(31)), "c"} << QList<int>{0, 2, 2}
                                              << none << "CandlestickChart" << true;
        QTest::newRow("delete does not count") << QStringList{QString(QChar(127))} << QList<int>{0} << none << ""
                                               << false;
        QTest::newRow("accented does not count") << QStringList{QStringLiteral("\u00E9")} << QList<int>{0} << none
                                                 << "" << false;
        QTest::newRow("return does not count") << QStringList{QString(QChar(13))} << QList<int>{0} << none << ""
                                               << false;
        QTest::newRow("digits: Barcode1") << QStringList{"b", "a", "r", "c", "o", "d", "e", "1"}
                                          << QList<int>{0, 1, 1, 1, 1, 1, 1, 1} << QStringList() << "Barcode128"
                                          << true;
    }

    void bursts()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, gaps);
        QFETCH(QStringList, modifiers);
        QFETCH(QString, selected);
        QFETCH(bool, lastConsumed);

        Probe list;
        fillWithFunctionNames(list);
        QCOMPARE(list.rowCount(), 247);
        bool consumed = false;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            now += gaps.at(i);
            Qt::KeyboardModifiers held;
            const QString modifier = modifiers.value(i);
            if (modifier == QLatin1String("ctrl"))
                held = Qt::ControlModifier;
            else if (modifier == QLatin1String("alt"))
                held = Qt::AltModifier;
            else if (modifier == QLatin1String("shift"))
                held = Qt::ShiftModifier;
            consumed = list.type(keys.at(i), held);
        }
        QCOMPARE(list.text(), selected);
        QCOMPARE(consumed, lastConsumed);
    }

    void noMatchKeepsTheSelection()
    {
        Probe list;
        fillWithFunctionNames(list);
        list.setListIndex(5);
        const QString before = list.text();
        QVERIFY(list.type(QStringLiteral("w")));
        QCOMPARE(list.text(), before);
    }

    // The match sets the selected row even when it is selected already: the
    // keyboard cursor, left on another row meanwhile, comes back to it, so
    // that Down goes on from the row found.
    void aMatchSelectsEvenTheSelectedRow()
    {
        Probe list;
        fillWithFunctionNames(list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.type(QStringLiteral("s")));
        QCOMPARE(list.changes, 1);
        const int found = list.listIndex();
        list.selectionModel()->setCurrentIndex(list.model()->index(3, 0), QItemSelectionModel::NoUpdate);
        now += 40;
        QVERIFY(list.type(QStringLiteral("s")));
        QCOMPARE(list.listIndex(), found);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.text(), QStringLiteral("SankeyDiagramData"));
    }

    // Every key but a lone modifier ends a burst unless it counts: function
    // keys, Insert, and Tab and Shift+Tab, which Qt would take for moving
    // the focus before the list sees them. Keys go to the focused widget.
    void otherKeysEndTheBurst_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("modifiers");
        QTest::addColumn<QString>("selected");
        const int shift = int(Qt::ShiftModifier);
        QTest::newRow("F5") << QList<int>{Qt::Key_S, Qt::Key_F5, Qt::Key_C} << QList<int>{0, 0, 0}
                            << "CandlestickChart";
        QTest::newRow("Insert") << QList<int>{Qt::Key_S, Qt::Key_Insert, Qt::Key_C} << QList<int>{0, 0, 0}
                                << "CandlestickChart";
        QTest::newRow("Tab, Shift+Tab") << QList<int>{Qt::Key_S, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_C}
                                        << QList<int>{0, 0, shift, 0} << "CandlestickChart";
        QTest::newRow("lone Shift") << QList<int>{Qt::Key_S, Qt::Key_Shift, Qt::Key_C} << QList<int>{0, shift, 0}
                                    << "Scaling";
        QTest::newRow("lone Control") << QList<int>{Qt::Key_S, Qt::Key_Control, Qt::Key_C}
                                      << QList<int>{0, int(Qt::ControlModifier), 0} << "Scaling";
    }

    void otherKeysEndTheBurst()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, modifiers);
        QFETCH(QString, selected);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *list = new Probe;
        fillWithFunctionNames(*list);
        layout->addWidget(list);
        layout->addWidget(new QLineEdit); // where Tab takes the focus
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            now += 2;
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, Qt::Key(keys.at(i)), Qt::KeyboardModifiers(modifiers.at(i)));
        }
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->text(), selected);
    }

    void emptyListConsumesAndSelectsNothing()
    {
        Probe list;
        QVERIFY(list.type(QStringLiteral("a")));
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.changes, 0);
    }

    // Within a burst the cache is built again only when the row count no
    // longer matches it: rows added or removed are found by the next key,
    // a text changed in place is searched as it was.
    void theCacheFollowsTheRowCount_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("secondRow");
        QTest::newRow("rows added") << QStringList{"beta"} << "a" << 0 << QStringList{"beta", "alpha", "alps"} << "l"
                                    << 1;
        QTest::newRow("a row removed") << QStringList{"alpha", "bravo", "charlie"} << "c" << 2
                                       << QStringList{"bravo", "charlie"} << "h" << 1;
        QTest::newRow("a text changed") << QStringList{"alpha", "bravo"} << "b" << 1 << QStringList{"bz", "bravo"}
                                        << "z" << 1;
    }

    void theCacheFollowsTheRowCount()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, first);
        QFETCH(int, firstRow);
        QFETCH(QStringList, after);
        QFETCH(QString, second);
        QFETCH(int, secondRow);
        Probe list;
        for (const QString &text : std::as_const(before))
            list.addRow(text);
        QVERIFY(list.type(first));
        QCOMPARE(list.listIndex(), firstRow);
        // The rows become the after texts: changed in place, then added or
        // removed at the end.
        for (int row = 0; row < std::min(before.size(), after.size()); ++row)
            list.setCell(row, 0, after.at(row));
        for (qsizetype row = before.size(); row < after.size(); ++row)
            list.addRow(after.at(row));
        for (qsizetype row = before.size() - 1; row >= after.size(); --row)
            list.removeRow(int(row));
        now += 2;
        QVERIFY(list.type(second));
        QCOMPARE(list.listIndex(), secondRow);
    }

    void equalTextsTakeTheFirstCachedRow()
    {
        Probe list;
        for (const char *text : {"same", "other", "Same"})
            list.addRow(QString::fromLatin1(text));
        QVERIFY(list.type(QStringLiteral("s")));
        QCOMPARE(list.listIndex(), 2); // inserted in front of its equal
    }

    void theOwnerSeesEveryKeyFirst()
    {
        Probe list;
        fillWithFunctionNames(list);
        QStringList seen;
        list.KeyDown.attach([&](const QString &key) {
            seen.append(key);
            return key == QLatin1String("x");
        });
        QVERIFY(list.type(QStringLiteral("x")));
        QCOMPARE(list.listIndex(), -1);
        QVERIFY(list.type(QStringLiteral("s")));
        QCOMPARE(seen, (QStringList{"x", "s"}));
        QCOMPARE(list.text(), QStringLiteral("SankeyDiagram"));
    }

    // On the real tick counter, "s" and then "c" a short while later join
    // and select Scaling. The time between the keys is measured: a machine
    // too busy to keep it well under half a second decides nothing.
    void theRealCounterJoinsKeysTypedQuickly()
    {
        using namespace std::chrono_literals;
        platform::resetSeams();
        Probe list;
        fillWithFunctionNames(list);
        const auto start = std::chrono::steady_clock::now();
        QVERIFY(list.type(QStringLiteral("s")));
        std::this_thread::sleep_for(150ms);
        QVERIFY(list.type(QStringLiteral("c")));
        if (std::chrono::steady_clock::now() - start > 400ms)
            QSKIP("the keys came too far apart to tell");
        QCOMPARE(list.text(), QStringLiteral("Scaling"));
    }

    void realKeyPressesSelect()
    {
        Probe list;
        fillWithFunctionNames(list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTest::keyClicks(&list, QStringLiteral("lin"));
        QCOMPARE(list.text(), QStringLiteral("LinearGauge"));
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.text(), QStringLiteral("LinearMeter"));
    }
};

QTEST_MAIN(TypeAheadTest)
#include "tst_type_ahead.moc"
