#pragma once

#include <QList>
#include <functional>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// A menu item, a menu (an item with children) or a menu bar (the root).
// Items are built with the parameterless constructor, given their
// properties and then appended to their parent. Each item is one QAction;
// a menu is shown through a QMenu that holds its children's actions, so an
// item's enabled state is the same wherever the menu bar is installed.
class MenuItem : public QObject
{
    Q_OBJECT

public:
    MenuItem();
    ~MenuItem() override;

    QString name() const { return objectName(); }
    void setName(const QString &name);

    bool autoEnabled() const { return m_autoEnabled; }
    void setAutoEnabled(bool autoEnabled) { m_autoEnabled = autoEnabled; }

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QString text() const { return m_text; }
    void setText(const QString &text); // "&" marks the access key; "-" makes a separator

    bool isVisible() const;
    void setVisible(bool visible);

    QString shortcut() const { return m_shortcut; }
    void setShortcut(const QString &shortcut); // "Cmd+W"; "Cmd" is Qt's Ctrl, Command on macOS

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled); // only noted while the menu bar's states are held

    bool isSeparator() const { return m_text == QLatin1String("-"); }

    void addMenu(MenuItem *child); // appends a child; the item becomes a menu
    MenuItem *child(const QString &name) const;
    const QList<MenuItem *> &children() const { return m_children; }
    MenuItem *parentItem() const { return m_parent; }

    // The item of this name anywhere below this one (depth first, in order).
    MenuItem *findItem(const QString &name) const;
    // Calls visit for this item and every item below it.
    void forEach(const std::function<void(MenuItem *)> &visit);

    // Enabled here and in every menu above it.
    bool isReachable() const;

    QAction *action() const { return m_action; }
    QMenu *menu() const { return m_menu; }

protected:
    void setApplicationMenuRole();

private:
    void chosen();
    const MenuItem *root() const;

    QAction *m_action;
    QMenu *m_menu = nullptr;
    MenuItem *m_parent = nullptr;
    QList<MenuItem *> m_children;
    QString m_text;
    QString m_shortcut;
    bool m_enabled = true;
    bool m_autoEnabled = true;
    int m_index = -1;
};

// An item that the platform shows in the application menu (About).
class ApplicationMenuItem : public MenuItem
{
    Q_OBJECT

public:
    ApplicationMenuItem();
};

// The root of a menu bar: its children are the menus.
class MenuBar : public MenuItem
{
    Q_OBJECT

public:
    MenuBar() = default;

    // Shows the menus in a Qt menu bar (a window's, or the application's).
    void installIn(QMenuBar *bar) const;

    // Holds the enabled states of the bar's items while it lives, as a
    // menu-enabling pass does: the items only note the state they are
    // given, and when the hold ends each hands its last state to Qt once.
    // An item that went off and on again in one pass would otherwise make
    // a menu bar worked from the keyboard lose its place.
    class EnabledStatesHold
    {
    public:
        [[nodiscard]] explicit EnabledStatesHold(MenuBar &bar);
        ~EnabledStatesHold();
        EnabledStatesHold(const EnabledStatesHold &) = delete;
        EnabledStatesHold &operator=(const EnabledStatesHold &) = delete;

    private:
        MenuBar &m_bar;
    };

    bool holdsEnabledStates() const { return m_holdingStates; }

private:
    bool m_holdingStates = false;
};

} // namespace platform
