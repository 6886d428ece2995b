/*
 * Creates the single main window with all its controls, and keeps what the program hands it before
 * it is made. provide() stores a Needs in s_needs. instance() later checks that Needs, builds the
 * window from a copy and opens it. The window is kept in a guarded pointer, so a deleted window is
 * made again on the next call. Construction runs Layout and then CreateControls0, which places and
 * styles every control, sets the keyboard order and only then attaches the event handlers.
 * setUpWindow applies a second set of fonts and sizes, and each control keeps its boldness.
 */
#include "reference_window/reference_window.h"

#include "platform/fonts.h"

#include <stdexcept>

// Guarded, so it turns null once the window is deleted and the next instance() makes a new window.
QPointer<wnReference> wnReference::s_instance;
// Holds what provide() last stored; each new window is made from a copy of it.
wnReference::Needs wnReference::s_needs;

namespace {

using platform::Locks;

// Each Locks holds four flags. leftTopBottom differs from leftTop only in its fourth flag, and the
// tall lists and panes use it.
constexpr Locks noLocks{};
constexpr Locks leftTop{true, true, false, false};
constexpr Locks leftTopBottom{true, true, false, true};

// Every label gets the System font at 10 points, with vertical centring added to the horizontal
// alignment passed in. Its background is filled.
void designLabel(platform::Label *label, const QString &text, bool bold, Qt::Alignment alignment = Qt::AlignLeft)
{
    label->setFont(platform::namedFont(QStringLiteral("System"), 10, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->setText(text);
}

// The text colour defaults to black; the header, description and example panes pass their own.
void designTextArea(platform::TextArea *area, const QString &font, int size, QColor colour = Qt::black)
{
    area->setFont(platform::namedFont(font, size));
    area->setTextColor(colour);
}

void designList(platform::ListBox *list, const QString &font, int size)
{
    list->setFont(platform::namedFont(font, size));
}

// Keeps the control's current boldness, so the headings that designLabel made bold stay bold with
// the new font.
void setRunTimeFont(QWidget *control, const char *font, int size)
{
    const bool bold = control->font().bold();
    control->setFont(platform::namedFont(QLatin1String(font), size, bold));
}

} // namespace

void wnReference::provide(Needs needs)
{
    // Must come before the first instance(); a window that already exists keeps the copy it was
    // made with.
    s_needs = std::move(needs);
}

wnReference *wnReference::instance()
{
    if (!s_instance) {
        // The window is not made when the menu bar was never given or is already deleted, or when
        // no line-width function was given.
        if (!s_needs.menuBar || !s_needs.maxCharsPerLine)
            throw std::logic_error("the main window was asked for before its menu bar and line width were provided");
        s_instance = new wnReference(s_needs);
        s_instance->openWindow();
    }
    return s_instance;
}

wnReference *wnReference::existingInstance()
{
    return s_instance;
}

wnReference::wnReference(Needs needs) : mNeeds(std::move(needs))
{
    // Layout installs the menu bar and sizes the window before any control is placed in its
    // content.
    Layout();
    CreateControls();
}

wnReference::~wnReference() = default;

void wnReference::Layout()
{
    installMenuBar(mNeeds.menuBar);
    setContentSize(817, 400);
    setMinimumContentSize(278, 216);
    // The width is held to 817 at most, while the height may grow to 32000.
    setMaximumContentSize(817, 32000);
    setWindowTitle(QStringLiteral("qbGRAPH 5 Quick Reference"));
}

void wnReference::CreateControls()
{
    CreateControls0();
}

void wnReference::CreateControls0()
{
    // Every control gets all its design values before any handler is
    // attached, so that design values raise no handler.
    QWidget *area = content();

    // Controls of different pages share one area. The five lists all sit near x 12 to 20, y 40, at
    // 250 by 345, and stFunctionHeader and stFormats both sit at 281, 24.
    stArguments = new platform::Label(area);
    addControl(stArguments, QStringLiteral("stArguments"), 280, 85, 100, 15, noLocks);
    designLabel(stArguments, QStringLiteral("Arguments:"), true);

    stDescription = new platform::Label(area);
    addControl(stDescription, QStringLiteral("stDescription"), 280, 282, 100, 15, noLocks);
    designLabel(stDescription, QStringLiteral("Description:"), true);

    stType = new platform::Label(area);
    addControl(stType, QStringLiteral("stType"), 426, 85, 40, 15, noLocks);
    designLabel(stType, QStringLiteral("type"), false, Qt::AlignHCenter);

    stRequired = new platform::Label(area);
    addControl(stRequired, QStringLiteral("stRequired"), 400, 85, 30, 15, noLocks);
    designLabel(stRequired, QStringLiteral("req."), false);

    stRange = new platform::Label(area);
    addControl(stRange, QStringLiteral("stRange"), 473, 85, 87, 15, noLocks);
    designLabel(stRange, QStringLiteral("range"), false, Qt::AlignHCenter);

    stDefault = new platform::Label(area);
    addControl(stDefault, QStringLiteral("stDefault"), 565, 85, 74, 15, noLocks);
    designLabel(stDefault, QStringLiteral("default"), false, Qt::AlignHCenter);

    txNotes = new platform::TextArea(area);
    addControl(txNotes, QStringLiteral("txNotes"), 287, 40, 525, 345, leftTopBottom);
    designTextArea(txNotes, QStringLiteral("Geneva"), 9);

    txFormats = new platform::TextArea(area);
    addControl(txFormats, QStringLiteral("txFormats"), 280, 39, 525, 345, leftTopBottom);
    designTextArea(txFormats, QStringLiteral("Geneva"), 9);

    lsConstants = new platform::ListBox(area);
    addControl(lsConstants, QStringLiteral("lsConstants"), 14, 40, 250, 345, leftTopBottom);
    designList(lsConstants, QStringLiteral("Geneva"), 9);

    stFunctionHeader = new platform::Label(area);
    addControl(stFunctionHeader, QStringLiteral("stFunctionHeader"), 281, 24, 100, 15, noLocks);
    designLabel(stFunctionHeader, QStringLiteral("Function:"), true);

    stFormats = new platform::Label(area);
    addControl(stFormats, QStringLiteral("stFormats"), 281, 24, 100, 15, noLocks);
    designLabel(stFormats, QStringLiteral("Details:"), true);

    lsFormats = new platform::ListBox(area);
    addControl(lsFormats, QStringLiteral("lsFormats"), 13, 40, 250, 345, leftTopBottom);
    designList(lsFormats, QStringLiteral("Geneva"), 10);

    lsFunctionsByGroup = new platform::ListBox(area);
    addControl(lsFunctionsByGroup, QStringLiteral("lsFunctionsByGroup"), 19, 40, 250, 345, leftTopBottom);
    designList(lsFunctionsByGroup, QStringLiteral("Geneva"), 10);

    ppDispatcher = new platform::PopupMenu(area);
    addControl(ppDispatcher, QStringLiteral("ppDispatcher"), 36, 11, 228, 20, noLocks);
    ppDispatcher->setFont(platform::namedFont(QStringLiteral("System"), 12));
    // The row indices are the Page values: rows 0, 1, 3, 4 and 5 match the enum and "-" is row 2.
    // The rows and the enum must change together.
    ppDispatcher->setRows({QStringLiteral("Functions by Group"), QStringLiteral("Functions by Name"),
                           QStringLiteral("-"), QStringLiteral("Constants"), QStringLiteral("Format Specifiers"),
                           QStringLiteral("Important Notes")});

    lsFunctionsByName = new qbTypeAheadListBox(area);
    addControl(lsFunctionsByName, QStringLiteral("lsFunctionsByName"), 20, 40, 250, 345, leftTopBottom);
    designList(lsFunctionsByName, QStringLiteral("Geneva"), 10);
    lsFunctionsByName->setRowHeight(16);
    lsFunctionsByName->TypeSelectColumn = 0;

    btOpenCloseAll = new qbTriangle(area);
    addControl(btOpenCloseAll, QStringLiteral("btOpenCloseAll"), 19, 11, 12, 20, noLocks);
    // Set so that the first press of the triangle rebuilds its list; setTriangleFromCode clears it
    // for one action only.
    btOpenCloseAll->doRunActionEvent = true;

    txFunctionHeader = new platform::TextArea(area);
    addControl(txFunctionHeader, QStringLiteral("txFunctionHeader"), 278, 40, 525, 41, leftTop);
    // The function header is drawn red in Courier 10, and setUpWindow later sets it to Courier 11.
    designTextArea(txFunctionHeader, QStringLiteral("Courier"), 10, QColor(0xFF, 0x00, 0x00));

    lsArguments = new platform::ListBox(area);
    addControl(lsArguments, QStringLiteral("lsArguments"), 278, 101, 525, 112, leftTop);
    designList(lsArguments, QStringLiteral("Courier"), 10);
    lsArguments->setColumns(6);
    // One width per column, adding up to 515 inside the 525-wide list.
    lsArguments->setColumnWidths(QStringLiteral("120,25,35,105,80,150"));

    txDescription = new platform::TextArea(area);
    addControl(txDescription, QStringLiteral("txDescription"), 278, 298, 525, 87, leftTopBottom);
    designTextArea(txDescription, QStringLiteral("System"), 12, QColor(0x6C, 0x6C, 0x6C));

    stWebLink = new platform::Label(area);
    addControl(stWebLink, QStringLiteral("stWebLink"), 761, 23, 42, 15, noLocks);
    stWebLink->setFont(platform::namedFont(QStringLiteral("Geneva"), 10));
    stWebLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stWebLink->setText(QStringLiteral("more..."));
    // Black in every appearance until the pointer first enters the label.
    stWebLink->setTextColor(QColor(0x00, 0x00, 0x00));
    stWebLink->setCursor(Qt::PointingHandCursor);
    // Starts hidden, and the format and note handlers hide it again on each pick.
    stWebLink->setVisible(false);

    lsNotes = new platform::ListBox(area);
    addControl(lsNotes, QStringLiteral("lsNotes"), 12, 40, 250, 345, leftTopBottom);
    designList(lsNotes, QStringLiteral("Geneva"), 10);

    stNotes = new platform::Label(area);
    addControl(stNotes, QStringLiteral("stNotes"), 280, 6, 100, 15, noLocks);
    designLabel(stNotes, QStringLiteral("Details:"), true);
    // The notes page heading is drawn in a light grey of 0xED per channel.
    stNotes->setTextColor(QColor(0xED, 0xED, 0xED));

    txExamples = new platform::TextArea(area);
    addControl(txExamples, QStringLiteral("txExamples"), 278, 235, 525, 48, leftTop);
    designTextArea(txExamples, QStringLiteral("Courier"), 12, QColor(0x30, 0x30, 0x30));

    stExamples = new platform::Label(area);
    addControl(stExamples, QStringLiteral("stExamples"), 280, 218, 100, 15, noLocks);
    designLabel(stExamples, QStringLiteral("Examples:"), true);

    stNote = new platform::Label(area);
    addControl(stNote, QStringLiteral("stNote"), 643, 85, 45, 15, noLocks);
    designLabel(stNote, QStringLiteral("note"), false);

    // Keyboard focus order; labels and the triangle never take the focus.
    const QList<QWidget *> focusOrder{txNotes,   txFormats,        lsConstants, lsFormats,   lsFunctionsByGroup,
                                      ppDispatcher, lsFunctionsByName, txFunctionHeader, lsArguments, txExamples,
                                      txDescription, lsNotes};
    // Each control is put after the one before it, starting from the second, so Tab moves through
    // the list in this order.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));

    attachHandlers();
}

void wnReference::attachHandlers()
{
    // Each handler gets its own control as sender, so the shared folder helpers can tell the lists
    // apart.
    lsConstants->collapseRow.attach([this](int row) { lsConstants_CollapseRow(lsConstants, row); });
    lsConstants->expandRow.attach([this](int row) { lsConstants_ExpandRow(lsConstants, row); });
    lsConstants->doubleClick.attach([this] { lsConstants_DoubleClick(lsConstants); });
    lsConstants->open.attach([this] { lsConstants_Open(lsConstants); });
    lsFormats->change.attach([this] { lsFormats_Change(lsFormats); });
    lsFormats->expandRow.attach([this](int row) { lsFormats_ExpandRow(lsFormats, row); });
    lsFormats->collapseRow.attach([this](int row) { lsFormats_CollapseRow(lsFormats, row); });
    lsFormats->doubleClick.attach([this] { lsFormats_DoubleClick(lsFormats); });
    lsFormats->open.attach([this] { lsFormats_Open(lsFormats); });
    lsFunctionsByGroup->collapseRow.attach(
        [this](int row) { lsFunctionsByGroup_CollapseRow(lsFunctionsByGroup, row); });
    lsFunctionsByGroup->expandRow.attach([this](int row) { lsFunctionsByGroup_ExpandRow(lsFunctionsByGroup, row); });
    lsFunctionsByGroup->doubleClick.attach([this] { lsFunctionsByGroup_DoubleClick(lsFunctionsByGroup); });
    lsFunctionsByGroup->open.attach([this] { lsFunctionsByGroup_Open(lsFunctionsByGroup); });
    lsFunctionsByGroup->change.attach([this] { lsFunctionsByGroup_Change(lsFunctionsByGroup); });
    ppDispatcher->change.attach([this] { ppDispatcher_Change(ppDispatcher); });
    ppDispatcher->open.attach([this] { ppDispatcher_Open(ppDispatcher); });
    lsFunctionsByName->change.attach([this] { lsFunctionsByName_Change(lsFunctionsByName); });
    lsFunctionsByName->open.attach([this] { lsFunctionsByName_Open(lsFunctionsByName); });
    btOpenCloseAll->open.attach([this] { btOpenCloseAll_Open(btOpenCloseAll); });
    btOpenCloseAll->action.attach([this] { btOpenCloseAll_Action(btOpenCloseAll); });
    txFunctionHeader->textChange.attach([this] { txFunctionHeader_TextChange(txFunctionHeader); });
    // The argument table draws its cells itself; it needs no paint handler.
    stWebLink->mouseDown.attach([this](int x, int y) { return stWebLink_MouseDown(stWebLink, x, y); });
    stWebLink->mouseEnter.attach([this] { stWebLink_MouseEnter(stWebLink); });
    stWebLink->mouseExit.attach([this] { stWebLink_MouseExit(stWebLink); });
    stWebLink->mouseUp.attach([this](int x, int y) { stWebLink_MouseUp(stWebLink, x, y); });
    stWebLink->mouseDrag.attach([this](int x, int y) { stWebLink_MouseDrag(stWebLink, x, y); });
    lsNotes->change.attach([this] { lsNotes_Change(lsNotes); });
    lsNotes->open.attach([this] { lsNotes_Open(lsNotes); });
}

void wnReference::setUpWindow()
{
    // Fonts by name first, then the size, then heights and column widths.
    setRunTimeFont(lsFunctionsByGroup, "System", 10);
    setRunTimeFont(lsFunctionsByName, "System", 10);
    setRunTimeFont(lsConstants, "Arial", 11);
    setRunTimeFont(lsFormats, "System", 10);
    setRunTimeFont(lsNotes, "System", 10);
    setRunTimeFont(stWebLink, "System", 10);
    setRunTimeFont(stFunctionHeader, "System", 10);
    setRunTimeFont(txFunctionHeader, "Courier", 11);
    txFunctionHeader->setHeight(41);
    setRunTimeFont(stArguments, "System", 10);
    setRunTimeFont(lsArguments, "Courier", 11);
    lsArguments->setHeight(112);
    lsArguments->setColumnWidths(QStringLiteral("140,50,90,80,150"));
    setRunTimeFont(stRequired, "System", 10);
    setRunTimeFont(stType, "System", 10);
    setRunTimeFont(stRange, "System", 10);
    setRunTimeFont(stDefault, "System", 10);
    setRunTimeFont(stNote, "System", 10);
    setRunTimeFont(stExamples, "System", 10);
    setRunTimeFont(txExamples, "Courier", 11);
    txExamples->setHeight(41);
    setRunTimeFont(stDescription, "System", 10);
    setRunTimeFont(txDescription, "Verdana", 10);
    setRunTimeFont(stFormats, "System", 10);
    setRunTimeFont(txFormats, "Courier", 11);
    setRunTimeFont(stNotes, "System", 10);
    setRunTimeFont(txNotes, "Courier", 11);
}
