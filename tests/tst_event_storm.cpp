// A long, seeded run of random user events against the real main window:
// page picks, clicks and double-clicks on rows, folder toggles, the
// expand/collapse-all triangle, clicks into the text panes, typing, arrow
// keys, resizes, activation and presses on the "more..." link. Keys go to
// the focused widget, as a keyboard sends them. After every event the
// lists, the triangle, the keyboard focus, the Edit menu, the function
// panes and the link must still agree with one another; the panes and the
// link are checked against layouts and tables written out here, not against
// the program's own functions. A failure names the seed, the event and the
// events before it; set QBREF_STORM_SEED to replay one seed (or to try a
// new one).
#include "app/app.h"
#include "app/menu.h"
#include "app/startup.h"
#include "content/pages/constants.h"
#include "content/signatures/signatures.h"
#include "platform/menu_item.h"
#include "platform/seams.h"
#include "content/documentation_link.h"
#include "content/function_groups.h"
#include "reference_window/reference_window.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTreeWidgetItem>

#include <array>
#include <csignal>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Each seed runs at most this many events. The run stops earlier at the first event that breaks a
// rule.
constexpr int eventsPerSeed = 2500;
// The number of recent events kept in m_recent. Both the failure report and the crash text list
// them, so a report shows at most the last 20 events.
constexpr int logLength = 20;

// The values match the rows of ppDispatcher. Row 2 is a separator that lays out no page, which is
// why checkPageLayout puts a null entry at that index of its lists array.
enum Page { GroupPage = 0, NamePage = 1, SeparatorRow = 2, ConstantsPage = 3, FormatsPage = 4, NotesPage = 5 };

// There is one kind per event function. perform maps each kind to its function, and draw picks
// among the kinds by the weights in eventWeights.
enum class EventKind {
    PageSwitch,
    RowClick,
    RowDoubleClick,
    DisclosureClick,
    CodeToggle,
    TriangleClick,
    PaneClick,
    TypeAhead,
    ArrowKey,
    Resize,
    WindowActivation,
    AppActivation,
    LinkPress,
};

// A kind with its share of the draws. A kind with weight 18 is drawn about twice as often as one
// with weight 8, before applicable turns some draws away.
struct WeightedKind {
    EventKind kind;
    int weight;
};

// The weights sum to 97, so draw picks a number from 0 to 96 and walks the table. For example,
// PageSwitch covers 0–9, RowClick 10–27 and RowDoubleClick 28–35, so a pick of 30 gives a
// double-click.
constexpr WeightedKind eventWeights[] = {
    {EventKind::PageSwitch, 10},     {EventKind::RowClick, 18},      {EventKind::RowDoubleClick, 8},
    {EventKind::DisclosureClick, 8}, {EventKind::CodeToggle, 5},     {EventKind::TriangleClick, 5},
    {EventKind::PaneClick, 4},       {EventKind::TypeAhead, 12},     {EventKind::ArrowKey, 10},
    {EventKind::Resize, 4},
    {EventKind::WindowActivation, 3}, {EventKind::AppActivation, 2}, {EventKind::LinkPress, 8},
};

// What the program sends outside through its seams during a run.
struct Outside {
    // The clock moves only while typing, so that the gap before each key is
    // exactly the one chosen.
    qint64 ticks = 1000;
    // Filled by seams.openUrl. linkPress counts the entries added by one press, and checkLink
    // requires every entry to begin with the documentation base address.
    QList<QUrl> urls;
    // Filled by seams.quit. Any entry fails checkInvariants, reported with the first exit code.
    QList<int> quits;
    // Filled by seams.showMessage. Any entry fails checkInvariants, reported with the first
    // message.
    QStringList messages;
};
// Global because the seam lambdas installed in initTestCase capture nothing. startWindow resets it
// for each seed, which puts the clock back to 1000 and empties the lists.
Outside outside;

// Qt warnings raised while a run is going on.
QStringList qtWarnings;
// The handler that was in place before run installed recordWarnings. recordWarnings forwards to
// it, and run's restore object reinstalls it on every way out of run.
QtMessageHandler previousMessageHandler = nullptr;

// Keeps every message except debug and info ones, that is warnings, criticals and fatals. run
// reports them as a broken rule. Each message is still passed on, so it also shows in the test
// output.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        qtWarnings.append(message);
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

// A crash ends the process; the handler still prints the seed and the last
// events, rendered before each event so that no allocation is needed then.
std::array<char, 16384> crashText{};
// The number of valid bytes in crashText. note caps it at the array's 16384 bytes, so a longer
// event log is cut off at the end.
std::size_t crashTextLength = 0;
// A duplicate of the original stderr descriptor while a StderrCapture is active, and -1 otherwise.
// reportCrash writes here because descriptor 2 points at the capture file during a run.
int realStderr = -1;
// The signals that reportCrash handles. initTestCase installs the handler for each of them and
// cleanupTestCase restores the earlier actions.
constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// The earlier action for each signal, at the same index as in crashSignals. reportCrash and
// cleanupTestCase put these back.
struct sigaction previousCrashActions[std::size(crashSignals)];

// Calls only write, dup2, sigaction and raise and allocates nothing. The text it prints was
// rendered by note before the event that crashed.
extern "C" void reportCrash(int signal)
{
    // With no capture active, stderr already points at the terminal, and nothing is written from
    // here.
    if (realStderr >= 0) {
        if (crashTextLength > 0) {
            const ssize_t written = write(realStderr, crashText.data(), crashTextLength);
            (void)written;
        }
        // Whatever the test framework reports next goes to the real stderr.
        dup2(realStderr, STDERR_FILENO);
    }
    // Restores the earlier action for this one signal and raises the signal again. The process
    // then ends as it would have without this handler, or the earlier handler (for example the
    // test framework's) runs next.
    for (std::size_t i = 0; i < std::size(crashSignals); ++i)
        if (crashSignals[i] == signal)
            sigaction(signal, &previousCrashActions[i], nullptr);
    raise(signal);
}

// Everything written to stderr while a run is going on lands in a file, so
// that error reports of the program can be told apart; it is passed on to
// the real stderr as it comes.
class StderrCapture
{
public:
    // If the temporary file cannot be opened, realStderr stays -1. take then always returns empty,
    // so the run goes on without stderr checks.
    StderrCapture()
    {
        if (!m_file.open())
            return;
        // Flushes text already buffered by stdio so that it reaches the real stderr before
        // descriptor 2 is switched to the file.
        std::fflush(stderr);
        // Keeps the original stderr so it can be restored and so output can still be echoed to it.
        realStderr = dup(STDERR_FILENO);
        // From here on, everything written to descriptor 2 lands in the temporary file.
        dup2(m_file.handle(), STDERR_FILENO);
    }

    // Puts the original stderr back and closes the duplicate. Resetting realStderr to -1 also
    // turns off reportCrash's writing and take.
    ~StderrCapture()
    {
        // There is nothing to undo when the constructor could not open its file.
        if (realStderr < 0)
            return;
        std::fflush(stderr);
        dup2(realStderr, STDERR_FILENO);
        close(realStderr);
        realStderr = -1;
    }

    // Copying is deleted because two copies would restore and close the same global descriptor
    // twice.
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // What was written since the last call.
    QByteArray take()
    {
        // Returns only the bytes added since the previous call and echoes them to the real stderr,
        // so the output stays visible as it comes.
        if (realStderr < 0)
            return {};
        // Flushes stdio first so that buffered text is already in the file when its size is read.
        std::fflush(stderr);
        struct stat status {};
        // A file no longer than the bytes already read means nothing new was written, and take
        // returns empty.
        if (fstat(m_file.handle(), &status) != 0 || status.st_size <= m_read)
            return {};
        // The buffer is sized to the new part only. For example, with 120 bytes in the file and 80
        // already read, it holds 40 bytes.
        QByteArray text(qsizetype(status.st_size - m_read), '\0');
        // pread reads at the given offset without moving the file offset. That offset is shared
        // with the redirected descriptor 2, so later writes keep appending at the end.
        const ssize_t got = pread(m_file.handle(), text.data(), size_t(text.size()), m_read);
        if (got <= 0)
            return {};
        // Trims the buffer in case fewer bytes arrived than the size reported.
        text.truncate(got);
        m_read += got;
        // Passes the new text on to the terminal.
        const ssize_t echoed = write(realStderr, text.constData(), size_t(text.size()));
        (void)echoed;
        return text;
    }

private:
    // The capture file. QTemporaryFile removes it when the capture is destroyed.
    QTemporaryFile m_file;
    // How many bytes of the file take has already returned. It is the offset of the next read.
    off_t m_read = 0;
};

// A folder as the content defines it. name is the folder row's text, memberList is the
// comma-joined text the folder row must hold in column 1, and members is that text split into the
// expected member rows.
struct Folder {
    QString name;
    QString memberList;
    QStringList members;
};

// A list with group folders, and the folders it must show, taken from the
// content rather than from the list.
struct FolderList {
    // The list widget under check, the name used in reports, and the folders the content says it
    // must show, in order.
    platform::ListBox *list = nullptr;
    QString name;
    QList<Folder> folders;

    // The row count when every folder is open: one row per folder plus one per member. The formats
    // list, with two folders of two members each, gives 6. triangleClick expects this count after
    // opening all folders.
    int allOpenRows() const
    {
        int rows = int(folders.size());
        for (const Folder &folder : folders)
            rows += int(folder.members.size());
        return rows;
    }
};

// Builds the expected folders from a comma-separated name list and a per-folder member function,
// where k counts from 1. QStringList::value returns an empty name when the names run out before
// count.
QList<Folder> foldersFrom(const QString &names, int count, QString (*memberList)(int))
{
    QList<Folder> folders;
    const QStringList split = names.split(u',');
    for (int k = 1; k <= count; ++k) {
        const QString members = memberList(k);
        folders.append({split.value(k - 1), members, members.split(u',')});
    }
    return folders;
}

