#include "platform/list_box.h"

#include "platform/seams.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace platform {

namespace {

enum Role {
    KeptCellsRole = Qt::UserRole + 1, // QStringList by column: the cells beyond the shown columns
    BoldRole,                         // quint32: one bit per bold column
    FolderRole,                       // bool
    IdRole,                           // quint64: identity that outlives pointer reuse
};

struct StructureChange {
    explicit StructureChange(int &depth) : depth(depth) { ++depth; }
    ~StructureChange() { --depth; }
    int &depth;
};

} // namespace

// Cells draw their text one pixel in from the cell's edges, not a style's
// margin away: columns are measured for fixed-pitch text that fills them,
// and a text that does not fit is cut, not shortened with an ellipsis.
//
// No cell draws a focus frame: the list shows its selection only. A fixed
// row height, where one is set, replaces the font's.
class ListBox::CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int rowHeight = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (rowHeight > 0)
            size.setHeight(rowHeight);
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.state &= ~QStyle::State_HasFocus;
        const QString text = cell.text;
        cell.text.clear();
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        const bool selected = cell.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group = !cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                           : cell.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                        : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(cell.rect);
        painter->drawText(cell.rect.adjusted(1, 0, -1, 0), int(cell.displayAlignment) | Qt::TextSingleLine, text);
        painter->restore();
    }
};

ListBox::ListBox(QWidget *parent) : QTreeWidget(parent), Control(this)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(false);
    setAnimated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    header()->setStretchLastSection(true);
    // Columns get their widths in pixels from code and the header is never
    // shown to be dragged; a fixed floor for the stretched last column keeps
    // the hidden header from measuring every font the list is given.
    header()->setMinimumSectionSize(1);
    m_delegate = new CellDelegate(this);
    setItemDelegate(m_delegate);

    auto invalidate = [this] { m_rowsValid = false; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, invalidate);
    connect(model(), &QAbstractItemModel::modelReset, this, invalidate);
    connect(model(), &QAbstractItemModel::layoutChanged, this, invalidate);

    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_structureChanges == 0)
            syncSelection();
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *folder) {
        m_expandingFolders.push_back(folder);
        expandRow.raise(rowOf(folder));
        m_expandingFolders.pop_back();
    });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *folder) { collapseRow.raise(rowOf(folder)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { doubleClick.raise(); });
}

ListBox::~ListBox()
{
    // Qt's own destruction empties the model after this part is gone: hear
    // nothing of it.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
    qDeleteAll(m_staged);
}

ListBox::Batch::Batch(ListBox *list) : m_list(list)
{
    ++m_list->m_batches;
}

ListBox::Batch::~Batch()
{
    if (m_list && --m_list->m_batches == 0)
        m_list->insertStagedRows();
}

void ListBox::addRow(const QString &text)
{
    addRow(QStringList{text});
}

void ListBox::addRow(const QStringList &cells)
{
    insertRow(newRow(cells));
}

void ListBox::addFolder(const QString &text)
{
    // Folders hold plain rows only; the flat row indices know two levels.
    if (expandingFolder()) {
#ifndef QT_NO_DEBUG
        qWarning("ListBox::addFolder: a folder cannot be added below an opening folder; refused");
#endif
        return;
    }
    QTreeWidgetItem *folder = newRow({text});
    folder->setData(0, FolderRole, true);
    folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    setRootIsDecorated(true);
    insertRow(folder);
}

QTreeWidgetItem *ListBox::newRow(const QStringList &cells)
{
    auto *row = new QTreeWidgetItem;
    row->setData(0, IdRole, m_nextId++);
    for (int column = 0; column < columnCount() && column < cells.size(); ++column)
        row->setText(column, cells.at(column));
    if (cells.size() > columnCount())
        row->setData(0, KeptCellsRole, cells);
    row->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    return row;
}

