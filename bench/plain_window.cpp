/*
 * Builds a copy of the main window from plain Qt widgets, as it stands at its first paint, and
 * checks the two against each other. buildPlainWindow makes the window, its menus and its
 * controls, taking the controls from plainControls in table order and linking them in
 * plainFocusOrder's tab order. PlainList, PlainCellDelegate, PlainTriangle and PlainMainWindow add
 * the list, cell, arrow and activation behaviour the stock classes do not give. describeWindow
 * turns such a window into text lines in a fixed order, and comparePlainWindow compares those
 * lines with the caller's, then compares grabbed pictures of each shown control, matched by object
 * name.
 */
#include "plain_window.h"

#include "content/function_groups.h"
#include "content/pages/constants.h"
#include "content/pages/page_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace bench {

namespace {

// The fonts by the names the window's design uses, as plain Qt calls: the
// interface font, or a list of families, at a size in pixels.
QFont plainFont(const char *name, int pixels, bool bold = false)
{
    QFont font;
    const QLatin1String wanted(name);
    // Only System, Courier, Verdana and Arial are recognised; any other name keeps QFont's default
    // family, and the size and weight below are still applied. With a family list the first
    // installed family is used.
    if (wanted == QLatin1String("System"))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    else if (wanted == QLatin1String("Courier"))
        font.setFamilies({QStringLiteral("Courier"), QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Nimbus Mono PS"), QStringLiteral("Cousine"),
                          QStringLiteral("DejaVu Sans Mono")});
    else if (wanted == QLatin1String("Verdana"))
        font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    else if (wanted == QLatin1String("Arial"))
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                          QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// makePlainControl turns these kinds into QLabel, QPlainTextEdit, PlainList, QComboBox and
// PlainTriangle respectively.
enum class PlainKind { Label, Text, List, Popup, Triangle };

// One control of the main window as it stands at its first paint: kind,
// name, place in the content area, font, visibility, and a label's text and
// alignment.
struct PlainControl {
    PlainKind kind;
    const char *name;
    int left, top, width, height;
    const char *font; // nullptr: the application's font
    // A size in pixels; 0 and unused where font is nullptr.
    int pixels;
    bool bold;
    // Passed to setVisible; false for controls hidden at first paint, such as every list except
    // lsFunctionsByGroup and lsArguments.
    bool shown;
    // Read only for Label entries; the other kinds carry nullptr and an empty alignment.
    const char *text;
    Qt::Alignment alignment;
};

using enum PlainKind;
// Each alignment centres vertically; they differ only horizontally.
constexpr Qt::Alignment toLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment toRight = Qt::AlignRight | Qt::AlignVCenter;

// In creation order, as the window makes them.
constexpr PlainControl plainControls[] = {
    {Label, "stArguments", 280, 85, 100, 15, "System", 10, true, true, "Arguments:", toLeft},
    {Label, "stDescription", 280, 282, 100, 15, "System", 10, true, true, "Description:", toLeft},
    {Label, "stType", 426, 85, 40, 15, "System", 10, false, true, "type", centred},
    {Label, "stRequired", 400, 85, 30, 15, "System", 10, false, false, "req.", toLeft},
    {Label, "stRange", 473, 85, 87, 15, "System", 10, false, true, "range", centred},
    {Label, "stDefault", 565, 85, 74, 15, "System", 10, false, true, "default", centred},
    {Text, "txNotes", 278, 40, 525, 345, "Courier", 11, false, false, nullptr, {}},
    {Text, "txFormats", 278, 39, 525, 345, "Courier", 11, false, false, nullptr, {}},
    {List, "lsConstants", 14, 40, 250, 345, "Arial", 11, false, false, nullptr, {}},
    {Label, "stFunctionHeader", 281, 24, 100, 15, "System", 10, true, true, "Function:", toLeft},
    {Label, "stFormats", 281, 24, 100, 15, "System", 10, true, false, "Details:", toLeft},
    {List, "lsFormats", 14, 40, 250, 345, "System", 10, false, false, nullptr, {}},
    {List, "lsFunctionsByGroup", 14, 40, 250, 345, "System", 10, false, true, nullptr, {}},
    {Popup, "ppDispatcher", 36, 11, 228, 20, "System", 12, false, true, nullptr, {}},
    {List, "lsFunctionsByName", 14, 40, 250, 345, "System", 10, false, false, nullptr, {}},
    {Triangle, "btOpenCloseAll", 19, 10, 12, 20, nullptr, 0, false, true, nullptr, {}},
    {Text, "txFunctionHeader", 278, 40, 525, 41, "Courier", 11, false, true, nullptr, {}},
    {List, "lsArguments", 278, 101, 525, 112, "Courier", 11, false, true, nullptr, {}},
    {Text, "txDescription", 278, 298, 525, 87, "Verdana", 10, false, true, nullptr, {}},
    {Label, "stWebLink", 761, 23, 42, 15, "System", 10, false, false, "more...", toRight},
    {List, "lsNotes", 14, 40, 250, 345, "System", 10, false, false, nullptr, {}},
    {Label, "stNotes", 280, 6, 100, 15, "System", 10, true, false, "Details:", toLeft},
    {Text, "txExamples", 278, 235, 525, 41, "Courier", 11, false, true, nullptr, {}},
    {Label, "stExamples", 280, 218, 100, 15, "System", 10, true, true, "Examples:", toLeft},
    {Label, "stNote", 643, 85, 45, 15, "System", 10, false, true, "note", toLeft},
};

// Tab moves through these controls in this order; labels and the triangle are absent, as they take
// no keyboard focus.
constexpr const char *plainFocusOrder[] = {
    "txNotes",           "txFormats",        "lsConstants", "lsFormats",  "lsFunctionsByGroup", "ppDispatcher",
    "lsFunctionsByName", "txFunctionHeader", "lsArguments", "txExamples", "txDescription",      "lsNotes"};

// Cells as the window's lists draw them: the text one pixel in from the
// cell's edges, cut where it does not fit, and no focus frame. Qt's
// delegate draws the text a style's margin in, with an ellipsis.
class PlainCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws a cell in two passes. First the style paints the background and selection with the
    // text taken out of the option. Then the text is drawn by hand, in the colour the style would
    // choose.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Clearing the focus flag keeps the style from drawing a focus frame around the current
        // cell.
        cell.state &= ~QStyle::State_HasFocus;
        const QString text = cell.text;
        // With no text left in the option, drawControl paints only the row's background and
        // selection, so the text is not drawn twice.
        cell.text.clear();
        QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        // Disabled is checked first, then active or inactive by window. For example, a selected
        // row in a background window takes the Inactive group's HighlightedText.
        const QPalette::ColorGroup group = !cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                           : cell.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                        : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        // Clipping to the cell cuts a text that is too wide at the cell's edge, instead of letting
        // it spill into the next column or be elided.
        painter->setClipRect(cell.rect);
        // One pixel in from the left and right edges, on a single line, in the alignment the item
        // asks for.
        painter->drawText(cell.rect.adjusted(1, 0, -1, 0), int(cell.displayAlignment) | Qt::TextSingleLine, text);
        painter->restore();
    }
};

} // namespace

