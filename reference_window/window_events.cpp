#include "reference_window/reference_window.h"

#include "platform/application.h"
#include "platform/menu_item.h"
#include "platform/seams.h"

using platform::isShown;

namespace {

// Without an application object the program is already on its way out:
// there is nothing left to quit.
void quitApplication()
{
    if (platform::Application *application = platform::Application::instance())
        application->quit(0);
}

} // namespace

bool wnReference::Event_KeyDown(const QString &key)
{
    if (platform::eventKeyboard().command && key.compare(QLatin1String("W"), Qt::CaseInsensitive) == 0)
        quitApplication();
    return false;
}

void wnReference::Event_Open()
{
    // Control is read only while Shift is held.
    if (platform::asyncShiftKey() && platform::asyncControlKey())
        setWindowTitle(QStringLiteral("qbGRAPH Quick Reference"));

    setUpWindow();

    showPage(FunctionsByGroup);

    btOpenCloseAll->doRunActionEvent = false;
    btOpenCloseAll->setValue(false);

    // The panes take their colour now, so that their design colours never
    // show, even when the window opens inactive.
    colourFunctionPanes(isActiveState());

    focusNoControl();
}

void wnReference::Event_EnableMenuItems()
{
    platform::MenuItem *editMenu = installedMenuBar()->findItem(QStringLiteral("EditMenu"));
    const platform::Control *focused = focusedControl();
    if (!focused) {
        editMenu->setEnabled(false);
        return;
    }
    // The window's list boxes are its six lists, the type-ahead name list
    // among them; nothing in a list can be edited.
    if (qobject_cast<const platform::ListBox *>(focused->widget()))
        editMenu->setEnabled(false);
}

void wnReference::Event_Resizing()
{
    if (isShown(txFormats))
        return;
    if (isShown(txNotes))
        return;
    stExamples->setVisible(contentHeight() > 217);
}

void wnReference::Event_Activate()
{
    colourFunctionPanes(true);
}

void wnReference::Event_Deactivate()
{
    colourFunctionPanes(false);
}

void wnReference::Event_Close()
{
    quitApplication();
}

void wnReference::colourFunctionPanes(bool active)
{
    const QColor colour = active ? QColor(0x00, 0x00, 0x00) : QColor(0x88, 0x88, 0x88);
    txFunctionHeader->setTextColor(colour);
    txExamples->setTextColor(colour);
    txDescription->setTextColor(colour);
}

void wnReference::showHideFunctionsByGroupList(bool show)
{
    lsFunctionsByGroup->setLeft(14);
    lsFunctionsByGroup->setVisible(show);
}

void wnReference::showHideFunctionsByNameList(bool show)
{
    lsFunctionsByName->setLeft(14);
    lsFunctionsByName->setVisible(show);
}

void wnReference::showHideConstantList(bool show)
{
    lsConstants->setLeft(14);
    lsConstants->setVisible(show);
}

void wnReference::showHideFormatList(bool show)
{
    lsFormats->setLeft(14);
    lsFormats->setVisible(show);
}

void wnReference::showHideNoteList(bool show)
{
    lsNotes->setLeft(14);
    lsNotes->setVisible(show);
}

void wnReference::showHideFunctionFields(bool show)
{
    stFunctionHeader->setVisible(show);
    txFunctionHeader->setVisible(show);
    stArguments->setVisible(show);
    lsArguments->setVisible(show);
    stRequired->setVisible(false);
    stType->setVisible(show);
    stRange->setVisible(show);
    stDefault->setVisible(show);
    stNote->setVisible(show);
    stExamples->setVisible(show);
    txExamples->setVisible(show);
    stDescription->setVisible(show);
    txDescription->setVisible(show);
}

void wnReference::showHideFormatFields(bool show)
{
    stFormats->setVisible(show);
    txFormats->setLeft(278);
    txFormats->setVisible(show);
}

void wnReference::showHideNoteFields(bool show)
{
    stNotes->setVisible(show);
    txNotes->setLeft(278);
    txNotes->setVisible(show);
}
