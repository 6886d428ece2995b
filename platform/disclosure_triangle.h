#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QAbstractButton>

namespace platform {

// A disclosure triangle: a Boolean value (open or closed) that a click
// toggles. Action is raised after every click and after every value set
// in code, even one equal to the value it had.
class DisclosureTriangle : public QAbstractButton, public Control
{
    Q_OBJECT

public:
    explicit DisclosureTriangle(QWidget *parent = nullptr);

    Event<void()> action;

    bool value() const { return m_value; }
    void setValue(bool open);

    QSize sizeHint() const override { return {12, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_value = false;
};

} // namespace platform
