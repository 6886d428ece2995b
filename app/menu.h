#pragma once

#include "platform/menu_item.h"

namespace Menu {

// The program's only menu bar: File, Edit and Help. One shared instance,
// made on first use, serves as the application's menu bar and every
// window's.
class Menu : public platform::MenuBar
{
    Q_OBJECT

public:
    Menu(); // runs Constructor

    void Constructor();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Help
};

// The shared instance; the first call builds it. (The function hides the
// class name in this namespace: write "class Menu::Menu" for the type.)
class Menu &Menu();

// Deletes the shared instance when the program ends, before the Qt
// application goes; a later Menu() would build a new one.
void deleteMenu();

} // namespace Menu
