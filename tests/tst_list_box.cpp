// The folder-row list box: flat row indices, folders whose handlers insert
// and remove the child rows, and one Change per change of the selection.

#include "platform/list_box.h"

#include <QSignalSpy>
#include <QTest>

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
