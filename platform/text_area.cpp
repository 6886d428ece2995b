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
            m_shownIsCurrent = false;
    });
}

void TextArea::setText(const QString &text)
{
    m_text = text;
    if (m_batches > 0)
        m_handOverPending = true;
    else
        handOver();
    textChange.raise();
}

TextArea::Batch::Batch(TextArea *area) : m_area(area)
{
    ++m_area->m_batches;
}

TextArea::Batch::~Batch()
{
    if (m_area && --m_area->m_batches == 0 && m_area->m_handOverPending)
        m_area->handOver();
}

void TextArea::handOver()
{
    m_handOverPending = false;
    syncDocumentFont();
    // Qt lays a text out anew every time it is handed one. The text shown
    // already, with the cursor at the start and the view at the top, where
    // handing it over again would leave them, is not handed over again.
    if (m_shownIsCurrent && m_text == m_shownText && atStart())
        return;
    m_handingOver = true;
    setPlainText(m_text);
    m_handingOver = false;
    m_shownText = m_text;
    m_shownIsCurrent = true;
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
    const_cast<TextArea *>(this)->syncDocumentFont();
    // The position belongs to the text last set.
    if (m_handOverPending)
        const_cast<TextArea *>(this)->handOver();
    return verticalScrollBar()->value();
}

void TextArea::setScrollPosition(int line)
{
    syncDocumentFont();
    if (m_handOverPending)
        handOver();
    verticalScrollBar()->setValue(line);
}

bool TextArea::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !m_shownOnce) {
        m_shownOnce = true;
        syncDocumentFont();
    }
    return QPlainTextEdit::event(event);
}

void TextArea::changeEvent(QEvent *event)
{
    // Qt lays the document out anew in every font the area is given. Until
    // the area first shows, the area's font (font()) changes at once, but
    // the document takes it only when it is needed: for a text, for the
    // scroll position, or for the showing. The design fonts that the
    // window's Open replaces are then never laid out or loaded.
    if (event->type() == QEvent::FontChange && !m_shownOnce && !isVisible()) {
        m_documentFontPending = true;
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void TextArea::syncDocumentFont()
{
    if (!m_documentFontPending)
        return;
    m_documentFontPending = false;
    document()->setDefaultFont(font());
}

} // namespace platform
