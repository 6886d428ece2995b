// Timings of the quick reference, printed as a plain-text table. Every
// figure that has a goal is a ratio to a floor measured beside it in the
// same run, so that the verdicts hold on a fast machine and a slow one
// alike: the goal applies to the median of the ratios of the rounds, and a
// verdict is given only when the range that holds that median with 99%
// confidence lies on one side of the goal; else it is "inconclusive", which
// a busy machine gives rather than a verdict that the next run overturns.
//  1. start-up to the main window's first paint, and peak memory, against
//     the same window built with plain Qt calls (the same widget kinds and
//     counts, places, fonts, colours, visibility, list rows, list settings
//     and menus, fed the same texts from the content, and nothing of ours):
//     the goals apply to it. For information, two bare Qt windows as well:
//     one with no fonts of its own, and one that shows a line in each font
//     the program resolves. Every sample is a fresh child process;
//  2. in one process with the real main window: first a check that the
//     plain window matches it as it stood at its first paint, then the
//     function-page fillers for every function name of both function lists,
//     against setting the same texts straight into plain Qt widgets of the
//     same kinds, fonts and sizes; then page switches, and opening and
//     closing all constant groups with the triangle.
// This file holds the rounds; the plain window and its comparison with the
// real one are in plain_window.cpp, the figures and verdicts in verdicts.cpp.
//
// Usage: qbref-benchmark [rounds]   (rounds: 1..1000, default 11)
// The platform is whatever QT_QPA_PLATFORM says, as for the program itself.

#include "plain_window.h"
#include "verdicts.h"

#include "app/app.h"
#include "app/startup.h"
#include "content/descriptions/descriptions.h"
#include "content/examples/examples.h"
#include "content/signatures/header_wrap.h"
#include "content/signatures/signatures.h"
#include "platform/fonts.h"
#include "platform/guarded_application.h"
#include "reference_window/reference_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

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

using namespace bench;

namespace {

constexpr int defaultRounds = 11;
constexpr int warmUpRounds = 1; // run first and left out: they pay for caches the others find warm
// Goals, for the median of the ratios to the floor measured beside each
// round in the same run.
constexpr double startupTimeGoal = 1.05;   // app / the same window in plain Qt
constexpr double startupMemoryGoal = 1.05; // app / the same window in plain Qt
constexpr double fillerGoal = 1.1;         // fillers / the same texts set into plain Qt widgets
constexpr int watchdogMs = 15000;          // a child whose window never paints gives up
constexpr const char *resultTag = "qbref-bench-result";
constexpr const char *fontsTag = "qbref-bench-fonts";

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
    std::function<void(QObject *window)> onPaint; // at the first Paint event, before it is handled
    std::function<void()> onFrameDone;