// Sets the list up as a flat, single-selection list; makePlainControl turns on root decoration and
// columns where a list needs them.
PlainList::PlainList(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(false);
    setAnimated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // The last column takes the width left over, and set widths as small as one pixel are
    // honoured.
    header()->setStretchLastSection(true);
    header()->setMinimumSectionSize(1);
    // The delegate is parented to the list, so it is deleted with it.
    setItemDelegate(new PlainCellDelegate(this));
}

bool PlainList::event(QEvent *event)
{
    // Only on the first Show, runs the geometry update that updateGeometries put off while the
    // list was hidden; later Show events pass straight through.
    if (event->type() == QEvent::Show && !m_shownOnce) {
        m_shownOnce = true;
        if (m_geometriesPending) {
            m_geometriesPending = false;
            QTreeWidget::updateGeometries();
        }
    }
    return QTreeWidget::event(event);
}

void PlainList::updateGeometries()
{
    // Before the first Show, and while hidden, the base class's geometry work is only recorded as
    // pending. A list made and filled while hidden thus runs it once, when first shown. A list
    // that is already visible before its Show event arrives goes through at once.
    if (!m_shownOnce && !isVisible()) {
        m_geometriesPending = true;
        return;
    }
    // Cleared here as well, so that a direct update makes the pending one at the first Show
    // unneeded.
    m_geometriesPending = false;
    QTreeWidget::updateGeometries();
}

