// The lists and panes of the "Constants", "Format Specifiers" and
// "Important Notes" pages.
#include "reference_window/reference_window.h"

#include "content/key_lookup.h"
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"

#include <algorithm>

using key_lookup::sameKey;

void wnReference::setUpConstantList()
{
    setUpGroupFolders(lsConstants, constants::groupNames(), constants::groupCount, constants::memberList);
}

void wnReference::setUpFormatList()
{
    const platform::ListBox::Batch oneInsertion(lsFormats);
    lsFormats->deleteAllRows();
    for (QStringView group : pages::formatGroups) {
        lsFormats->addFolder(QString());
        // The folder's row comes from lastAddedRow, not from a counter. Every group gets the same
        // part list, so every folder opens to the same parts.
        const int folder = lsFormats->lastAddedRow();
        lsFormats->setCell(folder, 0, group.toString());
        lsFormats->setCell(folder, 1, pages::formatParts.toString());
    }
    for (int row = 0; row < lsFormats->rowCount(); ++row)
        lsFormats->setCellBold(row, 0, true);
}

void wnReference::lsFormats_Open(platform::ListBox *)
{
    setUpFormatList();
    const int count = lsFormats->rowCount();
    // Opened from the last folder up, so opening one never moves a folder that is still to be
    // opened.
    for (int row = count - 1; row >= 0; --row)
        lsFormats->setExpanded(row, true);
    lsFormats->setVisible(false);
    lsFormats->setLeft(280);
}

QString wnReference::formatGroupOf(int row) const
{
    // Starts with row 0's text, which is the result when no scanned row names a group.
    QString group = lsFormats->cell(0, 0);
    // Keeps the last group name found at or above the row. With rows G1, a, b, G2, c and row 4,
    // the result is G2.
    for (int scanned = 0; scanned <= row; ++scanned) {
        const QString text = lsFormats->cell(scanned, 0);
        if (std::ranges::any_of(pages::formatGroups, [&text](QStringView name) { return sameKey(text, name); }))
            group = text;
    }
    return group;
}

void wnReference::lsFormats_Change(platform::ListBox *sender)
{
    stWebLink->setVisible(false);
    // An empty list has nothing selected to show, and the link stays hidden.
    if (sender->rowCount() == 0)
        return;
    const QString part = sender->text();
    const QString group = formatGroupOf(sender->listIndex());
    // When a folder row itself is picked, its text is the group, so the pane keeps its text; the
    // link is still set for it.
    if (!sameKey(group, part))
        setUpFormats(group, part);
    setUpFormatsWebLink(group, part);
}

void wnReference::setUpFormats(const QString &group, const QString &part)
{
    txFormats->setScrollPosition(0);
    // Anything but a format part keeps the text shown last.
    if (const std::optional<QString> text = pages::formatText(group, part))
        txFormats->setText(*text);
}

void wnReference::lsNotes_Open(platform::ListBox *)
{
    setUpNoteList();
    lsNotes->setVisible(false);
    lsNotes->setLeft(280);
}

void wnReference::setUpNoteList()
{
    const platform::ListBox::Batch oneInsertion(lsNotes);
    // Emptied first, so the topics are never listed twice.
    lsNotes->deleteAllRows();
    for (QStringView topic : pages::noteTopics())
        lsNotes->addRow(topic.toString());
}

void wnReference::lsNotes_Change(platform::ListBox *sender)
{
    stWebLink->setVisible(false);
    setUpNotes(sender->text());
    setUpNotesWebLink(sender->text());
}

void wnReference::setUpNotes(const QString &topic)
{
    txNotes->setScrollPosition(0);
    // Anything but a note topic keeps the text shown last.
    if (const std::optional<QString> text = pages::noteText(topic))
        txNotes->setText(*text);
}
