#include "app/about_window.h"

#include "app/app.h"
#include "app/menu.h"
#include "platform/fonts.h"
#include "platform/menu_item.h"
#include "platform/seams.h"

namespace {

// Made on first use, and deleted by releaseAbout() while the Qt
// application still exists.
QPixmap *cachedPicture = nullptr;

void designLabel(platform::Label *label, Qt::Alignment alignment, const QString &text)
{
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(platform::namedFont(QStringLiteral("Arial"), 11));
    label->setTextColor(QColor(0x1C, 0x1C, 0x1C));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    label->setText(text);
}

} // namespace

QPixmap about()
{
    if (!cachedPicture)
        cachedPicture = new QPixmap;
    if (cachedPicture->isNull())
        cachedPicture->load(QStringLiteral(":/about.png"));
    return *cachedPicture;
}

void releaseAbout()
{
    delete cachedPicture;
    cachedPicture = nullptr;
}

wnAbout::wnAbout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Layout();
    CreateControls();
    openWindow();
}

void wnAbout::Layout()
{
    setBackdrop(about());
    // The window shows the menu bar, as every window of the program does:
    // File > Close and its shortcut work while it is in front. The bar goes
    // in before the sizes, which are those of the picture area below it.
    installMenuBar(&Menu::Menu());
    setContentSize(700, 350);
    setMinimumContentSize(700, 350);
    setMaximumContentSize(700, 350);
    setWindowTitle(QStringLiteral("About"));
    setBackgroundColor(Qt::white);
}

void wnAbout::CreateControls()
{
    stCopyright = new platform::Label(content());
    addControl(stCopyright, QStringLiteral("stCopyright"), 509, 324, 177, 20);
    designLabel(stCopyright, Qt::AlignRight, copyrightNotice(2026));
    stCopyright->open.attach([this] { stCopyright_Open(stCopyright); });

    stVersion = new platform::Label(content());
    addControl(stVersion, QStringLiteral("stVersion"), 14, 324, 50, 20);
    designLabel(stVersion, Qt::AlignLeft, QStringLiteral("v5.0.11"));
    stVersion->open.attach([this] { stVersion_Open(stVersion); });
}

QString wnAbout::copyrightNotice(int year)
{
    // The year is written as plain digits, without grouping.
    return QStringLiteral("\u00A9 2009\u2013") + QString::number(year) + QStringLiteral(" qbGRAPH authors");
}

void wnAbout::stCopyright_Open(platform::Label *label)
{
    label->setText(copyrightNotice(platform::today().year()));
}

void wnAbout::stCopyright_AcceleratorKey(platform::Label *) {}

void wnAbout::stVersion_Open(platform::Label *label)
{
    label->setText(QStringLiteral("v") + App().getVersion());
}

bool wnAbout::Event_MouseDown(int, int)
{
    close();
    return false;
}

void wnAbout::Event_Open()
{
    stVersion->setFont(platform::namedFont(QStringLiteral("Arial"), 11));
    stCopyright->setFont(platform::namedFont(QStringLiteral("Arial"), 11));
}

void wnAbout::Event_EnableMenuItems()
{
    HelpAbout()->setEnabled(false);
}