// Both format groups have the same two parts, so the group number is ignored.
QString formatMembers(int)
{
    return u"Definition,Examples"_s;
}

// Texts longer than 48 characters are cut to 48 followed by "...", so reports about long headers
// stay readable.
QString quoted(const QString &text)
{
    constexpr qsizetype shown = 48;
    return u'"' + (text.size() > shown ? text.left(shown) + u"..."_s : text) + u'"';
}

// Spells a flag out for the snapshot lines and reports.
QString yesNo(bool value)
{
    return value ? u"yes"_s : u"no"_s;
}

// The flat rows of a list as it shows them: each top-level row followed by
// its children.
QList<const QTreeWidgetItem *> flatItems(const platform::ListBox *list)
{
    // Collects only the top-level items and their direct children. checkFolderList requires this
    // count to equal rowCount, which also catches hidden children kept under a closed folder.
    QList<const QTreeWidgetItem *> items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = list->topLevelItem(i);
        items.append(top);
        for (int j = 0; j < top->childCount(); ++j)
            items.append(top->child(j));
    }
    return items;
}

// Maps a flat row to its item. With top rows A (two children) and B, row 0 is A, rows 1 and 2 are
// A's children and row 3 is B. Returns null past the last row.
QTreeWidgetItem *itemAt(const platform::ListBox *list, int row)
{
    int flat = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = list->topLevelItem(i);
        if (flat == row)
            return top;
        ++flat;
        if (row < flat + top->childCount())
            return top->child(row - flat);
        flat += top->childCount();
    }
    return nullptr;
}

// The inverse of itemAt. It returns -1 for a null item or one not in the list, which is the value
// listIndex gives with no selection, so checkCurrentRows can compare the two directly.
int flatRowOf(const platform::ListBox *list, const QTreeWidgetItem *wanted)
{
    if (!wanted)
        return -1;
    int flat = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *top = list->topLevelItem(i);
        if (top == wanted)
            return flat;
        ++flat;
        for (int j = 0; j < top->childCount(); ++j, ++flat)
            if (top->child(j) == wanted)
                return flat;
    }
    return -1;
}

// Finds a folder by its text, because rowClick, disclosureClick and codeToggle read the folder's
// state again after the list may have been rebuilt. Returns -1 when no folder has that name.
int folderRowNamed(const platform::ListBox *list, const QString &name)
{
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->isFolder(row) && list->cell(row, 0) == name)
            return row;
    return -1;
}

// ---- What the program must show, written out by hand ----

constexpr int headerWidth = 75;

// Pairs of views on string literals, so each table can be constexpr and its texts live for the
// whole run.
struct KnownText {
    QStringView key;
    QStringView text;
};

// Function names and their documentation slugs: the worked examples and
// the names whose slugs are fixed.
constexpr KnownText knownSlugs[] = {
    {u"ScatterChart2D", u"scatter_chart_2d"},
    {u"BarcodePDF417", u"barcode_pdf417"},
    {u"Barcode128", u"barcode_128"},
    {u"BarcodeUPC", u"barcode_upc"},
    {u"BarcodeI25", u"barcode_i25"},
    {u"ErrorBarStyle2D", u"error_bar_style_2d"},
    {u"AxisMajorTickLabelBackgroundOptions", u"axis_major_tick_label_background_options"},
    {u"SaveAsBMPFile", u"save_as_bmp_file"},
    {u"SaveAsEMFFile", u"save_as_emf_file"},
    {u"SaveAsGIFFile", u"save_as_gif_file"},
    {u"SaveAsJPGFile", u"save_as_jpg_file"},
    {u"SaveAsPDFFile", u"save_as_pdf_file"},
    {u"SaveAsPNGFile", u"save_as_png_file"},
    {u"SaveAsSVGFile", u"save_as_svg_file"},
    {u"SaveAsTIFFile", u"save_as_tif_file"},
    {u"SaveAsWebPFile", u"save_as_webp_file"},
};

// checkLink compares these keys with the selected note case-blind, so "Image Quality" matches
// however the list capitalises it. A note not listed here must show no link.
constexpr KnownText knownNotePaths[] = {
    {u"Image Quality", u"/docs/refs/images/#export_to_filemaker"},
    {u"Texts", u"/docs/refs/texts/"},
    {u"Styled Texts", u"/docs/refs/texts/#styled_texts"},
    {u"Comments", u"/docs/getting_started/scripts/#comments"},
    {u"File Path Syntax", u"/docs/refs/images/#file_path_syntax"},
};

// Format group, then its documentation path; both parts of a group share it.
constexpr KnownText knownFormatPaths[] = {
    {u"Number Formats", u"/docs/refs/numbers/#output"},
    {u"Date & Time Formats", u"/docs/refs/datetime/#output"},
};

// Headers as the pane must show them, line by line; "+n" stands for n blanks.
struct KnownLayout {
    // Compared case-blind with the shown function's name.
    QStringView key;
    std::array<const char16_t *, 5> lines; // unused lines null
};
// The exact lines expected for a few functions. They are checked in addition to
// headerLayoutProblem's general rule. The counts after "+" equal the length of the name plus "(",
// so "TableCellBorderRect(" gives 20.
const KnownLayout knownLayouts[] = {
    {u"RadialGauge",
     {u"RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;",
      u"+12needleLength;needleThickness;needleHeadShape;needleTailShape;",
      u"+12needlePivotDiameter;needlePivotColor;scaleRadius;", u"+12scaleBackgroundExtend;scaleBackgroundBounds;",
      u"+12scaleBackgroundShading;scaleBackgroundColor)"}},
    {u"TableCellBorderRect",
     {u"TableCellBorderRect(cellIndices;borderStroke;borderColor;", u"+20borderColorVariant)"}},
    {u"FillStyle",
     {u"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;", u"+10color100;colorVariant100)"}},
    {u"PieChartExplodes", {u"PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)"}},
    {u"CloseTag", {u"CloseTag()"}},
};

// Expands a leading "+n". For example, "+12needleLength;" becomes 12 blanks followed by
// "needleLength;". The digit scan starts just after the "+" and stops at the first non-digit.
// Lines without "+" come back unchanged.
QString knownLine(const char16_t *line)
{
    const QString text = QString::fromUtf16(line);
    if (!text.startsWith(u'+'))
        return text;
    qsizetype digits = 1;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return QString(text.mid(1, digits - 1).toInt(), u' ') + text.mid(digits);
}

// Whether the shown text is the stored header laid out by the pane's rule:
// at most 75 characters a line; a longer header broken after a ";" only,
// each line taking every argument that fits; continuation lines indented to
// the column after the "("; and nothing else added or lost.
QString headerLayoutProblem(const QString &stored, const QString &shown)
{
    // A header that fits on one line must be shown exactly as stored, with no break added.
    if (stored.size() <= headerWidth)
        return shown == stored ? QString() : u"a header of %1 characters is not shown as stored"_s.arg(stored.size());
    // A longer header is judged line by line against the width, indentation and break rules below.
    const QStringList lines = shown.split(u'\n');
    // The indent is the column after the first "(". "FillStyle(" gives 10. A header without "("
    // gives 0.
    const qsizetype indent = stored.indexOf(u'(') + 1;
    const QString blanks(indent, u' ');
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // No line, the first included, may exceed the 75-character width.
        if (line.size() > headerWidth)
            return u"line %1 has %2 characters"_s.arg(i + 1).arg(line.size());
        // A continuation line must begin with exactly the indent's blanks. A further blank at the
        // indent column means it is indented too far.
        if (i > 0 && (!line.startsWith(blanks) || line.at(indent) == u' '))
            return u"line %1 is not indented by %2 blanks"_s.arg(i + 1).arg(indent);
        // Every line but the last must end at a ";".
        if (i + 1 < lines.size()) {
            if (!line.endsWith(u';'))
                return u"line %1 does not end after a \";\""_s.arg(i + 1);
            // Takes the next line's first argument with its ";", or the whole rest if it has none.
            // If that would still fit on this line, the break came too early. For example, a
            // 70-character line followed by "needleLength;" (13 characters) gives 83 and is a
            // valid break; a 5-character argument would give 75 and is not.
            const QString next = lines.at(i + 1).mid(indent);
            const qsizetype end = next.indexOf(u';');
            const qsizetype nextArgument = end < 0 ? next.size() : end + 1;
            if (line.size() + nextArgument <= headerWidth)
                return u"line %1 leaves out an argument that fits"_s.arg(i + 1);
        }
        // Strips the indentation and joins the lines with nothing between them. The result must
        // equal the stored header, which proves the breaks neither added nor dropped characters.
        joined += i > 0 ? line.mid(indent) : line;
    }
    return joined == stored ? QString() : u"the lines do not join to the stored header"_s;
}

// Whether a slug is the name in lower case with "_" between its words: a
// word starts at a capital or a digit, and every capital or digit that
// follows a small letter starts one.
QString slugProblem(const QString &name, const QString &slug)
{
    // The slug must be lower-case letters and digits in runs joined by single underscores, with
    // none at either end.
    static const QRegularExpression form(u"^[a-z0-9]+(_[a-z0-9]+)*$"_s);
    if (!form.match(slug).hasMatch())
        return u"slug %1 is not lower-case words joined by \"_\""_s.arg(slug);
    // With the underscores removed, the slug must spell the name in lower case.
    QString plain = slug;
    plain.remove(u'_');
    if (plain != name.toLower())
        return u"slug %1 does not spell %2"_s.arg(slug, name);
    // at follows the same character in the name as the slug's current letter, skipping
    // underscores. The name's case then tells where words may and must start.
    qsizetype at = 0; // position in the name
    for (qsizetype i = 0; i < slug.size(); ++i) {
        // An underscore is allowed only before a capital or a digit of the name. For "Barcode128"
        // → "barcode_128", the underscore stands before "1", which is a digit.
        if (slug.at(i) == u'_') {
            const QChar c = name.at(at);
            if (!c.isUpper() && !c.isDigit())
                return u"slug %1 starts a word at %2"_s.arg(slug, c);
            continue;
        }
        // A capital or digit right after a small letter must start a word. In "Barcode128", "1"
        // follows "e" and needs the underscore, while "2" follows "1" and needs none. Inside a run
        // of capitals the rule allows a cut, as in "save_as_pngf_ile_x".
        const bool startsWord = at > 0 && (name.at(at).isUpper() || name.at(at).isDigit()) &&
                                name.at(at - 1).isLower();
        if (startsWord && slug.at(i - 1) != u'_')
            return u"slug %1 runs two words together at %2"_s.arg(slug, name.at(at));
        ++at;
    }
    return {};
}

