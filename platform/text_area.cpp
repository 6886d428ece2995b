#include "platform/text_area.h"

#include <QScrollBar>

namespace platform {

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent), Control(this)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A narrow inset, so that a pane of three lines' height shows three.
    document()->setDocumentMargin(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
}

void TextArea::setText(const QString &text)
{
    m_text = text;
    setPlainText(text);
    textChange.raise();
}

QColor TextArea::textColor() const
{
    return palette().color(QPalette::Text);
}

void TextArea::setTextColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::Text, color);
    colours.setColor(QPalette::Inactive, QPalette::Text, color);
    setPalette(colours);
}

int TextArea::scrollPosition() const
{
    return verticalScrollBar()->value();
}

void TextArea::setScrollPosition(int line)
{
    verticalScrollBar()->setValue(line);
}

} // namespace platform
