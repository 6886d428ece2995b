#pragma once

#include "platform/control.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

namespace platform {

class MenuBar;

// A window whose controls are placed by left, top, width and height in its
// content area (below the menu bar where the platform puts one in the
// window), with edge locks, and the window events of the program.
class Window : public QMainWindow
{
    Q_OBJECT

public:
    Window();
    ~Window() override;

    QWidget *content() const;

    int contentWidth() const;
    int contentHeight() const;
    void setContentSize(int width, int height);
    void setMinimumContentSize(int width, int height);
    void setMaximumContentSize(int width, int height);

    void installMenuBar(MenuBar *menuBar);
    MenuBar *installedMenuBar() const { return m_menuBar; }

    void setBackdrop(const QPixmap &picture);
    void setBackgroundColor(const QColor &color);

    // Places a control, named, in the content area. Controls keep the order
    // in which they are added: their Opens are raised in it. A control that
    // is deleted leaves the list.
    void addControl(Control *control, const QString &name, int left, int top, int width, int height,
                    Locks locks = {});
    const QList<Control *> &controls() const { return m_controls; }

    // The control that holds the keyboard focus in this window, or nullptr
    // for none. The menu bar and the popups (menus, a popup menu's list)
    // are no controls: while they have the keys, the control that last had
    // the focus in the active window still counts.
    Control *focusedControl() const;
    // Leaves the keyboard focus with the window itself, on no control.
    void focusNoControl();

    // Raises the controls' Opens in creation order, then the window's Open,
    // then shows the window.
    void openWindow();

    // The events, for the platform (and tests) to raise.
    void raiseEnableMenuItems();
    void setActiveState(bool active);
    bool isActiveState() const { return m_active; }

protected:
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual bool Event_KeyDown(const QString &key);
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_Resizing() {}
    virtual void Event_EnableMenuItems() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class ContentArea;

    QSize aroundContent() const;
    bool inMenuBar(const QWidget *widget) const;

    ContentArea *m_content;
    QList<Control *> m_controls;
    MenuBar *m_menuBar = nullptr;
    QPointer<QWidget> m_lastFocus; // the last focus in the window outside the menu bar
    QMetaObject::Connection m_focusWatch;
    bool m_open = false;
    bool m_active = false;
};

} // namespace platform