namespace {

// The triangle left of the popup: a button that draws a disclosure arrow.
class PlainTriangle : public QAbstractButton
{
public:
    // With no focus policy, neither clicks nor Tab give the arrow keyboard focus.
    explicit PlainTriangle(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // The arrow sits in a centred square at most 12 pixels wide. For the 12 by 20 button the
        // square is 12 by 12 at 0,4.
        const int side = qMin(width(), 12);
        option.rect = QRect((width() - side) / 2, (height() - side) / 2, side, side);
        // Drawn sunken while the button is held down.
        if (isDown())
            option.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &option, &painter, this);
    }
};

// A folder row: its name bold in the list's font, its members kept with it.
QTreeWidgetItem *plainFolder(const QTreeWidget *list, const QString &name, const QString &members)
{
    auto *folder = new QTreeWidgetItem(QStringList{name});
    // The bold font is a copy of the list's, so the list must have its final font before folders
    // are made, as makePlainControl ensures.
    QFont bold = list->font();
    bold.setBold(true);
    folder->setFont(0, bold);
    // The members ride in column 0's UserRole, and the expand indicator shows even when the folder
    // has no child rows.
    folder->setData(0, Qt::UserRole, members);
    folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return folder;
}

// The rows each list holds at the first paint, from the content: closed
// group folders, the sorted function names, both format groups open, the
// note topics; the argument table is empty.
void fillPlainList(QTreeWidget *list, const QString &name)
{
    QList<QTreeWidgetItem *> rows;
    if (name == QLatin1String("lsFunctionsByGroup")) {
        // Group names come comma-separated, and memberList counts from 1. So three names give
        // memberList(1) to memberList(3), each paired with the name at k - 1.
        const QStringList groups = function_groups::groupNames().split(QLatin1Char(','));
        for (int k = 1; k <= int(groups.size()); ++k)
            rows.append(plainFolder(list, groups.at(k - 1), function_groups::memberList(k)));
    } else if (name == QLatin1String("lsConstants")) {
        const QStringList groups = constants::groupNames().split(QLatin1Char(','));
        for (int k = 1; k <= int(groups.size()); ++k)
            rows.append(plainFolder(list, groups.at(k - 1), constants::memberList(k)));
    } else if (name == QLatin1String("lsFunctionsByName")) {
        QStringList names;
        // Every group's members are joined into one list and sorted without regard to case; a name
        // found in two groups appears twice.
        for (int k = 1; k <= function_groups::groupCount; ++k)
            names += function_groups::memberList(k).split(QLatin1Char(','));
        names.sort(Qt::CaseInsensitive);
        for (const QString &function : std::as_const(names))
            rows.append(new QTreeWidgetItem(QStringList{function}));
        // Only the first row carries a size hint, since with uniform row heights the view takes
        // the first row's height for every row.
        if (!rows.isEmpty())
            rows.front()->setSizeHint(0, QSize(0, 16)); // its fixed row height
    } else if (name == QLatin1String("lsFormats")) {
        // Each format group receives the same parts, both as its stored members and as its child
        // rows.
        const QString parts = pages::formatParts.toString();
        for (QStringView group : pages::formatGroups) {
            QTreeWidgetItem *folder = plainFolder(list, group.toString(), parts);
            for (const QString &part : parts.split(QLatin1Char(',')))
                folder->addChild(new QTreeWidgetItem(QStringList{part}));
            rows.append(folder);
        }
    } else if (name == QLatin1String("lsNotes")) {
        for (QStringView topic : pages::noteTopics())
            rows.append(new QTreeWidgetItem(QStringList{topic.toString()}));
    }
    // A name matched by none of the branches above, such as lsArguments, gets an empty row list
    // and stays empty.
    list->addTopLevelItems(rows);
    // Expanding needs the folders to be in the tree already, so it follows addTopLevelItems.
    if (name == QLatin1String("lsFormats"))
        list->expandAll();
}

