/*
 * Runs the folder lists of the function-group, constants and format pages, and the triangle that
 * opens or closes all of their folders at once. Each folder row keeps its members as a comma list
 * in hidden cell 1. Opening a folder appends one row per member, and closing it removes that many
 * rows below it. The triangle's drawn state follows whether any member rows remain.
 */
#include "reference_window/reference_window.h"

#include "content/function_groups.h"
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"
#include "content/text_fields.h"

#include <QScopeGuard>

#include <iterator>

void wnReference::setUpGroupFolders(platform::ListBox *list, const QString &names, int count,
                                    QString (*memberList)(int))
{
    const platform::ListBox::Batch oneInsertion(list);
    list->deleteAllRows();
    for (int k = 1; k <= count; ++k) {
        list->addFolder(QString());
        // Group k is field k of the comma list, counted from 1, and it lands on row k - 1 because
        // the list was emptied first. With names "A,B" and a count of 2, row 0 gets A and row 1
        // gets B.
        list->setCell(k - 1, 0, text_fields::field(names, u',', k));
        list->setCell(k - 1, 1, memberList(k));
    }
    for (int row = 0; row < list->rowCount(); ++row)
        list->setCellBold(row, 0, true);
}

int wnReference::groupFolders(const platform::ListBox *list) const
{
    if (list == lsFunctionsByGroup)
        return function_groups::groupCount;
    if (list == lsConstants)
        return constants::groupCount;
    if (list == lsFormats)
        return int(std::size(pages::formatGroups));
    return 0;
}

void wnReference::expandFolder(platform::ListBox *list, int row)
{
    const QString members = list->cell(row, 1);
    const int n = text_fields::countFields(members, u',');
    for (int i = 1; i <= n; ++i) {
        list->addRow(QString());
        list->setCell(list->lastAddedRow(), 0, text_fields::field(members, u',', i));
    }
    // An open folder leaves member rows in the list, so the triangle is shown open.
    setTriangleFromCode(true);
}

void wnReference::collapseFolder(platform::ListBox *list, int row)
{
    const int n = text_fields::countFields(list->cell(row, 1), u',');
    // The members sit in the n rows right under the folder and are removed from the bottom up, so
    // each removal leaves the rows still to go where they were. For a folder at row 2 with members
    // "a,b,c", rows 5, 4 and 3 are removed.
    for (int member = row + n; member > row; --member)
        list->removeRow(member);
    // Any rows beyond one per group mean some folder is still open. With 3 groups and 5 rows the
    // triangle stays open; with 3 rows it closes.
    setTriangleFromCode(list->rowCount() > groupFolders(list));
}

void wnReference::toggleSelectedFolder(platform::ListBox *list)
{
    const int row = list->listIndex();
    // A negative index means no row is selected, so nothing is toggled.
    if (row < 0)
        return;
    list->setExpanded(row, !list->isExpanded(row));
}

void wnReference::setTriangleFromCode(bool open)
{
    // Cleared first, so btOpenCloseAll_Action passes over any action that setValue raises and then
    // sets the flag back; here the triangle only mirrors the list.
    btOpenCloseAll->doRunActionEvent = false;
    btOpenCloseAll->setValue(open);
}

void wnReference::lsFunctionsByGroup_ExpandRow(platform::ListBox *sender, int row)
{
    expandFolder(sender, row);
}

void wnReference::lsConstants_ExpandRow(platform::ListBox *sender, int row)
{
    expandFolder(sender, row);
}

void wnReference::lsFormats_ExpandRow(platform::ListBox *sender, int row)
{
    expandFolder(sender, row);
}

void wnReference::lsFunctionsByGroup_CollapseRow(platform::ListBox *sender, int row)
{
    collapseFolder(sender, row);
}

void wnReference::lsConstants_CollapseRow(platform::ListBox *sender, int row)
{
    collapseFolder(sender, row);
}

void wnReference::lsFormats_CollapseRow(platform::ListBox *sender, int row)
{
    collapseFolder(sender, row);
}

void wnReference::lsFunctionsByGroup_DoubleClick(platform::ListBox *sender)
{
    toggleSelectedFolder(sender);
}

void wnReference::lsConstants_DoubleClick(platform::ListBox *sender)
{
    toggleSelectedFolder(sender);
}

void wnReference::lsFormats_DoubleClick(platform::ListBox *sender)
{
    toggleSelectedFolder(sender);
}

void wnReference::lsConstants_Open(platform::ListBox *)
{
    setUpConstantList();
    lsConstants->setVisible(true);
}

void wnReference::btOpenCloseAll_Open(qbTriangle *sender)
{
    sender->setLeft(19);
    sender->setTop(10);
}

void wnReference::btOpenCloseAll_Action(qbTriangle *sender)
{
    if (sender->doRunActionEvent) {
        platform::ListBox *list = nullptr;
        void (wnReference::*rebuild)() = nullptr;
        // Only the three folder pages have a list to rebuild, so on any other page a press changes
        // nothing but the triangle.
        if (ppDispatcher->listIndex() == FunctionsByGroup) {
            list = lsFunctionsByGroup;
            rebuild = &wnReference::setUpFunctionsByGroupList;
        } else if (ppDispatcher->listIndex() == Constants) {
            list = lsConstants;
            rebuild = &wnReference::setUpConstantList;
        } else if (ppDispatcher->listIndex() == FormatSpecifiers) {
            list = lsFormats;
            rebuild = &wnReference::setUpFormatList;
        }
        if (list) {
            // The list is not drawn until the rebuild is done. It stays
            // shown: hiding it would pass its keyboard focus on to the
            // next control, and the triangle never takes the focus.
            list->setUpdatesEnabled(false);
            // Painting comes back however the rebuild ends.
            const auto paintAgain = qScopeGuard([list] { list->setUpdatesEnabled(true); });
            (this->*rebuild)();
            // When the triangle is closed, the fresh rebuild already leaves every folder shut.
            if (sender->value()) {
                // From the last folder to the first, so that the rows still
                // to be opened keep their indices.
                const int count = list->rowCount();
                for (int row = count - 1; row >= 0; --row)
                    list->setExpanded(row, true);
            }
        }
    }
    // Rearmed on every call, so only the one action right after setTriangleFromCode is skipped.
    sender->doRunActionEvent = true;
}
