// The shared menu bar: its items, the enabling pass, and the Edit items'
// text editing.

#include "app/menu.h"
#include "platform/application.h"
#include "platform/text_area.h"
#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// An application whose EnableMenuItems records its turn.
class RecordingApplication : public platform::Application
{
public:
    QStringList *order = nullptr;

protected:
    void Event_EnableMenuItems() override
    {
        if (order)
            order->append(QStringLiteral("application"));
    }
};

// A window that switches the Edit menu off while it lacks a text control
// with the focus, the way the main window does, and the item named in
// switchedOff.
class EditingWindow : public platform::Window
{
public:
    QStringList *order = nullptr;
    platform::TextArea *area = nullptr;
    QString switchedOff;

    EditingWindow()
    {
        area = new platform::TextArea(content());
        addControl(area, QStringLiteral("area"), 0, 0, 200, 100);
        setContentSize(300, 200);
    }

protected:
    void Event_EnableMenuItems() override
    {
        if (order)
            order->append(QStringLiteral("window"));
        if (!focusedControl())
            installedMenuBar()->findItem(QStringLiteral("EditMenu"))->setEnabled(false);
        if (!switchedOff.isEmpty())
            installedMenuBar()->findItem(switchedOff)->setEnabled(false);
    }
};

QStringList editItemsOn()
{
    QStringList on;
    for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        if (Menu::Menu().findItem(QLatin1String(name))->isEnabled())
            on.append(QLatin1String(name));
    return on;
}

// Opens the Edit menu with Alt+E and walks to the item with Down, as a
// keyboard user does, then chooses it with Return. False, with the menu
// closed again, when the walk never comes to the item: it is off.
bool chooseFromTheEditMenu(const char *name)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    const QAction *wanted = Menu::Menu().findItem(QLatin1String(name))->action();
    for (int step = 0; step < 8 && menu->activeAction() != wanted; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    const bool found = menu->activeAction() == wanted;
    QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    if (!found)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the menu bar lets go of the keys
    return found;
}

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private:
    RecordingApplication *application = nullptr;
    int closes = 0; // FileClose handled

