/*
 * Provides a main window whose central content area paints a colour and a backdrop and holds
 * controls placed by coordinates. The window filters the content area's events: each resize sends
 * its size change to every control, and each mouse press goes to Event_MouseDown. Key presses pass
 * through a KeyEventScope and keyText to Event_KeyDown, and only unhandled keys reach QMainWindow.
 * An application-wide focus watch remembers the last focus outside the menu bar, so
 * focusedControl() can answer while a menu has the keys. Event_Resizing is raised only after
 * openWindow() has raised the Opens.
 */
#include "platform/window.h"

#include "platform/application.h"
#include "platform/event.h"
#include "platform/menu_item.h"
#include "platform/seams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

// Paints the background colour first, then the backdrop over it at the top-left corner at the
// picture's own size.
class Window::ContentArea : public QWidget
{
public:
    explicit ContentArea(QWidget *parent) : QWidget(parent) {}

    QPixmap backdrop;
    QColor background;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With neither set, the area skips painting altogether.
        if (!background.isValid() && backdrop.isNull())
            return;
        QPainter painter(this);
        if (background.isValid())
            painter.fillRect(rect(), background);
        if (!backdrop.isNull())
            painter.drawPixmap(0, 0, backdrop);
    }
};

// The content area is a child of the window, so Qt deletes it with the window. The event filter
// lets eventFilter see its resizes and presses.
Window::Window() : m_content(new ContentArea(this))
{
    m_content->setObjectName(QStringLiteral("content"));
    m_content->installEventFilter(this);
    setCentralWidget(m_content);
    // Qt's menu bar takes the focus while it is worked from the keyboard,
    // and on some platforms an open menu takes it: the last focus in the
    // window outside the menu bar is kept.
    if (auto *widgets = qobject_cast<QApplication *>(QCoreApplication::instance()))
        m_focusWatch = connect(widgets, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            // Only widgets in this window outside the menu bar are remembered. QPointer empties
            // itself if that widget is deleted.
            if (now && now->window() == this && !inMenuBar(now))
                m_lastFocus = now;
        });
}

Window::~Window()
{
    // The controls go with the content area after this part of the window
    // has gone: they must not reach it on their way out, nor the focus watch.
    disconnect(m_focusWatch);
    // Disconnecting each control's widget from the window removes the destroyed handler added by
    // addControl, which would otherwise edit m_controls while it is being destroyed.
    for (Control *control : std::as_const(m_controls))
        control->widget()->disconnect(this);
}

QWidget *Window::content() const
{
    return m_content;
}

int Window::contentWidth() const
{
    return m_content->width();
}

int Window::contentHeight() const
{
    return m_content->height();
}

// The width is always 0. The height is the content area's top, clamped at 0, for example 24 with a
// 24-pixel menu bar in the window.
QSize Window::aroundContent() const
{
    // What the window adds around its content: the menu bar, where the
    // platform puts it in the window.
    if (QLayout *frame = layout())
        frame->activate();
    return {0, std::max(0, m_content->geometry().top())};
}

void Window::setContentSize(int width, int height)
{
    const QSize around = aroundContent();
    // For 400 by 300 with a 24-pixel bar, the window becomes 400 by 324.
    resize(width + around.width(), height + around.height());
    // Laying out now gives the content area its size at once, so contentWidth() reads 400 straight
    // after this call.
    if (QLayout *frame = layout())
        frame->activate();
}

void Window::setMinimumContentSize(int width, int height)
{
    // The content area carries the same minimum, so the layout cannot squeeze it below what the
    // window allows.
    m_content->setMinimumSize(width, height);
    const QSize around = aroundContent();
    setMinimumSize(width + around.width(), height + around.height());
}

void Window::setMaximumContentSize(int width, int height)
{
    m_content->setMaximumSize(width, height);
    const QSize around = aroundContent();
    // The clamp keeps an unbounded maximum unbounded after the menu bar height is added to it.
    setMaximumSize(std::min(QWIDGETSIZE_MAX, width + around.width()), std::min(QWIDGETSIZE_MAX, height + around.height()));
}