void ListBox::insertRow(QTreeWidgetItem *row)
{
    QTreeWidgetItem *folder = expandingFolder();
    if (m_batches > 0 && !folder) {
        // Built in full before the tree takes it; it follows every row.
        m_staged.push_back(row);
        if (m_rowsValid)
            m_rows.push_back(row);
        m_lastAdded = row;
        return;
    }
    insertStagedRows();
    // The flat index follows the insertion instead of being rebuilt by the
    // next lookup: a row goes at the end, or after the opening folder's
    // last child.
    bool indexed = m_rowsValid;
    size_t at = m_rows.size();
    if (indexed && folder) {
        const int folderRow = rowOf(folder);
        indexed = folderRow >= 0;
        at = size_t(folderRow) + 1 + size_t(folder->childCount());
    }
    {
        const StructureChange scope(m_structureChanges);
        if (folder)
            folder->addChild(row);
        else
            addTopLevelItem(row);
    }
    m_lastAdded = row;
    // Qt's insertion signal has marked the index stale; unless something
    // rebuilt it meanwhile (then it holds the row already), add the row.
    if (indexed && !m_rowsValid) {
        m_rows.insert(m_rows.begin() + qsizetype(at), row);
        m_rowsValid = true;
    }
}

void ListBox::insertStagedRows()
{
    if (m_staged.empty())
        return;
    const bool indexed = m_rowsValid;
    const QList<QTreeWidgetItem *> staged(m_staged.begin(), m_staged.end());
    m_staged.clear();
    {
        const StructureChange scope(m_structureChanges);
        addTopLevelItems(staged);
    }
    // The index held them at the end, where the tree has put them.
    if (indexed)
        m_rowsValid = true;
}

void ListBox::deleteAllRows()
{
    qDeleteAll(m_staged);
    m_staged.clear();
    {
        const StructureChange scope(m_structureChanges);
        clear();
    }
    // Rows that are gone are forgotten: a folder being opened among them
    // takes no more rows.
    std::fill(m_expandingFolders.begin(), m_expandingFolders.end(), nullptr);
    m_lastAdded = nullptr;
    m_rows.clear();
    m_rowsValid = true;
    syncSelection();
}

void ListBox::removeRow(int row)
{
    insertStagedRows();
    QTreeWidgetItem *doomed = item(row);
    if (!doomed)
        return;
    {
        const StructureChange scope(m_structureChanges);
        auto goesWith = [doomed](const QTreeWidgetItem *row) {
            return row && (row == doomed || doomed->indexOfChild(const_cast<QTreeWidgetItem *>(row)) >= 0);
        };
        if (goesWith(m_lastAdded))
            m_lastAdded = nullptr;
        for (QTreeWidgetItem *&folder : m_expandingFolders)
            if (goesWith(folder))
                folder = nullptr;
        // Qt would select a neighbour of a selected row that goes; here the
        // selection goes with its row.
        if (goesWith(currentItem()) || goesWith(selectedRow()))
            selectionModel()->clear();
        delete doomed;
    }
    m_rowsValid = false;
    syncSelection();
}

int ListBox::rowCount() const
{
    return int(rows().size());
}

int ListBox::lastAddedRow() const
{
    return m_lastAdded ? rowOf(m_lastAdded) : -1;
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem *found = item(row);
    return found && column >= 0 ? cellOf(found, column) : QString();
}

void ListBox::setCell(int row, int column, const QString &text)
{
    QTreeWidgetItem *found = item(row);
    if (found && column >= 0)
        storeCell(found, column, text);
}

// A cell of a shown column is stored once, as the row's text there; the
// cells beyond the shown columns are kept in a list by column.
QString ListBox::cellOf(const QTreeWidgetItem *row, int column) const
{
    if (column < columnCount())
        return row->text(column);
    return row->data(0, KeptCellsRole).toStringList().value(column);
}

void ListBox::storeCell(QTreeWidgetItem *row, int column, const QString &text)
{
    if (column < columnCount()) {
        row->setText(column, text);
        return;
    }
    QStringList kept = row->data(0, KeptCellsRole).toStringList();
    if (kept.size() <= column)
        kept.resize(column + 1);
    kept[column] = text;
    row->setData(0, KeptCellsRole, kept);
}

bool ListBox::cellBold(int row, int column) const
{
    const QTreeWidgetItem *found = item(row);
    return found && column >= 0 && column < 32 && (found->data(0, BoldRole).toUInt() & (1u << column));
}

