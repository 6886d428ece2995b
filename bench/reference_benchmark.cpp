// Timings of the quick reference, printed as a plain-text table:
//  1. start-up to the main window's first paint, and peak memory, against a
//     bare Qt window; every sample is a fresh child process;
//  2. in one process with the real main window: the function-page fillers
//     for every function name of both function lists, page switches, and
//     opening and closing all constant groups with the triangle.
//
// Usage: qbref-benchmark [rounds]   (rounds: 1..1000, default 11)
// The platform is whatever QT_QPA_PLATFORM says, as for the program itself.

#include "app/app.h"
#include "app/startup.h"
#include "platform/guarded_application.h"
#include "reference_window/reference_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr int defaultRounds = 11;
constexpr double startupTimeGoal = 1.5;   // app / bare, medians
constexpr double startupMemoryGoal = 1.4; // app / bare, medians
constexpr double fillerGoalMs = 0.5;      // median per selection
constexpr int watchdogMs = 15000;         // a child whose window never paints gives up
constexpr const char *resultTag = "qbref-bench-result";

// CLOCK_MONOTONIC is shared by all processes, so a child's reading can be
// compared with the parent's.
qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The process's peak resident set so far, in KiB.
long peakRssKiB()
{
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kib = -1;
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                kib = std::strtol(line + 6, nullptr, 10);
                break;
            }
        }
        std::fclose(status);
        if (kib >= 0)
            return kib;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

// Notes the first Paint event that the watched window receives, and the
// moment that first paint pass is over (a zero timer runs only after the
// repaint that delivered the event has returned). Installed on the
// application, so that it sees a window that does not exist yet.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(std::function<bool(QObject *)> isMainWindow) : m_isMainWindow(std::move(isMainWindow)) {}

    qint64 paintNs = 0;
    long paintKiB = 0;
    qint64 frameNs = 0;
    long frameKiB = 0;
    std::function<void()> onFrameDone;

    bool painted() const { return paintNs != 0; }
    bool frameDone() const { return frameNs != 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted() && m_isMainWindow(watched)) {
            paintNs = nowNs();
            paintKiB = peakRssKiB();
            QTimer::singleShot(0, this, [this] {
                frameNs = nowNs();
                frameKiB = peakRssKiB();
                if (onFrameDone)
                    onFrameDone();
            });
        }
        return false;
    }

private:
    std::function<bool(QObject *)> m_isMainWindow;
};

bool isReferenceWindow(QObject *object)
{
    return object->isWidgetType() && qobject_cast<wnReference *>(object);
}

// The program's start-up steps as startup::Main runs them, up to the event
// loop; the watch goes in as soon as there is an application to watch.
void startProgram(int &argc, char **argv, std::unique_ptr<platform::GuardedApplication> &application,
                  FirstPaintWatch &watch)
{
    startup::EarlyStartup();
    application = std::make_unique<platform::GuardedApplication>(argc, argv);
    application->installEventFilter(&watch);
    startup::InitFileTypes();
    startup::NewAppInstance();
    startup::ApplicationAddMenuHandlers();
    App().open();
    startup::LateStartup();
}

void printChildResult(const FirstPaintWatch &watch)
{
    std::printf("%s %lld %ld %lld %ld %s\n", resultTag, static_cast<long long>(watch.paintNs), watch.paintKiB,
                static_cast<long long>(watch.frameNs), watch.frameKiB,
                QGuiApplication::platformName().toLocal8Bit().constData());
    std::fflush(stdout);
}

// One start-up sample of the real program: quits once the first paint pass
// of the main window is over.
int runAppChild(char *program)
{
    int argc = 1;
    char *argv[] = {program, nullptr};
    try {
        FirstPaintWatch watch(isReferenceWindow);
        std::unique_ptr<platform::GuardedApplication> application;
        watch.onFrameDone = [&watch] {
            printChildResult(watch);
            QCoreApplication::exit(0);
        };
        startProgram(argc, argv, application, watch);
        QTimer::singleShot(watchdogMs, [] { QCoreApplication::exit(3); });
        return application->exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "start-up failed: %s\n", error.what());
    }
    return 1;
}

