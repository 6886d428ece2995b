#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>

class QKeyEvent;

// The points where the program meets the outside world: time and date,
// keyboard, browser, quitting, message boxes and the appearance. Each can
// be replaced (tests drive them); the defaults talk to Qt.
namespace platform {

struct KeyboardState {
    bool shift = false;
    bool control = false;
    bool option = false;
    bool alt = false;
    bool command = false;
};

KeyboardState keyboardStateFrom(Qt::KeyboardModifiers modifiers);

struct Seams {
    std::function<qint64()> ticks;                  // sixtieths of a second
    std::function<KeyboardState()> asyncKeyboard;   // read at this moment
    std::function<void(const QUrl &)> openUrl;
    std::function<void(int exitCode)> quit;
    std::function<void(const QString &)> showMessage;
    std::function<bool()> darkAppearance;
    std::function<QDate()> today;
};

// The seams in force. Assigning a member replaces that seam; resetSeams()
// brings back the defaults.
Seams &seams();
void resetSeams();

qint64 ticks();
KeyboardState asyncKeyboard();
QDate today();

// One modifier key, read from the keyboard at this moment: each call is one
// read of the keyboard seam.
bool asyncShiftKey();
bool asyncControlKey();

// The keyboard state that comes with the key event being delivered, or the
// asynchronous state outside a key event.
KeyboardState eventKeyboard();

// Delivers a key event's modifiers for the duration of a handler.
class KeyEventScope
{
public:
    explicit KeyEventScope(Qt::KeyboardModifiers modifiers);
    ~KeyEventScope();
    KeyEventScope(const KeyEventScope &) = delete;
    KeyEventScope &operator=(const KeyEventScope &) = delete;

private:
    bool m_hadOuter;
    KeyboardState m_outer;
};

// The key as a one-character text, the way key handlers see it: the typed
// character, or a control character for keys that type none (arrows 28 to
// 31, Return 13, Tab 9, Escape 27, Backspace 8, Delete 127, ..., and 16 for
// function keys, Insert and any other). Empty for a key that is only a
// modifier (Shift, Control, Alt, Meta, Caps Lock).
QString keyText(const QKeyEvent *event);

bool isDarkAppearance();

} // namespace platform
