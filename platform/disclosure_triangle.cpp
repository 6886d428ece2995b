/*
 * Draws the triangle as the style's down or right arrow and flips its value on each click, raising
 * action after every flip or set.
 */
#include "platform/disclosure_triangle.h"

#include <QPainter>
#include <QStyleOption>

namespace platform {

DisclosureTriangle::DisclosureTriangle(QWidget *parent) : QAbstractButton(parent), Control(this)
{
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
    // The button is not checkable, so the value lives in m_value and is flipped here on each
    // click.
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_value = !m_value;
        update();
        action.raise();
    });
}

void DisclosureTriangle::setValue(bool open)
{
    m_value = open;
    update();
    action.raise();
}

void DisclosureTriangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The arrow is at most 12 pixels square and centred: in a widget 12 wide and 20 high it sits
    // at 0,4.
    const int side = qMin(width(), 12);
    option.rect = QRect((width() - side) / 2, (height() - side) / 2, side, side);
    if (isDown())
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(m_value ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, &option,
                           &painter, this);
}

} // namespace platform
