#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QPlainTextEdit>
#include <QPointer>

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

    // While a Batch lives, every setting of the area reads back and raises
    // TextChange at once, but Qt is handed only the last text, once, when
    // the batch ends (or when the scroll position is used before that).
    class Batch
    {
    public:
        explicit Batch(TextArea *area);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        QPointer<TextArea> m_area;
    };

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor textColor() const;
    void setTextColor(const QColor &color);

    int scrollPosition() const; // the first visible line
    void setScrollPosition(int line);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void syncDocumentFont();
    void handOver();
    bool atStart() const;

    QString m_text;
    QString m_shownText;           // the text last handed to Qt
    bool m_shownIsCurrent = false; // the document holds it still
    bool m_handingOver = false;
    bool m_handOverPending = false;
    int m_batches = 0;
    bool m_shownOnce = false;
    bool m_documentFontPending = false; // the document has not taken font() yet
};

} // namespace platform
