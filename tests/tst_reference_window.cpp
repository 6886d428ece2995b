// The main window: its controls and layout, how it opens, and its window
// events.

#include "test_support.h"

#include "app/about_window.h"
#include "app/menu.h"
#include "platform/menu_item.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}

enum Page { ByGroup = 0, ByName = 1, Constants = 3, Formats = 4, Notes = 5 };

// Keys go where a keyboard sends them: to the focused widget.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// The pages with the first row of each page's list; folder lists only when
// asked for (the triangle acts on those).
void pageFirstRows(bool foldersOnly)
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::newRow("Functions by Group") << int(ByGroup) << "Axes";
    if (!foldersOnly)
        QTest::newRow("Functions by Name") << int(ByName) << "AddArc";
    QTest::newRow("Constants") << int(Constants) << "AreaChart appearance";
    QTest::newRow("Format Specifiers") << int(Formats) << "Number Formats";
    if (!foldersOnly)
        QTest::newRow("Important Notes") << int(Notes) << "Image quality";
}

} // namespace

class ReferenceWindowTest : public QObject
{
    Q_OBJECT

private:
    wnReference *window = nullptr;

    void activate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Picks a page as the user does; the page's list then has the focus.
    void showPage(int page)
    {
        if (page == ByGroup)
            window->ppDispatcher->setListIndex(Constants);
        window->ppDispatcher->setListIndex(page);
    }


    // The Edit items that are on, as the menu shows them now.
    static QStringList editItemsOn()
    {
        QStringList on;
        for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
            if (Menu::Menu().findItem(QLatin1String(name))->isEnabled())
                on.append(QLatin1String(name));
        return on;
    }

    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    // A click on a title of the menu bar, as the mouse gives it.
    void clickMenuTitle(const char *name)
    {
        QMenuBar *bar = window->menuBar();
        const QRect title = bar->actionGeometry(Menu::Menu().findItem(QLatin1String(name))->action());
        QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
    }

    // "AddArc" on "Functions by Name", its description clicked into and
    // all of it selected with the keyboard; the clipboard holds a marker.
    void selectTheDescriptionOfAddArc()
    {
        activate();
        showPage(ByName);
        press(Qt::Key_Down);
        QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("AddArc"));
        QTest::mouseClick(window->txDescription->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), window->txDescription);
        press(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(window->txDescription->textCursor().hasSelection());
        QGuiApplication::clipboard()->setText(QStringLiteral("marker"));
    }

    bool editMenuEnabled() const
    {
        App().updateMenus();
        return Menu::Menu().findItem(QStringLiteral("EditMenu"))->isEnabled();
    }

