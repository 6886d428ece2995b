#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QPlainTextEdit>

namespace platform {

// A read-only, multi-line plain-text area. The text reads back exactly as
// it was set (Qt's own plain text turns no-break spaces into blanks), and
// every setting raises TextChange.
class TextArea : public QPlainTextEdit, public Control
{
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);

    Event<void()> textChange;

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor textColor() const;
    void setTextColor(const QColor &color);

    int scrollPosition() const; // the first visible line
    void setScrollPosition(int line);

private:
    bool atStart() const;

    QString m_text;
    bool m_textShown = false;   // the document holds m_text as setText handed it over
    bool m_handingOver = false;
};

} // namespace platform