// Drives one seeded run against a fresh window. It keeps its own model of the page, the focus and
// the expected folders, and checks the window against that model after every event.
class Storm
{
public:
    // The generator is seeded with the seed alone, and startWindow makes a new window. The same
    // seed therefore draws the same events in the same state.
    explicit Storm(quint32 seed) : m_seed(seed), m_random(seed) {}

    // Runs the storm; returns the report of the first broken rule, or an
    // empty text when every event kept every rule.
    QString run(int events);

private:
    // Set-up and bookkeeping.
    void startWindow();
    // Adds the event to the recent log and renders the crash text at once, so a crash during the
    // event still reports it.
    void note(const QString &event);
    // Keeps only the first broken rule of the current event, so later checks cannot overwrite the
    // first cause.
    void expect(bool holds, const QString &problem);
    QString report(const QString &problem) const;
    // Whether the kind can act in the present state. For example, row events need rows, and folder
    // events need a page with folders.
    bool applicable(EventKind kind) const;
    EventKind draw();
    void perform(EventKind kind);

    // One function per event kind.
    void pageSwitch();
    void rowClick(bool twice);
    void disclosureClick();
    void codeToggle();
    void triangleClick();
    void paneClick();
    void typeAhead();
    void arrowKey();
    void resize();
    void windowActivation();
    void appActivation();
    void linkPress();

    // The rules that hold between events.
    QString checkInvariants() const;
    QString checkFolderList(const FolderList &folders) const;
    QString checkPageLayout() const;
    QString checkTriangle() const;
    QString checkFunctionPanes() const;
    QString checkLink() const;
    QString checkFocus() const;
    QString checkCurrentRows() const;