private slots:
    void initTestCase()
    {
        application = new RecordingApplication;
        application->setMenuBar(&Menu::Menu());
        application->addMenuHandler(QStringLiteral("FileClose"), [this] { return bool(++closes); });
    }

    // A test that fails half-way leaves no record of the enabling pass
    // pointing into its own, finished, frame.
    void cleanup() { application->order = nullptr; }

    void theMenuBarIsSharedAndBuiltOnce()
    {
        class Menu::Menu &first = Menu::Menu();
        QCOMPARE(&Menu::Menu(), &first);
        QCOMPARE(first.children().size(), 3);
        QCOMPARE(first.child(QStringLiteral("EditMenu"))->children().size(), 8);
    }

    void items_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("autoEnabled");
        QTest::addColumn<int>("index");

        QTest::newRow("File") << "" << 0 << "FileMenu" << "File" << "" << true << -1;
        QTest::newRow("Edit") << "" << 1 << "EditMenu" << "&Edit" << "" << false << -1;
        QTest::newRow("Help") << "" << 2 << "HelpMenu" << "Help" << "" << false << -1;
        QTest::newRow("Close") << "FileMenu" << 0 << "FileClose" << "Close" << "Ctrl+W" << true << -1;
        QTest::newRow("Undo") << "EditMenu" << 0 << "EditUndo" << "&Undo" << "Ctrl+Z" << true << -1;
        QTest::newRow("separator 1") << "EditMenu" << 1 << "EditSeparator" << "-" << "" << false << 1;
        QTest::newRow("Cut") << "EditMenu" << 2 << "EditCut" << "Cu&t" << "Ctrl+X" << true << -1;
        QTest::newRow("Copy") << "EditMenu" << 3 << "EditCopy" << "&Copy" << "Ctrl+C" << true << -1;
        QTest::newRow("Paste") << "EditMenu" << 4 << "EditPaste" << "&Paste" << "Ctrl+V" << true << -1;
        QTest::newRow("Clear") << "EditMenu" << 5 << "EditClear" << "Clear" << "" << true << -1;
        QTest::newRow("separator 0") << "EditMenu" << 6 << "EditSeparator" << "-" << "" << true << 0;
        QTest::newRow("Select All") << "EditMenu" << 7 << "EditSelectAll" << "Select &All" << "Ctrl+A" << true
                                    << -1;
        QTest::newRow("About") << "HelpMenu" << 0 << "HelpAbout" << QStringLiteral("About Quick Reference\u2026")
                               << "" << true << -1;
    }

    void items()
    {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, autoEnabled);
        QFETCH(int, index);

        class Menu::Menu &bar = Menu::Menu();
        platform::MenuItem *parent = menu.isEmpty() ? &bar : bar.child(menu);
        QVERIFY(parent);
        platform::MenuItem *item = parent->children().value(position);
        QVERIFY(item);
        QCOMPARE(item->name(), name);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->action()->shortcut(), QKeySequence(shortcut));
        QCOMPARE(item->autoEnabled(), autoEnabled);
        QCOMPARE(item->index(), index);
        QVERIFY(item->isVisible());
        QCOMPARE(item->action()->isSeparator(), text == QLatin1String("-"));
        QCOMPARE(item->action()->objectName(), name);
    }

    void theAboutItemGoesToTheApplicationMenu()
    {
        platform::MenuItem *about = Menu::Menu().findItem(QStringLiteral("HelpAbout"));
        QCOMPARE(about->action()->menuRole(), QAction::AboutRole);
        QCOMPARE(Menu::Menu().findItem(QStringLiteral("FileClose"))->action()->menuRole(), QAction::NoRole);
    }

    void theWindowsPassComesAfterTheApplications()
    {
        QStringList order;
        application->order = &order;
        EditingWindow window;
        window.order = &order;
        window.installMenuBar(&Menu::Menu());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        platform::MenuItem *edit = Menu::Menu().findItem(QStringLiteral("EditMenu"));
        window.focusNoControl();
        order.clear();
        application->updateMenus();
        QCOMPARE(order, (QStringList{"application", "window"}));
        QVERIFY(!edit->isEnabled());

        // The Edit menu comes back as soon as a text area has the focus.
        window.area->setFocus();
        QTRY_VERIFY(edit->isEnabled());
    }

    // A pass hands Qt each item's final state once: a menu or an item in a
    // menu that the pass turns on and the window off again never changes
    // for Qt, which would make a menu bar worked from the keyboard lose its
    // place.
    void aPassChangesOnlyWhatEndsDifferent_data()
    {
        QTest::addColumn<QString>("off");
        QTest::newRow("a menu") << "EditMenu"; // off anyway while no control has the focus
        QTest::newRow("an item in a menu") << "FileClose";
    }

    void aPassChangesOnlyWhatEndsDifferent()
    {
        QFETCH(QString, off);
        EditingWindow window;
        window.switchedOff = off;
        window.installMenuBar(&Menu::Menu());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.focusNoControl();
        QAction *item = Menu::Menu().findItem(off)->action();
        QVERIFY(!item->isEnabled());

        QSignalSpy changes(item, &QAction::changed);
        application->updateMenus();
        application->updateMenus();
        QCOMPARE(changes.count(), 0);
        window.switchedOff.clear();
        window.area->setFocus();
        QTRY_COMPARE(changes.count(), 1);
        QVERIFY(item->isEnabled());
    }

    // The enabling pass turns on only the Edit items that can act on the
    // focused text: over read-only text, Select All, and Copy once some text
    // is selected; Cut and Clear too need a selection.
    void editItemsFollowTheFocusedText_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("enabled");
        const QStringList all{"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
        QTest::newRow("read-only") << true << false << QStringList{"EditSelectAll"};
        QTest::newRow("read-only, selected") << true << true << QStringList{"EditCopy", "EditSelectAll"};
        QTest::newRow("writable") << false << false << QStringList{"EditUndo", "EditPaste", "EditSelectAll"};
        QTest::newRow("writable, selected") << false << true << all;
    }

    void editItemsFollowTheFocusedText()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, selected);
        QFETCH(QStringList, enabled);
        EditingWindow window;
        window.installMenuBar(&Menu::Menu());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.area->setText(QStringLiteral("some text"));
        window.area->setReadOnly(readOnly);
        window.area->setFocus();
        QTRY_VERIFY(window.area->hasFocus());
        if (selected)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        application->updateMenus();

        QCOMPARE(editItemsOn(), enabled);
        QVERIFY(Menu::Menu().findItem(QStringLiteral("EditMenu"))->isEnabled());
        QVERIFY(Menu::Menu().findItem(QStringLiteral("FileClose"))->isEnabled());
    }

    // Chosen from the menu with the keyboard, the Edit items act on the
    // text area that had the focus before the menu bar took the keys; read-
    // only text is never changed, even when an item is carried out directly.
    void editItemsWorkOnTheFocusedTextAndNeverChangeReadOnlyText()
    {
        EditingWindow window;
        window.installMenuBar(&Menu::Menu());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.area->setText(QStringLiteral("read only"));
        window.area->setFocus();
        QTRY_VERIFY(window.area->hasFocus());
        QApplication::clipboard()->setText(QStringLiteral("before"));

        QVERIFY(!chooseFromTheEditMenu("EditCopy"));
        QVERIFY(chooseFromTheEditMenu("EditSelectAll"));
        QCOMPARE(window.area->textCursor().selectedText(), QStringLiteral("read only"));
        QVERIFY(chooseFromTheEditMenu("EditCopy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("read only"));
        QCOMPARE(QApplication::focusWidget(), window.area);

        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        for (const char *item : {"EditUndo", "EditCut", "EditPaste", "EditClear"}) {
            QVERIFY2(!chooseFromTheEditMenu(item), item);
            QVERIFY2(!platform::runTextEditingCommand(QLatin1String(item)), item);
        }
        QCOMPARE(window.area->toPlainText(), QStringLiteral("read only"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
    }

    // A shortcut fires an item that is on from the last enabling pass, even
    // when what the pass looks at has changed since. The choice runs the
    // pass again and counts only when the item and every menu above it are
    // still on.
    void aShortcutChoosesOnlyWhatTheEnablingPassLeavesOn_data()
    {
        QTest::addColumn<QString>("off");
        QTest::newRow("the item") << "FileClose";
        QTest::newRow("its menu") << "FileMenu";
    }

    void aShortcutChoosesOnlyWhatTheEnablingPassLeavesOn()
    {
        QFETCH(QString, off);
        closes = 0;
        EditingWindow window;
        window.installMenuBar(&Menu::Menu());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.area->setFocus();
        QTRY_VERIFY(window.area->hasFocus());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(closes, 1);

        window.switchedOff = off;
        QVERIFY(Menu::Menu().findItem(QStringLiteral("FileClose"))->isReachable());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(closes, 1);
        QVERIFY(!Menu::Menu().findItem(off)->isEnabled());
    }
};

QTEST_MAIN(MenusTest)
#include "tst_menus.moc"
