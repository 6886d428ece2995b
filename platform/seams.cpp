/*
 * Routes the program's contact with the outside world (time, date, keyboard, URLs, quitting,
 * messages and appearance) through one process-wide Seams instance, which holds the Qt defaults
 * until a member is replaced. Every free function here reads that instance at the moment it is
 * called, so an assignment through seams() takes effect at once and lasts until resetSeams(). The
 * keyboard can be read in two ways: as it is now, or as it came with the key event being
 * delivered. KeyEventScope sets the second for the length of a handler and keeps any outer scope's
 * state. keyText turns a key event into the one-character text that handlers compare against.
 */
#include "platform/seams.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>

#include <optional>

namespace platform {

namespace {

// Gives the milliseconds since the first call, scaled to sixtieths of a second: 1500 ms gives 1500
// * 60 / 1000 = 90, and 16 ms gives 0 because the division truncates. The first call returns 0.
qint64 defaultTicks()
{
    // The lambda runs once, on the first call, so every later call measures from that same start.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed() * 60 / 1000;
}

bool defaultDarkAppearance()
{
    // Qt 6.4 cannot ask for the colour scheme: a window darker than its text
    // means a dark appearance.
    const QPalette palette = QGuiApplication::palette();
    // Light text on a dark window counts as dark. Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Builds a fresh set on each call, so resetSeams() can overwrite every member, including any a
// test replaced.
Seams defaultSeams()
{
    Seams s;
    s.ticks = defaultTicks;
    s.asyncKeyboard = [] { return keyboardStateFrom(QGuiApplication::queryKeyboardModifiers()); };
    s.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    s.quit = [](int exitCode) { QCoreApplication::exit(exitCode); };
    s.showMessage = [](const QString &text) { QMessageBox::information(nullptr, QString(), text); };
    s.darkAppearance = defaultDarkAppearance;
    s.today = [] { return QDate::currentDate(); };
    return s;
}

// The function-local static builds the defaults on first use, and every accessor below shares this
// one object.
Seams &current()
{
    static Seams instance = defaultSeams();
    return instance;
}

// Empty outside a key handler, so eventKeyboard() falls back to the asynchronous read.
std::optional<KeyboardState> deliveredKeyboard;

} // namespace

KeyboardState keyboardStateFrom(Qt::KeyboardModifiers modifiers)
{
    KeyboardState state;
    state.shift = modifiers.testFlag(Qt::ShiftModifier);
    // Both option and alt come from the one Alt modifier, so code asking for either sees the same
    // key.
    state.option = state.alt = modifiers.testFlag(Qt::AltModifier);
#ifdef Q_OS_MACOS
    // Qt calls the Command key Control and the Control key Meta on macOS.
    state.command = modifiers.testFlag(Qt::ControlModifier);
    state.control = modifiers.testFlag(Qt::MetaModifier);
#else
    // Elsewhere Ctrl plays the part of Command as well.
    state.command = state.control = modifiers.testFlag(Qt::ControlModifier);
#endif
    return state;
}

Seams &seams()
{
    return current();
}

void resetSeams()
{
    current() = defaultSeams();
}

qint64 ticks()
{
    return current().ticks();
}

KeyboardState asyncKeyboard()
{
    return current().asyncKeyboard();
}

// Each call reads the whole keyboard state through the seam and keeps one field, so two calls may
// disagree if a key changes between them.
bool asyncShiftKey()
{
    return current().asyncKeyboard().shift;
}

bool asyncControlKey()
{
    return current().asyncKeyboard().control;
}

QDate today()
{
    return current().today();
}

KeyboardState eventKeyboard()
{
    return deliveredKeyboard ? *deliveredKeyboard : asyncKeyboard();
}

// Saving the outer state lets scopes nest. With an outer scope for Shift and an inner one for
// Ctrl, the inner destructor brings back Shift and the outer one empties the state.
KeyEventScope::KeyEventScope(Qt::KeyboardModifiers modifiers)
    : m_hadOuter(deliveredKeyboard.has_value()), m_outer(deliveredKeyboard.value_or(KeyboardState{}))
{
    deliveredKeyboard = keyboardStateFrom(modifiers);
}

KeyEventScope::~KeyEventScope()
{
    if (m_hadOuter)
        deliveredKeyboard = m_outer;
    else
        deliveredKeyboard.reset();
}

QString keyText(const QKeyEvent *event)
{
    // Keys that are only modifiers return empty text, and the window then passes the press on
    // without calling its key handler.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return {};
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    default: break;
    }
    const QString text = event->text();
    // Text whose first character is printable is returned as Qt typed it.
    if (!text.isEmpty() && text.at(0).unicode() >= 32)
        return text;
    // With Ctrl held Qt gives a control character or nothing: report the
    // key's own letter, as a key handler expects to see it.
    const int key = event->key();
    // Qt's key code for a letter is the capital. With Ctrl+A the text is a control character and
    // the key is 'A', so without Shift this returns "a". Digits and symbols come through unchanged
    // either way.
    if (key >= 0x20 && key < 0x7f) {
        const QChar c(key);
        return QString(event->modifiers().testFlag(Qt::ShiftModifier) ? c : c.toLower());
    }
    // Function keys, Insert and the other keys that type nothing.
    return text.isEmpty() ? QString(QChar(16)) : text;
}

bool isDarkAppearance()
{
    return current().darkAppearance();
}

} // namespace platform
