// The "Constants", "Format Specifiers" and "Important Notes" pages: their
// lists, folders and panes, and the links their selections build; what
// every folder list shares: bold folders and the triangle; and the folder
// list building that the constants share with the function groups.

#include "test_support.h"

#include "content/function_groups.h"
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"
#include "content/text_fields.h"

#include <QTest>

#include <algorithm>

namespace {

enum Page { ByGroup = 0, Constants = 3, Formats = 4, Notes = 5 };

QStringList rowTexts(const platform::ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->cell(row, 0));
    return texts;
}

// The row of the list's folder with this index (0 the first), open or not.
int folderRow(const platform::ListBox *list, int folder)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->isFolder(row) && folder-- == 0)
            return row;
    return -1;
}

// Every folder list, on its page, with its number of folders and whether
// its folders are open when the window has opened.
void folderLists()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("folders");
    QTest::addColumn<bool>("startsOpen");
    QTest::newRow("Functions by Group") << int(ByGroup) << 19 << false;
    QTest::newRow("Constants") << int(Constants) << 74 << false;
    QTest::newRow("Format Specifiers") << int(Formats) << 2 << true;
}

} // namespace

class PageListsTest : public QObject
{
    Q_OBJECT

private:
    wnReference *window = nullptr;

    platform::ListBox *listOf(int page) const
    {
        switch (page) {
        case Constants: return window->lsConstants;
        case Formats: return window->lsFormats;
        default: return window->lsFunctionsByGroup;
        }
    }

    QString link(const char *path) const { return QStringLiteral("https://docs.qbgraph.example") + QLatin1String(path); }

private slots:
    void init() { window = test_support::freshWindow(); }

    // Folder rows are bold and member rows plain: as the list is built when
    // the window opens, and after each rebuild by the triangle, closed and
    // open.
    void foldersAreBoldAndMembersPlain_data() { folderLists(); }

    void foldersAreBoldAndMembersPlain()
    {
        QFETCH(int, page);
        QFETCH(int, folders);
        window->ppDispatcher->setListIndex(page);
        platform::ListBox *list = listOf(page);
        int mostRows = 0;
        for (int round = 0; round < 3; ++round) {
            if (round > 0)
                window->btOpenCloseAll->click();
            int folderRows = 0;
            for (int row = 0; row < list->rowCount(); ++row) {
                QVERIFY2(list->cellBold(row, 0) == list->isFolder(row), qPrintable(list->cell(row, 0)));
                folderRows += list->isFolder(row) ? 1 : 0;
            }
            QCOMPARE(folderRows, folders);
            mostRows = std::max(mostRows, list->rowCount());
        }
        QVERIFY(mostRows > folders);
    }

    // The triangle shows open exactly while a folder of the list is open:
    // after each opening and closing of the first and the last folder, and
    // when the folders open at the start have been closed.
    void theTriangleShowsWhetherAFolderIsOpen_data() { folderLists(); }

    void theTriangleShowsWhetherAFolderIsOpen()
    {
        QFETCH(int, page);
        QFETCH(int, folders);
        QFETCH(bool, startsOpen);
        window->ppDispatcher->setListIndex(page);
        platform::ListBox *list = listOf(page);
        const qbTriangle *triangle = window->btOpenCloseAll;
        const int last = folders - 1;
        QCOMPARE(triangle->value(), startsOpen);
        if (startsOpen) {
            list->setExpanded(folderRow(list, 0), false);
            QVERIFY(triangle->value());
            list->setExpanded(folderRow(list, last), false);
            QVERIFY(!triangle->value());
        }
        QCOMPARE(list->rowCount(), folders);

        const struct {
            int folder;
            bool open;
            bool triangleOpen;
        } steps[] = {{last, true, true}, {0, true, true}, {last, false, true}, {0, false, false}};
        for (const auto &step : steps) {
            list->setExpanded(folderRow(list, step.folder), step.open);
            QCOMPARE(list->isExpanded(folderRow(list, step.folder)), step.open);
            QCOMPARE(triangle->value(), step.triangleOpen);
            QVERIFY(triangle->doRunActionEvent);
        }
        QCOMPARE(list->rowCount(), folders);
    }

