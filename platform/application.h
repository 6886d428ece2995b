#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

class MenuBar;
class MenuItem;
class Window;

// The application object: version data, the menu bar, menu handlers
// registered by item name, the application events, and quitting. One
// instance exists while the program runs; it registers itself on creation.
class Application : public QObject
{
    Q_OBJECT

public:
    Application();
    ~Application() override;

    static Application *instance();

    // Version data, given once at start-up.
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;
    int nonReleaseVersion = 0;
    int stageCode = 0;
    QString copyright;
    QString versionText;
    QString title;

    MenuBar *menuBar() const { return m_menuBar; }
    void setMenuBar(MenuBar *menuBar);

    // The handler that runs when the item of this name is chosen.
    void addMenuHandler(const QString &itemName, std::function<bool()> handler);

    // The menu-enabling pass: every item and menu is enabled but the Edit
    // items that cannot act on the focused widget, then the application's
    // EnableMenuItems runs, then the frontmost window's, so that what a
    // window sets stands.
    void updateMenus();

    // Carries out a chosen menu item: its handler, or the platform's text
    // editing for the Edit items. An item disabled by the enabling pass, or
    // inside a disabled menu, does nothing (this covers shortcuts).
    void menuItemChosen(MenuItem *item);

    // Raises Open (once, when the platform is ready).
    void open();
    // Raises Activate or Deactivate when the active state changes.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Asks the platform to quit with the exit code.
    void quit(int exitCode);
    bool isQuitting() const { return m_quitting; }

    // The frontmost of the program's windows, if any.
    Window *frontmostWindow() const;

protected:
    virtual void Event_Open() {}
    virtual void Event_EnableMenuItems() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}

private:
    void applicationStateChanged(Qt::ApplicationState state);

    MenuBar *m_menuBar = nullptr;
    QHash<QString, std::function<bool()>> m_menuHandlers;
    bool m_active = false;
    bool m_quitting = false;
    bool m_updatingMenus = false;
};

// The Edit items carried out on the focused text area: Undo, Cut, Copy,
// Paste, Clear and Select All. The focused text area is the focused
// control of the active window (Window::focusedControl), which stays so
// while the menu bar or a menu has the keys.
bool isTextEditingCommand(const QString &itemName);
// Whether the item can act on the focused text area: on read-only text
// only Copy and Select All, and Cut, Copy and Clear only on a selection.
bool canRunTextEditingCommand(const QString &itemName);
// Carries out an Edit item on the focused text area. Read-only text is
// never changed.
bool runTextEditingCommand(const QString &itemName);

} // namespace platform
