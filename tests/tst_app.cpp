// The application object, its menu handlers and the About window.

#include "test_support.h"

#include "app/about_window.h"
#include "app/menu.h"
#include "content/signatures/header_wrap.h"
#include "content/signatures/signatures.h"
#include "platform/menu_item.h"

#include <QAction>
#include <QDate>
#include <QTest>

#include <new>
#include <stdexcept>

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

    void aboutWindowShowsVersionAndNotice()
    {
        auto *about = new wnAbout;
        QCOMPARE(about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(about->contentWidth(), 700);
        QCOMPARE(about->contentHeight(), 350);
        QCOMPARE(about->content()->minimumSize(), about->content()->maximumSize());
        QCOMPARE(about->stVersion->text(), QStringLiteral("v5.0.11"));
        const QString year = QString::number(QDate::currentDate().year());
        QVERIFY2(about->stCopyright->text().contains(year), qPrintable(about->stCopyright->text()));
        QCOMPARE(about->stCopyright->geometry(), QRect(509, 324, 177, 20));
        QCOMPARE(about->stVersion->geometry(), QRect(14, 324, 50, 20));
        QVERIFY(about->stCopyright->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(wnAbout::copyrightNotice(10000).count(QStringLiteral("10000")), 1);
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