void ListBox::setCellBold(int row, int column, bool bold)
{
    QTreeWidgetItem *found = item(row);
    if (!found || column < 0 || column >= 32)
        return;
    quint32 mask = found->data(0, BoldRole).toUInt();
    mask = bold ? (mask | (1u << column)) : (mask & ~(1u << column));
    found->setData(0, BoldRole, mask);
    applyBold(found);
}

void ListBox::applyBold(QTreeWidgetItem *row) const
{
    // Only a bold cell holds a font of its own, the list's font made bold,
    // so that it follows the list's font when that changes; every other
    // cell shows in the list's font.
    const quint32 mask = row->data(0, BoldRole).toUInt();
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < columnCount(); ++column) {
        if (mask & (1u << column))
            row->setFont(column, bold);
        else if (row->data(column, Qt::FontRole).isValid())
            row->setData(column, Qt::FontRole, QVariant());
    }
}

Qt::Alignment ListBox::cellAlignment(int row, int column) const
{
    const QTreeWidgetItem *found = item(row);
    return found ? Qt::Alignment(found->textAlignment(column)) : Qt::Alignment();
}

void ListBox::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (QTreeWidgetItem *found = item(row))
        found->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

bool ListBox::isFolder(int row) const
{
    const QTreeWidgetItem *found = item(row);
    return found && found->data(0, FolderRole).toBool();
}

bool ListBox::isExpanded(int row) const
{
    const QTreeWidgetItem *found = item(row);
    return found && found->isExpanded();
}

void ListBox::setExpanded(int row, bool expanded)
{
    insertStagedRows();
    QTreeWidgetItem *found = item(row);
    if (!found || !isFolder(row))
        return;
    found->setExpanded(expanded);
}

int ListBox::listIndex() const
{
    const QTreeWidgetItem *selected = selectedRow();
    return selected ? rowOf(selected) : -1;
}

void ListBox::setListIndex(int row)
{
    insertStagedRows();
    QTreeWidgetItem *target = item(row);
    {
        const StructureChange scope(m_structureChanges);
        if (target) {
            setCurrentItem(target);
            if (!target->isSelected())
                target->setSelected(true);
        } else {
            selectionModel()->clear();
        }
    }
    syncSelection();
}

QString ListBox::text() const
{
    return cell(listIndex(), 0);
}

int ListBox::scrollPosition() const
{
    const_cast<ListBox *>(this)->insertStagedRows();
    const QTreeWidgetItem *first = itemAt(QPoint(1, 1));
    return first ? rowOf(first) : 0;
}

void ListBox::setScrollPosition(int row)
{
    insertStagedRows();
    if (row <= 0) {
        scrollToTop();
        return;
    }
    if (QTreeWidgetItem *found = item(row))
        scrollToItem(found, QAbstractItemView::PositionAtTop);
}

void ListBox::setColumns(int count)
{
    // Every cell keeps its text: cells move between the shown texts and the
    // kept ones.
    const int before = columnCount();
    if (count < 0 || count == before)
        return;
    insertStagedRows();
    std::vector<QStringList> cells;
    for (const QTreeWidgetItem *row : rows()) {
        const int width = std::max(before, int(row->data(0, KeptCellsRole).toStringList().size()));
        QStringList all;
        for (int column = 0; column < width; ++column)
            all.append(cellOf(row, column));
        cells.push_back(all);
    }
    setColumnCount(count);
    const std::vector<QTreeWidgetItem *> &all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        for (int column = before; column < count; ++column)
            all[i]->setText(column, cells[i].value(column));
        all[i]->setData(0, KeptCellsRole, cells[i].size() > count ? QVariant(cells[i]) : QVariant());
    }
}

void ListBox::setColumnWidths(const QString &widths)
{
    const QStringList parts = widths.split(QLatin1Char(','));
    for (int column = 0; column < parts.size() && column < columnCount(); ++column)
        setColumnWidth(column, parts.at(column).trimmed().toInt());
}

void ListBox::setRowHeight(int pixels)
{
    m_delegate->rowHeight = std::max(0, pixels);
    scheduleDelayedItemsLayout();
}

bool ListBox::Event_KeyDown(const QString &)
{
    return false;
}

