#pragma once

// Shared set-up of the GUI tests: the application object as start-up makes
// it, and seams that keep quitting, browsing, messages, time and the
// keyboard inside the test.

#include "app/app.h"
#include "app/startup.h"
#include "platform/seams.h"
#include "reference_window/reference_window.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QStringList>
#include <QUrl>

namespace test_support {

struct Outside {
    QList<int> quitCodes;
    QList<QUrl> openedUrls;
    QStringList messages;
    qint64 ticks = 10'000;
    platform::KeyboardState keyboard;
};

inline Outside &outside()
{
    static Outside world;
    return world;
}

inline void installSeams()
{
    Outside &world = outside();
    world = Outside{};
    platform::Seams &seams = platform::seams();
    seams.quit = [&world](int code) { world.quitCodes.append(code); };
    seams.openUrl = [&world](const QUrl &url) { world.openedUrls.append(url); };
    seams.showMessage = [&world](const QString &text) { world.messages.append(text); };
    seams.ticks = [&world] { return world.ticks; };
    seams.asyncKeyboard = [&world] { return world.keyboard; };
}

// The application object as start-up leaves it (after its Open), and fresh
// seams. An application that was asked to quit is made anew.
inline class App &startApplication()
{
    installSeams();
    if (platform::Application::instance() && App().isQuitting())
        delete &App();
    if (!platform::Application::instance()) {
        startup::NewAppInstance();
        startup::ApplicationAddMenuHandlers();
        App().open();
    }
    return App();
}

// A main window made and opened anew.
inline wnReference *freshWindow()
{
    startApplication();
    delete wnReference::existingInstance();
    return wnReference::instance();
}

// The list of the page that row page of the popup shows (0 and the
// separator: the group list).
inline platform::ListBox *pageList(const wnReference *window, int page)
{
    switch (page) {
    case 1: return window->lsFunctionsByName;
    case 3: return window->lsConstants;
    case 4: return window->lsFormats;
    case 5: return window->lsNotes;
    default: return window->lsFunctionsByGroup;
    }
}

// A key as the windowing system delivers it to the active window: shortcuts
// and shortcut overrides first, then the open popup or the focused widget,
// whichever Qt itself picks.
inline void systemKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *active = QApplication::activeWindow();
    QVERIFY2(active && active->windowHandle(), "no active window takes the key");
    QTest::keyClick(active->windowHandle(), key, modifiers);
}

} // namespace test_support
