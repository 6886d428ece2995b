#pragma once

#include "platform/application.h"

#include <functional>

namespace platform {
class MenuItem;
}
class wnAbout;

// The application object: version data, the header line width, and the
// handlers of the application events and of the About and Close commands.
class App : public platform::Application
{
    Q_OBJECT

public:
    App(); // runs Constructor

    void Constructor() {}

    // The column limit for wrapping function headers: 0 until the
    // application opens, 75 from then on.
    qint64 maxCharsPerLine = 0;

    QString getVersion() const;

    bool HelpAbout_Action();
    bool FileClose_Action();

    // How an About window is made; tests replace it to simulate a failure.
    std::function<wnAbout *()> makeAboutWindow;

protected:
    void Event_Open() override;
    void Event_EnableMenuItems() override;
    void Event_Deactivate() override;
    void Event_Activate() override;

private:
    void enableArgumentTable(bool enabled);
};

// The application object registered at start-up. Throws std::logic_error
// when the registered object is not an App, or none is. (The function hides
// the class name: write "class App" for the type.)
class App &App();

// The "HelpAbout" menu item of the application's menu bar.
platform::MenuItem *HelpAbout();
