#include "platform/text_area.h"

#include <QScrollBar>
#include <QTextCursor>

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
    // Text that reaches the document by any other way than setText.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_handingOver)
            m_textShown = false;
    });
}

void TextArea::setText(const QString &text)
{
    // Qt lays a text out anew every time it is handed one. The text shown
    // already, with the cursor at the start and the view at the top, where
    // handing it over again would leave them, is not handed over again.
    if (!(m_textShown && text == m_text && atStart())) {
        m_handingOver = true;
        setPlainText(text);
        m_handingOver = false;
        m_textShown = true;
    }
    m_text = text;
    textChange.raise();
}

bool TextArea::atStart() const
{
    const QTextCursor cursor = textCursor();
    return cursor.position() == 0 && !cursor.hasSelection() && verticalScrollBar()->value() == 0;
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