    platform::ListBox *visibleList() const;
    QString listName(const platform::ListBox *list) const;
    const FolderList *folderListOf(const platform::ListBox *list) const;
    QString rowLabel(const platform::ListBox *list, int row) const;
    std::optional<QPoint> rowPoint(platform::ListBox *list, int row, bool disclosureMark) const;
    QStringList snapshot() const;
    QList<platform::TextArea *> visiblePanes() const;
    QString focusName() const;
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Where the keyboard focus must be: on no control (as the window
    // opens), on the list of the page shown, or on a pane clicked since.
    enum class Focus { NoControl, PageList, Pane };

    // Used in reports and in the crash text, so a failure can be replayed through
    // QBREF_STORM_SEED.
    quint32 m_seed;
    QRandomGenerator m_random;
    wnReference *w = nullptr;
    // In the order of the group list, the constants list and the formats list, as startWindow
    // fills them.
    std::array<FolderList, 3> m_folderLists;
    int m_page = GroupPage; // the page laid out last; the separator lays out none
    // 0 during start-up. checkFunctionPanes skips its selection-follow check until the first
    // event.
    int m_eventNumber = 0;
    // The last logLength event descriptions, oldest first. The last entry is the event being
    // performed.
    QStringList m_recent;
    // The first problem found by expect during the current event. It is cleared before each event
    // and, when set, takes the place of the invariant checks.
    QString m_problem;
    // The group list's selected text just before the event. pageSwitch and checkFunctionPanes
    // compare against it.
    QString m_groupTextBefore;
    // The name list's selected text just before the event, used the same way.
    QString m_nameTextBefore;
    // Where the keyboard focus must be, updated by each event that moves it. checkFocus holds the
    // window to it.
    Focus m_focus = Focus::NoControl;
    // The pane clicked last. It is read only while m_focus is Pane.
    platform::TextArea *m_focusPane = nullptr;
    QHash<QString, QString> m_storedHeaders; // by the name in small letters
};

// Each iteration clears the last problem, records the selections, performs one drawn event and
// lets posted work run. It then collects stderr errors and Qt warnings and checks the rules. The
// loop ends at the first problem or after the given number of events.
QString Storm::run(int events)
{
    // Runs before the capture and the message handler are set up, so only the events themselves
    // are held to the stderr and warning checks.
    startWindow();
    note(u"start-up"_s);

    // The capture lives for the whole run. Its destructor restores stderr on every way out of run.
    StderrCapture stderrCapture;
    qtWarnings.clear();
    // Warnings from here on land in qtWarnings and end the run after the event that raised them.
    previousMessageHandler = qInstallMessageHandler(recordWarnings);
    // Reinstalls the earlier handler on every return from run.
    struct MessageHandlerRestore {
        ~MessageHandlerRestore() { qInstallMessageHandler(previousMessageHandler); }
    } restoreHandler;

    // The start-up state must already satisfy every rule before the first event is drawn.
    QString problem = checkInvariants();
    while (problem.isEmpty() && m_eventNumber < events) {
        ++m_eventNumber;
        m_problem.clear();
        // Taken before the event, so a change made by the event can be told from the state it
        // started in.
        m_groupTextBefore = w->lsFunctionsByGroup->text();
        m_nameTextBefore = w->lsFunctionsByName->text();

        // One event per turn. draw only returns kinds that applicable accepts.
        perform(draw());
        // The loop's posted calls and layouts run after every event; a full
        // turn of the loop, painting included, after every eighth (painting
        // after each would cost most of the run's time).
        if (m_eventNumber % 8 == 0) {
            QCoreApplication::processEvents();
        } else {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }

        // The Edit menu as it shows when the user opens it.
        App().updateMenus();

        // Only text containing "Unhandled error" fails the run. Any other stderr output is just
        // echoed.
        const QByteArray errors = stderrCapture.take();
        if (errors.contains("Unhandled error"))
            expect(false, u"error report on stderr: "_s + QString::fromLocal8Bit(errors).trimmed());
        // Any Qt warning or critical raised since the run began fails the run at this event.
        if (!qtWarnings.isEmpty())
            expect(false, u"Qt warning: "_s + qtWarnings.join(u" | "_s));
        // A problem found during the event comes first. Otherwise the full invariant checks
        // decide.
        problem = m_problem.isEmpty() ? checkInvariants() : m_problem;
    }
    // The report names the seed, the event and the events before it.
    if (!problem.isEmpty())
        return report(problem);
    return {};
}

// Deletes any window left by the previous seed and makes a new one. It then reads the stored
// headers and the content's folders that the checks compare against.
void Storm::startWindow()
{
    // A new window for every seed, so that a seed replays on its own.
    delete wnReference::existingInstance();
    // Clears the opened addresses, quits and messages, and puts the clock back to 1000 ticks.
    outside = Outside{};
    w = wnReference::instance();
    // Lets the new window show before it is activated.
    QCoreApplication::processEvents();
    w->activateWindow();
    // An inactive window would have no focus widget, which checkFocus treats as a failure.
    if (!QTest::qWaitForWindowActive(w))
        expect(false, u"the main window did not become active"_s);
    // Both the application and the window start active. checkInvariants then expects black pane
    // text and an enabled lsArguments until an activation event changes them.
    App().setActive(true);
    w->setActiveState(true);
    // The window opens with no control focused.
    m_focus = Focus::NoControl;
    m_focusPane = nullptr;
    // Stores each header under its lower-case name, because the shown function is matched
    // case-blind.
    signatures::forEachFunctionHeader([this](const signatures::FunctionHeader &entry) {
        m_storedHeaders.insert(entry.key.toString().toLower(), entry.header.toString());
    });

    // The expected folders come from the content tables, not from the lists, so a list that builds
    // the wrong folders cannot pass.
    m_folderLists[0] = {w->lsFunctionsByGroup, u"lsFunctionsByGroup"_s,
                        foldersFrom(function_groups::groupNames(), function_groups::groupCount,
                                    function_groups::memberList)};
    m_folderLists[1] = {w->lsConstants, u"lsConstants"_s,
                        foldersFrom(constants::groupNames(), constants::groupCount, constants::memberList)};
    // The formats list's two groups and their parts are written out here instead of being read
    // from the content.
    m_folderLists[2] = {w->lsFormats, u"lsFormats"_s,
                        foldersFrom(u"Number Formats,Date & Time Formats"_s, 2, formatMembers)};
}

// Runs before each event acts, so a crash during the event names it.
void Storm::note(const QString &event)
{
    // Each entry starts with its event number, for example "#12 click lsNotes row 3 ...".
    m_recent.append(u"#%1 %2"_s.arg(m_eventNumber).arg(event));
    while (m_recent.size() > logLength)
        m_recent.removeFirst();
    // Builds the complete crash message now, with the seed, the event number and the whole recent
    // log, because reportCrash must not allocate.
    const QByteArray text =
        (u"\nCRASH in the event storm, seed %1, at event %2.\nLast events:\n  "_s.arg(m_seed).arg(m_eventNumber) +
         m_recent.join(u"\n  "_s) + u'\n')
            .toLocal8Bit();
    // A message longer than the buffer is cut off at its end.
    crashTextLength = std::min(std::size_t(text.size()), crashText.size());
    std::memcpy(crashText.data(), text.constData(), crashTextLength);
}

// A rule that holds changes nothing, and a second broken rule is ignored.
void Storm::expect(bool holds, const QString &problem)
{
    if (!holds && m_problem.isEmpty())
        m_problem = problem;
}

// %1 is the seed, %2 the last logged event and %3 the problem, followed by every logged event on
// its own line.
QString Storm::report(const QString &problem) const
{
    return u"seed %1, event %2\n   broke: %3\n   last events:\n     "_s.arg(m_seed).arg(m_recent.last(), problem) +
           m_recent.join(u"\n     "_s);
}

// draw asks this for each drawn kind and draws again on a refusal.
bool Storm::applicable(EventKind kind) const
{
    // The pages whose lists hold folders, that is functions by group, constants and formats.
    const bool folderPage = m_page == GroupPage || m_page == ConstantsPage || m_page == FormatsPage;
    switch (kind) {
    case EventKind::RowClick:
    case EventKind::RowDoubleClick:
    case EventKind::ArrowKey:
        // These events pick a row or move through rows, so the visible list must have at least
        // one.
        return visibleList()->rowCount() > 0;
    case EventKind::DisclosureClick:
    case EventKind::CodeToggle:
        // Only the lists on folder pages have disclosure marks and folders to expand.
        return folderPage;
    case EventKind::TriangleClick:
        // With the separator picked the triangle would act on no list while
        // the window still shows the last page; users cannot pick it.
        return w->btOpenCloseAll->isEnabled() && w->ppDispatcher->listIndex() == m_page;
    case EventKind::TypeAhead:
        // Typing ahead is only exercised on the name page, whose list is the type-ahead list.
        return m_page == NamePage;
    case EventKind::PaneClick:
        // A click needs a shown pane with a non-empty viewport.
        return !visiblePanes().isEmpty();
    case EventKind::LinkPress:
        // The link can be pressed only while the label is shown.
        return !w->stWebLink->isHidden();
    default:
        return true;
    }
}

// Draws a weighted number and walks the weights until the number falls inside one kind's range. If
// that kind cannot act now, the draw starts over. PageSwitch, Resize and the activations always
// apply, so the loop always ends.
EventKind Storm::draw()
{
    int total = 0;
    for (const WeightedKind &entry : eventWeights)
        total += entry.weight;
    for (;;) {
        // A fresh number from the seeded generator each time, so a refused kind costs a draw but
        // keeps the sequence reproducible.
        int pick = m_random.bounded(total);
        for (const WeightedKind &entry : eventWeights) {
            if (pick < entry.weight) {
                if (applicable(entry.kind))
                    return entry.kind;
                // Leaves the inner walk so the outer loop draws a new number.
                break;
            }
            pick -= entry.weight;
        }
    }
}

// Calls the event function for the kind. rowClick serves both the click and the double-click.
void Storm::perform(EventKind kind)
{
    switch (kind) {
    case EventKind::PageSwitch: pageSwitch(); break;
    case EventKind::RowClick: rowClick(false); break;
    case EventKind::RowDoubleClick: rowClick(true); break;
    case EventKind::DisclosureClick: disclosureClick(); break;
    case EventKind::CodeToggle: codeToggle(); break;
    case EventKind::TriangleClick: triangleClick(); break;
    case EventKind::PaneClick: paneClick(); break;
    case EventKind::TypeAhead: typeAhead(); break;
    case EventKind::ArrowKey: arrowKey(); break;
    case EventKind::Resize: resize(); break;
    case EventKind::WindowActivation: windowActivation(); break;
    case EventKind::AppActivation: appActivation(); break;
    case EventKind::LinkPress: linkPress(); break;
    }
}

// ---- Events ----

void Storm::pageSwitch()
{
    // Picks any of the six rows, the separator and the page already shown included.
    platform::PopupMenu *popup = w->ppDispatcher;
    const int row = m_random.bounded(6);
    const int before = popup->listIndex();
    // The state that a pick of the shown page or the separator must leave unchanged.
    const QStringList stateBefore = snapshot();
    // Which function list was visible before the pick. The carry-over checks below apply only when
    // switching from the other function page.
    const bool groupListShown = !w->lsFunctionsByGroup->isHidden();
    const bool nameListShown = !w->lsFunctionsByName->isHidden();
    note(u"pick ppDispatcher row %1 %2 (showing row %3)"_s.arg(row)
             .arg(row == SeparatorRow ? u"(the separator)"_s : quoted(popup->itemText(row)))
             .arg(before));

    // Picks the row in code, not with the mouse.
    popup->setListIndex(row);
    // The popup must show the row just picked, the separator included.
    expect(popup->listIndex() == row,
           u"ppDispatcher shows row %1 after row %2 was picked"_s.arg(popup->listIndex()).arg(row));

    // Re-picking the page shown, or picking the separator, lays out nothing. Every snapshot line
    // must match, and a change is reported with its before and after lines.
    if (row == before || row == SeparatorRow) {
        const QStringList stateAfter = snapshot();
        // Both snapshots come from the same function and have the same number of lines.
        for (qsizetype i = 0; i < stateBefore.size(); ++i)
            expect(stateBefore.at(i) == stateAfter.at(i),
                   u"picking row %1 changed the window: %2 became %3"_s.arg(row).arg(stateBefore.at(i),
                                                                                       stateAfter.at(i)));
        return;
    }
    // A new page is laid out, and the keyboard focus moves to its list.
    m_page = row;
    m_focus = Focus::PageList;

    // The selected function goes along between the two function pages.
    if (row == NamePage && groupListShown) {
        // The name row that matches the earlier group selection case-blind, keeping the name
        // list's own capitalisation. It stays empty when the group list selected nothing or a text
        // that is not a function, such as a folder. The name list must then select nothing.
        QString expected;
        // The loop does not run at all when the group list had no selection.
        for (int r = 0; r < w->lsFunctionsByName->rowCount() && !m_groupTextBefore.isEmpty(); ++r) {
            if (w->lsFunctionsByName->cell(r, 0).compare(m_groupTextBefore, Qt::CaseInsensitive) == 0) {
                expected = w->lsFunctionsByName->cell(r, 0);
                break;
            }
        }
        expect(w->lsFunctionsByName->text() == expected,
               u"carry-over from the group list (%1) selects %2 in lsFunctionsByName, expected %3"_s.arg(
                   quoted(m_groupTextBefore), quoted(w->lsFunctionsByName->text()), quoted(expected)));
    }
    // Coming back to the group page, the group list must select the same name case-blind, and
    // never a folder row. With no selection, its empty text must match an empty name selection.
    if (row == GroupPage && nameListShown) {
        platform::ListBox *groups = w->lsFunctionsByGroup;
        expect(groups->text().compare(m_nameTextBefore, Qt::CaseInsensitive) == 0 &&
                   (groups->listIndex() < 0 || !groups->isFolder(groups->listIndex())),
               u"carry-over from the name list (%1) selects %2 in lsFunctionsByGroup"_s.arg(
                   quoted(m_nameTextBefore), groups->listIndex() < 0 ? u"nothing"_s
                                                                      : rowLabel(groups, groups->listIndex())));
    }
}

// Clicks the centre of a random row after scrolling it into view. The double-click variant follows
// with a double-click and a release on the same spot.
void Storm::rowClick(bool twice)
{
    platform::ListBox *list = visibleList();
    // Any row qualifies, folder rows and member rows alike.
    const int row = m_random.bounded(list->rowCount());
    const QString text = list->cell(row, 0);
    const bool folder = list->isFolder(row);
    // The folder's state before the clicks. A double-click must turn it over.
    const bool open = list->isExpanded(row);
    const int rowsBefore = list->rowCount();
    note(u"%1 %2 %3"_s.arg(twice ? u"double-click"_s : u"click"_s, listName(list), rowLabel(list, row)));

    // Scrolls the row into view first. If it still cannot be reached, the event fails.
    const std::optional<QPoint> at = rowPoint(list, row, false);
    if (!at) {
        expect(false, u"%1 row %2 could not be scrolled into view"_s.arg(listName(list)).arg(row));
        return;
    }
    QWidget *viewport = list->viewport();
    // The single click comes first in both variants, as with a real mouse.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, *at);
    // Clicking a row moves the keyboard focus to that list.
    m_focus = Focus::PageList;
    if (twice) {
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, *at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, *at);
    }

    // The clicked row must end up selected, a folder row as well as any other.
    expect(list->text() == text,
           u"after the click %1 selects %2, expected %3"_s.arg(listName(list), quoted(list->text()), quoted(text)));
    if (!twice)
        return;
    // On a folder list, a double-click on a folder must toggle it. The folder is found again by
    // name in case the rows were rebuilt.
    if (folder && folderListOf(list)) {
        const int folderRow = folderRowNamed(list, text);
        expect(folderRow >= 0 && list->isExpanded(folderRow) == !open,
               u"double-click left folder %1 %2"_s.arg(quoted(text), open ? u"open"_s : u"closed"_s));
    } else {
        // A double-click on any other row, for example on the name or notes list, must not add or
        // remove rows.
        expect(list->rowCount() == rowsBefore,
               u"double-click on a row that is no folder changed the rows of %1 from %2 to %3"_s.arg(listName(list))
                   .arg(rowsBefore)
                   .arg(list->rowCount()));
    }
}

// Clicks the disclosure mark of a random folder. applicable allows this only on folder pages,
// whose lists hold folders.
void Storm::disclosureClick()
{
    platform::ListBox *list = visibleList();
    QList<int> folderRows;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->isFolder(row))
            folderRows.append(row);
    // Picks among the folder rows only.
    const int row = folderRows.at(m_random.bounded(int(folderRows.size())));
    const QString name = list->cell(row, 0);
    const bool open = list->isExpanded(row);
    note(u"click the disclosure mark of %1 %2"_s.arg(listName(list), rowLabel(list, row)));

    const std::optional<QPoint> at = rowPoint(list, row, true);
    if (!at) {
        expect(false, u"%1 row %2 could not be scrolled into view"_s.arg(listName(list)).arg(row));
        return;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, *at);
    m_focus = Focus::PageList;

    // The folder must end up turned over, found again by name.
    const int after = folderRowNamed(list, name);
    expect(after >= 0 && list->isExpanded(after) == !open,
           u"the disclosure mark left folder %1 %2"_s.arg(quoted(name), open ? u"open"_s : u"closed"_s));
}