// Makes one control from its table entry inside content. The set-up for its kind comes first, then
// the name, geometry, font and visibility common to all kinds.
QWidget *makePlainControl(const PlainControl &control, QWidget *content)
{
    QWidget *widget = nullptr;
    const QString name = QLatin1String(control.name);
    switch (control.kind) {
    case Label: {
        auto *label = new QLabel(content);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setText(QLatin1String(control.text));
        label->setAlignment(control.alignment);
        // Every label paints its own background except stWebLink, which shows the content behind
        // it.
        label->setAutoFillBackground(name != QLatin1String("stWebLink"));
        // An invalid colour means the label keeps its palette. Only stNotes and stWebLink get
        // their own text colour, set for the active and inactive groups, so a disabled label still
        // takes the palette's colour.
        const QColor text = name == QLatin1String("stNotes")     ? QColor(0xED, 0xED, 0xED)
                            : name == QLatin1String("stWebLink") ? QColor(Qt::black)
                                                                 : QColor();
        if (text.isValid()) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::Active, QPalette::WindowText, text);
            colours.setColor(QPalette::Inactive, QPalette::WindowText, text);
            label->setPalette(colours);
        }
        widget = label;
        break;
    }
    case Text: {
        auto *text = new QPlainTextEdit(content);
        text->setReadOnly(true);
        text->setTabChangesFocus(true);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->document()->setDocumentMargin(2);
        // Black text; the three function panes take theirs from the
        // window's state (colourFunctionPanes).
        QPalette colours = text->palette();
        // Base is set for every group; text is set only for the active and inactive groups.
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Active, QPalette::Text, Qt::black);
        colours.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
        text->setPalette(colours);
        widget = text;
        break;
    }
    case List: {
        auto *list = new PlainList(content);
        // The list font is set before fillPlainList, because folder rows copy it for their bold
        // font.
        list->setFont(plainFont(control.font, control.pixels, control.bold));
        const bool folders = name == QLatin1String("lsFunctionsByGroup") || name == QLatin1String("lsConstants") ||
                             name == QLatin1String("lsFormats");
        // Only the three folder lists show expand arrows at the root.
        list->setRootIsDecorated(folders);
        if (name == QLatin1String("lsArguments")) {
            // Six columns, the first five at fixed widths; the sixth is the stretching last
            // section.
            list->setColumnCount(6);
            const int widths[] = {140, 50, 90, 80, 150};
            for (int column = 0; column < 5; ++column)
                list->setColumnWidth(column, widths[column]);
        }
        fillPlainList(list, name);
        widget = list;
        break;
    }
    case Popup: {
        auto *popup = new QComboBox(content);
        // Five entries, with a separator between the two function views and the rest. The
        // separator is an item of its own, so count() is six, and the current text is the first
        // entry.
        popup->addItems({QStringLiteral("Functions by Group"), QStringLiteral("Functions by Name")});
        popup->insertSeparator(2);
        popup->addItems(
            {QStringLiteral("Constants"), QStringLiteral("Format Specifiers"), QStringLiteral("Important Notes")});
        widget = popup;
        break;
    }
    case Triangle: widget = new PlainTriangle(content); break;
    }
    widget->setObjectName(name);
    widget->setGeometry(control.left, control.top, control.width, control.height);
    // Lists already took their font before filling. A null font, as the triangle has, leaves the
    // widget its inherited font.
    if (control.font && control.kind != List)
        widget->setFont(plainFont(control.font, control.pixels, control.bold));
    // The window is not shown here, so setVisible(true) only clears the hidden flag;
    // describeWindow therefore reads isHidden rather than isVisible.
    widget->setVisible(control.shown);
    return widget;
}

// The Qt class a widget or delegate is built on: ours and the floor's own
// subclasses count as the Qt class below them.
const char *qtClassOf(const QObject *object)
{
    // Walks up the meta-object chain to the first class whose name starts with Q; QObject ends
    // every chain, so the loop stops. Classes declared without Q_OBJECT, such as
    // PlainCellDelegate, already report their Qt base.
    const QMetaObject *qtClass = object->metaObject();
    while (qtClass->className()[0] != 'Q')
        qtClass = qtClass->superClass();
    return qtClass->className();
}