void Window::installMenuBar(MenuBar *menuBar)
{
    m_menuBar = menuBar;
    // QMainWindow::menuBar() creates Qt's bar on first use, and the MenuBar fills it.
    menuBar->installIn(this->menuBar());
}

void Window::setBackdrop(const QPixmap &picture)
{
    m_content->backdrop = picture;
    m_content->update();
}

void Window::setBackgroundColor(const QColor &color)
{
    m_content->background = color;
    m_content->update();
}

void Window::addControl(Control *control, const QString &name, int left, int top, int width, int height,
                        Locks locks)
{
    QWidget *widget = control->widget();
    widget->setObjectName(name);
    // The widget is reparented only when it is not already in the content area.
    if (widget->parentWidget() != m_content)
        widget->setParent(m_content);
    control->setLocks(locks);
    control->setPlace(left, top, width, height);
    // The list keeps the order of adding, which is the order of the Opens and of the focus search.
    m_controls.append(control);
    // A control deleted before its window is forgotten at once.
    connect(widget, &QObject::destroyed, this, [this, control] { m_controls.removeOne(control); });
}

bool Window::inMenuBar(const QWidget *widget) const
{
    const QWidget *bar = menuWidget();
    return bar && (widget == bar || bar->isAncestorOf(widget));
}

Control *Window::focusedControl() const
{
    QWidget *focus = QApplication::focusWidget();
    // While the menu bar or a popup holds the focus, the remembered focus counts only if this
    // window is active. Otherwise there is no focused control.
    if (focus && (inMenuBar(focus) || focus->window()->windowType() == Qt::Popup))
        focus = QApplication::activeWindow() == this ? m_lastFocus.data() : nullptr;
    if (!focus)
        return nullptr;
    // A control matches when its widget is the focus or contains it, so a focused child inside a
    // control's widget still names that control. The first match in adding order wins.
    for (Control *control : m_controls)
        if (control->widget() == focus || control->widget()->isAncestorOf(focus))
            return control;
    return nullptr;
}

void Window::focusNoControl()
{
    // The content area is no control's widget, so focusedControl() then returns nullptr.
    m_content->setFocus(Qt::OtherFocusReason);
}

void Window::openWindow()
{
    for (Control *control : m_controls)
        control->open.raise();
    guarded([this] { Event_Open(); });
    // Setting the flag only after the Opens means resizes made during them raise no
    // Event_Resizing. The resize that comes from show() does raise it.
    m_open = true;
    show();
}

void Window::raiseEnableMenuItems()
{
    guarded([this] { Event_EnableMenuItems(); });
}

void Window::setActiveState(bool active)
{
    raiseOnChange(m_active, active, [this] { Event_Activate(); }, [this] { Event_Deactivate(); });
}

// Returning false leaves the key to QMainWindow.
bool Window::Event_KeyDown(const QString &)
{
    return false;
}

bool Window::Event_MouseDown(int, int)
{
    return false;
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content) {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            // The first resize has no valid old size, so controls are not moved then. After that,
            // going from 400 by 300 to 420 by 310 passes (20, 10) to each control.
            if (resize->oldSize().isValid()) {
                const QSize change = resize->size() - resize->oldSize();
                for (Control *control : m_controls)
                    control->windowResized(change.width(), change.height());
            }
            if (m_open)
                guarded([this] { Event_Resizing(); });
        } else if (event->type() == QEvent::MouseButtonPress) {
            const auto *press = static_cast<QMouseEvent *>(event);
            const QPoint at = press->position().toPoint();
            // The press position is in content-area coordinates. When the handler returns true,
            // the press stops here.
            return guarded([&] { return Event_MouseDown(at.x(), at.y()); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        setActiveState(isActiveWindow());
    QMainWindow::changeEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    guarded([this] { Event_Close(); });
    // The close is always accepted, whatever Event_Close did.
    event->accept();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    // The scope lasts until this function returns, so eventKeyboard() inside Event_KeyDown reports
    // this press's modifiers.
    const KeyEventScope scope(event->modifiers());
    const QString key = keyText(event);
    if (!key.isEmpty() && guarded([&] { return Event_KeyDown(key); }))
        return;
    QMainWindow::keyPressEvent(event);
}

} // namespace platform
