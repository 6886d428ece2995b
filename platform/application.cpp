/*
 * Keeps the one registered Application, feeds it Qt's application-state and focus changes, and
 * runs the menu-enabling pass and chosen items. menuItemChosen reruns the pass before acting, then
 * runs a registered handler or, failing that, the Edit command on the focused QPlainTextEdit of
 * the active Window. The free text-editing functions share focusedText and the fixed list of Edit
 * item names.
 */
#include "platform/application.h"

#include "platform/event.h"
#include "platform/menu_item.h"
#include "platform/seams.h"
#include "platform/window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QWindow>

namespace platform {

namespace {
// The instance handed out by instance(); the most recently constructed Application replaces any
// earlier one.
Application *registered = nullptr;
}

Application::Application()
{
    registered = this;
    if (auto *qt = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(qt, &QGuiApplication::applicationStateChanged, this, &Application::applicationStateChanged);
        // A change of focus window or focus widget reruns the enabling pass, so the Edit items
        // follow the focused text.
        connect(qt, &QGuiApplication::focusWindowChanged, this, [this] { updateMenus(); });
    }
    if (auto *widgets = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(widgets, &QApplication::focusChanged, this, [this] { updateMenus(); });
}

Application::~Application()
{
    if (registered == this)
        registered = nullptr;
}

Application *Application::instance()
{
    return registered;
}

void Application::setMenuBar(MenuBar *menuBar)
{
    m_menuBar = menuBar;
}

void Application::addMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    m_menuHandlers.insert(itemName, std::move(handler));
}

void Application::updateMenus()
{
    // Re-entry is refused, so a handler that triggers updateMenus during a pass does nothing more.
    // With no menu bar there is nothing to set.
    if (m_updatingMenus || !m_menuBar)
        return;
    const QScopedValueRollback updating(m_updatingMenus, true);
    // The items take their final states once, when the pass is over.
    const MenuBar::EnabledStatesHold held(*m_menuBar);
    // Every item is enabled but the Edit items that cannot act on the
    // focused text.
    m_menuBar->forEach([](MenuItem *item) {
        item->setEnabled(!isTextEditingCommand(item->name()) || canRunTextEditingCommand(item->name()));
    });
    guarded([this] { Event_EnableMenuItems(); });
    if (Window *window = frontmostWindow())
        guarded([window] { window->raiseEnableMenuItems(); });
}

void Application::menuItemChosen(MenuItem *item)
{
    // The pass runs first so that the reachability test sees the item states set just now, as a
    // shortcut needs.
    updateMenus();
    if (!item->isReachable())
        return;
    const auto handler = m_menuHandlers.constFind(item->name());
    if (handler != m_menuHandlers.constEnd()) {
        // Copied before it runs, because a handler may add handlers and so rehash the table under
        // the iterator.
        const auto run = *handler;
        guarded(run);
        return;
    }
    // With no handler, a non-Edit name or a missing text area makes runTextEditingCommand return
    // false, and nothing happens.
    runTextEditingCommand(item->name());
}

void Application::open()
{
    guarded([this] { Event_Open(); });
}

void Application::setActive(bool active)
{
    raiseOnChange(m_active, active, [this] { Event_Activate(); }, [this] { Event_Deactivate(); });
}

void Application::quit(int exitCode)
{
    // Set before the request, so isQuitting is already true for any code that runs while the
    // platform quits.
    m_quitting = true;
    seams().quit(exitCode);
}

Window *Application::frontmostWindow() const
{
    return qobject_cast<Window *>(QApplication::activeWindow());
}

void Application::applicationStateChanged(Qt::ApplicationState state)
{
    // Every state but ApplicationActive, such as inactive or suspended, counts as deactivation.
    setActive(state == Qt::ApplicationActive);
}

namespace {

const QStringList &textEditingCommands()
{
    static const QStringList names{QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                   QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                   QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return names;
}

// The text the Edit items act on: the focused control of the active
// window, also while the menu bar or a menu has the keys.
QPlainTextEdit *focusedText()
{
    const auto *window = qobject_cast<const Window *>(QApplication::activeWindow());
    const Control *control = window ? window->focusedControl() : nullptr;
    return control ? qobject_cast<QPlainTextEdit *>(control->widget()) : nullptr;
}

} // namespace

bool isTextEditingCommand(const QString &itemName)
{
    return textEditingCommands().contains(itemName);
}

bool canRunTextEditingCommand(const QString &itemName)
{
    const QPlainTextEdit *edit = focusedText();
    if (!edit || !isTextEditingCommand(itemName))
        return false;
    // Read-only text can be copied and selected, nothing more.
    if (edit->isReadOnly() && itemName != QLatin1String("EditCopy") && itemName != QLatin1String("EditSelectAll"))
        return false;
    // Cut, Copy and Clear act on the selection; without one they do nothing.
    const bool onSelection = itemName == QLatin1String("EditCut") || itemName == QLatin1String("EditCopy") ||
                             itemName == QLatin1String("EditClear");
    // Undo, Paste and Select All need no selection: on writable text with nothing selected,
    // EditPaste is allowed and EditCut is not.
    return !onSelection || edit->textCursor().hasSelection();
}

bool runTextEditingCommand(const QString &itemName)
{
    if (QPlainTextEdit *edit = focusedText()) {
        const bool writable = !edit->isReadOnly();
        // Copy and Select All run on read-only text too; every other item needs writable text, or
        // the chain ends in false.
        if (itemName == QLatin1String("EditCopy"))
            edit->copy();
        else if (itemName == QLatin1String("EditSelectAll"))
            edit->selectAll();
        else if (writable && itemName == QLatin1String("EditUndo"))
            edit->undo();
        else if (writable && itemName == QLatin1String("EditCut"))
            edit->cut();
        else if (writable && itemName == QLatin1String("EditPaste"))
            edit->paste();
        else if (writable && itemName == QLatin1String("EditClear"))
            edit->textCursor().removeSelectedText();
        else
            return false;
        return true;
    }
    return false;
}

} // namespace platform