template <typename Enum> QString keyOf(Enum value)
{
    // A value with no key gives an empty string.
    return QLatin1String(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

template <typename Flags> QString keysOf(Flags flags)
{
    // The keys of all set flags, joined with a vertical bar.
    return QString::fromLatin1(QMetaEnum::fromType<Flags>().valueToKeys(int(flags)));
}

QString fontText(const QFont &font)
{
    // The family is the one QFontInfo resolved, not the requested list. A font sized in points
    // shows -1px, and " bold" is added only for a bold font.
    return QStringLiteral("%1 %2px%3")
        .arg(QFontInfo(font).family())
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString());
}

// The colours in which a widget's palette differs from the one Qt gives
// its class, by role and group (a: active, i: inactive, d: disabled).
QString colourChanges(const QWidget *widget)
{
    const QPalette own = widget->palette();
    // The reference is the palette Qt gives the widget's class.
    const QPalette given = QApplication::palette(widget);
    constexpr std::pair<QPalette::ColorGroup, char> groups[] = {
        {QPalette::Active, 'a'}, {QPalette::Inactive, 'i'}, {QPalette::Disabled, 'd'}};
    QStringList changes;
    // Each role gives at most one entry, listing only the groups that differ. For stNotes,
    // WindowText would read as the role name followed by an a and an i entry with their ARGB hex
    // values.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        QString change;
        for (const auto &[group, letter] : groups) {
            const QColor colour = own.color(group, QPalette::ColorRole(role));
            if (colour != given.color(group, QPalette::ColorRole(role)))
                change += QStringLiteral(" %1%2").arg(QLatin1Char(letter)).arg(colour.name(QColor::HexArgb));
        }
        if (!change.isEmpty())
            changes.append(keyOf(QPalette::ColorRole(role)) + change);
    }
    // A palette equal to the given one in every role and group reads "as given".
    return changes.isEmpty() ? QStringLiteral("as given") : changes.join(QStringLiteral(", "));
}

// The settings that decide how a list lays out and draws its rows.
QString listSettings(const QTreeWidget *list)
{
    const QHeaderView *header = list->header();
    // The row height is sizeHintForRow(0), or -1 when the list has no rows.
    QString settings =
        QStringLiteral("header %1, stretch last %2, min section %3; delegate %4, row height %5, uniform %6, "
                       "decorated %7, expands on double-click %8, animated %9")
            .arg(header->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
            .arg(header->stretchLastSection())
            .arg(header->minimumSectionSize())
            .arg(QLatin1String(qtClassOf(list->itemDelegate())))
            .arg(list->topLevelItemCount() ? list->sizeHintForRow(0) : -1)
            .arg(list->uniformRowHeights())
            .arg(list->rootIsDecorated())
            .arg(list->expandsOnDoubleClick())
            .arg(list->isAnimated());
    settings += QStringLiteral("; selection %1 %2, elide %3, scroll bars %4 %5, focus frame %6")
                    .arg(keyOf(list->selectionMode()), keyOf(list->selectionBehavior()), keyOf(list->textElideMode()),
                         keyOf(list->horizontalScrollBarPolicy()), keyOf(list->verticalScrollBarPolicy()))
                    .arg(list->testAttribute(Qt::WA_MacShowFocusRect));
    if (list->topLevelItemCount()) {
        // A folder row carries its own bold font in FontRole; other rows fall back to the list's
        // font.
        const QVariant rowFont = list->topLevelItem(0)->data(0, Qt::FontRole);
        settings += QStringLiteral("; first row font %1")
                        .arg(fontText(rowFont.isValid() ? rowFont.value<QFont>() : list->font()));
    }
    return settings;
}

QString textSettings(const QPlainTextEdit *text)
{
    return QStringLiteral("read-only %1, wrap %2, scroll bars %3 %4, margin %5, tab moves focus %6, interaction %7")
        .arg(text->isReadOnly())
        .arg(keyOf(text->lineWrapMode()))
        .arg(keyOf(text->horizontalScrollBarPolicy()), keyOf(text->verticalScrollBarPolicy()))
        .arg(text->document()->documentMargin())
        .arg(text->tabChangesFocus())
        .arg(keysOf(text->textInteractionFlags()));
}

// The window's own: its three function panes show black text while it is
// the active window and grey while it is not, from the moment it opens.
class PlainMainWindow : public QMainWindow
{
protected:
    void changeEvent(QEvent *event) override
    {
        // Recolours the function panes on every activation change, before the base class handles
        // the event.
        if (event->type() == QEvent::ActivationChange)
            colourFunctionPanes(this, isActiveWindow());
        QMainWindow::changeEvent(event);
    }
};

} // namespace

void colourFunctionPanes(QMainWindow *window, bool active)
{
    // Black while active and grey otherwise. The same colour goes into both the active and
    // inactive groups, so only the flag decides it. The window must hold all three panes, as
    // buildPlainWindow makes them.
    const QColor colour = active ? QColor(0x00, 0x00, 0x00) : QColor(0x88, 0x88, 0x88);
    for (const char *name : {"txFunctionHeader", "txExamples", "txDescription"}) {
        auto *pane = window->findChild<QPlainTextEdit *>(QLatin1String(name));
        QPalette colours = pane->palette();
        colours.setColor(QPalette::Active, QPalette::Text, colour);
        colours.setColor(QPalette::Inactive, QPalette::Text, colour);
        pane->setPalette(colours);
    }
}