private slots:
    void init() { window = test_support::freshWindow(); }

    // A menu left open by a failed test closes with it.
    void cleanup()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void controlsAreNamedInCreationOrder()
    {
        const QStringList expected{
            "stArguments",   "stDescription",     "stType",         "stRequired",       "stRange",
            "stDefault",     "txNotes",           "txFormats",      "lsConstants",      "stFunctionHeader",
            "stFormats",     "lsFormats",         "lsFunctionsByGroup", "ppDispatcher", "lsFunctionsByName",
            "btOpenCloseAll", "txFunctionHeader", "lsArguments",    "txDescription",    "stWebLink",
            "lsNotes",       "stNotes",           "txExamples",     "stExamples",       "stNote"};
        QStringList names;
        for (const platform::Control *control : window->controls())
            names.append(control->widget()->objectName());
        QCOMPARE(names, expected);
        QCOMPARE(window->windowTitle(), QStringLiteral("qbGRAPH 5 Quick Reference"));
        QCOMPARE(window->installedMenuBar(), &Menu::Menu());
    }

    void placesAfterOpening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("stFunctionHeader") << "stFunctionHeader" << QRect(281, 24, 100, 15);
        QTest::newRow("stWebLink") << "stWebLink" << QRect(761, 23, 42, 15);
        QTest::newRow("txFunctionHeader") << "txFunctionHeader" << QRect(278, 40, 525, 41);
        QTest::newRow("stArguments") << "stArguments" << QRect(280, 85, 100, 15);
        QTest::newRow("stType") << "stType" << QRect(426, 85, 40, 15);
        QTest::newRow("stRange") << "stRange" << QRect(473, 85, 87, 15);
        QTest::newRow("stDefault") << "stDefault" << QRect(565, 85, 74, 15);
        QTest::newRow("stNote") << "stNote" << QRect(643, 85, 45, 15);
        QTest::newRow("lsArguments") << "lsArguments" << QRect(278, 101, 525, 112);
        QTest::newRow("stExamples") << "stExamples" << QRect(280, 218, 100, 15);
        QTest::newRow("txExamples") << "txExamples" << QRect(278, 235, 525, 41);
        QTest::newRow("stDescription") << "stDescription" << QRect(280, 282, 100, 15);
        QTest::newRow("txDescription") << "txDescription" << QRect(278, 298, 525, 87);
        QTest::newRow("ppDispatcher") << "ppDispatcher" << QRect(36, 11, 228, 20);
        QTest::newRow("btOpenCloseAll") << "btOpenCloseAll" << QRect(19, 10, 12, 20);
        for (const char *list : {"lsFunctionsByGroup", "lsFunctionsByName", "lsConstants", "lsFormats", "lsNotes"})
            QTest::newRow(list) << list << QRect(14, 40, 250, 345);
        QTest::newRow("txFormats") << "txFormats" << QRect(278, 39, 525, 345);
        QTest::newRow("txNotes") << "txNotes" << QRect(278, 40, 525, 345);
        QTest::newRow("stNotes") << "stNotes" << QRect(280, 6, 100, 15);
        QTest::newRow("stFormats") << "stFormats" << QRect(281, 24, 100, 15);
    }

    void placesAfterOpening()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QWidget *control = window->content()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(window->contentWidth(), 817);
        QCOMPARE(window->contentHeight(), 400);
    }

    // The fonts of the window's Open, by the names the program
    // designs with: the families asked for, written out here as the
    // platform layer is to ask for them (the design family first, then
    // installed families of the same kind: sans serif for "Arial" and
    // "Verdana", fixed pitch for "Courier"), and the family that the
    // packages the set-up installs (fonts-liberation2, fonts-dejavu-core)
    // give. No family list: "System", the platform's standard interface
    // font. The captions keep their design bold, and the page popup its
    // design font.
    void runTimeFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fixedPitch");

        const QStringList courier{"Courier", "Courier New", "Liberation Mono", "Nimbus Mono PS", "Cousine",
                                  "DejaVu Sans Mono"};
        const QStringList arial{"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"};
        const QStringList verdana{"Verdana", "DejaVu Sans"};
        for (const char *name : {"lsFunctionsByGroup", "lsFunctionsByName", "lsFormats", "lsNotes", "stWebLink",
                                 "stRequired", "stType", "stRange", "stDefault", "stNote"})
            QTest::newRow(name) << name << QStringList() << QString() << 10 << false << false;
        for (const char *name : {"stFunctionHeader", "stArguments", "stExamples", "stDescription", "stFormats", "stNotes"})
            QTest::newRow(name) << name << QStringList() << QString() << 10 << true << false;
        for (const char *name : {"txFunctionHeader", "lsArguments", "txExamples", "txFormats", "txNotes"})
            QTest::newRow(name) << name << courier << "Liberation Mono" << 11 << false << true;
        QTest::newRow("lsConstants") << "lsConstants" << arial << "Liberation Sans" << 11 << false << false;
        QTest::newRow("txDescription") << "txDescription" << verdana << "DejaVu Sans" << 10 << false << false;
        QTest::newRow("ppDispatcher") << "ppDispatcher" << QStringList() << QString() << 12 << false << false;
    }

    void runTimeFonts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, families);
        QFETCH(QString, resolved);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, fixedPitch);
        QWidget *control = window->content()->findChild<QWidget *>(name);
        QVERIFY(control);
        const QFont font = control->font();
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(font.bold(), bold);
        if (families.isEmpty()) {
            const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            families = system.families();
            resolved = QFontInfo(system).family();
        } else {
            // A machine that has a family listed before the one the set-up
            // gives resolves that one.
            for (const QString &family : std::as_const(families)) {
                if (family == resolved)
                    break;
                if (QFontDatabase::hasFamily(family)) {
                    resolved = family;
                    break;
                }
            }
        }
        QCOMPARE(font.families(), families);
        QCOMPARE(QFontInfo(font).family(), resolved);
        QCOMPARE(QFontInfo(font).fixedPitch(), fixedPitch);
    }

    void argumentColumnsStandUnderTheirCaptions()
    {
        const int starts[] = {278, 418, 468, 558, 638, 788};
        int left = window->lsArguments->geometry().left();
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(left, starts[column]);
            left += window->lsArguments->header()->sectionSize(column);
        }
        QCOMPARE(left, starts[5]);
        QCOMPARE(window->lsArguments->columnCount(), 6);
        QVERIFY(window->stArguments->font().bold());
        QVERIFY(!window->stType->font().bold());
    }

    void opensOnTheFunctionsByGroupPage()
    {
        QVERIFY(shown(window->lsFunctionsByGroup));
        for (QWidget *list : {static_cast<QWidget *>(window->lsFunctionsByName), static_cast<QWidget *>(window->lsConstants),
                              static_cast<QWidget *>(window->lsFormats), static_cast<QWidget *>(window->lsNotes)})
            QVERIFY(!shown(list));
        QVERIFY(shown(window->txFunctionHeader));
        QVERIFY(shown(window->txDescription));
        QVERIFY(!shown(window->stRequired));
        QVERIFY(!shown(window->txFormats));
        QVERIFY(!shown(window->txNotes));
        QVERIFY(!shown(window->stWebLink));
        QCOMPARE(window->ppDispatcher->listIndex(), 0);
        QCOMPARE(window->ppDispatcher->currentText(), QStringLiteral("Functions by Group"));
        QVERIFY(!window->btOpenCloseAll->value());
        QVERIFY(window->btOpenCloseAll->isEnabled());
        QCOMPARE(window->lsFunctionsByGroup->listIndex(), -1);
        QCOMPARE(window->lsFunctionsByName->listIndex(), -1);
        // Activation gives the focus back to where Open left it: on no control.
        activate();
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!window->focusedControl());
        QCOMPARE(window->txFunctionHeader->text(), QString());
        // The panes never show their design colours.
        QVERIFY(window->txFunctionHeader->textColor() != QColor(0xFF, 0x00, 0x00));
    }

    void theFirstTriangleClickDoesItsWork()
    {
        window->btOpenCloseAll->click();
        QCOMPARE(window->lsFunctionsByGroup->rowCount(), 266);
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
    }

    // An error that escapes the rebuild of the triangle's list (here from
    // Qt's own expansion signal, which nothing of ours guards) still leaves
    // the list painting.
    void anErrorInTheTriangleRebuildLeavesTheListPainting()
    {
        showPage(Constants);
        platform::ListBox *list = window->lsConstants;
        bool thrown = false;
        const QMetaObject::Connection failing = connect(list, &QTreeWidget::itemExpanded, list, [&thrown] {
            if (!std::exchange(thrown, true))
                throw std::runtime_error("expansion failed");
        });
        window->btOpenCloseAll->click();
        disconnect(failing);
        QVERIFY(thrown);
        QVERIFY(list->updatesEnabled());
    }

    // Tab walks the page's visible controls in the window's focus order,
    // from the page's list round to it again; Shift+Tab walks back. Labels
    // and the triangle never take the focus.
    void tabWalksThePageInFocusOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        const QStringList panes{"txFunctionHeader", "lsArguments", "txExamples", "txDescription"};
        QTest::newRow("Functions by Group") << int(ByGroup) << QStringList{"lsFunctionsByGroup", "ppDispatcher"} + panes;
        QTest::newRow("Functions by Name") << int(ByName)
                                           << (QStringList{"lsFunctionsByName"} + panes + QStringList{"ppDispatcher"});
        QTest::newRow("Constants") << int(Constants) << QStringList{"lsConstants", "ppDispatcher"} + panes;
        QTest::newRow("Format Specifiers") << int(Formats) << QStringList{"lsFormats", "ppDispatcher", "txFormats"};
        QTest::newRow("Important Notes") << int(Notes) << QStringList{"lsNotes", "txNotes", "ppDispatcher"};
    }

    void tabWalksThePageInFocusOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        activate();
        showPage(page);
        const auto focusName = [] {
            const QWidget *focus = QApplication::focusWidget();
            return focus ? focus->objectName() : QStringLiteral("(none)");
        };
        QStringList forward{focusName()};
        for (qsizetype step = 0; step < chain.size(); ++step) {
            press(Qt::Key_Tab);
            forward.append(focusName());
        }
        QCOMPARE(forward, chain + QStringList{chain.first()});

        QStringList backward{focusName()};
        for (qsizetype step = 0; step < chain.size(); ++step) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.append(focusName());
        }
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, chain + QStringList{chain.first()});
    }

    void theFirstDownSelectsTheFirstRow_data() { pageFirstRows(false); }

    void theFirstDownSelectsTheFirstRow()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        activate();
        showPage(page);
        platform::ListBox *list = test_support::pageList(window, page);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->listIndex(), -1);
        press(Qt::Key_Down);
        QCOMPARE(list->text(), first);
        press(Qt::Key_Down);
        QCOMPARE(list->listIndex(), 1);
    }

    // With nothing selected, End goes to the last row and Page Down a page
    // on from the first row in view, as in a native list.
    void endAndPageDownMoveFromTheTop()
    {
        activate();
        showPage(ByName);
        platform::ListBox *names = window->lsFunctionsByName;
        press(Qt::Key_End);
        QCOMPARE(names->text(), QStringLiteral("ViolinPlotOptions"));
        QCOMPARE(names->listIndex(), names->rowCount() - 1);

        names->setListIndex(0);
        press(Qt::Key_PageDown);
        const int pageDown = names->listIndex();
        QVERIFY(pageDown > 1);
        names->setListIndex(-1);
        names->verticalScrollBar()->setValue(0);
        press(Qt::Key_PageDown);
        QCOMPARE(names->listIndex(), pageDown);

        // Scrolled down by its scroll bar, the list does not jump back up.
        names->setListIndex(-1);
        QScrollBar *bar = names->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int inView = names->indexAt(QPoint(0, 0)).row();
        QVERIFY(inView > pageDown);
        test_support::systemKey(Qt::Key_PageDown);
        QCOMPARE(names->listIndex(), inView + pageDown);
        QVERIFY(names->indexAt(QPoint(0, 0)).row() > inView);
    }

    // The triangle never takes the focus: after a click the list that had
    // it keeps it, and the next key goes to that list, not to the popup.
    void theTriangleLeavesTheFocusOnTheList_data() { pageFirstRows(true); }

    void theTriangleLeavesTheFocusOnTheList()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        activate();
        showPage(page);
        platform::ListBox *list = test_support::pageList(window, page);
        QCOMPARE(QApplication::focusWidget(), list);

        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(window->btOpenCloseAll, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), list);
            QVERIFY(!editMenuEnabled());
        }
        press(Qt::Key_Down);
        QCOMPARE(window->ppDispatcher->listIndex(), page);
        QVERIFY(shown(list));
        QCOMPARE(list->text(), first);
    }

    void onlyTheNameListHasItsOwnRowHeight()
    {
        showPage(ByName);
        QCoreApplication::processEvents();
        platform::ListBox *names = window->lsFunctionsByName;
        QCOMPARE(names->visualItemRect(names->topLevelItem(0)).height(), 16);
        QCOMPARE(names->visualItemRect(names->topLevelItem(1)).top(), 16);

        // The other lists keep their font's row height.
        showPage(Notes);
        QCoreApplication::processEvents();
        platform::ListBox *notes = window->lsNotes;
        const int fontRow = notes->visualItemRect(notes->topLevelItem(0)).height();
        QVERIFY2(fontRow < 16, qPrintable(QString::number(fontRow)));
        showPage(ByGroup);
        QCoreApplication::processEvents();
        platform::ListBox *groups = window->lsFunctionsByGroup;
        QCOMPARE(groups->visualItemRect(groups->topLevelItem(0)).height(), fontRow);
    }

    void shortTitleNeedsShiftAndControl_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("reads"); // Control is read only while Shift is held
        QTest::newRow("neither") << false << false << "qbGRAPH 5 Quick Reference" << 1;
        QTest::newRow("shift") << true << false << "qbGRAPH 5 Quick Reference" << 2;
        QTest::newRow("control") << false << true << "qbGRAPH 5 Quick Reference" << 1;
        QTest::newRow("both") << true << true << "qbGRAPH Quick Reference" << 2;
    }

    void shortTitleNeedsShiftAndControl()
    {
        QFETCH(bool, shift);
        QFETCH(bool, control);
        QFETCH(QString, title);
        QFETCH(int, reads);
        delete wnReference::existingInstance();
        test_support::outside().keyboard.shift = shift;
        test_support::outside().keyboard.control = control;
        const auto keyboardReads = std::make_shared<int>(0);
        platform::seams().asyncKeyboard = [keyboardReads] {
            ++*keyboardReads;
            return test_support::outside().keyboard;
        };
        QCOMPARE(wnReference::instance()->windowTitle(), title);
        QCOMPARE(*keyboardReads, reads);
        test_support::outside().keyboard = {};
    }

    void commandWQuits_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("quits");
        QTest::newRow("ctrl+w") << int(Qt::ControlModifier) << true;
        QTest::newRow("ctrl+shift+W") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("w alone") << 0 << false;
    }

    void commandWQuits()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, quits);
        // Straight to the window, past the menu's own shortcut.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::KeyboardModifiers(modifiers),
                        modifiers & Qt::ShiftModifier ? QStringLiteral("W") : QStringLiteral("w"));
        QApplication::sendEvent(window, &press);
        QCOMPARE(test_support::outside().quitCodes, quits ? QList<int>{0} : QList<int>{});
    }

    void closingTheWindowQuits()
    {
        window->close();
        QCOMPARE(test_support::outside().quitCodes, QList<int>{0});
    }

    // Once the application object has gone the program is already ending:
    // Ctrl+W and closing the window ask nothing more of it.
    void withoutTheApplicationObjectNothingQuits()
    {
        delete &App();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
        QApplication::sendEvent(window, &press);
        window->close();
        QCOMPARE(test_support::outside().quitCodes, QList<int>{});
    }

    // Over a read-only pane only the items that can act on its text are on:
    // Select All, and Copy once some text is selected. Every control is
    // taken on a page that shows it, with row 1 of the page's list selected
    // so that the panes hold text.
    void editMenuIsOffOverListsAndNoControl_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no control") << int(ByName) << "" << false;
        QTest::newRow("group list") << int(ByGroup) << "lsFunctionsByGroup" << false;
        QTest::newRow("name list") << int(ByName) << "lsFunctionsByName" << false;
        QTest::newRow("arguments") << int(ByName) << "lsArguments" << false;
        QTest::newRow("constants") << int(Constants) << "lsConstants" << false;
        QTest::newRow("formats") << int(Formats) << "lsFormats" << false;
        QTest::newRow("notes") << int(Notes) << "lsNotes" << false;
        QTest::newRow("header") << int(ByName) << "txFunctionHeader" << true;
        QTest::newRow("examples") << int(ByName) << "txExamples" << true;
        QTest::newRow("description") << int(ByName) << "txDescription" << true;
        QTest::newRow("format text") << int(Formats) << "txFormats" << true;
        QTest::newRow("note text") << int(Notes) << "txNotes" << true;
    }

    void editMenuIsOffOverListsAndNoControl()
    {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(bool, enabled);
        activate();
        showPage(page);
        test_support::pageList(window, page)->setListIndex(1);
        if (focus.isEmpty()) {
            window->focusNoControl();
            QVERIFY(!window->focusedControl());
        } else {
            window->content()->findChild<QWidget *>(focus)->setFocus();
            QVERIFY(window->focusedControl());
            QCOMPARE(window->focusedControl()->widget()->objectName(), focus);
        }
        QCOMPARE(editMenuEnabled(), enabled);
        QVERIFY(HelpAbout()->isEnabled());
        if (!enabled)
            return;
        QCOMPARE(editItemsOn(), QStringList{"EditSelectAll"});
        press(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(editMenuEnabled());
        QCOMPARE(editItemsOn(), (QStringList{"EditCopy", "EditSelectAll"}));
    }

    // The menu bar takes the keys while a menu is worked from the keyboard,
    // but the pane stays the window's focused control: the Edit menu and
    // the items that act on its text stay on, and Return carries out Copy.
    void theEditMenuWorksFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Alt+E") << "Alt+E";
        QTest::newRow("a click on Edit, then Down") << "click";
        QTest::newRow("a click on File, then Right") << "File, Right";
    }

    void theEditMenuWorksFromTheKeyboard()
    {
        QFETCH(QString, way);
        selectTheDescriptionOfAddArc();
        if (way == QLatin1String("Alt+E")) {
            press(Qt::Key_E, Qt::AltModifier);
        } else if (way == QLatin1String("click")) {
            clickMenuTitle("EditMenu");
            QVERIFY(openMenu());
            QTest::keyClick(openMenu(), Qt::Key_Down);
        } else {
            clickMenuTitle("FileMenu");
            QVERIFY(openMenu());
            QTest::keyClick(openMenu(), Qt::Key_Right);
        }
        QMenu *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu, Menu::Menu().findItem(QStringLiteral("EditMenu"))->menu());
        QVERIFY(Menu::Menu().findItem(QStringLiteral("EditMenu"))->isEnabled());
        QCOMPARE(editItemsOn(), (QStringList{"EditCopy", "EditSelectAll"}));

        // Down and Up walk the items that are on; Return chooses Copy.
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(editItemsOn(), (QStringList{"EditCopy", "EditSelectAll"}));
        const QAction *copy = Menu::Menu().findItem(QStringLiteral("EditCopy"))->action();
        for (int step = 0; step < 8 && menu->activeAction() != copy; ++step)
            QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), copy);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!openMenu());
        QCOMPARE(QGuiApplication::clipboard()->text(), window->txDescription->toPlainText());
    }

    // Escape closes a menu opened with the mouse and leaves the menu bar
    // with the keys; the Edit menu stays on and Ctrl+C copies.
    void afterEscapeFromAMenuCtrlCCopies()
    {
        selectTheDescriptionOfAddArc();
        clickMenuTitle("EditMenu");
        QVERIFY(openMenu());
        QCOMPARE(editItemsOn(), (QStringList{"EditCopy", "EditSelectAll"}));
        QTest::keyClick(openMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!openMenu());
        QVERIFY(Menu::Menu().findItem(QStringLiteral("EditMenu"))->isEnabled());
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), window->txDescription->toPlainText());
    }

    // File and Help are reached by keyboard from every focus: Alt alone
    // gives the menu bar the keys, the arrows walk it, Return chooses.
    void theMenusAreReachedByKeyboardFromEveryFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("about"); // Help > About, else File > Close
        for (const char *focus : {"lsFunctionsByGroup", "lsFunctionsByName", "lsArguments", "lsConstants", "lsFormats",
                                  "lsNotes", "txDescription", "ppDispatcher", ""}) {
            const char *name = *focus ? focus : "no control";
            QTest::addRow("%s: File > Close", name) << QString::fromLatin1(focus) << false;
            QTest::addRow("%s: About", name) << QString::fromLatin1(focus) << true;
        }
    }

    void theMenusAreReachedByKeyboardFromEveryFocus()
    {
        QFETCH(QString, focus);
        QFETCH(bool, about);
        activate();
        const QHash<QString, int> pages{{"lsFunctionsByName", ByName}, {"lsArguments", ByName},
                                        {"lsConstants", Constants},    {"lsFormats", Formats},
                                        {"lsNotes", Notes}};
        showPage(pages.value(focus, ByGroup));
        press(Qt::Key_Down); // a row selected, as a click would
        if (focus.isEmpty())
            window->focusNoControl();
        else
            window->content()->findChild<QWidget *>(focus)->setFocus(Qt::MouseFocusReason);

        test_support::systemKey(Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(window->menuBar()->activeAction(), Menu::Menu().findItem(QStringLiteral("FileMenu"))->action());
        if (about)
            test_support::systemKey(Qt::Key_Left);
        test_support::systemKey(Qt::Key_Down);
        QVERIFY(openMenu());
        test_support::systemKey(Qt::Key_Return);
        QTRY_VERIFY(!openMenu());
        QList<QPointer<wnAbout>> aboutWindows;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<wnAbout *>(widget); window && !window->isHidden())
                aboutWindows.append(window);
        QCOMPARE(aboutWindows.size(), about ? 1 : 0);
        QCOMPARE(test_support::outside().quitCodes, about ? QList<int>{} : QList<int>{0});
        qDeleteAll(aboutWindows);
    }

    // On the function pages and "Constants" a window of 217 or less hides
    // "Examples:"; on "Format Specifiers" and "Important Notes" resizing
    // leaves it as the page left it, hidden. A switch to a function page
    // shows it again until the next resize.
    void aShortWindowHidesTheExamplesCaption_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("followsTheHeight");
        QTest::newRow("Functions by Group") << int(ByGroup) << true;
        QTest::newRow("Functions by Name") << int(ByName) << true;
        QTest::newRow("Constants") << int(Constants) << true;
        QTest::newRow("Format Specifiers") << int(Formats) << false;
        QTest::newRow("Important Notes") << int(Notes) << false;
    }

    void aShortWindowHidesTheExamplesCaption()
    {
        QFETCH(int, page);
        QFETCH(bool, followsTheHeight);
        showPage(page);
        for (int height : {217, 218, 216, 300}) {
            window->setContentSize(817, height);
            QCOMPARE(window->contentHeight(), height);
            QCOMPARE(shown(window->stExamples), followsTheHeight && height > 217);
        }
        window->setContentSize(817, 217);
        showPage(page == ByName ? ByGroup : ByName);
        QVERIFY(shown(window->stExamples));
    }

    // A window 100 taller and 200 narrower: the five lists and the three
    // long panes grow by the height, nothing moves and nothing narrows (no
    // control is locked to the right edge).
    void onlyHeightsFollowTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("grows");
        for (const char *name : {"lsFunctionsByGroup", "lsFunctionsByName", "lsConstants", "lsFormats", "lsNotes",
                                 "txFormats", "txNotes", "txDescription"})
            QTest::newRow(name) << name << true;
        for (const char *name : {"stArguments", "stDescription", "stType", "stRequired", "stRange", "stDefault",
                                 "stFunctionHeader", "stFormats", "ppDispatcher", "btOpenCloseAll", "txFunctionHeader",
                                 "lsArguments", "stWebLink", "stNotes", "txExamples", "stExamples", "stNote"})
            QTest::newRow(name) << name << false;
    }

    void onlyHeightsFollowTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(bool, grows);
        QWidget *control = window->content()->findChild<QWidget *>(name);
        QVERIFY(control);
        const QRect before = control->geometry();
        window->setContentSize(617, 500);
        QCOMPARE(window->contentWidth(), 617);
        QCOMPARE(window->contentHeight(), 500);
        QCOMPARE(control->geometry(), before.adjusted(0, 0, 0, grows ? 100 : 0));
        window->setContentSize(817, 400);
        QCOMPARE(control->geometry(), before);
    }

    void theWindowKeepsItsSizeLimits()
    {
        window->setContentSize(2000, 100);
        QCOMPARE(window->contentWidth(), 817);
        QCOMPARE(window->contentHeight(), 216);
        window->setContentSize(100, 400);
        QCOMPARE(window->contentWidth(), 278);
        QCOMPARE(window->txDescription->geometry(), QRect(278, 298, 525, 87));
    }

    // The window opens inactive, and its function panes are grey until it
    // is first activated, as whenever it is inactive; activation turns them
    // black and another active window grey again. The format and note
    // texts stay black throughout.
    void theFunctionPanesFollowTheWindowsActivation()
    {
        auto colours = [this] {
            QStringList names;
            for (const platform::TextArea *pane : {window->txFunctionHeader, window->txExamples, window->txDescription,
                                                   window->txFormats, window->txNotes})
                names.append(pane->textColor().name());
            return names;
        };
        const QString black = QStringLiteral("#000000");
        const QString grey = QStringLiteral("#888888");
        const QStringList inactive{grey, grey, grey, black, black};
        const QStringList active{black, black, black, black, black};

        QVERIFY(!window->isActiveWindow());
        QCOMPARE(colours(), inactive);
        activate();
        QCOMPARE(colours(), active);

        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window->isActiveWindow());
        QCOMPARE(colours(), inactive);
        activate();
        QCOMPARE(colours(), active);
    }

    void inactiveWindowsGreyTheirFunctionPanes()
    {
        window->setActiveState(true);
        for (platform::TextArea *pane : {window->txFunctionHeader, window->txExamples, window->txDescription})
            QCOMPARE(pane->textColor(), QColor(0x00, 0x00, 0x00));
        window->setActiveState(false);
        for (platform::TextArea *pane : {window->txFunctionHeader, window->txExamples, window->txDescription})
            QCOMPARE(pane->textColor(), QColor(0x88, 0x88, 0x88));
        QCOMPARE(window->txFormats->textColor(), QColor(Qt::black));
        QCOMPARE(window->stNotes->textColor(), QColor(0xED, 0xED, 0xED));
    }
};

QTEST_MAIN(ReferenceWindowTest)
#include "tst_reference_window.moc"