// Toggles a random folder through setExpanded, bypassing the mouse. The list must end in the same
// state a click would leave.
void Storm::codeToggle()
{
    platform::ListBox *list = visibleList();
    QList<int> folderRows;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->isFolder(row))
            folderRows.append(row);
    const int row = folderRows.at(m_random.bounded(int(folderRows.size())));
    const QString name = list->cell(row, 0);
    const bool open = list->isExpanded(row);
    note(u"setExpanded(%1, %2) on %3 %4"_s.arg(row).arg(open ? u"false"_s : u"true"_s, listName(list),
                                                         rowLabel(list, row)));

    // Turns the folder's state over.
    list->setExpanded(row, !open);

    const int after = folderRowNamed(list, name);
    expect(after >= 0 && list->isExpanded(after) == !open,
           u"setExpanded left folder %1 %2"_s.arg(quoted(name), open ? u"open"_s : u"closed"_s));
}

// Clicks the expand/collapse-all triangle. applicable requires it enabled on the page shown, and
// checkTriangle allows that only on a folder page, so folders is set here.
void Storm::triangleClick()
{
    qbTriangle *triangle = w->btOpenCloseAll;
    const FolderList *folders = folderListOf(visibleList());
    const bool before = triangle->value();
    // About half the clicks go through the mouse and half through click().
    const bool byMouse = m_random.bounded(2) == 0;
    note(u"click btOpenCloseAll (%1, %2) on page %3 by %4"_s.arg(before ? u"open"_s : u"closed"_s,
                                                               folders->name)
             .arg(m_page)
             .arg(byMouse ? u"QTest::mouseClick"_s : u"click()"_s));

    if (byMouse)
        QTest::mouseClick(triangle, Qt::LeftButton);
    else
        triangle->click();

    // Opening shows every folder with its members, and closing leaves one row per folder. On the
    // formats list that is 6 rows opened and 2 rows closed.
    const int expectedRows = !before ? folders->allOpenRows() : int(folders->folders.size());
    expect(triangle->value() == !before, u"the triangle did not turn %1"_s.arg(before ? u"closed"_s : u"open"_s));
    expect(folders->list->rowCount() == expectedRows,
           u"the triangle rebuilt %1 with %2 rows, expected %3"_s.arg(folders->name)
               .arg(folders->list->rowCount())
               .arg(expectedRows));
    // Rebuilding the list must leave no row selected.
    expect(folders->list->listIndex() == -1,
           u"%1 keeps row %2 selected after the rebuild"_s.arg(folders->name).arg(folders->list->listIndex()));
}

void Storm::typeAhead()
{
    // Mostly letters that begin function names, a few that begin none; now
    // and then a key between two letters that ends the burst.
    static const QString letters = u"abcdefghilmoprstvABCLSTxyzw"_s;
    // Keys that, pressed between two letters, end the current burst, so the next letter starts a
    // new search text.
    static constexpr Qt::Key burstEnders[] = {Qt::Key_F5, Qt::Key_Insert, Qt::Key_Escape};
    static const char *const burstEnderNames[] = {"F5", "Insert", "Escape"};
    qbTypeAheadListBox *list = w->lsFunctionsByName;
    // Keys go to the focused widget. When that is not the name list, the model leaves the expected
    // selection as it is.
    const bool listHasFocus = QApplication::focusWidget() == list;
    // Types one to four characters.
    const int count = 1 + m_random.bounded(4);
    QString typed;
    QList<int> gaps;
    for (int i = 0; i < count; ++i) {
        typed += letters.at(m_random.bounded(int(letters.size())));
        // The burst limit itself comes up often: 30 ticks start a new burst,
        // 29 continue one.
        const bool atLimit = m_random.bounded(4) == 0;
        // The first key waits 30 ticks or 31–120, so it always starts a new burst. Each later key
        // waits 29 or 1–28 ticks, so it continues the burst. Both limits are drawn on purpose a
        // quarter of the time.
        gaps.append(i == 0 ? (atLimit ? 30 : 31 + m_random.bounded(90)) : (atLimit ? 29 : 1 + m_random.bounded(28)));
    }
    // The position of the key after which an ender is pressed, or -1 for none. It needs at least
    // two keys and is never after the last key, so a letter always follows the ender.
    const int enderAfter = count > 1 && m_random.bounded(3) == 0 ? m_random.bounded(count - 1) : -1;
    // Which of the three enders to press.
    const int ender = m_random.bounded(int(std::size(burstEnders)));

    // The row each search text should select: the first in case-blind
    // order whose beginning sorts at or after it; none leaves the selection
    // alone. A key that does not count starts the search text anew.
    QStringList sorted;
    // The list's names, sorted as the search expects them.
    for (int row = 0; row < list->rowCount(); ++row)
        sorted.append(list->cell(row, 0));
    // A stable sort keeps names that differ only in case in list order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // With no match, or with the focus elsewhere, the selection must stay where it is.
    QString expected = list->text();
    QString search;
    // For each key, the search text grows by that letter. The expected row is the first name whose
    // beginning of the same length sorts at or after it. With names "Arc", "Bar" and "Box", "ba"
    // selects "Bar", "bb" selects "Box", and "bz" matches nothing.
    for (qsizetype i = 0; i < typed.size() && listHasFocus; ++i) {
        search += typed.at(i);
        for (const QString &name : std::as_const(sorted)) {
            if (name.left(search.size()).compare(search, Qt::CaseInsensitive) >= 0) {
                expected = name;
                break;
            }
        }
        // After the ender, the next letter starts the search text anew.
        if (i == enderAfter)
            search.clear();
    }

    // The gaps are written into the log so that a failing burst can be read in ticks.
    QStringList gapTexts;
    for (int gap : std::as_const(gaps))
        gapTexts.append(QString::number(gap));
    note(u"type %1 with the focus on %2 (ticks before each key: %3)%4"_s.arg(quoted(typed), focusName(),
                                                                             gapTexts.join(u','))
             .arg(enderAfter < 0 ? QString()
                                 : u", %1 after key %2"_s.arg(QLatin1String(burstEnderNames[ender])).arg(enderAfter + 1)));

    // Sends the keys one by one to whatever has the focus at that moment.
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // Moves the frozen clock forward by the chosen gap just before the key, so seams.ticks
        // reports exactly that gap.
        outside.ticks += gaps.at(i);
        QWidget *focus = QApplication::focusWidget();
        if (!focus) {
            expect(false, u"no widget has the keyboard focus"_s);
            return;
        }
        // Every letter in the pool is ASCII, so the char overload of keyClick sends it.
        QTest::keyClick(focus, typed.at(i).toLatin1());
        if (i == enderAfter) {
            // The ender comes 2 ticks after its letter. The next letter then still waits its own
            // drawn gap.
            outside.ticks += 2;
            pressKey(burstEnders[ender]);
        }
    }

    expect(list->text() == expected,
           u"typing %1 selects %2, expected %3"_s.arg(quoted(typed), quoted(list->text()), quoted(expected)));
}

// Presses Up or Down on whatever has the focus, then checks the selection of the visible list
// against the model.
void Storm::arrowKey()
{
    platform::ListBox *list = visibleList();
    const bool down = m_random.bounded(2) == 0;
    const int selected = list->listIndex();
    // An arrow key must never change the page shown.
    const int page = w->ppDispatcher->listIndex();
    const bool listHasFocus = QApplication::focusWidget() == list;
    note(u"press %1 with the focus on %2 (%3 selects row %4)"_s.arg(down ? u"Down"_s : u"Up"_s, focusName(),
                                                                    listName(list))
             .arg(selected));

    pressKey(down ? Qt::Key_Down : Qt::Key_Up);

    // A list without a selection has no current row: either key selects
    // row 0. Keys elsewhere leave the list alone.
    const int expected = !listHasFocus ? selected
                         : selected < 0 ? 0
                         : down         ? std::min(selected + 1, list->rowCount() - 1)
                                        : std::max(selected - 1, 0);
    expect(list->listIndex() == expected, u"%1 moved the selection of %2 from row %3 to %4, expected %5"_s
                                              .arg(down ? u"Down"_s : u"Up"_s, listName(list))
                                              .arg(selected)
                                              .arg(list->listIndex())
                                              .arg(expected));
    // The key must not reach ppDispatcher.
    expect(w->ppDispatcher->listIndex() == page,
           u"%1 switched the page from %2 to %3"_s.arg(down ? u"Down"_s : u"Up"_s).arg(page).arg(
               w->ppDispatcher->listIndex()));
}

// Clicks the centre of a random shown pane. applicable ensures at least one can be clicked.
void Storm::paneClick()
{
    const QList<platform::TextArea *> panes = visiblePanes();
    platform::TextArea *pane = panes.at(m_random.bounded(int(panes.size())));
    QWidget *viewport = pane->viewport();
    note(u"click into %1 (%2 x %3)"_s.arg(pane->objectName()).arg(viewport->width()).arg(viewport->height()));
    // After the click, the focus model expects that pane to hold the keyboard focus.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
    m_focus = Focus::Pane;
    m_focusPane = pane;
}

void Storm::resize()
{
    // The heights around the "Examples:" rule come up often.
    static constexpr int edgeHeights[] = {216, 217, 218};
    // Three out of four draws take a height from 216 to 900. The rest take 216, 217 or 218.
    const int height = m_random.bounded(4) == 0 ? edgeHeights[m_random.bounded(3)] : 216 + m_random.bounded(685);
    // The height before the resize. The caption check depends on whether it changed.
    const int before = w->contentHeight();
    note(u"resize the content to 817 x %1 (from %2)"_s.arg(height).arg(before));

    w->setContentSize(817, height);

    // The content must take exactly the requested size.
    expect(w->contentWidth() == 817 && w->contentHeight() == height,
           u"the content is %1 x %2 after a resize to 817 x %3"_s.arg(w->contentWidth())
               .arg(w->contentHeight())
               .arg(height));
    // On the format and note pages a resize leaves the caption hidden, as
    // the page switch left it.
    const bool followsTheHeight = m_page == GroupPage || m_page == NamePage || m_page == ConstantsPage;
    // On function pages the caption is judged only after the height changed: it must be hidden at
    // 216 or 217 and shown at 218 or more. On the other pages it must stay hidden whatever the
    // height.
    if (height != before || !followsTheHeight)
        expect(!w->stExamples->isHidden() == (followsTheHeight && height > 217),
               u"\"Examples:\" %1 at height %2 on page %3"_s
                   .arg(w->stExamples->isHidden() ? u"hidden"_s : u"shown"_s)
                   .arg(height)
                   .arg(m_page));
}

