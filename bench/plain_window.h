#pragma once

// The plain floor of the start-up goals: the main window as it first shows,
// built with plain Qt calls only, and the comparison that checks it against
// the real window.

#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

class QMainWindow;

namespace bench {

// A list with the window's list settings. Like the window's lists, it lays
// out no rows and sizes no scroll bars while it has never shown: Qt would
// do that for the lists of the hidden pages too.
class PlainList : public QTreeWidget
{
public:
    explicit PlainList(QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void updateGeometries() override;

private:
    bool m_shownOnce = false;
    bool m_geometriesPending = false;
};

// The main window as it first shows, built with Qt's own classes and calls
// only: a content area of 817 x 400 below the File, Edit and Help menus,
// and the 25 controls. Like the main window, it greys the text of its three
// function panes while it is not the active window.
std::unique_ptr<QMainWindow> buildPlainWindow();

// Gives the plain window's three function panes the text colour of a window
// that is (black) or is not (grey) the active window.
void colourFunctionPanes(QMainWindow *plain, bool active);

// What a window shows of itself in terms that a plain Qt window and ours
// share: a line for the window, two or three per control of its content
// area (the Qt class, place, resolved font, visibility, focus policy and
// texts or rows; the colours; a list's or a text's own settings), and one
// per menu.
std::vector<std::string> describeWindow(QMainWindow *window);

// Prints whether the plain floor shows what the main window showed at its
// first paint: the description taken then, with the floor coloured as for
// the main window's state at that paint, and the pictures of the controls
// it showed (drawn again now, the floor coloured as for the main window's
// state now; the floor's window is not shown, so they are drawn as for an
// inactive window).
void comparePlainWindow(const std::vector<std::string> &ours, bool activeAtFirstPaint, QMainWindow *window);

} // namespace bench