// One start-up sample of the floor: the same kind of window with nothing in
// it, a content area of 817 x 400 below a menu bar with the program's three
// menu titles.
int runBareChild(char *program)
{
    int argc = 1;
    char *argv[] = {program, nullptr};
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    FirstPaintWatch watch([&window](QObject *object) { return object == &window; });
    watch.onFrameDone = [&watch] {
        printChildResult(watch);
        QCoreApplication::exit(0);
    };
    application.installEventFilter(&watch);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    window.menuBar()->addMenu(QStringLiteral("Help"));
    window.setCentralWidget(new QWidget);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(817, 400 + window.menuBar()->sizeHint().height());
    window.show();
    QTimer::singleShot(watchdogMs, [] { QCoreApplication::exit(3); });
    return application.exec();
}

// ---- the parent: start-up samples ----

struct StartupSample {
    bool ok = false;
    double paintMs = 0;
    double frameMs = 0;
    double paintMiB = 0;
    double frameMiB = 0;
    std::string platform;
    std::string output; // everything the child wrote, for a failure report
};

std::string ownExecutable()
{
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), size_t(length)) : std::string();
}

StartupSample runStartupSample(const std::string &executable, const char *kind)
{
    StartupSample sample;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        sample.output = std::strerror(errno);
        return sample;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    std::string programArg = executable;
    std::string childArg = "--child";
    std::string kindArg = kind;
    char *args[] = {programArg.data(), childArg.data(), kindArg.data(), nullptr};

    pid_t pid = 0;
    const qint64 startNs = nowNs();
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        sample.output = std::string("cannot start the child: ") + std::strerror(spawned);
        return sample;
    }

    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (got < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        sample.output.append(buffer, size_t(got));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    const size_t at = sample.output.find(resultTag);
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return sample;
    long long paintNs = 0, frameNs = 0;
    long paintKiB = 0, frameKiB = 0;
    char platform[64] = {};
    const std::string line = sample.output.substr(at + std::strlen(resultTag));
    if (std::sscanf(line.c_str(), "%lld %ld %lld %ld %63s", &paintNs, &paintKiB, &frameNs, &frameKiB, platform) != 5)
        return sample;
    sample.ok = true;
    sample.paintMs = double(paintNs - startNs) / 1e6;
    sample.frameMs = double(frameNs - startNs) / 1e6;
    sample.paintMiB = double(paintKiB) / 1024.0;
    sample.frameMiB = double(frameKiB) / 1024.0;
    sample.platform = platform;
    return sample;
}

// ---- figures ----

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

const char *verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// A row of the interaction table: first sample, median and maximum in milliseconds.
void printTimingRow(const char *label, const std::vector<double> &ms, const char *goal = "")
{
    if (ms.empty()) {
        std::printf("  %-50s %6s\n", label, "none");
        return;
    }
    std::printf("  %-50s %6zu %9.3f ms %9.3f ms %9.3f ms  %s\n", label, ms.size(), ms.front(), median(ms),
                maximum(ms), goal);
}

// ---- the parent: interaction timings in one process ----