// Sets the window's active state at random. checkInvariants then expects black pane text while
// active and #888888 while inactive.
void Storm::windowActivation()
{
    const bool active = m_random.bounded(2) == 0;
    note(u"window setActiveState(%1)"_s.arg(active ? u"true"_s : u"false"_s));
    w->setActiveState(active);
}

// Sets the application's active state at random. checkInvariants then expects lsArguments to be
// enabled exactly while the application is active.
void Storm::appActivation()
{
    const bool active = m_random.bounded(2) == 0;
    note(u"App().setActive(%1)"_s.arg(active ? u"true"_s : u"false"_s));
    App().setActive(active);
}

// Presses the "more..." label and releases it inside, outside, or inside after dragging out and
// back. Exactly one address must open when the release is inside, and none otherwise.
void Storm::linkPress()
{
    platform::Label *label = w->stWebLink;
    const int width = label->width();
    const int height = label->height();
    // The press lands strictly inside the label and never at (0, 0). For a width of 42, x ranges
    // over 1–41. The max keeps the bound positive even for a label only 1 pixel wide.
    const QPoint press(1 + m_random.bounded(std::max(1, width - 1)), 1 + m_random.bounded(std::max(1, height - 1)));
    // Each edge with a point one pixel beyond it, plus two points farther off.
    const std::array<QPoint, 6> outsidePoints = {QPoint(-1, height / 2),     QPoint(width + 1, height / 2),
                                                 QPoint(width / 2, -1),      QPoint(width / 2, height + 1),
                                                 QPoint(-20, height / 2),    QPoint(width / 2, height + 30)};
    const QPoint away = outsidePoints.at(size_t(m_random.bounded(int(outsidePoints.size()))));
    // The right and bottom edges count as inside and come up often; (0, 0)
    // would mean "the centre" to QTest.
    QPoint inside(m_random.bounded(width + 1), m_random.bounded(height + 1));
    if (m_random.bounded(3) == 0)
        inside.setX(width);
    if (m_random.bounded(3) == 0)
        inside.setY(height);
    if (inside.isNull())
        inside = QPoint(width, height);

    // Releasing outside must open nothing. The other two variants must each open one address.
    enum Variant { ReleaseInside, ReleaseOutside, DragOutAndBack };
    const auto variant = Variant(m_random.bounded(3));
    const QPoint release = variant == ReleaseOutside ? away : inside;
    const bool opens = variant != ReleaseOutside;
    // Addresses opened by earlier events are not counted.
    const qsizetype urlsBefore = outside.urls.size();
    note(u"press stWebLink (%1 x %2) at %3,%4%5, release at %6,%7"_s.arg(width)
             .arg(height)
             .arg(press.x())
             .arg(press.y())
             .arg(variant == ReleaseInside    ? QString()
                  : variant == ReleaseOutside ? u", drag to %1,%2"_s.arg(away.x()).arg(away.y())
                                              : u", drag to %1,%2 and back"_s.arg(away.x()).arg(away.y()))
             .arg(release.x())
             .arg(release.y()));

    // The press, the optional drags and the release all go to the label with the left button.
    QTest::mousePress(label, Qt::LeftButton, {}, press);
    if (variant != ReleaseInside)
        QTest::mouseMove(label, away);
    if (variant == DragOutAndBack)
        QTest::mouseMove(label, inside);
    QTest::mouseRelease(label, Qt::LeftButton, {}, release);

    // The number of addresses this press opened.
    const qsizetype opened = outside.urls.size() - urlsBefore;
    expect(opened == (opens ? 1 : 0), u"the press opened %1 addresses, expected %2"_s.arg(opened).arg(opens ? 1 : 0));
    // The opened address must be the label's current link.
    if (opens && opened == 1)
        expect(outside.urls.last() == QUrl(w->webLink()),
               u"the press opened %1 while the link is %2"_s.arg(outside.urls.last().toString(), w->webLink()));
}

// ---- Invariants ----

QString Storm::checkInvariants() const
{
    // Returns the first problem in this order: page layout, the three folder lists, triangle,
    // function panes, link, focus, current rows.
    for (const QString &problem : {checkPageLayout(), checkFolderList(m_folderLists[0]),
                                   checkFolderList(m_folderLists[1]), checkFolderList(m_folderLists[2]),
                                   checkTriangle(), checkFunctionPanes(), checkLink(), checkFocus(),
                                   checkCurrentRows()})
        if (!problem.isEmpty())
            return problem;

    // The program must never ask to quit or show a message during a run.
    if (!outside.quits.isEmpty())
        return u"the application was asked to quit (exit code %1)"_s.arg(outside.quits.first());
    if (!outside.messages.isEmpty())
        return u"a message was shown: "_s + outside.messages.first();

    // Pane text must be black while the window is active and #888888 while it is inactive.
    const QColor paneColour = w->isActiveState() ? QColor(0x00, 0x00, 0x00) : QColor(0x88, 0x88, 0x88);
    for (const platform::TextArea *pane : {w->txFunctionHeader, w->txExamples, w->txDescription})
        if (pane->textColor() != paneColour)
            return u"%1 is coloured %2 while the window is %3"_s.arg(pane->objectName(), pane->textColor().name(),
                                                                    w->isActiveState() ? u"active"_s : u"inactive"_s);
    // The argument list must be enabled exactly while the application is active.
    if (w->lsArguments->isEnabled() != App().isActive())
        return u"lsArguments enabled: %1 while the application is %2"_s.arg(
            yesNo(w->lsArguments->isEnabled()), App().isActive() ? u"active"_s : u"inactive"_s);
    return {};
}

// Exactly the list of the page laid out last must be shown. The separator's null entry is skipped.
QString Storm::checkPageLayout() const
{
    const platform::ListBox *lists[] = {w->lsFunctionsByGroup, w->lsFunctionsByName, nullptr, w->lsConstants,
                                        w->lsFormats, w->lsNotes};
    for (int page = 0; page < 6; ++page) {
        if (!lists[page])
            continue;
        const bool shown = !lists[page]->isHidden();
        if (shown != (page == m_page))
            return u"%1 is %2 on page %3"_s.arg(lists[page]->objectName(), shown ? u"shown"_s : u"hidden"_s)
                .arg(m_page);
    }
    // The function header pane belongs to the group, name and constants pages. The formats and
    // notes pages each have a pane of their own.
    const bool functionPage = m_page == GroupPage || m_page == NamePage || m_page == ConstantsPage;
    const struct {
        const QWidget *pane;
        bool shown;
    } panes[] = {{w->txFunctionHeader, functionPage},
                 {w->txFormats, m_page == FormatsPage},
                 {w->txNotes, m_page == NotesPage}};
    // Each pane must be shown on its pages and hidden on all others.
    for (const auto &pane : panes)
        if (pane.pane->isHidden() == pane.shown)
            return u"%1 is %2 on page %3"_s.arg(pane.pane->objectName(), pane.shown ? u"hidden"_s : u"shown"_s)
                .arg(m_page);
    return {};
}

// Walks the content's folders alongside the list's rows. It checks each folder row, and the member
// rows of open folders, then requires the list to end there.
QString Storm::checkFolderList(const FolderList &folders) const
{
    const platform::ListBox *list = folders.list;
    const int rows = list->rowCount();
    const QList<const QTreeWidgetItem *> items = flatItems(list);
    // The rows the list reports must equal the items it actually holds.
    if (items.size() != rows)
        return u"%1 reports %2 rows but shows %3"_s.arg(folders.name).arg(rows).arg(items.size());
    int row = 0;
    for (const Folder &folder : folders.folders) {
        // The list ended before this folder came up.
        if (row >= rows)
            return u"%1: folder %2 missing, the list ends at %3 rows"_s.arg(folders.name, quoted(folder.name))
                .arg(rows);
        const QTreeWidgetItem *item = items.at(row);
        // The expected folder must stand at this row, with the name the content gives it.
        if (!list->isFolder(row) || list->cell(row, 0) != folder.name)
            return u"%1 row %2: expected folder %3, got %4"_s.arg(folders.name)
                .arg(row)
                .arg(quoted(folder.name), rowLabel(list, row));
        // Column 1 of a folder row holds its comma-joined member list.
        if (list->cell(row, 1) != folder.memberList)
            return u"%1 row %2: folder %3 holds member list %4"_s.arg(folders.name)
                .arg(row)
                .arg(quoted(folder.name), quoted(list->cell(row, 1)));
        // Folder rows are bold both as the list reports them and in the item's font.
        if (!list->cellBold(row, 0) || !item || !item->font(0).bold())
            return u"%1 row %2: folder %3 is not bold"_s.arg(folders.name).arg(row).arg(quoted(folder.name));
        const bool open = list->isExpanded(row);
        // An open folder holds exactly its members as children, and a closed folder holds none.
        const int children = item->childCount();
        if (children != (open ? int(folder.members.size()) : 0))
            return u"%1 row %2: %3 folder %4 has %5 member rows, expected %6"_s.arg(folders.name)
                .arg(row)
                .arg(open ? u"open"_s : u"closed"_s, quoted(folder.name))
                .arg(children)
                .arg(open ? folder.members.size() : 0);
        // A closed folder's members take no rows, so the walk moves straight on to the next
        // folder.
        ++row;
        if (!open)
            continue;
        // Each member follows in content order as a plain row: not a folder, not bold, with no
        // children and an empty column 1.
        for (const QString &member : folder.members) {
            // value returns null past the end. The row check in the next condition comes before
            // the item is used.
            const QTreeWidgetItem *memberItem = items.value(row);
            if (row >= rows || list->isFolder(row) || list->cell(row, 0) != member)
                return u"%1 row %2: expected member %3 of %4, got %5"_s.arg(folders.name)
                    .arg(row)
                    .arg(quoted(member), quoted(folder.name), row >= rows ? u"the end"_s : rowLabel(list, row));
            if (list->cellBold(row, 0) || !memberItem || memberItem->font(0).bold() || memberItem->childCount() != 0 ||
                !list->cell(row, 1).isEmpty())
                return u"%1 row %2: member %3 is not a plain row"_s.arg(folders.name).arg(row).arg(quoted(member));
            ++row;
        }
    }
    // No rows may follow the last folder's members.
    if (row != rows)
        return u"%1: %2 rows, expected %3 from its open folders"_s.arg(folders.name).arg(rows).arg(row);
    return {};
}

