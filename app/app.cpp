/*
 * Handles the application's commands and events. About makes a window through the replaceable
 * makeAboutWindow and reports running out of memory, Close quits, and activation toggles the
 * reference window's argument list. App() and HelpAbout() reach the registered application object
 * and its About menu item.
 */
#include "app/app.h"

#include "app/about_window.h"
#include "platform/menu_item.h"
#include "platform/seams.h"
#include "reference_window/reference_window.h"

#include <new>
#include <stdexcept>

App::App()
{
    // The window opens and shows itself from its constructor, so the pointer returned is not kept.
    makeAboutWindow = [] { return new wnAbout; };
    Constructor();
}

QString App::getVersion() const
{
    return QString::number(majorVersion) + QLatin1Char('.') + QString::number(minorVersion) + QLatin1Char('.') +
           QString::number(bugVersion);
}

bool App::HelpAbout_Action()
{
    try {
        // The window belongs to the platform from here on; it shows itself.
        makeAboutWindow();
    } catch (const std::bad_alloc &) {
        platform::seams().showMessage(QStringLiteral("Insufficient memory to continue."));
    }
    return false;
}

bool App::FileClose_Action()
{
    quit(0);
    return false;
}

void App::Event_Open()
{
    maxCharsPerLine = 75;
}

void App::Event_EnableMenuItems()
{
    HelpAbout()->setEnabled(true);
}

void App::Event_Deactivate()
{
    enableArgumentTable(false);
}

void App::Event_Activate()
{
    enableArgumentTable(true);
}

void App::enableArgumentTable(bool enabled)
{
    // Once quitting has begun no main window is made again.
    if (isQuitting())
        return;
    wnReference::instance()->lsArguments->setEnabled(enabled);
}

class App &App()
{
    // qobject_cast gives null both when no application exists and when it is another class, so
    // each case throws.
    auto *app = qobject_cast<class App *>(platform::Application::instance());
    if (!app)
        throw std::logic_error("App(): the registered application object is not the program's App");
    return *app;
}

platform::MenuItem *HelpAbout()
{
    return ::App().menuBar()->findItem(QStringLiteral("HelpAbout"));
}