void settle()
{
    // Posted work that follows a change in code: layouts, item layout of the
    // lists (a zero timer) and the repaint; a second pass takes what the first
    // posted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

struct FillerTimes {
    std::vector<double> fillFirstPass;
    std::vector<double> fillAll;
    std::vector<double> withRepaintAll;
    int misses = 0; // selections after which the panes did not show the row's name
};

// Selects each row in turn with setListIndex, which raises Change and runs
// the five function-page fillers; the event processing that follows (the
// repaint a user would see) is timed on top.
FillerTimes timeFillers(wnReference *window, platform::ListBox *list, const std::vector<int> &rows, int passes)
{
    FillerTimes times;
    for (int pass = 0; pass < passes; ++pass) {
        // Selecting the selected row again raises no Change.
        if (!rows.empty() && list->listIndex() == rows.front()) {
            list->setListIndex(-1);
            settle();
        }
        for (const int row : rows) {
            const qint64 start = nowNs();
            list->setListIndex(row);
            const qint64 filled = nowNs();
            if (window->shownFunction() != list->cell(row, 0) || window->shownFunction().isEmpty())
                ++times.misses;
            settle();
            const qint64 painted = nowNs();
            const double fillMs = double(filled - start) / 1e6;
            if (pass == 0)
                times.fillFirstPass.push_back(fillMs);
            times.fillAll.push_back(fillMs);
            times.withRepaintAll.push_back(double(painted - start) / 1e6);
        }
    }
    return times;
}

void printFillerTimes(const char *listName, const FillerTimes &times, int rowsPerPass)
{
    std::string label;
    const bool firstMet = median(times.fillFirstPass) < fillerGoalMs;
    const bool allMet = median(times.fillAll) < fillerGoalMs;
    const std::string firstGoal = std::string("goal median < 0.5 ms: ") + verdict(firstMet);
    const std::string allGoal = std::string("goal median < 0.5 ms: ") + verdict(allMet);
    label = std::string(listName) + ", fillers, first pass";
    printTimingRow(label.c_str(), times.fillFirstPass, firstGoal.c_str());
    label = std::string(listName) + ", fillers, all passes";
    printTimingRow(label.c_str(), times.fillAll, allGoal.c_str());
    label = std::string(listName) + ", fillers + repaint, all passes";
    printTimingRow(label.c_str(), times.withRepaintAll);
    if (rowsPerPass != 247)
        std::printf("  ! %s: %d function rows found, 247 expected\n", listName, rowsPerPass);
    if (times.misses)
        std::printf("  ! %s: %d selections did not show the selected function\n", listName, times.misses);
}

// Clicks the triangle as a user would; returns the milliseconds of the
// click itself and of the click with the event processing that follows.
std::pair<double, double> timeClick(QAbstractButton *button)
{
    const qint64 start = nowNs();
    button->click();
    const qint64 clicked = nowNs();
    settle();
    const qint64 painted = nowNs();
    return {double(clicked - start) / 1e6, double(painted - start) / 1e6};
}

int runInteraction(char *program, int rounds)
{
    int argc = 1;
    char *argv[] = {program, nullptr};
    FirstPaintWatch watch(isReferenceWindow);
    std::unique_ptr<platform::GuardedApplication> application;
    startProgram(argc, argv, application, watch);
    {
        QEventLoop loop;
        watch.onFrameDone = [&loop] { loop.quit(); };
        QTimer::singleShot(watchdogMs, &loop, &QEventLoop::quit);
        if (!watch.frameDone())
            loop.exec();
    }
    application->removeEventFilter(&watch);
    wnReference *window = wnReference::existingInstance();
    if (!window || !watch.frameDone()) {
        std::printf("the main window did not paint within %d ms\n", watchdogMs);
        return 1;
    }

    std::printf("\n2. Interaction in one process with the real main window (platform \"%s\")\n",
                QGuiApplication::platformName().toLocal8Bit().constData());
    std::printf("   fillers: the synchronous setListIndex call on the list (Change runs the five function-page\n"
                "   fillers); + repaint: the same plus the event processing right after it (layout, paint).\n"
                "   Page switch: ppDispatcher->setListIndex to the page, plus the event processing.\n"
                "   Open/close all: QAbstractButton::click() on btOpenCloseAll on the \"Constants\" page.\n"
                "   \"first\" is the first sample in the process, before any repetition.\n\n");
    std::printf("  %-50s %6s %12s %12s %12s\n", "", "n", "first", "median", "max");

    const int passes = rounds;

    // Functions by Name: every row is a function name.
    window->ppDispatcher->setListIndex(1);
    settle();
    std::vector<int> nameRows;
    for (int row = 0; row < window->lsFunctionsByName->rowCount(); ++row)
        nameRows.push_back(row);
    const FillerTimes byName = timeFillers(window, window->lsFunctionsByName, nameRows, passes);
    printFillerTimes("Functions by Name", byName, int(nameRows.size()));

    // Functions by Group, every group open (the triangle closes all when
    // some are open, so it may take two clicks).
    window->ppDispatcher->setListIndex(0);
    settle();
    auto allGroupsOpen = [window] {
        platform::ListBox *list = window->lsFunctionsByGroup;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->isFolder(row) && !list->isExpanded(row))
                return false;
        return true;
    };
    for (int click = 0; click < 2 && !allGroupsOpen(); ++click) {
        window->btOpenCloseAll->click();
        settle();
    }
    std::vector<int> memberRows;
    for (int row = 0; row < window->lsFunctionsByGroup->rowCount(); ++row)
        if (!window->lsFunctionsByGroup->isFolder(row))
            memberRows.push_back(row);
    const FillerTimes byGroup = timeFillers(window, window->lsFunctionsByGroup, memberRows, passes);
    printFillerTimes("Functions by Group", byGroup, int(memberRows.size()));

    // Page switches, round the pages in menu order.
    struct PageTimes {
        int index;
        const char *label;
        std::vector<double> ms;
    };
    std::vector<PageTimes> pages{{1, "page switch to \"Functions by Name\"", {}},
                                 {3, "page switch to \"Constants\"", {}},
                                 {4, "page switch to \"Format Specifiers\"", {}},
                                 {5, "page switch to \"Important Notes\"", {}},
                                 {0, "page switch to \"Functions by Group\"", {}}};
    std::vector<double> allSwitches;
    const int cycles = std::max(20, 4 * rounds);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (PageTimes &page : pages) {
            const qint64 start = nowNs();
            window->ppDispatcher->setListIndex(page.index);
            settle();
            const double ms = double(nowNs() - start) / 1e6;
            page.ms.push_back(ms);
            allSwitches.push_back(ms);
        }
    }
    for (const PageTimes &page : pages)
        printTimingRow(page.label, page.ms);
    printTimingRow("page switch, all pages", allSwitches);

    // Open all and close all on the constant groups.
    window->ppDispatcher->setListIndex(3);
    settle();
    platform::ListBox *constants = window->lsConstants;
    if (window->btOpenCloseAll->value()) {
        window->btOpenCloseAll->click();
        settle();
    }
    const int closedRows = constants->rowCount();
    std::vector<double> openMs, openPaintMs, closeMs, closePaintMs;
    int openRows = 0;
    int wrongCounts = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto [open, openPainted] = timeClick(window->btOpenCloseAll);
        openMs.push_back(open);
        openPaintMs.push_back(openPainted);
        openRows = constants->rowCount();
        if (openRows != 685)
            ++wrongCounts;
        const auto [close, closePainted] = timeClick(window->btOpenCloseAll);
        closeMs.push_back(close);
        closePaintMs.push_back(closePainted);
        if (constants->rowCount() != 74)
            ++wrongCounts;
    }
    const std::string openLabel =
        "open all constants (" + std::to_string(closedRows) + " -> " + std::to_string(openRows) + " rows)";
    const std::string closeLabel =
        "close all constants (" + std::to_string(openRows) + " -> " + std::to_string(closedRows) + " rows)";
    printTimingRow(openLabel.c_str(), openMs);
    printTimingRow("open all constants + repaint", openPaintMs);
    printTimingRow(closeLabel.c_str(), closeMs);
    printTimingRow("close all constants + repaint", closePaintMs);
    if (wrongCounts)
        std::printf("  ! constants: %d clicks left a row count other than 685 open / 74 closed\n", wrongCounts);
    return 0;
}

