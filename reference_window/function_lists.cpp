/*
 * Fills the two function lists and sends a pick in either one to the same page fillers. The
 * by-group list is built as folders from function_groups. The by-name list is gathered from those
 * folders' hidden member cells, so it holds whatever the by-group list held when it was built.
 */
#include "reference_window/reference_window.h"

#include "content/function_groups.h"
#include "content/text_fields.h"

#include <QStringList>

void wnReference::setUpFunctionsByGroupList()
{
    setUpGroupFolders(lsFunctionsByGroup, function_groups::groupNames(), function_groups::groupCount,
                      function_groups::memberList);
}

void wnReference::setUpFunctionsByNameList()
{
    const platform::ListBox::Batch oneInsertion(lsFunctionsByName);
    QStringList names;
    for (int row = 0; row < lsFunctionsByGroup->rowCount(); ++row)
        names += text_fields::fields(lsFunctionsByGroup->cell(row, 1), u',');
    // No duplicates are removed, so a name listed in two groups gets two rows.
    names.sort(Qt::CaseInsensitive);
    for (const QString &name : std::as_const(names))
        lsFunctionsByName->addRow(name);
}

void wnReference::lsFunctionsByGroup_Open(platform::ListBox *)
{
    setUpFunctionsByGroupList();
    lsFunctionsByGroup->setVisible(true);
}

void wnReference::lsFunctionsByName_Open(qbTypeAheadListBox *)
{
    setUpFunctionsByNameList();
    lsFunctionsByName->setVisible(false);
}

void wnReference::lsFunctionsByGroup_Change(platform::ListBox *sender)
{
    runFunctionFillers(sender->text());
}

void wnReference::lsFunctionsByName_Change(qbTypeAheadListBox *sender)
{
    runFunctionFillers(sender->text());
}

void wnReference::runFunctionFillers(const QString &key)
{
    // Recorded before the fillers run, so shownFunction() already gives the new name while they
    // work.
    mShownFunction = key;
    setUpFunctionHeader(key);
    setUpArguments(key);
    setUpExamples(key);
    setUpDescription(key);
    setUpWebLinkForFunction(key);
}