    void constantGroupsAreClosedFolders()
    {
        platform::ListBox *list = window->lsConstants;
        QCOMPARE(list->rowCount(), 74);
        QCOMPARE(list->cell(0, 0), QStringLiteral("AreaChart appearance"));
        QCOMPARE(list->cell(73, 0), QStringLiteral("ViolinPlot appearance"));
        for (int row = 0; row < 74; ++row) {
            QVERIFY(list->isFolder(row));
            QVERIFY(list->cellBold(row, 0));
        }
        QCOMPARE(list->listIndex(), -1);
    }

    void openingAConstantGroupKeepsTheEntriesPadding()
    {
        platform::ListBox *list = window->lsConstants;
        window->ppDispatcher->setListIndex(Constants);
        list->setExpanded(0, true);
        QCOMPARE(rowTexts(list).mid(1, 7),
                 (QStringList{"  0...default", "  1...shadow", "  2...label", "  4...symbol", "  8...horizontal",
                              "16...stacked", "32...proportional"}));
        QVERIFY(window->btOpenCloseAll->value());
        list->setExpanded(0, false);
        QCOMPARE(list->rowCount(), 74);
        QVERIFY(!window->btOpenCloseAll->value());
    }

    void theTriangleOpensEveryConstantGroup()
    {
        window->ppDispatcher->setListIndex(Constants);
        window->btOpenCloseAll->click();
        QCOMPARE(window->lsConstants->rowCount(), 685);
        QVERIFY(!window->lsConstants->isHidden());
        window->btOpenCloseAll->click();
        QCOMPARE(window->lsConstants->rowCount(), 74);
    }

