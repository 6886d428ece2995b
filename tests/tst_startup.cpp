// The program run whole, as main() runs it: start-up, the event loop with
// an About window opened and File > Close chosen, and the end. What
// start-up made must be gone before the Qt application is.

#include "app/about_window.h"
#include "app/app.h"
#include "app/menu.h"
#include "app/startup.h"
#include "reference_window/reference_window.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// What the run saw: for each object start-up made, whether it was deleted
// and whether the Qt application still existed then.
struct Ending {
    bool deleted = false;
    bool whileQtLived = false;
};

struct Run {
    int status = -1;
    bool windowShown = false;
    bool aboutShown = false;
    Ending window;
    Ending about;
    Ending menu;
    Ending application;
};

Run &run()
{
    static Run seen;
    return seen;
}

void watch(QObject *object, Ending &ending)
{
    if (!object)
        return;
    QObject::connect(object, &QObject::destroyed, [&ending] {
        ending.deleted = true;
        ending.whileQtLived = QCoreApplication::instance() != nullptr;
    });
}

// Runs as the Qt application is made inside startup::Main: once the event
// loop runs, it opens an About window and chooses File > Close.
void onceTheLoopRuns()
{
    QTimer::singleShot(0, qApp, [] {
        Run &seen = run();
        wnReference *window = wnReference::existingInstance();
        seen.windowShown = window && window->isVisible();
        watch(window, seen.window);
        watch(&Menu::Menu(), seen.menu);
        watch(&App(), seen.application);
        HelpAbout()->action()->trigger();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *about = qobject_cast<wnAbout *>(widget)) {
                seen.aboutShown = about->isVisible();
                watch(about, seen.about);
            }
        Menu::Menu().findItem(QStringLiteral("FileClose"))->action()->trigger();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(onceTheLoopRuns)
Q_DECLARE_METATYPE(const Ending *)

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void theProgramRunsAndEndsWithStatusZero()
    {
        QVERIFY(run().windowShown);
        QVERIFY(run().aboutShown);
        QCOMPARE(run().status, 0);
    }

    void whatStartUpMadeGoesBeforeTheQtApplication_data()
    {
        QTest::addColumn<const Ending *>("ending");
        QTest::newRow("main window") << static_cast<const Ending *>(&run().window);
        QTest::newRow("About window") << static_cast<const Ending *>(&run().about);
        QTest::newRow("menu bar") << static_cast<const Ending *>(&run().menu);
        QTest::newRow("application object") << static_cast<const Ending *>(&run().application);
    }

    void whatStartUpMadeGoesBeforeTheQtApplication()
    {
        QFETCH(const Ending *, ending);
        QVERIFY(ending->deleted);
        QVERIFY(ending->whileQtLived);
    }

    // What start-up handed the main window does not outlive tear-down: a
    // main window asked for afterwards is refused, not made on the deleted
    // menu bar.
    void noMainWindowIsMadeAfterTearDown()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, wnReference::instance());
        QVERIFY(!wnReference::existingInstance());
    }
};

int main(int argc, char **argv)
{
    run().status = startup::Main(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
