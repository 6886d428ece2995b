// The folder-row list box: flat row indices, folders whose handlers insert
// and remove the child rows, one Change per change of the selection, and
// what the rows show: the folders' marks, the selection's colours, the
// cells' fonts.

#include "platform/list_box.h"
#include "pictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

using pictures::closeColours;

// The disclosure mark the list's style draws for a folder, closed or open,
// on the list's background, in a place of the given size.
QImage styleMark(const platform::ListBox &list, QSize size, bool open)
{
    QImage mark(size, QImage::Format_ARGB32_Premultiplied);
    mark.fill(list.palette().color(QPalette::Base));
    QPainter painter(&mark);
    QStyleOption option;
    option.initFrom(&list);
    option.rect = mark.rect();
    option.state |= QStyle::State_Children;
    if (open)
        option.state |= QStyle::State_Open;
    list.style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, &list);
    return mark;
}

// Whether the picture shows the mark at the place: every pixel that the
// mark draws shows there in the mark's colour. The list may draw more
// around it (some styles draw the tree's lines).
bool showsMark(const QImage &picture, const QRect &place, const QImage &mark, QRgb background)
{
    int drawn = 0;
    int shown = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (!closeColours(mark.pixel(x, y), background)) {
                ++drawn;
                shown += closeColours(picture.pixel(place.left() + x, place.top() + y), mark.pixel(x, y)) ? 1 : 0;
            }
    return drawn > 0 && shown == drawn;
}

// The place of a row's disclosure mark, read from the view: the indentation
// step in front of the row's text.
QRect markPlace(const platform::ListBox &list, const QTreeWidgetItem *row)
{
    const QRect text = list.visualItemRect(row);
    return QRect(text.left() - list.indentation(), text.top(), list.indentation(), text.height());
}

} // namespace

class ListBoxTest : public QObject
{
    Q_OBJECT

private:
    // A list whose folders insert the members of their hidden cell 1 and
    // remove them again, as the window's folder handlers do.
    struct FolderList {
        platform::ListBox list;
        QStringList events;
        int changes = 0;

        FolderList()
        {
            list.expandRow.attach([this](int row) {
                events.append(QStringLiteral("expand %1").arg(row));
                const QStringList members = list.cell(row, 1).split(QLatin1Char(','));
                for (const QString &member : members) {
                    list.addRow(QString());
                    list.setCell(list.lastAddedRow(), 0, member);
                }
            });
            list.collapseRow.attach([this](int row) {
                events.append(QStringLiteral("collapse %1").arg(row));
                const int n = int(list.cell(row, 1).count(QLatin1Char(','))) + 1;
                for (int member = row + n; member > row; --member)
                    list.removeRow(member);
            });
            list.change.attach([this] { ++changes; });
            list.doubleClick.attach([this] { events.append(QStringLiteral("double-click")); });
            addFolder(QStringLiteral("A"), QStringLiteral("a1,a2"));
            addFolder(QStringLiteral("B"), QStringLiteral("b1,b2,b3"));
        }

        void addFolder(const QString &name, const QString &members)
        {
            list.addFolder(name);
            list.setCell(list.lastAddedRow(), 1, members);
        }

        QStringList texts() const
        {
            QStringList all;
            for (int row = 0; row < list.rowCount(); ++row)
                all.append(list.cell(row, 0));
            return all;
        }
    };

private slots:
    void expandingInsertsChildRowsBelowTheFolder()
    {
        FolderList fixture;
        fixture.list.setExpanded(1, true);
        QCOMPARE(fixture.events, QStringList{QStringLiteral("expand 1")});
        QCOMPARE(fixture.texts(), (QStringList{"A", "B", "b1", "b2", "b3"}));
        fixture.list.setExpanded(0, true);
        QCOMPARE(fixture.texts(), (QStringList{"A", "a1", "a2", "B", "b1", "b2", "b3"}));
        QVERIFY(fixture.list.isFolder(3));
        QVERIFY(!fixture.list.isFolder(1));
        QVERIFY(fixture.list.isExpanded(0));
    }

    void collapsingRemovesOnlyWhatTheHandlerRemoves()
    {
        FolderList fixture;
        fixture.list.setExpanded(1, true);
        fixture.list.setExpanded(0, true);
        fixture.list.setExpanded(0, false);
        QCOMPARE(fixture.events.last(), QStringLiteral("collapse 0"));
        QCOMPARE(fixture.texts(), (QStringList{"A", "B", "b1", "b2", "b3"}));

        // Without a handler the list leaves the child rows where they are.
        fixture.list.collapseRow.attach({});
        fixture.list.setExpanded(1, false);
        QCOMPARE(fixture.list.rowCount(), 5);
    }