    bool painted() const { return paintNs != 0; }
    bool frameDone() const { return frameNs != 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted() && m_isMainWindow(watched)) {
            paintNs = nowNs();
            paintKiB = peakRssKiB();
            if (onPaint)
                onPaint(watched);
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

// The fonts the program shows once its window is open, as it resolves them:
// the interface family at the sizes of the labels, lists and popup, the
// description pane's family and the fixed-pitch family of the header,
// argument and example panes.
struct ProgramFont {
    const char *name;
    int size;
    bool bold;
};
constexpr ProgramFont programFonts[] = {
    {"System", 10, false}, {"System", 10, true}, {"System", 12, false}, {"Verdana", 10, false}, {"Courier", 11, false},
};

// One start-up sample of the plain floor: quits once the first paint pass
// of its window is over.
int runPlainChild(char *program)
{
    int argc = 1;
    char *argv[] = {program, nullptr};
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow *shown = nullptr;
    FirstPaintWatch watch([&shown](QObject *object) { return object == shown; });
    watch.onFrameDone = [&watch] {
        printChildResult(watch);
        QCoreApplication::exit(0);
    };
    application.installEventFilter(&watch);
    const std::unique_ptr<QMainWindow> window = buildPlainWindow();
    shown = window.get();
    window->show();
    QTimer::singleShot(watchdogMs, [] { QCoreApplication::exit(3); });
    return application.exec();
}

// One start-up sample of a floor: the same kind of window with nothing of
// the program in it, a content area of 817 x 400 below a menu bar with the
// program's three menu titles. With withFonts, the content area shows one
// short line in each of the program's fonts, so that the floor pays for
// finding, loading and drawing them as the program does.
int runBareChild(char *program, bool withFonts)
{
    int argc = 1;
    char *argv[] = {program, nullptr};
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    QMainWindow window;
    FirstPaintWatch watch([&window](QObject *object) { return object == &window; });
    QStringList families;
    watch.onFrameDone = [&watch, &families] {
        printChildResult(watch);
        if (!families.isEmpty())
            std::printf("%s %s\n", fontsTag, families.join(QStringLiteral("; ")).toLocal8Bit().constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    application.installEventFilter(&watch);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"));
    window.menuBar()->addMenu(QStringLiteral("Help"));
    auto *content = new QWidget;
    if (withFonts) {
        auto *column = new QVBoxLayout(content);
        for (const ProgramFont &wanted : programFonts) {
            const QFont font = platform::namedFont(QLatin1String(wanted.name), wanted.size, wanted.bold);
            const QFontInfo resolved(font);
            const QString label = QStringLiteral("%1 %2%3: %4")
                                      .arg(QLatin1String(wanted.name), QString::number(wanted.size),
                                           wanted.bold ? QStringLiteral(" bold") : QString(), resolved.family());
            auto *line = new QLabel(label);
            line->setFont(font);
            column->addWidget(line);
            families.append(label);
        }
        column->addStretch();
    }
    window.setCentralWidget(content);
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
    std::string fonts;  // the fonts a floor with fonts resolved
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
    const size_t fontsAt = sample.output.find(fontsTag);
    if (fontsAt != std::string::npos) {
        const size_t from = fontsAt + std::strlen(fontsTag) + 1;
        sample.fonts = sample.output.substr(from, sample.output.find('\n', from) - from);
    }
    return sample;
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

// What the function-page fillers show for one name, looked up beforehand,
// so that the floor times nothing but the widgets.
struct FunctionTexts {
    QString header;
    std::vector<std::array<QString, 5>> rows;
    QString example;
    QString description;
};

FunctionTexts textsFor(const QString &name)
{
    FunctionTexts texts;
    if (const signatures::FunctionHeader *header = signatures::findFunctionHeader(name))
        texts.header = signatures::breakFunctionHeader(header->header.toString(), App().maxCharsPerLine);
    if (const signatures::ArgumentTable *table = signatures::findArgumentTable(name))
        for (const signatures::ArgumentRow &row : table->rows)
            texts.rows.push_back({row.name.toString(), row.type.toString(), row.range.toString(),
                                  row.defaultValue.toString(), row.note.toString()});
    texts.example = examples::exampleOf(name);
    texts.description = descriptions::descriptionOf(name);
    return texts;
}

// Whether the window's panes show exactly these texts.
bool panesShow(const wnReference *window, const FunctionTexts &texts)
{
    if (window->txFunctionHeader->text() != texts.header || window->txExamples->text() != texts.example ||
        window->txDescription->text() != texts.description ||
        window->lsArguments->rowCount() != int(texts.rows.size()))
        return false;
    for (size_t row = 0; row < texts.rows.size(); ++row)
        for (int column = 0; column < 5; ++column)
            if (window->lsArguments->cell(int(row), column) != texts.rows[row][size_t(column)])
                return false;
    return true;
}

QPlainTextEdit *plainPaneLike(const platform::TextArea *pane, QWidget *parent)
{
    auto *plain = new QPlainTextEdit(parent);
    plain->setReadOnly(true);
    plain->setGeometry(pane->geometry());
    plain->setFont(pane->font());
    // What decides the width the text is laid out in.
    plain->setLineWrapMode(pane->lineWrapMode());
    plain->setHorizontalScrollBarPolicy(pane->horizontalScrollBarPolicy());
    plain->setVerticalScrollBarPolicy(pane->verticalScrollBarPolicy());
    plain->document()->setDocumentMargin(pane->document()->documentMargin());
    return plain;
}

// A plain list with the list settings of the window's lists, and the
// columns, place, font, decoration and row height of this one.
QTreeWidget *plainListLike(const platform::ListBox *list, QWidget *parent)
{
    auto *plain = new PlainList(parent);
    plain->setColumnCount(list->columnCount());
    for (int column = 0; column < list->columnCount(); ++column)
        plain->setColumnWidth(column, list->columnWidth(column));
    plain->setGeometry(list->geometry());
    plain->setFont(list->font());
    plain->setRootIsDecorated(list->rootIsDecorated());
    plain->setUniformRowHeights(list->uniformRowHeights());
    plain->setHorizontalScrollBarPolicy(list->horizontalScrollBarPolicy());
    plain->setVerticalScrollBarPolicy(list->verticalScrollBarPolicy());
    return plain;
}

// The floor of the fillers: plain Qt widgets of the kinds, fonts, sizes and
// places of a function list and the four function panes, in a window of
// their own. A selection selects the same row of a copy of the list and
// sets the texts the fillers show, straight, with Qt's own calls.
class FillerFloor
{
public:
    FillerFloor(wnReference *window, platform::ListBox *list)
    {
        m_window.setAttribute(Qt::WA_ShowWithoutActivating);
        m_window.setWindowTitle(QStringLiteral("filler floor"));
        m_window.resize(window->content()->size());
        m_list = plainListLike(list, &m_window);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            m_list->addTopLevelItem(list->topLevelItem(i)->clone());
        // The row height the list's rows have, set where the uniform rows
        // take it from.
        if (m_list->topLevelItemCount())
            m_list->topLevelItem(0)->setSizeHint(0, QSize(0, list->sizeHintForRow(0)));
        // Rows in the list's own order: each folder, then its children.
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *top = m_list->topLevelItem(i);
            top->setExpanded(list->topLevelItem(i)->isExpanded());
            m_rows.push_back(top);
            for (int j = 0; j < top->childCount(); ++j)
                m_rows.push_back(top->child(j));
        }
        m_header = plainPaneLike(window->txFunctionHeader, &m_window);
        m_arguments = plainListLike(window->lsArguments, &m_window);
        m_example = plainPaneLike(window->txExamples, &m_window);
        m_description = plainPaneLike(window->txDescription, &m_window);
        m_window.move(window->pos() + QPoint(40, 40));
        m_window.show();
    }

    void select(int row, const FunctionTexts &texts)
    {
        m_list->setCurrentItem(m_rows[size_t(row)]);
        m_header->setPlainText(texts.header);
        m_arguments->clear();
        QList<QTreeWidgetItem *> rows;
        for (const std::array<QString, 5> &cells : texts.rows) {
            auto *item = new QTreeWidgetItem;
            for (int column = 0; column < 5; ++column)
                item->setText(column, cells[size_t(column)]);
            for (int column = 1; column <= 3; ++column)
                item->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
            rows.append(item);
        }
        m_arguments->addTopLevelItems(rows);
        m_example->setPlainText(texts.example);
        m_description->setPlainText(texts.description);
    }

private:
    QWidget m_window;
    QTreeWidget *m_list = nullptr;
    std::vector<QTreeWidgetItem *> m_rows;
    QPlainTextEdit *m_header = nullptr;
    QTreeWidget *m_arguments = nullptr;
    QPlainTextEdit *m_example = nullptr;
    QPlainTextEdit *m_description = nullptr;
};

struct FillerTimes {
    std::vector<double> fillFirstPass;
    std::vector<double> fillAll;
    std::vector<double> withRepaintAll;
    std::vector<double> floorAll;
    std::vector<double> floorWithRepaintAll;
    // Each pass after the warm-up: the median of its rows' ratios, fillers
    // to floor.
    std::vector<double> ratioByPass;
    std::vector<double> withRepaintRatioByPass;
    int misses = 0;     // selections after which the panes did not show the row's name
    int mismatches = 0; // selections after which the panes showed other texts than the floor
};

// Selects each row in turn with setListIndex, which raises Change and runs
// the five function-page fillers; the event processing that follows (the
// repaint a user would see) is timed on top. Beside every selection the
// floor selects the same row and sets the same texts; which of the two goes
// first alternates from row to row.
FillerTimes timeFillers(wnReference *window, platform::ListBox *list, const std::vector<int> &rows, int passes)
{
    FillerTimes times;
    std::vector<FunctionTexts> texts;
    for (const int row : rows)
        texts.push_back(textsFor(list->cell(row, 0)));
    FillerFloor floor(window, list);
    window->activateWindow();
    settle();
    if (!window->isActiveWindow())
        std::printf("  ! the main window is not the active window while the fillers are timed\n");

    bool fillersFirst = true;
    for (int pass = 0; pass < passes; ++pass) {
        const size_t passStart = times.fillAll.size();
        // Selecting the selected row again raises no Change.
        if (!rows.empty() && list->listIndex() == rows.front()) {
            list->setListIndex(-1);
            settle();
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            for (int turn = 0; turn < 2; ++turn) {
                const qint64 start = nowNs();
                if ((turn == 0) == fillersFirst) {
                    list->setListIndex(row);
                    const qint64 filled = nowNs();
                    if (window->shownFunction() != list->cell(row, 0) || window->shownFunction().isEmpty())
                        ++times.misses;
                    if (!panesShow(window, texts[i]))
                        ++times.mismatches;
                    settle();
                    const qint64 painted = nowNs();
                    const double fillMs = double(filled - start) / 1e6;
                    if (pass == 0)
                        times.fillFirstPass.push_back(fillMs);
                    times.fillAll.push_back(fillMs);
                    times.withRepaintAll.push_back(double(painted - start) / 1e6);
                } else {
                    floor.select(row, texts[i]);
                    const qint64 filled = nowNs();
                    settle();
                    const qint64 painted = nowNs();
                    times.floorAll.push_back(double(filled - start) / 1e6);
                    times.floorWithRepaintAll.push_back(double(painted - start) / 1e6);
                }
            }
            fillersFirst = !fillersFirst;
        }
        if (pass < warmUpRounds)
            continue;
        // The fillers and the floor of a row run back to back, under the
        // same load: the pass gives the median of the rows' ratios.
        std::vector<double> ratios, withRepaint;
        for (size_t i = passStart; i < times.fillAll.size(); ++i) {
            ratios.push_back(times.fillAll[i] / times.floorAll[i]);
            withRepaint.push_back(times.withRepaintAll[i] / times.floorWithRepaintAll[i]);
        }
        times.ratioByPass.push_back(median(ratios));
        times.withRepaintRatioByPass.push_back(median(withRepaint));
    }
    return times;
}

void printFillerTimes(const char *listName, const FillerTimes &times, int rowsPerPass)
{
    const std::string name(listName);
    printTimingRow((name + ", fillers, first pass").c_str(), times.fillFirstPass);
    printTimingRow((name + ", fillers, all passes").c_str(), times.fillAll);
    printTimingRow((name + ", floor, all passes").c_str(), times.floorAll);
    printTimingRow((name + ", fillers + repaint, all passes").c_str(), times.withRepaintAll);
    printTimingRow((name + ", floor + repaint, all passes").c_str(), times.floorWithRepaintAll);
    auto printRatio = [](const std::string &label, const std::vector<double> &ratios) {
        const Spread spread = spreadOf(ratios);
        const MedianRange range = medianRange(ratios, verdictConfidence);
        std::printf("  %-50s %6zu %9.2f x  range %s (%.1f%%), min %.2f, max %.2f  goal <= %.2f: %s\n",
                    label.c_str(), ratios.size(), spread.median, rangeText(range, fillerGoal).c_str(),
                    100 * range.confidence, spread.min, spread.max, fillerGoal, verdict(range, fillerGoal));
    };
    printRatio(name + ", fillers / floor, by pass", times.ratioByPass);
    printRatio(name + ", + repaint, by pass", times.withRepaintRatioByPass);
    if (rowsPerPass != 247)
        std::printf("  ! %s: %d function rows found, 247 expected\n", listName, rowsPerPass);
    if (times.misses)
        std::printf("  ! %s: %d selections did not show the selected function\n", listName, times.misses);
    if (times.mismatches)
        std::printf("  ! %s: %d selections showed other texts than the floor sets\n", listName, times.mismatches);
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
    std::vector<std::string> atFirstPaint;
    bool activeAtFirstPaint = false;
    watch.onPaint = [&atFirstPaint, &activeAtFirstPaint](QObject *window) {
        atFirstPaint = describeWindow(static_cast<QMainWindow *>(window));
        activeAtFirstPaint = static_cast<QWidget *>(window)->isActiveWindow();
    };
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
                "   floor: in plain Qt widgets of the same kinds, fonts and sizes (a QTreeWidget copy of the\n"
                "   list, QPlainTextEdit panes, a QTreeWidget argument table, both lists with the list settings\n"
                "   of the plain window), selecting the same row and setting the same header, argument rows,\n"
                "   example and description texts with Qt's own calls; fillers and floor alternate row by row.\n"
                "   Each pass after a warm-up pass gives the median of its rows' ratios fillers / floor; the\n"
                "   goal applies to the median of the passes, decided as for the start-up.\n"
                "   Page switch: ppDispatcher->setListIndex to the page, plus the event processing.\n"
                "   Open/close all: QAbstractButton::click() on btOpenCloseAll on the \"Constants\" page.\n"
                "   \"first\" is the first sample in the process, before any repetition.\n\n");
    comparePlainWindow(atFirstPaint, activeAtFirstPaint, window);
    std::printf("\n  %-50s %6s %12s %12s %12s\n", "", "n", "first", "median", "max");

    const int passes = warmUpRounds + rounds;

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

// A row of spread figures: minimum, quartiles, median and maximum.
void printSpreadRow(const char *label, const std::vector<double> &values, const char *format)
{
    const Spread spread = spreadOf(values);
    std::printf("    %-22s", label);
    for (const double value : {spread.min, spread.q1, spread.median, spread.q3, spread.max})
        std::printf(format, value);
}

// The median of the per-round ratios to a floor, with the range that holds
// it and the verdict on a goal (none: for information).
void printRatioRow(const char *label, const std::vector<double> &ratios, double goal)
{
    printSpreadRow(label, ratios, " %8.2f");
    const MedianRange range = medianRange(ratios, verdictConfidence);
    if (goal > 0)
        std::printf("   %s (%.1f%%)  goal <= %.2f: %s\n", rangeText(range, goal).c_str(), 100 * range.confidence,
                    goal, verdict(range, goal));
    else
        std::printf("   %.2f-%.2f (%.1f%%)  (for information)\n", range.low, range.high, 100 * range.confidence);
}

bool runStartup(const std::string &executable, int rounds)
{
    constexpr int kindCount = 4;
    const char *kinds[kindCount] = {"app", "plain", "bare", "fonts"};
    std::vector<StartupSample> samples[kindCount];
    // Every round starts each case once, back to back, app and plain side by
    // side so that both meet the same load; the order runs backwards every
    // other round, so that a drift over the run and the after-effects of one
    // start-up on the next fall on both alike.
    for (int round = 0; round < warmUpRounds + rounds; ++round) {
        for (int turn = 0; turn < kindCount; ++turn) {
            const int kind = round % 2 ? kindCount - 1 - turn : turn;
            StartupSample sample = runStartupSample(executable, kinds[kind]);
            if (!sample.ok) {
                std::printf("start-up sample failed (%s); the child wrote:\n%s\n", kinds[kind],
                            sample.output.c_str());
                return false;
            }
            if (round >= warmUpRounds)
                samples[kind].push_back(std::move(sample));
        }
    }
    const std::vector<StartupSample> &app = samples[0];
    const std::vector<StartupSample> &plain = samples[1];

    std::printf("1. Start-up, %d rounds of fresh processes after %d warm-up round (children on platform \"%s\")\n",
                rounds, warmUpRounds, app.front().platform.c_str());
    std::printf("   app: the program's start-up steps; plain: the same main window built with plain Qt calls (the\n"
                "   same widget kinds and counts, places, fonts, colours, visibility, list rows and list settings\n"
                "   from the content, menus; nothing of ours; checked against the real window in part 2);\n"
                "   bare: QApplication + empty QMainWindow 817x400 with a menu bar; fonts: the bare window\n"
                "   showing one line in each of the program's fonts, as it resolves them (name, size in\n"
                "   pixels: family found):\n     %s.\n"
                "   time: from the parent's CLOCK_MONOTONIC just before posix_spawn to the child's CLOCK_MONOTONIC\n"
                "   when its main window receives its first Paint event (\"first paint\"), or when that first\n"
                "   paint pass has returned (\"first frame done\"). memory: the child's VmHWM (peak RSS) then.\n"
                "   A round starts the four cases back to back, app and plain side by side, in reverse order\n"
                "   every other round. The goals apply to the median of the rounds' ratios app/plain, our own\n"
                "   cost above Qt's for the same window, met or not only when the range that holds that median\n"
                "   with %.0f%% confidence (by rank, shown with the confidence it reaches) lies on one side of\n"
                "   the goal, else \"inconclusive\" (more rounds narrow it). The bare windows are for information.\n\n",
                samples[3].front().fonts.c_str(), 100 * verdictConfidence);

    auto column = [](const std::vector<StartupSample> &samples, double StartupSample::*field) {
        std::vector<double> values;
        for (const StartupSample &sample : samples)
            values.push_back(sample.*field);
        return values;
    };
    struct Row {
        const char *label;
        double StartupSample::*field;
        const char *format;
        double goal; // 0: none
    };
    const Row rows[] = {{"first paint, ms", &StartupSample::paintMs, " %8.1f", startupTimeGoal},
                        {"first frame done, ms", &StartupSample::frameMs, " %8.1f", 0},
                        {"peak RSS at first paint, MiB", &StartupSample::paintMiB, " %8.2f", startupMemoryGoal},
                        {"peak RSS at frame done, MiB", &StartupSample::frameMiB, " %8.2f", 0}};
    std::printf("  %-24s %8s %8s %8s %8s %8s   %s\n", "", "min", "q1", "median", "q3", "max", "range of the median");
    for (const Row &row : rows) {
        std::printf("  %s\n", row.label);
        for (int kind = 0; kind < kindCount; ++kind) {
            printSpreadRow(kinds[kind], column(samples[kind], row.field), row.format);
            std::printf("\n");
        }
        std::vector<double> ratios;
        for (size_t round = 0; round < app.size(); ++round)
            ratios.push_back(app[round].*row.field / (plain[round].*row.field));
        printRatioRow("app/plain, by round", ratios, row.goal);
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
        if (std::strcmp(argv[2], "plain") == 0)
            return runPlainChild(argv[0]);
        if (std::strcmp(argv[2], "bare") == 0)
            return runBareChild(argv[0], false);
        if (std::strcmp(argv[2], "fonts") == 0)
            return runBareChild(argv[0], true);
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
