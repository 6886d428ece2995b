// The application object, its menu handlers and the About window.

#include "test_support.h"

#include "app/about_window.h"
#include "app/menu.h"
#include "content/signatures/header_wrap.h"
#include "content/signatures/signatures.h"
#include "platform/fonts.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QDate>
#include <QFontInfo>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

QList<wnAbout *> aboutWindows()
{
    QList<wnAbout *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *about = qobject_cast<wnAbout *>(widget); about && !about->isHidden())
            found.append(about);
    return found;
}

void closeAboutWindows()
{
    for (wnAbout *about : aboutWindows())
        about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A dark appearance: light text on dark backgrounds.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    return dark;
}

// Equal colours, but for the rounding of drawing.
bool closeColours(QRgb a, QRgb b, int tolerance = 2)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

void choose(const char *item)
{
    Menu::Menu().findItem(QLatin1String(item))->action()->trigger();
}

} // namespace

class AppTest : public QObject
{
    Q_OBJECT

private:
    bool m_applicationReplaced = false; // by the test that ran last

private slots:
    void init() { test_support::startApplication(); }

    // An application object a test made for itself goes, passed or failed;
    // the next test gets one as start-up makes it.
    void cleanup()
    {
        closeAboutWindows();
        if (m_applicationReplaced)
            delete platform::Application::instance();
        m_applicationReplaced = false;
    }

    void versionData()
    {
        QCOMPARE(App().getVersion(), QStringLiteral("5.0.11"));
        QCOMPARE(App().versionText, QStringLiteral("5.0.11"));
        QCOMPARE(App().stageCode, 3);
        QCOMPARE(App().menuBar(), &Menu::Menu());
    }

    // The main window reads the width when it wraps a header: a window
    // made before the application opens wraps at the width the Open sets.
    void headerWidthIsSetWhenTheApplicationOpens()
    {
        delete &App();
        m_applicationReplaced = true;
        startup::NewAppInstance();
        QCOMPARE(App().maxCharsPerLine, 0);
        delete wnReference::existingInstance();
        wnReference *window = wnReference::instance();
        App().open();
        QCOMPARE(App().maxCharsPerLine, 75);
        startup::ApplicationAddMenuHandlers();

        const QString header = signatures::findFunctionHeader(QStringLiteral("AddArc"))->header.toString();
        const QString wrapped = signatures::breakFunctionHeader(header, 75);
        QVERIFY(wrapped.contains(QLatin1Char('\n')));
        window->setUpFunctionHeader(QStringLiteral("AddArc"));
        QCOMPARE(window->txFunctionHeader->text(), wrapped);
    }

    // App() names the program's application object only: another object
    // registered in its place, or none, is refused rather than misread.
    void theAccessorRefusesAnyOtherApplicationObject()
    {
        class App &app = App();
        {
            platform::Application plain;
            plain.majorVersion = 9;
            QVERIFY_THROWS_EXCEPTION(std::logic_error, App());
            // An App reads its own version, whatever is registered.
            QCOMPARE(app.getVersion(), QStringLiteral("5.0.11"));
        }
        QVERIFY_THROWS_EXCEPTION(std::logic_error, App());
        delete &app;
    }

    void activationSwitchesTheArgumentTable()
    {
        wnReference *window = test_support::freshWindow();
        App().setActive(true);
        App().setActive(false);
        QVERIFY(!window->lsArguments->isEnabled());
        QVERIFY(window->lsFunctionsByGroup->isEnabled());
        App().setActive(true);
        QVERIFY(window->lsArguments->isEnabled());
    }

    void activationMakesTheMainWindowWhenThereIsNone()
    {
        App().setActive(false);
        delete wnReference::existingInstance();
        App().setActive(true);
        QVERIFY(wnReference::existingInstance());
        QVERIFY(wnReference::existingInstance()->lsArguments->isEnabled());
        wnReference *made = wnReference::existingInstance();
        QCOMPARE(wnReference::instance(), made);
    }