// ---- the parent: start-up table ----

bool runStartup(const std::string &executable, int rounds)
{
    std::vector<StartupSample> app, bare;
    // Interleaved, the first case alternating, so that drift over the run
    // and the after-effects of one start-up on the next fall on both cases.
    for (int round = 0; round < rounds; ++round) {
        const bool appFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isApp = (turn == 0) == appFirst;
            StartupSample sample = runStartupSample(executable, isApp ? "app" : "bare");
            if (!sample.ok) {
                std::printf("start-up sample failed (%s); the child wrote:\n%s\n", isApp ? "app" : "bare",
                            sample.output.c_str());
                return false;
            }
            (isApp ? app : bare).push_back(std::move(sample));
        }
    }

    auto column = [](const std::vector<StartupSample> &samples, double StartupSample::*field) {
        std::vector<double> values;
        for (const StartupSample &sample : samples)
            values.push_back(sample.*field);
        return values;
    };
    std::printf("1. Start-up, %d fresh processes per case, interleaved (children on platform \"%s\")\n", rounds,
                app.front().platform.c_str());
    std::printf("   app: the program's start-up steps; bare: QApplication + empty QMainWindow 817x400 with a menu bar.\n"
                "   time: from the parent's CLOCK_MONOTONIC just before posix_spawn to the child's CLOCK_MONOTONIC\n"
                "   when its main window receives its first Paint event (\"first paint\"), or when that first\n"
                "   paint pass has returned (\"first frame done\"). memory: the child's VmHWM (peak RSS) then.\n\n");
    std::printf("  %-24s %12s %12s %12s %12s %9s  %s\n", "", "app median", "app max", "bare median", "bare max",
                "app/bare", "goal");

    struct Row {
        const char *label;
        double StartupSample::*field;
        const char *unit;
        double goal; // 0: none
    };
    const Row rows[] = {{"first paint", &StartupSample::paintMs, "ms", startupTimeGoal},
                        {"first frame done", &StartupSample::frameMs, "ms", 0},
                        {"peak RSS at first paint", &StartupSample::paintMiB, "MiB", startupMemoryGoal},
                        {"peak RSS at frame done", &StartupSample::frameMiB, "MiB", 0}};
    for (const Row &row : rows) {
        const std::vector<double> a = column(app, row.field);
        const std::vector<double> b = column(bare, row.field);
        const double ratio = median(a) / median(b);
        std::string goal = "(for information)";
        if (row.goal > 0) {
            char text[64];
            std::snprintf(text, sizeof text, "<= %.1f: %s", row.goal, verdict(ratio <= row.goal));
            goal = text;
        }
        std::printf("  %-24s %8.1f %-3s %8.1f %-3s %8.1f %-3s %8.1f %-3s %9.2f  %s\n", row.label, median(a), row.unit,
                    maximum(a), row.unit, median(b), row.unit, maximum(b), row.unit, ratio, goal.c_str());
    }
    return true;
}

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s [rounds]   (rounds: 1..1000, default %d)\n", program, defaultRounds);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "app") == 0)
            return runAppChild(argv[0]);
        if (std::strcmp(argv[2], "bare") == 0)
            return runBareChild(argv[0]);
        return usage(argv[0]);
    }

    int rounds = defaultRounds;
    if (argc > 2)
        return usage(argv[0]);
    if (argc == 2) {
        char *end = nullptr;
        const long value = std::strtol(argv[1], &end, 10);
        if (*argv[1] == '\0' || *end != '\0' || value < 1 || value > 1000)
            return usage(argv[0]);
        rounds = int(value);
    }

    const qint64 runStart = nowNs();
    const char *platformVariable = std::getenv("QT_QPA_PLATFORM");
    std::printf("qbref-benchmark: %d rounds, QT_QPA_PLATFORM=%s\n\n", rounds,
                platformVariable ? platformVariable : "(unset)");
    std::fflush(stdout);

    const std::string executable = ownExecutable();
    if (executable.empty() || !runStartup(executable, rounds))
        return 1;
    std::fflush(stdout);

    const int status = runInteraction(argv[0], rounds);
    std::printf("\nwhole run: %.1f s\n", double(nowNs() - runStart) / 1e9);
    std::fflush(stdout);
    return status;
}