    void settingTheSameStateRaisesNothing()
    {
        FolderList fixture;
        fixture.list.setExpanded(0, false);
        fixture.list.setExpanded(0, true);
        fixture.list.setExpanded(0, true);
        QCOMPARE(fixture.events, QStringList{QStringLiteral("expand 0")});
    }

    void changeIsRaisedOncePerChangeOfTheSelection()
    {
        FolderList fixture;
        fixture.list.setListIndex(1);
        QCOMPARE(fixture.changes, 1);
        QCOMPARE(fixture.list.text(), QStringLiteral("B"));
        fixture.list.setListIndex(1);
        QCOMPARE(fixture.changes, 1);
        fixture.list.setListIndex(-1);
        QCOMPARE(fixture.changes, 2);
        QCOMPARE(fixture.list.listIndex(), -1);
        QCOMPARE(fixture.list.text(), QString());
    }

    void changeIsRaisedWhenTheSelectedRowVanishes()
    {
        FolderList fixture;
        fixture.list.setExpanded(0, true);
        fixture.list.setListIndex(2); // a2
        QCOMPARE(fixture.changes, 1);
        fixture.list.setExpanded(0, false);
        QCOMPARE(fixture.changes, 2);
        QCOMPARE(fixture.list.listIndex(), -1);

        fixture.list.setListIndex(0);
        fixture.list.deleteAllRows();
        QCOMPARE(fixture.changes, 4);
        QCOMPARE(fixture.list.rowCount(), 0);
        QCOMPARE(fixture.list.listIndex(), -1);

        // Removing a row that is not selected changes nothing.
        fixture.addFolder(QStringLiteral("C"), QStringLiteral("c"));
        fixture.list.addRow(QStringLiteral("plain"));
        fixture.list.setListIndex(1);
        fixture.list.removeRow(0);
        QCOMPARE(fixture.changes, 5);
        QCOMPARE(fixture.list.text(), QStringLiteral("plain"));
    }

