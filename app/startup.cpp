#include "app/startup.h"

#include "app/about_window.h"
#include "app/app.h"
#include "app/menu.h"
#include "platform/event.h"
#include "platform/guarded_application.h"
#include "platform/window.h"
#include "reference_window/reference_window.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

#include <exception>

namespace startup {

void EarlyStartup()
{
    // High-resolution drawing: scale by the screen's exact factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Dark appearance needs nothing further: Qt follows the system's.
}

void InitFileTypes()
{
    // The program opens no documents: no file types to register.
}

void NewAppInstance()
{
    auto *app = new class App;
    app->majorVersion = 5;
    app->minorVersion = 0;
    app->bugVersion = 11;
    app->nonReleaseVersion = 0;
    app->stageCode = 3;
    app->copyright = QStringLiteral("\u00A9 2009\u20132026 qbGRAPH authors");
    app->versionText = QStringLiteral("5.0.11");
    app->title = QStringLiteral("qbGRAPH 5 Quick Reference");
    QCoreApplication::setApplicationVersion(app->versionText);
    app->setMenuBar(&Menu::Menu());
    // The main window shows the same menu bar, and wraps function headers
    // at the application's line width as it stands when a header is shown.
    wnReference::provide({&Menu::Menu(), [] { return App().maxCharsPerLine; }});
}

void ApplicationAddMenuHandlers()
{
    class App &app = App();
    app.addMenuHandler(QStringLiteral("HelpAbout"), [&app] { return app.HelpAbout_Action(); });
    app.addMenuHandler(QStringLiteral("FileClose"), [&app] { return app.FileClose_Action(); });
}

void LateStartup()
{
    MakeDefaultView();
}

void MakeDefaultView()
{
    // The window stays open with the platform; the reference is not kept.
    wnReference::instance();
}

void TearDown()
{
    // The application object first, so that no application event reaches
    // a window on its way out (nor makes a main window anew).
    delete platform::Application::instance();
    QList<QPointer<platform::Window>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<platform::Window *>(widget))
            windows.append(window);
    for (const QPointer<platform::Window> &window : std::as_const(windows))
        delete window.data();
    Menu::deleteMenu();
    releaseAbout();
}

int Main(int argc, char **argv)
{
    try {
        EarlyStartup();
        platform::GuardedApplication platformApplication(argc, argv);
        const auto tearDown = qScopeGuard(TearDown);
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        App().open();
        LateStartup();
        return platformApplication.exec();
    } catch (const std::exception &error) {
        platform::reportUnhandledError(error.what());
    } catch (...) {
        platform::reportUnhandledError("unknown error");
    }
    return 1;
}

} // namespace startup
