/*
 * Builds menus on Qt actions: each item owns one QAction, and an item's first child makes it
 * create a QMenu that holds its children's actions. Choosing an item hands it to the Application
 * instance, and a menu about to open asks the Application to update menu states first. While a
 * MenuBar's hold is active, enabled states set on its items are only stored, then pushed to the
 * actions when the hold ends.
 */
#include "platform/menu_item.h"

#include "platform/application.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace platform {

MenuItem::MenuItem() : m_action(new QAction(this))
{
    // Only the About item may wander into the application menu on macOS.
    m_action->setMenuRole(QAction::NoRole);
    connect(m_action, &QAction::triggered, this, &MenuItem::chosen);
}

MenuItem::~MenuItem()
{
    delete m_menu;
}

void MenuItem::setName(const QString &name)
{
    setObjectName(name);
    m_action->setObjectName(name);
}

void MenuItem::setText(const QString &text)
{
    m_text = text;
    m_action->setSeparator(isSeparator());
    // A separator's action gets no text, while m_text keeps "-" so isSeparator() stays true.
    m_action->setText(isSeparator() ? QString() : text);
    if (m_menu)
        m_menu->setTitle(text);
}

bool MenuItem::isVisible() const
{
    return m_action->isVisible();
}

void MenuItem::setVisible(bool visible)
{
    m_action->setVisible(visible);
}

void MenuItem::setShortcut(const QString &shortcut)
{
    m_shortcut = shortcut;
    QString portable = shortcut;
    // "Cmd+W" becomes "Ctrl+W", which Qt's portable text reads as Command on macOS and as Control
    // elsewhere.
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    m_action->setShortcut(QKeySequence(portable, QKeySequence::PortableText));
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    const auto *bar = qobject_cast<const MenuBar *>(root());
    // An item whose root is not a MenuBar, or whose bar holds no states, updates its action at
    // once; otherwise only m_enabled changes until the hold ends.
    if (!bar || !bar->holdsEnabledStates())
        m_action->setEnabled(enabled);
}

const MenuItem *MenuItem::root() const
{
    const MenuItem *item = this;
    while (item->m_parent)
        item = item->m_parent;
    return item;
}

void MenuItem::addMenu(MenuItem *child)
{
    if (!m_menu) {
        // Created on the first child and titled with the current text; it has no Qt parent, so the
        // destructor deletes it.
        m_menu = new QMenu(m_text);
        m_menu->setObjectName(objectName());
        m_action->setMenu(m_menu);
        // The enabled states are brought up to date before a menu shows.
        connect(m_menu, &QMenu::aboutToShow, this, [] {
            if (Application *application = Application::instance())
                application->updateMenus();
        });
    }
    // setParent gives the item ownership of the child; m_parent is the link that root() and
    // isReachable() walk upward.
    child->setParent(this);
    child->m_parent = this;
    m_children.append(child);
    m_menu->addAction(child->m_action);
}

MenuItem *MenuItem::child(const QString &name) const
{
    for (MenuItem *item : m_children)
        if (item->name() == name)
            return item;
    return nullptr;
}

MenuItem *MenuItem::findItem(const QString &name) const
{
    for (MenuItem *item : m_children) {
        if (item->name() == name)
            return item;
        // A match deep inside an earlier child wins over a later sibling with the same name.
        if (MenuItem *found = item->findItem(name))
            return found;
    }
    return nullptr;
}

void MenuItem::forEach(const std::function<void(MenuItem *)> &visit)
{
    visit(this);
    for (MenuItem *item : m_children)
        item->forEach(visit);
}

bool MenuItem::isReachable() const
{
    // The root is checked too, so a disabled menu bar makes every item unreachable.
    for (const MenuItem *item = this; item; item = item->m_parent)
        if (!item->isEnabled())
            return false;
    return true;
}

void MenuItem::setApplicationMenuRole()
{
    m_action->setMenuRole(QAction::AboutRole);
}

void MenuItem::chosen()
{
    if (Application *application = Application::instance())
        application->menuItemChosen(this);
}

ApplicationMenuItem::ApplicationMenuItem()
{
    setApplicationMenuRole();
}

void MenuBar::installIn(QMenuBar *bar) const
{
    for (MenuItem *menu : children())
        bar->addAction(menu->action());
}

MenuBar::EnabledStatesHold::EnabledStatesHold(MenuBar &bar) : m_bar(bar)
{
    // Holds do not nest: the first hold to end clears the flag.
    m_bar.m_holdingStates = true;
}

MenuBar::EnabledStatesHold::~EnabledStatesHold()
{
    m_bar.m_holdingStates = false;
    // Qt passes a state that does not change over, so only real changes
    // reach the menus.
    m_bar.forEach([](MenuItem *item) { item->action()->setEnabled(item->isEnabled()); });
}

} // namespace platform
