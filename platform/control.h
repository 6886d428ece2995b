#pragma once

#include "platform/event.h"

#include <QWidget>

namespace platform {

// A control's Visible: set to show, whether or not its window shows yet.
inline bool isShown(const QWidget *control)
{
    return !control->isHidden();
}

// Which edges of a control keep their distance to the same edge of the
// window when the window is resized.
struct Locks {
    bool left = true;
    bool top = true;
    bool right = false;
    bool bottom = false;
};

// What every control of a window shares: its Open event, and its place,
// held in window coordinates. The place can run past what Qt can show (a
// bottom-locked pane of a very short window has a negative height); the
// widget gets the place clamped to sizes of zero or more.
class Control
{
public:
    virtual ~Control() = default;

    Event<void()> open;

    QWidget *widget() const { return m_widget; }

    int left() const { return m_frame.left; }
    int top() const { return m_frame.top; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setPlace(int left, int top, int width, int height);

    Locks locks() const { return m_locks; }
    void setLocks(Locks locks) { m_locks = locks; }

    // Follows a change of the window's size by the given amounts.
    void windowResized(int widthChange, int heightChange);

protected:
    explicit Control(QWidget *widget) : m_widget(widget) {}

private:
    struct Frame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    void apply();

    QWidget *m_widget;
    Frame m_frame;
    Locks m_locks;
};

} // namespace platform