// The triangle must reflect the visible folder list and be disabled and closed everywhere else.
QString Storm::checkTriangle() const
{
    const qbTriangle *triangle = w->btOpenCloseAll;
    // This flag must be back to true whenever no event is running.
    if (!triangle->doRunActionEvent)
        return u"btOpenCloseAll.doRunActionEvent is false between events"_s;
    if (const FolderList *folders = folderListOf(visibleList())) {
        // The triangle counts as open when the list has more rows than folders, that is when any
        // folder is open. On the formats list, 4 rows for 2 folders means open.
        const bool open = folders->list->rowCount() > folders->folders.size();
        if (!triangle->isEnabled() || triangle->value() != open)
            return u"btOpenCloseAll is %1 and %2 on page %3, where %4 has %5 rows for %6 folders"_s
                .arg(triangle->isEnabled() ? u"enabled"_s : u"disabled"_s,
                     triangle->value() ? u"open"_s : u"closed"_s)
                .arg(m_page)
                .arg(folders->name)
                .arg(folders->list->rowCount())
                .arg(folders->folders.size());
    } else if (triangle->isEnabled() || triangle->value()) {
        return u"btOpenCloseAll is %1 and %2 on page %3, expected disabled and closed"_s
            .arg(triangle->isEnabled() ? u"enabled"_s : u"disabled"_s, triangle->value() ? u"open"_s : u"closed"_s)
            .arg(m_page);
    }
    return {};
}

// Checks the header pane, the argument list and whether the panes follow the selection, all
// against tables held outside the window.
QString Storm::checkFunctionPanes() const
{
    const QString key = w->shownFunction();
    const QString shown = w->txFunctionHeader->text();
    // The lookup is case-blind through the lower-case key. A name with no stored header gives an
    // empty text.
    const QString stored = m_storedHeaders.value(key.toLower());
    // A shown name that is not a function must leave the header empty.
    if (stored.isEmpty() && !shown.isEmpty())
        return u"txFunctionHeader holds %1 for %2, which names no function"_s.arg(quoted(shown), quoted(key));
    if (!stored.isEmpty()) {
        // For the functions in knownLayouts, every line must match exactly.
        for (const KnownLayout &layout : knownLayouts) {
            if (key.compare(layout.key, Qt::CaseInsensitive) != 0)
                continue;
            QStringList lines;
            for (const char16_t *line : layout.lines)
                if (line)
                    lines.append(knownLine(line));
            const QStringList shownLines = shown.split(u'\n');
            // Compares up to the longer of the two line lists. value returns an empty text for a
            // missing line, so extra or missing lines fail too. The report quotes the last 40
            // characters of each line.
            for (qsizetype i = 0; i < std::max(lines.size(), shownLines.size()); ++i)
                if (shownLines.value(i) != lines.value(i))
                    return u"txFunctionHeader shows line %1 of %2 as %3, not %4"_s.arg(i + 1).arg(
                        quoted(key), quoted(shownLines.value(i).right(40)), quoted(lines.value(i).right(40)));
        }
        // Every header, known layout or not, must also follow the general layout rule.
        const QString problem = headerLayoutProblem(stored, shown);
        if (!problem.isEmpty())
            return u"txFunctionHeader shows the header of %1 as %2: %3"_s.arg(quoted(key), quoted(shown), problem);
    }

    // lsArguments must match the function's argument table row by row across five columns. A
    // function without a table must show no rows.
    const signatures::ArgumentTable *table = signatures::findArgumentTable(key);
    const int expectedRows = table ? int(table->rows.size()) : 0;
    const platform::ListBox *arguments = w->lsArguments;
    if (arguments->rowCount() != expectedRows)
        return u"lsArguments has %1 rows, the table of %2 has %3"_s.arg(arguments->rowCount())
            .arg(quoted(key))
            .arg(expectedRows);
    for (int row = 0; row < expectedRows; ++row) {
        const signatures::ArgumentRow &argument = table->rows[size_t(row)];
        const QStringView cells[] = {argument.name, argument.type, argument.range, argument.defaultValue,
                                     argument.note};
        for (int column = 0; column < 5; ++column)
            if (arguments->cell(row, column) != cells[column])
                return u"lsArguments cell (%1, %2) holds %3, the table of %4 has %5"_s.arg(row)
                    .arg(column)
                    .arg(quoted(arguments->cell(row, column)), quoted(key), quoted(cells[column].toString()));
    }

    // Right after the visible function list changed its selection, the
    // panes show the newly selected row.
    const platform::ListBox *functions = m_page == GroupPage  ? w->lsFunctionsByGroup
                                         : m_page == NamePage ? w->lsFunctionsByName
                                                              : nullptr;
    // Skipped during start-up, when there is no earlier selection to compare with.
    if (functions && m_eventNumber > 0) {
        const QString before = functions == w->lsFunctionsByGroup ? m_groupTextBefore : m_nameTextBefore;
        // Only a selection that changed is judged. The panes must then show the newly selected
        // function.
        if (functions->text() != before && key != functions->text())
            return u"%1 changed its selection from %2 to %3, but the panes show %4"_s.arg(
                listName(functions), quoted(before), quoted(functions->text()), quoted(key));
    }
    return {};
}

QString Storm::checkLink() const
{
    const QString base = documentation_link::baseAddress.toString();
    // Every address opened so far in this run must lie under the documentation base address.
    for (const QUrl &url : std::as_const(outside.urls))
        if (!url.toString().startsWith(base))
            return u"the browser was asked to open %1"_s.arg(url.toString());

    const bool shown = !w->stWebLink->isHidden();
    const QString link = w->webLink();
    // Whether the label must show on the current page. Every case left at false means hidden, as
    // on the constants page.
    bool expectedShown = false;
    QString expected; // the link while the label shows; empty: checked by its form
    QString problem;
    switch (m_page) {
    case GroupPage:
    case NamePage: {
        // On the function pages, the label shows exactly while the header pane holds text.
        expectedShown = !w->txFunctionHeader->text().isEmpty();
        if (!expectedShown || !shown)
            break;
        const QString name = w->shownFunction();
        const QString prefix = base + u"/docs/refs/functions/"_s;
        // The link must be the functions prefix followed by a slug and a closing "/".
        if (!link.startsWith(prefix) || !link.endsWith(u'/'))
            return u"the link of %1 is %2"_s.arg(quoted(name), link);
        // The text between the prefix and the closing "/". A link ending in
        // "/functions/barcode_128/" gives "barcode_128".
        const QString slug = link.mid(prefix.size(), link.size() - prefix.size() - 1);
        // Names with a known slug must link to exactly that slug. All other names are judged by
        // the slug rule.
        for (const KnownText &known : knownSlugs)
            if (name.compare(known.key, Qt::CaseInsensitive) == 0)
                expected = prefix + known.text.toString() + u'/';
        if (expected.isEmpty())
            problem = slugProblem(name, slug);
        break;
    }
    case FormatsPage: {
        // The group of a part is the nearest folder row above it.
        const platform::ListBox *formats = w->lsFormats;
        // Takes the last folder row at or above the selection. With no selection the loop does not
        // run, but the empty part text then gives no link.
        QString group = formats->cell(0, 0);
        for (int row = 0; row <= formats->listIndex(); ++row)
            if (formats->isFolder(row))
                group = formats->cell(row, 0);
        const QString part = formats->text();
        // Only a selected part, Definition or Examples in any case, has a link. A selected folder
        // row has none.
        const bool isPart = part.compare(u"Definition"_s, Qt::CaseInsensitive) == 0 ||
                            part.compare(u"Examples"_s, Qt::CaseInsensitive) == 0;
        for (const KnownText &known : knownFormatPaths)
            if (isPart && group.compare(known.key, Qt::CaseInsensitive) == 0)
                expected = base + known.text.toString();
        expectedShown = !expected.isEmpty();
        break;
    }
    // Only the notes listed in knownNotePaths have a link.
    case NotesPage:
        for (const KnownText &known : knownNotePaths)
            if (w->lsNotes->text().compare(known.key, Qt::CaseInsensitive) == 0)
                expected = base + known.text.toString();
        expectedShown = !expected.isEmpty();
        break;
    // The constants page, where the label must stay hidden.
    default:
        break;
    }
    // The label's visibility must match the model before its link is judged.
    if (shown != expectedShown)
        return u"stWebLink is %1 on page %2 (header %3, shown function %4)"_s.arg(shown ? u"shown"_s : u"hidden"_s)
            .arg(m_page)
            .arg(w->txFunctionHeader->text().isEmpty() ? u"empty"_s : u"set"_s, quoted(w->shownFunction()));
    // A hidden label's link is not checked.
    if (!shown)
        return {};
    if (!problem.isEmpty())
        return u"the link of %1: %2"_s.arg(quoted(w->shownFunction()), problem);
    // Where an exact link is known, the label's link must equal it.
    if (!expected.isEmpty() && link != expected)
        return u"the link is %1, expected %2"_s.arg(link, expected);
    return {};
}

