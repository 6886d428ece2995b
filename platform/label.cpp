/*
 * Shows plain, unwrapped, non-selectable text and turns Qt's mouse events into the label's events.
 * The result of MouseDown on a press decides whether the later moves and the release are raised or
 * passed on to the parent.
 */
#include "platform/label.h"

#include <QMouseEvent>

namespace platform {

Label::Label(QWidget *parent) : QLabel(parent), Control(this)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setTextColor(const QColor &color)
{
    QPalette colours = palette();
    // Set for Active and Inactive only, so a disabled label keeps the palette's disabled text
    // colour.
    colours.setColor(QPalette::Active, QPalette::WindowText, color);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colours);
}

void Label::setUnderline(bool underline)
{
    QFont changed = font();
    changed.setUnderline(underline);
    setFont(changed);
}

void Label::setBold(bool bold)
{
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // With no handler attached, raise gives false, so the press is ignored and goes on to the
    // parent.
    m_pressClaimed = mouseDown.raise(at.x(), at.y());
    if (m_pressClaimed)
        event->accept();
    else
        event->ignore();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressClaimed) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    mouseDrag.raise(at.x(), at.y());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressClaimed) {
        event->ignore();
        return;
    }
    // Cleared before MouseUp is raised, so the MouseUp handler already sees the press as over.
    m_pressClaimed = false;
    const QPoint at = event->position().toPoint();
    mouseUp.raise(at.x(), at.y());
}

void Label::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    mouseEnter.raise();
}

void Label::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    mouseExit.raise();
}

} // namespace platform