bool ListBox::event(QEvent *event)
{
    if (event->type() == QEvent::Show && !m_shownOnce) {
        m_shownOnce = true;
        if (m_geometriesPending) {
            m_geometriesPending = false;
            QTreeWidget::updateGeometries();
        }
    }
    // Every key comes to KeyDown first, Tab and Shift+Tab included, which
    // Qt would take for moving the focus before keyPressEvent sees them.
    if (event->type() != QEvent::KeyPress)
        return QTreeWidget::event(event);
    auto *press = static_cast<QKeyEvent *>(event);
    const KeyEventScope scope(press->modifiers());
    const QString key = keyText(press);
    if (!key.isEmpty() && guarded([&] { return Event_KeyDown(key); })) {
        press->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

void ListBox::updateGeometries()
{
    // A list that has not shown yet lays out no rows and sizes no scroll
    // bars for its geometry: that waits for its first showing, so that the
    // lists of pages not yet visited cost nothing at start. Scrolling and
    // selecting by code lay the rows out as they need them.
    if (!m_shownOnce && !isVisible()) {
        m_geometriesPending = true;
        return;
    }
    m_geometriesPending = false;
    QTreeWidget::updateGeometries();
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Qt's tree moves to the first row from no current row, whatever the
    // key. End and Page Down move as if a row were current instead: End
    // from the first row, to the last row; Page Down a page on from the
    // first row in view, wherever the list was scrolled to (from the first
    // row when none is in view).
    if (currentIndex().isValid() || (action != MoveEnd && action != MovePageDown))
        return QTreeWidget::moveCursor(action, modifiers);
    QModelIndex first = action == MovePageDown ? indexAt(QPoint(0, 0)) : QModelIndex();
    if (!first.isValid())
        first = QTreeWidget::moveCursor(MoveHome, modifiers);
    if (!first.isValid())
        return first;
    QModelIndex target;
    {
        // The row moved from is current only for the move, unseen by the
        // view.
        const QSignalBlocker unseen(selectionModel());
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        target = QTreeWidget::moveCursor(action, modifiers);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    return target;
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first row current when a list without one gets the
    // focus; a list with no selection has no current row.
    QTreeWidget::focusInEvent(event);
    if (!selectedRow())
        clearCurrentRow();
}

void ListBox::clearCurrentRow()
{
    if (currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        for (QTreeWidgetItem *row : rows())
            if (row->data(0, BoldRole).toUInt() != 0)
                applyBold(row);
}

QTreeWidgetItem *ListBox::item(int row) const
{
    const auto &all = rows();
    return row >= 0 && row < int(all.size()) ? all[size_t(row)] : nullptr;
}

int ListBox::rowOf(const QTreeWidgetItem *wanted) const
{
    const auto &all = rows();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == wanted)
            return int(i);
    return -1;
}

const std::vector<QTreeWidgetItem *> &ListBox::rows() const
{
    if (!m_rowsValid) {
        // Every row in display order; a folder's children follow it whether
        // Qt shows them or not (the CollapseRow handler removes them).
        m_rows.clear();
        for (int i = 0; i < topLevelItemCount(); ++i) {
            QTreeWidgetItem *top = topLevelItem(i);
            m_rows.push_back(top);
            for (int j = 0; j < top->childCount(); ++j)
                m_rows.push_back(top->child(j));
        }
        m_rows.insert(m_rows.end(), m_staged.begin(), m_staged.end());
        m_rowsValid = true;
    }
    return m_rows;
}

QTreeWidgetItem *ListBox::selectedRow() const
{
    // One row at most is selected, whole: the first selected cell's row,
    // without the list of every selected cell that selectedItems() builds.
    for (const QItemSelectionRange &range : selectionModel()->selection())
        if (range.isValid())
            return itemFromIndex(range.topLeft());
    return nullptr;
}

QTreeWidgetItem *ListBox::expandingFolder() const
{
    return m_expandingFolders.empty() ? nullptr : m_expandingFolders.back();
}

void ListBox::syncSelection()
{
    const QTreeWidgetItem *selected = selectedRow();
    if (!selected)
        clearCurrentRow();
    const quint64 id = selected ? selected->data(0, IdRole).toULongLong() : 0;
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    change.raise();
}

} // namespace platform