    // The function groups and the constant groups are built alike: a
    // rebuild by the triangle leaves exactly the content's groups as closed,
    // bold folders holding their member lists, and no row selected.
    void aRebuildLeavesClosedGroupFolders_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Functions by Group") << int(ByGroup);
        QTest::newRow("Constants") << int(Constants);
    }

    void aRebuildLeavesClosedGroupFolders()
    {
        QFETCH(int, page);
        const bool functions = page == ByGroup;
        platform::ListBox *list = functions ? window->lsFunctionsByGroup : window->lsConstants;
        const QString names = functions ? function_groups::groupNames() : constants::groupNames();
        const int groups = functions ? function_groups::groupCount : constants::groupCount;
        QString (*memberList)(int) = functions ? function_groups::memberList : constants::memberList;
        window->ppDispatcher->setListIndex(page);
        list->setExpanded(1, true);
        list->setListIndex(2); // a member row
        window->btOpenCloseAll->click(); // open before, so this closes all
        QCOMPARE(list->rowCount(), groups);
        QCOMPARE(list->listIndex(), -1);
        for (int row = 0; row < groups; ++row) {
            QVERIFY(list->isFolder(row));
            QVERIFY(!list->isExpanded(row));
            QVERIFY(list->cellBold(row, 0));
            QCOMPARE(list->cell(row, 0), text_fields::field(names, u',', row + 1));
            QCOMPARE(list->cell(row, 1), memberList(row + 1));
        }
    }

    void formatGroupsStartOpen()
    {
        QCOMPARE(rowTexts(window->lsFormats), (QStringList{"Number Formats", "Definition", "Examples",
                                                          "Date & Time Formats", "Definition", "Examples"}));
        QVERIFY(window->lsFormats->isHidden());
        QCOMPARE(window->txFormats->text(), QString());
        window->ppDispatcher->setListIndex(Formats);
        QVERIFY(window->btOpenCloseAll->value());
        QVERIFY(window->stWebLink->isHidden());
        window->btOpenCloseAll->click();
        QCOMPARE(window->lsFormats->rowCount(), 2);
        window->btOpenCloseAll->click();
        QCOMPARE(window->lsFormats->rowCount(), 6);
    }

    void selectingAFormatPart_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::newRow("number definition") << 1 << Descriptions::getDescNumberFormatDefinition()
                                           << link("/docs/refs/numbers/#output");
        QTest::newRow("number examples") << 2 << Descriptions::getDescNumberFormatExamples()
                                         << link("/docs/refs/numbers/#output");
        QTest::newRow("date definition") << 4 << Descriptions::getDescDateTimeFormatDefinition()
                                         << link("/docs/refs/datetime/#output");
        QTest::newRow("date examples") << 5 << Descriptions::getDescDateTimeFormatExamples()
                                       << link("/docs/refs/datetime/#output");
    }

    void selectingAFormatPart()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, link);
        window->ppDispatcher->setListIndex(Formats);
        window->lsFormats->setListIndex(row);
        QCOMPARE(window->txFormats->text(), text);
        QVERIFY(!text.isEmpty());
        QVERIFY(!window->stWebLink->isHidden());
        QCOMPARE(window->webLink(), link);

        // A group row keeps the text and hides the label.
        window->lsFormats->setListIndex(3);
        QCOMPARE(window->txFormats->text(), text);
        QVERIFY(window->stWebLink->isHidden());
    }

    void theFormatGroupIsTheFolderAboveTheSelection()
    {
        window->ppDispatcher->setListIndex(Formats);
        window->lsFormats->setExpanded(0, false);
        window->lsFormats->setListIndex(2); // "Definition" of the date and time formats
        QCOMPARE(window->txFormats->text(), Descriptions::getDescDateTimeFormatDefinition());
        QCOMPARE(window->webLink(), link("/docs/refs/datetime/#output"));

        // Coming back to the page builds the link of the same group.
        window->ppDispatcher->setListIndex(Notes);
        window->ppDispatcher->setListIndex(Formats);
        QVERIFY(!window->stWebLink->isHidden());
        QCOMPARE(window->webLink(), link("/docs/refs/datetime/#output"));

        window->lsFormats->setListIndex(0);
        window->ppDispatcher->setListIndex(Notes);
        window->ppDispatcher->setListIndex(Formats);
        QVERIFY(window->stWebLink->isHidden());
    }

    // The scan for a part's group ignores letter case, as every comparison
    // of the page does.
    void theFormatGroupIsFoundInAnyLetterCase()
    {
        window->ppDispatcher->setListIndex(Formats);
        window->lsFormats->setCell(3, 0, QStringLiteral("DATE & TIME FORMATS"));
        window->lsFormats->setListIndex(4);
        QCOMPARE(window->txFormats->text(), Descriptions::getDescDateTimeFormatDefinition());
        QCOMPARE(window->webLink(), link("/docs/refs/datetime/#output"));

        // The group row itself is no part: the pane keeps its text.
        window->lsFormats->setListIndex(3);
        QCOMPARE(window->txFormats->text(), Descriptions::getDescDateTimeFormatDefinition());
        QVERIFY(window->stWebLink->isHidden());

        // Coming back to the page finds the same group.
        window->lsFormats->setListIndex(5);
        window->ppDispatcher->setListIndex(Notes);
        window->ppDispatcher->setListIndex(Formats);
        QCOMPARE(window->webLink(), link("/docs/refs/datetime/#output"));
    }

    // With the pane scrolled down, a new part or topic shows from its first
    // line, a group row leaves the text and its scroll position alone, and
    // no selection keeps the text but scrolls it to the top.
    void thePaneScrollsForANewTextOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("keepsText");
        QTest::addColumn<bool>("keepsScroll");
        QTest::newRow("format part") << int(Formats) << 1 << 5 << false << false;
        QTest::newRow("format group row") << int(Formats) << 1 << 3 << true << true;
        QTest::newRow("no format row") << int(Formats) << 1 << -1 << true << false;
        QTest::newRow("note topic") << int(Notes) << 0 << 4 << false << false;
        QTest::newRow("no note topic") << int(Notes) << 0 << -1 << true << false;
    }

    void thePaneScrollsForANewTextOnly()
    {
        QFETCH(int, page);
        QFETCH(int, first);
        QFETCH(int, then);
        QFETCH(bool, keepsText);
        QFETCH(bool, keepsScroll);
        window->ppDispatcher->setListIndex(page);
        platform::ListBox *list = page == Formats ? window->lsFormats : window->lsNotes;
        platform::TextArea *pane = page == Formats ? window->txFormats : window->txNotes;
        list->setListIndex(first);
        const QString text = pane->text();
        pane->setScrollPosition(3);
        QCOMPARE(pane->scrollPosition(), 3);

        list->setListIndex(then);
        QCOMPARE(list->listIndex(), then);
        QCOMPARE(pane->text() == text, keepsText);
        QCOMPARE(pane->scrollPosition(), keepsScroll ? 3 : 0);
    }

    void notesListTheSevenTopics()
    {
        QCOMPARE(rowTexts(window->lsNotes), (QStringList{"Image quality", "Texts", "Styled Texts", "Comments",
                                                        "File Path Syntax", "Incompatibilities", "Deprecations"}));
        QVERIFY(!window->lsNotes->isFolder(0));
    }

    void selectingANoteTopic_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::newRow("image quality") << 0 << Descriptions::getDescNoteImageQuality()
                                       << link("/docs/refs/images/#export_to_filemaker");
        QTest::newRow("texts") << 1 << Descriptions::getDescNoteTexts() << link("/docs/refs/texts/");
        QTest::newRow("styled texts") << 2 << Descriptions::getDescNoteStyledTexts()
                                      << link("/docs/refs/texts/#styled_texts");
        QTest::newRow("comments") << 3 << Descriptions::getDescNoteComments()
                                  << link("/docs/getting_started/scripts/#comments");
        QTest::newRow("paths") << 4 << Descriptions::getDescNoteFilePathSyntax()
                               << link("/docs/refs/images/#file_path_syntax");
        QTest::newRow("incompatibilities") << 5 << Descriptions::getDescNoteIncompatibilities() << QString();
        QTest::newRow("deprecations") << 6 << Descriptions::getDescNoteDeprecations() << QString();
    }

    void selectingANoteTopic()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, link);
        window->ppDispatcher->setListIndex(Notes);
        window->lsNotes->setListIndex(row);
        QCOMPARE(window->txNotes->text(), text);
        QVERIFY(!text.isEmpty());
        QCOMPARE(window->stWebLink->isHidden(), link.isEmpty());
        QCOMPARE(window->webLink(), link.isEmpty() ? this->link("") : link);

        // Clearing the selection keeps the text and hides the label.
        window->lsNotes->setListIndex(-1);
        QCOMPARE(window->txNotes->text(), text);
        QVERIFY(window->stWebLink->isHidden());

        // Coming back to the page shows the label while the pane holds text,
        // and the selection's own link decides.
        window->lsNotes->setListIndex(row);
        window->ppDispatcher->setListIndex(Formats);
        window->ppDispatcher->setListIndex(Notes);
        QCOMPARE(window->stWebLink->isHidden(), link.isEmpty());
    }

    void styledTextsShowTheirTagsAsCharacters()
    {
        window->ppDispatcher->setListIndex(Notes);
        window->lsNotes->setListIndex(2);
        QVERIFY(window->txNotes->text().contains(QLatin1Char('<')));
        QCOMPARE(window->txNotes->toPlainText().count(QLatin1Char('<')), window->txNotes->text().count(QLatin1Char('<')));
    }
};

QTEST_MAIN(PageListsTest)
#include "tst_page_lists.moc"