    void noMainWindowIsMadeOnceQuittingHasBegun()
    {
        App().setActive(true);
        delete wnReference::existingInstance();
        choose("FileClose");
        QCOMPARE(test_support::outside().quitCodes, QList<int>{0});
        App().setActive(false);
        App().setActive(true);
        QVERIFY(!wnReference::existingInstance());
    }

    void aboutOpensANewWindowEachTime()
    {
        test_support::freshWindow();
        choose("HelpAbout");
        choose("HelpAbout");
        QCOMPARE(aboutWindows().size(), 2);
    }

    void aboutReportsLackOfMemory()
    {
        auto make = App().makeAboutWindow;
        App().makeAboutWindow = []() -> wnAbout * { throw std::bad_alloc(); };
        choose("HelpAbout");
        App().makeAboutWindow = make;
        QCOMPARE(test_support::outside().messages, QStringList{"Insufficient memory to continue."});
        QVERIFY(aboutWindows().isEmpty());
    }

    void closeQuitsWithExitCodeZero()
    {
        test_support::freshWindow();
        choose("HelpAbout");
        choose("FileClose");
        QCOMPARE(test_support::outside().quitCodes, QList<int>{0});
    }

    // Ctrl+W, and File > Close worked from the keyboard, quit whichever of
    // the program's windows is in front: the About window shows the menus
    // too.
    void closeQuitsWhicheverWindowIsInFront_data()
    {
        QTest::addColumn<bool>("aboutInFront");
        QTest::addColumn<bool>("byMenu"); // Alt, Down, Return; else Ctrl+W
        QTest::newRow("main window, Ctrl+W") << false << false;
        QTest::newRow("About window, Ctrl+W") << true << false;
        QTest::newRow("About window, File > Close") << true << true;
    }

    void closeQuitsWhicheverWindowIsInFront()
    {
        QFETCH(bool, aboutInFront);
        QFETCH(bool, byMenu);
        wnReference *main = test_support::freshWindow();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        choose("HelpAbout");
        QCOMPARE(aboutWindows().size(), 1);
        QWidget *front = aboutInFront ? static_cast<QWidget *>(aboutWindows().constFirst()) : main;
        front->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(front));
        QCOMPARE(aboutWindows().constFirst()->contentHeight(), 350);

