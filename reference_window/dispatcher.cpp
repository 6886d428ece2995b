#include "reference_window/reference_window.h"

#include "content/key_lookup.h"

using platform::isShown;
using key_lookup::sameKey;

void wnReference::ppDispatcher_Open(platform::PopupMenu *) {}

void wnReference::showPage(Page page)
{
    // All eight, always in this order: the page's list and field set shown,
    // every other one hidden.
    showHideFunctionsByGroupList(page == FunctionsByGroup);
    showHideFunctionsByNameList(page == FunctionsByName);
    showHideFunctionFields(page == FunctionsByGroup || page == FunctionsByName || page == Constants);
    showHideConstantList(page == Constants);
    showHideFormatList(page == FormatSpecifiers);
    showHideFormatFields(page == FormatSpecifiers);
    showHideNoteList(page == ImportantNotes);
    showHideNoteFields(page == ImportantNotes);
}

void wnReference::ppDispatcher_Change(platform::PopupMenu *sender)
{
    switch (sender->listIndex()) {
    case FunctionsByGroup:
        functionsByGroupSelect();
        showPage(FunctionsByGroup);
        lsFunctionsByGroup->setFocus();
        stWebLink->setVisible(!txFunctionHeader->text().isEmpty());
        // The link belongs to the function the panes show, which need not
        // be the one this list selects (after a visit to "Constants").
        if (isShown(stWebLink))
            setUpWebLinkForFunction(mShownFunction);
        btOpenCloseAll->setEnabled(true);
        btOpenCloseAll->doRunActionEvent = false;
        btOpenCloseAll->setValue(lsFunctionsByGroup->rowCount() > groupFolders(lsFunctionsByGroup));
        break;

    case FunctionsByName:
        functionsByNameSelect();
        showPage(FunctionsByName);
        lsFunctionsByName->setFocus();
        stWebLink->setVisible(!txFunctionHeader->text().isEmpty());
        if (isShown(stWebLink))
            setUpWebLinkForFunction(mShownFunction);
        btOpenCloseAll->setEnabled(false);
        btOpenCloseAll->setValue(false);
        break;

    case Constants:
        showPage(Constants);
        lsConstants->setFocus();
        stWebLink->setVisible(false);
        btOpenCloseAll->setEnabled(true);
        btOpenCloseAll->doRunActionEvent = false;
        btOpenCloseAll->setValue(lsConstants->rowCount() > groupFolders(lsConstants));
        break;

    case FormatSpecifiers:
        showPage(FormatSpecifiers);
        lsFormats->setFocus();
        stWebLink->setVisible(!txFormats->text().isEmpty());
        // The group is the nearest group row above the selection, as the
        // list's own selection handler finds it: fixed row numbers would
        // name the wrong group once a group is closed.
        if (isShown(stWebLink))
            setUpFormatsWebLink(formatGroupOf(lsFormats->listIndex()), lsFormats->text());
        btOpenCloseAll->setEnabled(true);
        btOpenCloseAll->doRunActionEvent = false;
        btOpenCloseAll->setValue(lsFormats->rowCount() > groupFolders(lsFormats));
        break;

    case ImportantNotes:
        showPage(ImportantNotes);
        lsNotes->setFocus();
        stWebLink->setVisible(!txNotes->text().isEmpty());
        if (isShown(stWebLink))
            setUpNotesWebLink(lsNotes->text());
        btOpenCloseAll->setEnabled(false);
        btOpenCloseAll->setValue(false);
        break;

    default:
        // The separator row shows no page.
        break;
    }
}

void wnReference::functionsByNameSelect()
{
    if (!isShown(lsFunctionsByGroup))
        return;
    if (lsFunctionsByGroup->listIndex() < 0) {
        lsFunctionsByName->setListIndex(-1);
        return;
    }
    const QString name = lsFunctionsByGroup->text();
    const int count = lsFunctionsByName->rowCount();
    for (int row = 0; row < count; ++row) {
        if (sameKey(lsFunctionsByName->cell(row, 0), name)) {
            lsFunctionsByName->setListIndex(row);
            return;
        }
    }
    lsFunctionsByName->setListIndex(-1);
}

void wnReference::functionsByGroupSelect()
{
    if (!isShown(lsFunctionsByName))
        return;
    if (lsFunctionsByName->listIndex() < 0) {
        lsFunctionsByGroup->setListIndex(-1);
        return;
    }
    const QString name = lsFunctionsByName->text();
    const int count = lsFunctionsByGroup->rowCount();

    // Its group may be open already.
    for (int row = 0; row < count; ++row) {
        if (sameKey(lsFunctionsByGroup->cell(row, 0), name)) {
            lsFunctionsByGroup->setListIndex(row);
            return;
        }
    }
    // Otherwise open the group that holds it and select it below the folder.
    for (int row = 0; row < count; ++row) {
        const QStringList members = lsFunctionsByGroup->cell(row, 1).split(QLatin1Char(','));
        if (const qsizetype d = key_lookup::indexOfKey(members, name); d >= 0) {
            lsFunctionsByGroup->setExpanded(row, true);
            lsFunctionsByGroup->setListIndex(row + int(d) + 1);
            return;
        }
    }
    lsFunctionsByGroup->setListIndex(-1);
}