    void clicksSelectAndDoubleClicksToggleNothing()
    {
        FolderList fixture;
        fixture.list.resize(200, 200);
        fixture.list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.list));
        const QRect folder = fixture.list.visualItemRect(fixture.list.topLevelItem(1));
        QTest::mouseClick(fixture.list.viewport(), Qt::LeftButton, {}, folder.center());
        QCOMPARE(fixture.list.listIndex(), 1);
        QCOMPARE(fixture.changes, 1);
        QTest::mouseDClick(fixture.list.viewport(), Qt::LeftButton, {}, folder.center());
        QVERIFY(fixture.events.contains(QStringLiteral("double-click")));
        QVERIFY(!fixture.list.isExpanded(1));
        QCOMPARE(fixture.list.rowCount(), 2);
    }

    // What the user sees of the folders, in every style Qt offers (offscreen
    // Qt draws in Fusion): each folder row shows the style's own disclosure
    // mark, closed or open, in front of its text; member rows and plain rows
    // show none.
    void foldersShowTheirMarksAndOtherRowsNone_data()
    {
        QTest::addColumn<QString>("styleName");
        for (const QString &name : QStyleFactory::keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void foldersShowTheirMarksAndOtherRowsNone()
    {
        QFETCH(QString, styleName);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        FolderList fixture;
        platform::ListBox &list = fixture.list;
        list.setStyle(style.get());
        fixture.addFolder(QStringLiteral("C"), QStringLiteral("c1"));
        list.addRow(QStringLiteral("plain"));
        list.setExpanded(1, true);
        QCOMPARE(fixture.texts(), (QStringList{"A", "B", "b1", "b2", "b3", "C", "plain"}));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QImage picture = list.viewport()->grab().toImage();
        const QRgb background = list.palette().color(QPalette::Base).rgb();
        int row = 0;
        for (QTreeWidgetItemIterator it(&list); *it; ++it, ++row) {
            const QRect mark = markPlace(list, *it);
            QVERIFY2(picture.rect().contains(mark), qPrintable(fixture.texts().at(row)));
            const QImage closed = styleMark(list, mark.size(), false);
            const QImage open = styleMark(list, mark.size(), true);
            if (list.isFolder(row)) {
                const bool expanded = list.isExpanded(row);
                QVERIFY2(showsMark(picture, mark, expanded ? open : closed, background),
                         qPrintable(fixture.texts().at(row)));
                if (expanded)
                    QVERIFY(!showsMark(picture, mark, closed, background));
                continue;
            }
            // No mark in any step of the indentation in front of the text.
            for (QRect step = mark; step.left() >= 0; step.translate(-step.width(), 0))
                for (const QImage *folderMark : {&closed, &open})
                    QVERIFY2(!showsMark(picture, step, *folderMark, background), qPrintable(fixture.texts().at(row)));
        }
        QCOMPARE(row, 7);
    }

    // A click on a folder's mark opens the folder, and a second closes it;
    // the mark goes where its row goes.
    void aClickOnTheMarkOpensAndClosesTheFolder()
    {
        FolderList fixture;
        platform::ListBox &list = fixture.list;
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTreeWidgetItem *a = list.topLevelItem(0);
        QTreeWidgetItem *b = list.topLevelItem(1);
        auto clickMark = [&list](QTreeWidgetItem *folder) {
            const QRect mark = markPlace(list, folder);
            QVERIFY(list.viewport()->rect().contains(mark));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, mark.center());
        };

        clickMark(a);
        QCOMPARE(fixture.events, QStringList{QStringLiteral("expand 0")});
        QCOMPARE(fixture.texts(), (QStringList{"A", "a1", "a2", "B"}));
        QVERIFY(list.isExpanded(0));
        clickMark(b);
        QCOMPARE(fixture.events.last(), QStringLiteral("expand 3"));
        QCOMPARE(fixture.texts(), (QStringList{"A", "a1", "a2", "B", "b1", "b2", "b3"}));
        clickMark(a);
        QCOMPARE(fixture.events.last(), QStringLiteral("collapse 0"));
        QCOMPARE(fixture.texts(), (QStringList{"A", "B", "b1", "b2", "b3"}));
        QVERIFY(!list.isExpanded(0));
        clickMark(b);
        QCOMPARE(fixture.events.last(), QStringLiteral("collapse 1"));
        QCOMPARE(fixture.texts(), (QStringList{"A", "B"}));
        QCOMPARE(fixture.events.size(), 4);
    }

    // A selected row shows its text in the highlighted-text colour on the
    // highlight, those of the inactive window while the list's window is
    // not the active one; other rows show theirs in the text colour.
    void selectionColours_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active window") << true;
        QTest::newRow("inactive window") << false;
    }

    void selectionColours()
    {
        QFETCH(bool, active);
        platform::ListBox list;
        QPalette colours = list.palette();
        colours.setColor(QPalette::Active, QPalette::Highlight, QColor(0x20, 0x40, 0xC0));
        colours.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
        colours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xD0, 0xD0, 0xD0));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0xA0, 0x00, 0x00));
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            colours.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
            colours.setColor(group, QPalette::Text, QColor(0x00, 0x00, 0x00));
        }
        list.setPalette(colours);
        list.addRow(QStringLiteral("plain row"));
        list.addRow(QStringLiteral("selected row"));
        list.setListIndex(1);
        list.resize(200, 100);
        list.show();
        QWidget other;
        other.show();
        QWidget *front = active ? static_cast<QWidget *>(&list) : &other;
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        QCOMPARE(list.isActiveWindow(), active);

        const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
        const QImage picture = list.viewport()->grab().toImage();
        const QRect plain = list.visualItemRect(list.topLevelItem(0));
        const QRect selected = list.visualItemRect(list.topLevelItem(1));
        const QRgb highlight = colours.color(group, QPalette::Highlight).rgb();
        QVERIFY(closeColours(picture.pixel(selected.right() - 2, selected.center().y()), highlight));
        QCOMPARE(QColor(pictures::mostDistinct(picture.copy(selected), highlight)),
                 colours.color(group, QPalette::HighlightedText));
        QCOMPARE(QColor(pictures::mostDistinct(picture.copy(plain), qRgb(0xFF, 0xFF, 0xFF))), QColor(Qt::black));
    }

    // Every cell's text is drawn once, in the cell's font: a bold cell bold
    // and a plain one plain, each with the ink of the same text drawn once
    // in that font.
    void cellTextsAreDrawnOnceInTheirFont()
    {
        platform::ListBox list;
        QFont font = QApplication::font();
        font.setPixelSize(13);
        list.setFont(font);
        const QString text = QStringLiteral("Moving Averages");
        list.addRow(text);
        list.addRow(text);
        list.setCellBold(0, 0, true);
        list.resize(200, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        const QImage picture = list.viewport()->grab().toImage();
        const QRgb background = list.palette().color(QPalette::Base).rgb();
        qint64 shownInk[2] = {};
        for (int row = 0; row < 2; ++row) {
            QFont cellFont = font;
            cellFont.setBold(row == 0);
            const QRect place = list.visualItemRect(list.topLevelItem(row));
            QImage once(place.size(), QImage::Format_ARGB32_Premultiplied);
            once.fill(background);
            {
                QPainter painter(&once);
                painter.setFont(cellFont);
                painter.setPen(list.palette().color(QPalette::Text));
                painter.drawText(once.rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            shownInk[row] = pictures::inkOf(picture.copy(place), background);
            const qint64 expected = pictures::inkOf(once, background);
            QVERIFY2(shownInk[row] > expected * 9 / 10 && shownInk[row] < expected * 11 / 10,
                     qPrintable(QStringLiteral("row %1: ink %2, drawn once %3")
                                    .arg(row)
                                    .arg(shownInk[row])
                                    .arg(expected)));
        }
        QVERIFY(shownInk[0] > shownInk[1] * 12 / 10);
    }

    // A text wider than its column is cut at the column's edge: the next
    // column stays blank.
    void aLongTextIsCutAtItsColumn()
    {
        platform::ListBox list;
        list.setColumns(2);
        list.setColumnWidths(QStringLiteral("40,100"));
        list.addRow(QStringList{QStringLiteral("Moving Averages Moving Averages"), QString()});
        list.resize(200, 60);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage picture = list.viewport()->grab().toImage();
        const QRgb background = list.palette().color(QPalette::Base).rgb();
        QVERIFY(pictures::inkOf(picture.copy(list.visualRect(list.model()->index(0, 0))), background) > 0);
        QCOMPARE(pictures::inkOf(picture.copy(list.visualRect(list.model()->index(0, 1))), background), 0);
    }

    void typingDoesNotSearch()
    {
        platform::ListBox list;
        list.addRow(QStringLiteral("alpha"));
        list.addRow(QStringLiteral("beta"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_B);
        QCOMPARE(list.listIndex(), -1);
    }

    void cellsBeyondTheColumnsAreKeptButNotShown()
    {
        platform::ListBox list;
        list.addRow(QStringList{QStringLiteral("shown"), QStringLiteral("kept")});
        QCOMPARE(list.cell(0, 1), QStringLiteral("kept"));
        QCOMPARE(list.topLevelItem(0)->text(0), QStringLiteral("shown"));
        QCOMPARE(list.columnCount(), 1);
        QCOMPARE(list.cell(0, 7), QString());
        QCOMPARE(list.cell(3, 0), QString());

        // A change of the column count changes what shows, not what is kept.
        list.setCell(0, 3, QStringLiteral("far"));
        list.setColumns(2);
        QCOMPARE(list.topLevelItem(0)->text(1), QStringLiteral("kept"));
        list.setCell(0, 1, QStringLiteral("changed"));
        list.setColumns(1);
        QCOMPARE(list.cell(0, 1), QStringLiteral("changed"));
        list.setColumns(4);
        QCOMPARE(list.topLevelItem(0)->text(1), QStringLiteral("changed"));
        QCOMPARE(list.topLevelItem(0)->text(2), QString());
        QCOMPARE(list.topLevelItem(0)->text(3), QStringLiteral("far"));
        QCOMPARE(list.cell(0, 3), QStringLiteral("far"));
    }

    void boldCellsFollowTheListFont()
    {
        platform::ListBox list;
        list.addRow(QStringLiteral("bold"));
        list.setCellBold(0, 0, true);
        QFont bigger = list.font();
        bigger.setPixelSize(23);
        list.setFont(bigger);
        QVERIFY(list.cellBold(0, 0));
        QVERIFY(list.topLevelItem(0)->font(0).bold());
        QCOMPARE(list.topLevelItem(0)->font(0).pixelSize(), 23);

        // A cell made plain again shows in the list's font, also after the
        // next change of it.
        list.setCellBold(0, 0, false);
        QVERIFY(!list.cellBold(0, 0));
        QVERIFY(!list.topLevelItem(0)->font(0).bold());
        bigger.setPixelSize(17);
        list.setFont(bigger);
        QVERIFY(!list.topLevelItem(0)->font(0).bold());
    }

    // An ExpandRow handler may take rows away, the expanding folder among
    // them, before it adds one: the row added then stands at the top level.
    void anExpandHandlerMayRemoveItsOwnFolder_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("lastAdded");
        QTest::newRow("every row") << "deleteAllRows" << QStringList{"added"} << 0;
        QTest::newRow("the folder") << "removeRow folder" << QStringList{"A", "added"} << 1;
        QTest::newRow("another row") << "removeRow other" << QStringList{"B", "added"} << 1;
    }

    void anExpandHandlerMayRemoveItsOwnFolder()
    {
        QFETCH(QString, removal);
        QFETCH(QStringList, texts);
        QFETCH(int, lastAdded);
        FolderList fixture;
        fixture.list.expandRow.attach([&](int row) {
            if (removal == QLatin1String("deleteAllRows"))
                fixture.list.deleteAllRows();
            else
                fixture.list.removeRow(removal.endsWith(QLatin1String("folder")) ? row : 0);
            fixture.list.addRow(QStringLiteral("added"));
        });
        fixture.list.setExpanded(1, true);
        QCOMPARE(fixture.texts(), texts);
        QCOMPARE(fixture.list.lastAddedRow(), lastAdded);
        QCOMPARE(fixture.list.cell(lastAdded, 0), QStringLiteral("added"));
        // A later row goes where it belongs.
        fixture.list.addRow(QStringLiteral("later"));
        QCOMPARE(fixture.texts().last(), QStringLiteral("later"));
    }

    // Folders hold plain rows only: a folder added while a folder opens is
    // refused (with a warning in debug builds), and the flat row indices
    // stay right.
    void foldersDoNotNest()
    {
#ifndef QT_NO_DEBUG
        QTest::ignoreMessage(QtWarningMsg,
                             "ListBox::addFolder: a folder cannot be added below an opening folder; refused");
#endif
        FolderList fixture;
        fixture.list.expandRow.attach([&](int row) {
            fixture.list.addRow(QStringLiteral("first"));
            fixture.list.addFolder(QStringLiteral("nested"));
            fixture.list.addRow(QStringLiteral("second"));
            fixture.events.append(QStringLiteral("expand %1").arg(row));
        });
        fixture.list.setExpanded(0, true);
        QCOMPARE(fixture.texts(), (QStringList{"A", "first", "second", "B"}));
        QCOMPARE(fixture.list.lastAddedRow(), 2);
        QCOMPARE(fixture.list.topLevelItem(0)->childCount(), 2);
        QVERIFY(!fixture.list.isFolder(1) && !fixture.list.isFolder(2));
        QCOMPARE(fixture.events, QStringList{QStringLiteral("expand 0")});
    }

    void rowHeight()
    {
        QFont font = QApplication::font();
        font.setPixelSize(10);
        platform::ListBox natural;
        platform::ListBox fixed;
        fixed.setRowHeight(16);
        for (platform::ListBox *list : {&natural, &fixed}) {
            list->setFont(font);
            list->addRow(QStringLiteral("one"));
            list->addRow(QStringLiteral("two"));
            list->resize(200, 200);
            list->show();
            QVERIFY(QTest::qWaitForWindowExposed(list));
        }
        auto heightOf = [](platform::ListBox &list, int row) {
            return list.visualItemRect(list.topLevelItem(row)).height();
        };
        QCOMPARE(heightOf(fixed, 0), 16);
        QCOMPARE(heightOf(fixed, 1), 16);
        QCOMPARE(fixed.visualItemRect(fixed.topLevelItem(1)).top(), 16);
        QVERIFY(heightOf(natural, 0) < 16);

        // The height holds through a change of font.
        QFont bigger = font;
        bigger.setPixelSize(13);
        fixed.setFont(bigger);
        QTRY_COMPARE(heightOf(fixed, 0), 16);
        fixed.setFont(font);
        QTRY_COMPARE(heightOf(fixed, 0), 16);

        // A shown list takes a new height, and with 0 its font's own, by
        // itself.
        fixed.setRowHeight(20);
        QTRY_COMPARE(fixed.visualItemRect(fixed.topLevelItem(1)).top(), 20);
        fixed.setRowHeight(0);
        QTRY_COMPARE(heightOf(fixed, 0), heightOf(natural, 0));
    }

    // A list that has never been shown takes its scroll position, its
    // selection, its rows and its font by code, and shows them all when it
    // first shows.
    void aListSetUpWhileHiddenShowsItWhenShown_data()
    {
        QTest::addColumn<int>("scrollTo"); // -1: none
        QTest::addColumn<int>("select");   // -1: none
        QTest::addColumn<int>("firstShown");
        QTest::newRow("scrolled") << 40 << -1 << 40;
        QTest::newRow("scrolled to the end") << 99 << -1 << 90;
        QTest::newRow("selected below the view") << -1 << 70 << 61;
        QTest::newRow("scrolled, then selected above") << 50 << 20 << 20;
        QTest::newRow("untouched") << -1 << -1 << 0;
    }

    void aListSetUpWhileHiddenShowsItWhenShown()
    {
        QFETCH(int, scrollTo);
        QFETCH(int, select);
        QFETCH(int, firstShown);
        QWidget window;
        window.resize(300, 300);
        auto *list = new platform::ListBox(&window);
        list->setGeometry(10, 10, 200, 164); // ten rows of 16 pixels and the frame
        list->setVisible(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QFont font = QApplication::font();
        font.setPixelSize(13);
        list->setFont(font);
        list->setRowHeight(16);
        for (int row = 0; row < 100; ++row)
            list->addRow(QString::number(row));
        QCoreApplication::processEvents();
        if (scrollTo >= 0)
            list->setScrollPosition(scrollTo);
        if (select >= 0)
            list->setListIndex(select);
        QCoreApplication::processEvents();

        // As soon as it shows, and after the events that follow.
        list->setVisible(true);
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(list->verticalScrollBar()->maximum(), 90);
            QCOMPARE(list->scrollPosition(), firstShown);
            QCOMPARE(list->visualItemRect(list->topLevelItem(firstShown)).top(), 0);
            QCOMPARE(list->visualItemRect(list->topLevelItem(firstShown + 1)).top(), 16);
            if (select >= 0)
                QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->topLevelItem(select))));
            QCoreApplication::processEvents();
        }
    }

    // A list with no selection has no current row. The keys then move as in
    // a native list with nothing current: Down, Up, Home and Page Up select
    // row 0, End the last row, Page Down the row a page below the top. No
    // row draws a focus frame.
    void keyboardFocusWithoutASelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected"); // -1: a page down from the first row in view
        QTest::newRow("Down") << int(Qt::Key_Down) << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0;
        QTest::newRow("End") << int(Qt::Key_End) << 39;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << -1;
    }

    void keyboardFocusWithoutASelection()
    {
        QFETCH(int, key);
        QFETCH(int, selected);
        platform::ListBox list;
        list.setRowHeight(16);
        for (int row = 0; row < 40; ++row)
            list.addRow(row % 2 ? QStringLiteral("same") : QStringLiteral("other"));
        list.resize(200, 200);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        QVERIFY(list.hasFocus());
        if (selected < 0) {
            list.setListIndex(0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
            const int page = list.listIndex();
            QVERIFY(page > 1 && page < 20);
            // Nothing selected, the list scrolled by its scroll bar.
            list.setListIndex(-1);
            list.scrollToTop();
            QScrollBar *bar = list.verticalScrollBar();
            bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 2);
            const int inView = list.indexAt(QPoint(0, 0)).row();
            QVERIFY(inView > 1);
            selected = inView + page;
        }
        QVERIFY(!list.currentIndex().isValid());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(list.listIndex(), selected);

        // Taking the selection away takes the current row with it.
        list.setListIndex(-1);
        QVERIFY(!list.currentIndex().isValid());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(list.listIndex(), 0);
    }

    // Ctrl+click on the selected row clears the selection, and the current
    // row goes with it: the next arrow key selects row 0, as in a list that
    // never had a selection, not a neighbour of the row that was cleared.
    void controlClickClearsTheSelectionAndTheCurrentRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Up") << int(Qt::Key_Up);
    }

    void controlClickClearsTheSelectionAndTheCurrentRow()
    {
        QFETCH(int, key);
        platform::ListBox list;
        int changes = 0;
        list.change.attach([&changes] { ++changes; });
        for (const char *text : {"first", "second", "third", "fourth"})
            list.addRow(QString::fromLatin1(text));
        list.resize(200, 200);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        const QRect third = list.visualItemRect(list.topLevelItem(2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(list.listIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), &list);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(changes, 2);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(list.listIndex(), 0);
        QCOMPARE(changes, 3);
    }

    void noRowDrawsAFocusFrame()
    {
        platform::ListBox list;
        list.addRow(QStringLiteral("same"));
        list.addRow(QStringLiteral("same"));
        list.resize(200, 100);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        // The keyboard cursor on row 0, which is not selected.
        list.selectionModel()->setCurrentIndex(list.model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(list.hasFocus());
        const QImage picture = list.viewport()->grab().toImage();
        const QRect first = list.visualItemRect(list.topLevelItem(0));
        const QRect second = list.visualItemRect(list.topLevelItem(1));
        QCOMPARE(picture.copy(first), picture.copy(second));
    }

    // Rows added in a batch are the list's at once and Qt's tree's in one
    // insertion when the batch ends; a call that needs the tree hands them
    // over first.
    void aBatchHandsItsRowsToTheTreeAtOnce()
    {
        platform::ListBox list;
        list.setColumns(3);
        list.addRow(QStringLiteral("before"));
        QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
        {
            const platform::ListBox::Batch batch(&list);
            for (int row = 1; row <= 3; ++row) {
                list.addRow(QString());
                list.setCellAlignment(row, 1, Qt::AlignHCenter);
                list.setCell(row, 0, QStringLiteral("name %1").arg(row));
                list.setCell(row, 2, QStringLiteral("note %1").arg(row));
                list.setCell(row, 5, QStringLiteral("kept %1").arg(row));
            }
            list.setCellBold(2, 0, true);
            QCOMPARE(list.rowCount(), 4);
            QCOMPARE(list.lastAddedRow(), 3);
            QCOMPARE(list.cell(2, 0), QStringLiteral("name 2"));
            QVERIFY(list.cellBold(2, 0));
            QCOMPARE(inserted.count(), 0);
        }
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(list.topLevelItemCount(), 4);
        for (int row = 1; row <= 3; ++row) {
            const QTreeWidgetItem *item = list.topLevelItem(row);
            QCOMPARE(item->text(0), QStringLiteral("name %1").arg(row));
            QCOMPARE(item->text(2), QStringLiteral("note %1").arg(row));
            QCOMPARE(list.cell(row, 5), QStringLiteral("kept %1").arg(row));
            QVERIFY(Qt::Alignment(item->textAlignment(1)).testFlag(Qt::AlignHCenter));
            QCOMPARE(item->font(0).bold(), row == 2);
        }

        // Selecting, scrolling and removing inside a batch work on the tree;
        // emptying the list drops the rows not handed over yet.
        int changes = 0;
        list.change.attach([&] { ++changes; });
        {
            const platform::ListBox::Batch batch(&list);
            list.addRow(QStringLiteral("selected"));
            list.setListIndex(4);
            QCOMPARE(list.text(), QStringLiteral("selected"));
            list.addRow(QStringLiteral("removed"));
            list.removeRow(5);
            list.addRow(QStringLiteral("last"));
            list.setScrollPosition(0);
            QCOMPARE(list.cell(5, 0), QStringLiteral("last"));
        }
        QCOMPARE(changes, 1);
        QCOMPARE(list.topLevelItemCount(), 6);
        QCOMPARE(list.topLevelItem(5)->text(0), QStringLiteral("last"));
        {
            const platform::ListBox::Batch batch(&list);
            list.addRow(QStringLiteral("dropped"));
            list.deleteAllRows();
            list.addRow(QStringLiteral("only"));
        }
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.topLevelItemCount(), 1);
        QCOMPARE(list.cell(0, 0), QStringLiteral("only"));
        QCOMPARE(changes, 2);
    }

    void lastAddedRowAndAlignment()
    {
        platform::ListBox list;
        list.setColumns(6);
        QCOMPARE(list.lastAddedRow(), -1);
        list.addRow(QString());
        list.addRow(QString());
        QCOMPARE(list.lastAddedRow(), 1);
        list.setCellAlignment(1, 2, Qt::AlignHCenter);
        QVERIFY(list.cellAlignment(1, 2).testFlag(Qt::AlignHCenter));
        QVERIFY(!list.cellAlignment(1, 0).testFlag(Qt::AlignHCenter));
        list.deleteAllRows();
        QCOMPARE(list.lastAddedRow(), -1);
    }
};

QTEST_MAIN(ListBoxTest)
#include "tst_list_box.moc"