        if (byMenu) {
            test_support::systemKey(Qt::Key_Alt, Qt::AltModifier);
            test_support::systemKey(Qt::Key_Down);
            QVERIFY(QApplication::activePopupWidget());
            test_support::systemKey(Qt::Key_Return);
        } else {
            test_support::systemKey(Qt::Key_W, Qt::ControlModifier);
        }
        QCOMPARE(test_support::outside().quitCodes, QList<int>{0});
    }

    // What an About window shows, whatever the application's palette: the
    // picture over its whole content area, and along the bottom the version
    // and the copyright notice in dark Arial 11 on the light picture.
    void whatTheAboutWindowShows_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void whatTheAboutWindowShows()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        if (dark)
            QApplication::setPalette(darkPalette());
        auto *window = new wnAbout;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("About"));
        QCOMPARE(window->contentWidth(), 700);
        QCOMPARE(window->contentHeight(), 350);
        QCOMPARE(window->content()->minimumSize(), window->content()->maximumSize());
        // Fixed in size as a whole: the window's own limits are its size,
        // the picture area and the menu bar above it.
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
        QCOMPARE(window->content()->size(), QSize(700, 350));
        // A frame without title-bar buttons: no close, minimise, maximise or
        // full-screen button, nor the system menu that brings a close
        // button with it; the hints are the program's own choice, not the
        // platform's defaults.
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        const std::pair<Qt::WindowType, const char *> buttons[] = {
            {Qt::WindowCloseButtonHint, "close"},        {Qt::WindowMinimizeButtonHint, "minimise"},
            {Qt::WindowMaximizeButtonHint, "maximise"},  {Qt::WindowFullscreenButtonHint, "full screen"},
            {Qt::WindowSystemMenuHint, "system menu"},   {Qt::WindowContextHelpButtonHint, "help"}};
        for (const auto &[button, name] : buttons)
            QVERIFY2(!flags.testFlag(button), name);

        QCOMPARE(window->stVersion->text(), QStringLiteral("v5.0.11"));
        const QString year = QString::number(QDate::currentDate().year());
        QVERIFY2(window->stCopyright->text().contains(year), qPrintable(window->stCopyright->text()));
        QCOMPARE(wnAbout::copyrightNotice(10000).count(QStringLiteral("10000")), 1);
        QCOMPARE(window->stCopyright->geometry(), QRect(509, 324, 177, 20));
        QCOMPARE(window->stVersion->geometry(), QRect(14, 324, 50, 20));
        QVERIFY(window->stCopyright->alignment().testFlag(Qt::AlignRight));
        QVERIFY(window->stVersion->alignment().testFlag(Qt::AlignLeft));

        // The picture as the window would show it with nothing on it.
        QImage picture(700, 350, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).drawPixmap(0, 0, about());
        const QImage shown = window->content()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture.size());
        const QRect labels[] = {window->stVersion->geometry(), window->stCopyright->geometry()};
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (std::none_of(std::begin(labels), std::end(labels), [x, y](QRect r) { return r.contains(x, y); }))
                    differing += closeColours(shown.pixel(x, y), picture.pixel(x, y)) ? 0 : 1;
        QCOMPARE(differing, 0);

        const QColor text(0x1C, 0x1C, 0x1C);
        const QFontInfo arial(platform::namedFont(QStringLiteral("Arial"), 11));
        for (platform::Label *label : {window->stVersion, window->stCopyright}) {
            const QFont font = label->font();
            QCOMPARE(QFontInfo(font).family(), arial.family());
            QCOMPARE(font.pixelSize(), 11);
            QVERIFY(!font.bold() && !font.italic() && !font.underline());
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                QCOMPARE(label->palette().color(group, label->foregroundRole()), text);
            // The darkest pixel of the label's text is the text colour
            // (edges blend into the light bottom of the picture).
            QRgb darkest = qRgb(255, 255, 255);
            const QRect place = label->geometry();
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (qGray(shown.pixel(x, y)) < qGray(darkest))
                        darkest = shown.pixel(x, y);
            QVERIFY2(closeColours(darkest, text.rgb(), 12), qPrintable(QColor(darkest).name()));
        }
    }

    // The labels' Open handlers write the year of the day the window opens
    // and the application's version, not their design texts.
    void theLabelsTakeTheYearAndVersionWhenTheWindowOpens()
    {
        const auto today = platform::seams().today;
        platform::seams().today = [] { return QDate(2042, 6, 30); };
        App().bugVersion = 12;
        auto *about = new wnAbout;
        App().bugVersion = 11;
        platform::seams().today = today;
        QCOMPARE(about->stCopyright->text(), wnAbout::copyrightNotice(2042));
        QCOMPARE(about->stVersion->text(), QStringLiteral("v5.0.12"));
    }

    void aPressClosesTheAboutWindow()
    {
        QPointer<wnAbout> about = new wnAbout;
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mousePress(about->content(), Qt::LeftButton, {}, QPoint(300, 100));
        QVERIFY(about.isNull() || about->isHidden());

        QPointer<wnAbout> second = new wnAbout;
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QTest::mousePress(second->stVersion, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(second.isNull() || second->isHidden());
    }

    void aboutIsDisabledWhileAnAboutWindowIsFrontmost()
    {
        wnReference *main = test_support::freshWindow();
        platform::MenuItem *item = HelpAbout();
        auto *about = new wnAbout;
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        App().updateMenus();
        QVERIFY(!item->isEnabled());
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        App().updateMenus();
        QVERIFY(item->isEnabled());
    }

    void theAboutPictureIsLoadedOnce()
    {
        const QPixmap first = about();
        QCOMPARE(first.size(), QSize(700, 350));
        QCOMPARE(about().cacheKey(), first.cacheKey());
    }
};

QTEST_MAIN(AppTest)
#include "tst_app.moc"
