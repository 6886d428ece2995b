#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QLabel>

namespace platform {

// A one-line label with mouse events. MouseDown's result claims the press;
// only a claimed press brings MouseDrag and MouseUp, whose coordinates are
// relative to the label's top left corner. An unclaimed press goes on to
// the window.
class Label : public QLabel, public Control
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    Event<bool(int x, int y)> mouseDown;
    Event<void(int x, int y)> mouseDrag;
    Event<void(int x, int y)> mouseUp;
    Event<void()> mouseEnter;
    Event<void()> mouseExit;

    QColor textColor() const;
    void setTextColor(const QColor &color);
    bool underline() const { return font().underline(); }
    void setUnderline(bool underline);
    void setBold(bool bold);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_pressClaimed = false;
};

} // namespace platform