// Holds the real focus to the model kept by the events, then holds the Edit menu and its items to
// that focus.
QString Storm::checkFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    // Some widget must have the keyboard focus at all times.
    if (!focus)
        return u"no widget has the keyboard focus: the window is not active"_s;
    switch (m_focus) {
    case Focus::NoControl:
        // Before any click or page switch, no control may hold the focus.
        if (w->focusedControl())
            return u"the keyboard focus is on %1, expected no control"_s.arg(focusName());
        break;
    case Focus::PageList:
        // After a click on a row or a page switch, the focus must be on the visible list.
        if (focus != visibleList())
            return u"the keyboard focus is on %1, expected %2, the list of page %3"_s.arg(focusName(),
                                                                                         listName(visibleList()))
                .arg(m_page);
        break;
    case Focus::Pane:
        // After a pane click, the pane clicked last must keep the focus.
        if (focus != m_focusPane)
            return u"the keyboard focus is on %1, expected %2, the pane clicked last"_s.arg(
                focusName(), m_focusPane->objectName());
        break;
    }

    // The Edit menu is off while a list or no control has the focus; over a
    // read-only pane only Select All is on, and Copy with some text selected.
    const bool overText = m_focus == Focus::Pane;
    // The Edit menu's enabled state depends only on whether a pane has the focus.
    const platform::MenuItem *edit = Menu::Menu().findItem(u"EditMenu"_s);
    if (edit->isEnabled() != overText)
        return u"the Edit menu is %1 with the focus on %2"_s.arg(edit->isEnabled() ? u"enabled"_s : u"disabled"_s,
                                                                focusName());
    if (overText) {
        // Checks each Edit item in turn.
        for (const char *item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
            const bool on = Menu::Menu().findItem(QLatin1String(item))->isEnabled();
            // Over a read-only pane only Select All is always on, and Copy is on only while the
            // pane has a selection.
            const bool acts = !std::strcmp(item, "EditSelectAll") ||
                              (!std::strcmp(item, "EditCopy") && m_focusPane->textCursor().hasSelection());
            if (on != acts)
                return u"%1 is %2 over the read-only %3"_s.arg(QLatin1String(item), on ? u"enabled"_s : u"disabled"_s,
                                                              focusName());
        }
    }
    return {};
}

// In each list, the current item and the selection must be the same row, and both must be -1
// together when nothing is selected.
QString Storm::checkCurrentRows() const
{
    // The keyboard cursor is the selected row, or none without a selection.
    const platform::ListBox *lists[] = {w->lsFunctionsByGroup, w->lsFunctionsByName, w->lsConstants, w->lsFormats,
                                        w->lsNotes};
    for (const platform::ListBox *list : lists) {
        // A list with no current item gives -1, which must match a listIndex of -1.
        const int current = flatRowOf(list, list->currentItem());
        if (current != list->listIndex())
            return u"%1 has row %2 current and row %3 selected"_s.arg(listName(list)).arg(current).arg(
                list->listIndex());
    }
    return {};
}

// ---- Helpers ----

platform::ListBox *Storm::visibleList() const
{
    // The group list is also the answer for the separator, but m_page never holds that value
    // because pageSwitch returns before setting it.
    switch (m_page) {
    case NamePage: return w->lsFunctionsByName;
    case ConstantsPage: return w->lsConstants;
    case FormatsPage: return w->lsFormats;
    case NotesPage: return w->lsNotes;
    default: return w->lsFunctionsByGroup;
    }
}

QString Storm::listName(const platform::ListBox *list) const
{
    // Reports and notes name a list by its object name.
    return list->objectName();
}

// Returns null for the name and notes lists, which have no folders. Callers use this to tell
// folder pages apart.
const FolderList *Storm::folderListOf(const platform::ListBox *list) const
{
    for (const FolderList &folders : m_folderLists)
        if (folders.list == list)
            return &folders;
    return nullptr;
}

// Describes a row for the log, with its number, its text and, for folders, whether it is open.
QString Storm::rowLabel(const platform::ListBox *list, int row) const
{
    QString label = u"row %1 %2"_s.arg(row).arg(quoted(list->cell(row, 0)));
    if (list->isFolder(row))
        label += list->isExpanded(row) ? u" (open folder)"_s : u" (closed folder)"_s;
    return label;
}

// Returns the point to click for a row after scrolling to it. Returns nullopt when the row does
// not exist or its centre is still outside the viewport, for example in a very short window.
std::optional<QPoint> Storm::rowPoint(platform::ListBox *list, int row, bool disclosureMark) const
{
    QTreeWidgetItem *item = itemAt(list, row);
    if (!item)
        return std::nullopt;
    // The row must be on screen before its rectangle is read.
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    if (!rect.isValid() || !list->viewport()->rect().contains(rect.center()))
        return std::nullopt;
    // The disclosure mark sits in the indentation left of the row's text.
    if (disclosureMark)
        return QPoint(rect.left() - list->indentation() / 2, rect.center().y());
    return rect.center();
}

// The text panes of the page shown that a click can reach.
QList<platform::TextArea *> Storm::visiblePanes() const
{
    // Leaves out hidden panes and panes whose viewport is empty, where a click would land on
    // nothing.
    QList<platform::TextArea *> panes;
    for (platform::TextArea *pane :
         {w->txFunctionHeader, w->txExamples, w->txDescription, w->txFormats, w->txNotes})
        if (!pane->isHidden() && !pane->viewport()->rect().isEmpty())
            panes.append(pane);
    return panes;
}

QString Storm::focusName() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return u"nothing"_s;
    // Falls back to the class name for widgets with no object name.
    return focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                         : focus->objectName();
}

// A key goes where a keyboard sends it: to the focused widget.
void Storm::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With nothing focused, the key has nowhere to go, so the event fails instead.
    QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        expect(false, u"no widget has the keyboard focus"_s);
        return;
    }
    QTest::keyClick(focus, key, modifiers);
}

// What a pick that lays out no page must leave alone.
QStringList Storm::snapshot() const
{
    // Records each control's visibility, the triangle, the link, the shown function, both
    // selections and the group row count, one line each. A mismatch can then name the line that
    // differs.
    QStringList state;
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             w->lsFunctionsByGroup, w->lsFunctionsByName, w->lsConstants, w->lsFormats, w->lsNotes,
             w->txFunctionHeader, w->txFormats, w->txNotes, w->stWebLink, w->stExamples})
        state.append(u"%1 shown: %2"_s.arg(control->objectName(), yesNo(!control->isHidden())));
    state.append(u"btOpenCloseAll enabled: "_s + yesNo(w->btOpenCloseAll->isEnabled()));
    state.append(u"btOpenCloseAll open: "_s + yesNo(w->btOpenCloseAll->value()));
    state.append(u"link: "_s + w->webLink());
    state.append(u"shown function: "_s + w->shownFunction());
    state.append(u"group selection: "_s + w->lsFunctionsByGroup->text());
    state.append(u"name selection: "_s + w->lsFunctionsByName->text());
    state.append(u"group rows: "_s + QString::number(w->lsFunctionsByGroup->rowCount()));
    return state;
}

} // namespace

// Runs one storm per seed row. The seams are redirected and the crash handlers installed once for
// the whole test case.
class TestEventStorm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storm_data();
    void storm();
    void cleanupTestCase();
};

// Sends browser openings, quits and messages into outside before the application starts. It
// freezes the clock at outside.ticks, reports a default keyboard state and always a light
// appearance.
void TestEventStorm::initTestCase()
{
    platform::Seams &seams = platform::seams();
    seams.ticks = [] { return outside.ticks; };
    // Every keyboard query gets a default-constructed KeyboardState.
    seams.asyncKeyboard = [] { return platform::KeyboardState{}; };
    seams.openUrl = [](const QUrl &url) { outside.urls.append(url); };
    seams.quit = [](int exitCode) { outside.quits.append(exitCode); };
    seams.showMessage = [](const QString &text) { outside.messages.append(text); };
    seams.darkAppearance = [] { return false; };

    // The application is created, its menu handlers added and it is opened, in this order, before
    // any window is made.
    startup::NewAppInstance();
    startup::ApplicationAddMenuHandlers();
    App().open();

    // The crash handlers come last, and the earlier actions are kept for reportCrash and
    // cleanupTestCase.
    struct sigaction action {};
    action.sa_handler = reportCrash;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(crashSignals); ++i)
        sigaction(crashSignals[i], &action, &previousCrashActions[i]);
}

// Five fixed seeds run every time. QBREF_STORM_SEED adds one more row.
void TestEventStorm::storm_data()
{
    QTest::addColumn<QString>("seed");
    for (const char *seed : {"1", "7", "4242", "20240229", "3141592653"})
        QTest::newRow(seed) << QString::fromLatin1(seed);
    // An empty or unset variable adds no row.
    const QByteArray chosen = qgetenv("QBREF_STORM_SEED");
    if (!chosen.isEmpty())
        QTest::newRow("QBREF_STORM_SEED") << QString::fromLocal8Bit(chosen);
}

void TestEventStorm::storm()
{
    // Turns the row's text into a seed and runs one storm.
    QFETCH(QString, seed);
    bool isNumber = false;
    // Surrounding blanks are ignored. Text that is not a number in range fails the row before any
    // event runs. The largest fixed seed, 3141592653, still fits in quint32.
    const quint32 value = seed.trimmed().toUInt(&isNumber);
    QVERIFY2(isNumber, qPrintable(u"not a seed: "_s + seed));

    // An empty result means every event kept every rule. Otherwise the report becomes the failure
    // message.
    const QString failure = Storm(value).run(eventsPerSeed);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

// Puts back the earlier signal actions, deletes the last window and restores the default seams.
void TestEventStorm::cleanupTestCase()
{
    for (std::size_t i = 0; i < std::size(crashSignals); ++i)
        sigaction(crashSignals[i], &previousCrashActions[i], nullptr);
    delete wnReference::existingInstance();
    platform::resetSeams();
}

// Creates the application object the tests need and runs TestEventStorm.
QTEST_MAIN(TestEventStorm)
#include "tst_event_storm.moc"