std::unique_ptr<QMainWindow> buildPlainWindow()
{
    // A PlainMainWindow, so the panes follow later activation changes.
    std::unique_ptr<QMainWindow> window = std::make_unique<PlainMainWindow>();
    // The menus repeat the shared menu bar's items, texts and shortcuts, with Ctrl where it has
    // Cmd.
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Close"), QKeySequence(QStringLiteral("Ctrl+W")));
    QMenu *edit = window->menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    edit->addAction(QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    edit->addAction(QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addAction(QStringLiteral("Clear"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));
    // The Edit menu is disabled as a whole.
    edit->setEnabled(false);
    QMenu *help = window->menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About Quick Reference\u2026"));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    // These are the content area's limits. The window adds the menu bar's height to each of them.
    content->setMinimumSize(278, 216);
    content->setMaximumSize(817, 32000);
    window->setCentralWidget(content);
    window->setWindowTitle(QStringLiteral("qbGRAPH 5 Quick Reference"));
    // The bar's height comes from its size hint before the window is shown; with a 24-pixel bar
    // the window would start at 817 by 424.
    const int menuBarHeight = window->menuBar()->sizeHint().height();
    window->resize(817, 400 + menuBarHeight);
    window->setMinimumSize(278, 216 + menuBarHeight);
    window->setMaximumSize(817, 32000 + menuBarHeight);

    // Controls by object name, used to look up each link of the focus chain.
    QHash<QString, QWidget *> made;
    for (const PlainControl &control : plainControls) {
        QWidget *widget = makePlainControl(control, content);
        made.insert(widget->objectName(), widget);
    }
    // Each name is chained to the one before it, so twelve names give eleven setTabOrder calls.
    for (size_t i = 1; i < std::size(plainFocusOrder); ++i)
        QWidget::setTabOrder(made.value(QLatin1String(plainFocusOrder[i - 1])),
                             made.value(QLatin1String(plainFocusOrder[i])));
    // Colours are set here as well, since changeEvent recolours only when activation later
    // changes.
    colourFunctionPanes(window.get(), window->isActiveWindow());
    // The content widget is given focus, rather than any control.
    content->setFocus();
    return window;
}

std::vector<std::string> describeWindow(QMainWindow *window)
{
    std::vector<std::string> lines;
    QWidget *content = window->centralWidget();
    // The first line describes the window and its content area; focus is the content's focus
    // policy.
    lines.push_back(QStringLiteral("window \"%1\" content %2x%3 min %4x%5 max %6x%7 focus %8")
                        .arg(window->windowTitle())
                        .arg(content->width())
                        .arg(content->height())
                        .arg(content->minimumWidth())
                        .arg(content->minimumHeight())
                        .arg(content->maximumWidth())
                        .arg(content->maximumHeight())
                        .arg(keyOf(content->focusPolicy()))
                        .toStdString());
    // Children come in creation order, so for the plain window the lines follow plainControls;
    // non-widget children are skipped.
    for (QObject *child : content->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        const QString name = widget->objectName();
        QString line =
            QStringLiteral("%1 %2 at %3,%4 %5x%6 font %7 %8, focus %9")
                .arg(name, QLatin1String(qtClassOf(widget)))
                .arg(widget->x())
                .arg(widget->y())
                .arg(widget->width())
                .arg(widget->height())
                .arg(fontText(widget->font()), widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                     keyOf(widget->focusPolicy()));
        if (auto *label = qobject_cast<QLabel *>(widget))
            line += QStringLiteral(" \"%1\" align %2, fills %3, wraps %4, interaction %5")
                        .arg(label->text(), keysOf(label->alignment()))
                        .arg(label->autoFillBackground())
                        .arg(label->wordWrap())
                        .arg(keysOf(label->textInteractionFlags()));
        if (auto *list = qobject_cast<QTreeWidget *>(widget)) {
            int rows = 0;
            // Counts the rows on screen: visible top-level rows plus the visible children of
            // expanded rows. For lsFormats, which is expanded, that is each group plus each of its
            // parts.
            for (QTreeWidgetItemIterator row(list, QTreeWidgetItemIterator::NotHidden); *row; ++row)
                if (!(*row)->parent() || (*row)->parent()->isExpanded())
                    ++rows;
            line += QStringLiteral(", %1 rows, %2 top level, %3 columns")
                        .arg(rows)
                        .arg(list->topLevelItemCount())
                        .arg(list->columnCount());
            // The widths of every column but the last, which stretches; lsArguments lists five.
            for (int column = 0; column + 1 < list->columnCount(); ++column)
                line += QStringLiteral(" %1").arg(list->columnWidth(column));
            if (list->topLevelItemCount())
                line += QStringLiteral(", first \"%1\"").arg(list->topLevelItem(0)->text(0));
        }
        if (auto *popup = qobject_cast<QComboBox *>(widget))
            line += QStringLiteral(", %1 rows, \"%2\"").arg(popup->count()).arg(popup->currentText());
        // Each control gives a main line and a colours line, plus a list or text settings line
        // where it is one, in that order.
        lines.push_back(line.toStdString());
        lines.push_back(QStringLiteral("%1 colours: %2").arg(name, colourChanges(widget)).toStdString());
        if (auto *list = qobject_cast<QTreeWidget *>(widget))
            lines.push_back(QStringLiteral("%1 list: %2").arg(name, listSettings(list)).toStdString());
        if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
            lines.push_back(QStringLiteral("%1 text: %2").arg(name, textSettings(text)).toStdString());
    }
    // One line per menu. A separator shows as a dash, and other items as their text and their
    // shortcut in Qt's portable form.
    for (QAction *menu : window->menuBar()->actions()) {
        QString line = QStringLiteral("menu %1:").arg(menu->text());
        if (menu->menu())
            for (QAction *item : menu->menu()->actions())
                line += item->isSeparator() ? QStringLiteral(" -")
                                            : QStringLiteral(" %1 %2").arg(item->text(), item->shortcut().toString());
        lines.push_back(line.toStdString());
    }
    return lines;
}

void comparePlainWindow(const std::vector<std::string> &ours, bool activeAtFirstPaint, QMainWindow *window)
{
    // The plain window is built anew for each comparison and deleted on return.
    const std::unique_ptr<QMainWindow> plain = buildPlainWindow();
    // Sizes as they stand once the window is laid out, without showing it,
    // and the colours of a window in the state the main window was in.
    plain->layout()->activate();
    colourFunctionPanes(plain.get(), activeAtFirstPaint);
    const std::vector<std::string> theirs = describeWindow(plain.get());
    int differences = 0;
    // Lines are paired by position up to the longer list, and a missing line reads "(nothing)". So
    // an extra or missing control shows up as differences from that point on.
    for (size_t i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
        const std::string a = i < ours.size() ? ours[i] : "(nothing)";
        const std::string b = i < theirs.size() ? theirs[i] : "(nothing)";
        if (a != b) {
            std::printf("  ! the plain floor differs from the main window at its first paint:\n"
                        "      window: %s\n      floor:  %s\n",
                        a.c_str(), b.c_str());
            ++differences;
        }
    }
    // Before the pictures are taken, the panes are recoloured to the main window's present
    // activation, since its grabs show its current colours.
    colourFunctionPanes(plain.get(), window->isActiveWindow());
    int pictures = 0;
    for (QObject *child : window->centralWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Only controls shown in the main window are pictured; hidden ones are compared by their
        // lines alone.
        if (!widget || widget->isHidden())
            continue;
        ++pictures;
        const QWidget *twin = plain->centralWidget()->findChild<QWidget *>(widget->objectName());
        // A control with no twin of the same name, or whose grabbed image differs, counts as one
        // difference. grab is not const, hence the cast.
        if (!twin || widget->grab().toImage() != const_cast<QWidget *>(twin)->grab().toImage()) {
            std::printf("  ! the plain floor draws %s otherwise than the main window\n",
                        widget->objectName().toLocal8Bit().constData());
            ++differences;
        }
    }
    // The summary is printed only when every line and every picture matches.
    if (!differences)
        std::printf("  The plain floor matches the main window at its first paint: %zu lines compared (the\n"
                    "  window; each control's Qt class, place, font, visibility, focus policy, texts, colours\n"
                    "  that differ from Qt's, and a list's header, delegate, row height, first row font and\n"
                    "  view settings or a text's settings; the menus), and the pictures of the %d controls shown.\n",
                    ours.size(), pictures);
}

} // namespace bench
