/*
 * Builds the program's single menu bar. Constructor runs the File, Edit and Help steps in that
 * order. Each step adds its top-level item first, then finds it again by name with child() and
 * hangs its entries under it, so that order within a step is required. The bar is kept in a
 * file-local pointer, built by the first Menu() call and freed by deleteMenu().
 */
#include "app/menu.h"

namespace Menu {

namespace {

class Menu *shared = nullptr;

// Sets an item's properties in the order the menus are built with.
void describe(platform::MenuItem *item, const QString &name, bool autoEnabled, const QString &text,
              const QString &shortcut)
{
    item->setName(name);
    item->setAutoEnabled(autoEnabled);
    item->setText(text);
    item->setVisible(true);
    item->setShortcut(shortcut);
}

void describeSeparator(platform::MenuItem *item, bool autoEnabled, int index)
{
    // Every separator takes this same name; the index and the auto-enable flag come from the
    // caller.
    item->setName(QStringLiteral("EditSeparator"));
    item->setAutoEnabled(autoEnabled);
    item->setIndex(index);
    item->setText(QStringLiteral("-"));
    item->setVisible(true);
}

} // namespace

Menu::Menu()
{
    Constructor();
}

void Menu::Constructor()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void Menu::Untitled0()
{
    auto *fileMenu = new platform::MenuItem;
    describe(fileMenu, QStringLiteral("FileMenu"), true, QStringLiteral("File"), QString());
    addMenu(fileMenu);

    auto *fileClose = new platform::MenuItem;
    describe(fileClose, QStringLiteral("FileClose"), true, QStringLiteral("Close"), QStringLiteral("Cmd+W"));
    child(QStringLiteral("FileMenu"))->addMenu(fileClose);
}

void Menu::Untitled1()
{
    auto *editMenu = new platform::MenuItem;
    // The Edit and Help menus themselves are not auto-enabled, while each of their items is, apart
    // from the first Edit separator.
    describe(editMenu, QStringLiteral("EditMenu"), false, QStringLiteral("&Edit"), QString());
    addMenu(editMenu);

    auto append = [this](platform::MenuItem *item) { child(QStringLiteral("EditMenu"))->addMenu(item); };
    // Makes one auto-enabled item and appends it under EditMenu; an empty shortcut string, as
    // Clear has, gives an empty shortcut.
    auto item = [&](const char *name, const char *text, const char *shortcut) {
        auto *entry = new platform::MenuItem;
        describe(entry, QLatin1String(name), true, QLatin1String(text), QLatin1String(shortcut));
        append(entry);
    };
    auto separator = [&](bool autoEnabled, int index) {
        auto *entry = new platform::MenuItem;
        describeSeparator(entry, autoEnabled, index);
        append(entry);
    };

    item("EditUndo", "&Undo", "Cmd+Z");
    separator(false, 1);
    item("EditCut", "Cu&t", "Cmd+X");
    item("EditCopy", "&Copy", "Cmd+C");
    item("EditPaste", "&Paste", "Cmd+V");
    item("EditClear", "Clear", "");
    separator(true, 0);
    item("EditSelectAll", "Select &All", "Cmd+A");
}

void Menu::Untitled2()
{
    auto *helpMenu = new platform::MenuItem;
    describe(helpMenu, QStringLiteral("HelpMenu"), false, QStringLiteral("Help"), QString());
    addMenu(helpMenu);

    // Unlike the other items, the About entry is an ApplicationMenuItem.
    auto *helpAbout = new platform::ApplicationMenuItem;
    describe(helpAbout, QStringLiteral("HelpAbout"), true, QStringLiteral("About Quick Reference\u2026"), QString());
    child(QStringLiteral("HelpMenu"))->addMenu(helpAbout);
}

class Menu &Menu()
{
    if (!shared)
        shared = new class Menu;
    return *shared;
}

void deleteMenu()
{
    delete shared;
    shared = nullptr;
}

} // namespace Menu
