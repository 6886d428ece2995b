/*
 * Keeps a control's frame in window coordinates and pushes it to the widget after every change.
 * When the window is resized, the frame follows the control's edge locks.
 */
#include "platform/control.h"

#include <QWidget>

#include <algorithm>

namespace platform {

void Control::setLeft(int left)
{
    m_frame.left = left;
    apply();
}

void Control::setTop(int top)
{
    m_frame.top = top;
    apply();
}

void Control::setWidth(int width)
{
    m_frame.width = width;
    apply();
}

void Control::setHeight(int height)
{
    m_frame.height = height;
    apply();
}

void Control::setPlace(int left, int top, int width, int height)
{
    m_frame = {left, top, width, height};
    apply();
}

void Control::windowResized(int widthChange, int heightChange)
{
    // With the right edge locked the control stretches if the left edge is also locked, else it
    // moves. For example, a window 40 wider moves a right-only control 40 to the right.
    if (m_locks.right) {
        if (m_locks.left)
            m_frame.width += widthChange;
        else
            m_frame.left += widthChange;
    }
    if (m_locks.bottom) {
        if (m_locks.top)
            m_frame.height += heightChange;
        else
            m_frame.top += heightChange;
    }
    apply();
}

void Control::apply()
{
    m_widget->setGeometry(m_frame.left, m_frame.top, std::max(0, m_frame.width), std::max(0, m_frame.height));
}

} // namespace platform
