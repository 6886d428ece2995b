#pragma once

#include "platform/label.h"
#include "platform/window.h"

#include <QPixmap>

// The About window: the "about" picture as its backdrop, the version at the
// bottom left and the copyright notice at the bottom right. A mouse press
// closes it; while it is frontmost the About command is disabled.
class wnAbout : public platform::Window
{
    Q_OBJECT

public:
    wnAbout(); // builds, opens and shows the window

    platform::Label *stCopyright = nullptr;
    platform::Label *stVersion = nullptr;

    void Layout();
    void CreateControls();

    void stCopyright_Open(platform::Label *label);
    void stCopyright_AcceleratorKey(platform::Label *label);
    void stVersion_Open(platform::Label *label);

    // The copyright notice for a year.
    static QString copyrightNotice(int year);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;
    void Event_EnableMenuItems() override;
};

// The About picture, loaded once and shared; a failed load is tried again
// on the next call.
QPixmap about();
// Lets the picture go when the program ends, before the Qt application
// does; a later about() loads it again.
void releaseAbout();
