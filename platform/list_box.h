#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

#include <vector>

namespace platform {

// A list box addressed by flat row index, with optional folder rows.
//
// A folder row opens and closes (by its disclosure mark, by the arrow keys
// or by code setting its expanded state), and the list raises ExpandRow or
// CollapseRow at once; the ExpandRow handler inserts the child rows itself:
// a row added while it runs goes below the folder, after the children added
// before it. The list adds and removes no child rows of its own.
//
// Change is raised once for every change of the selected row: by the user,
// by code, and when the selected row vanishes. Without a selection there is
// no current row: the first arrow key, Home or Page Up selects row 0, End
// the last row and Page Down the row a page below the first row in view.
// No row draws a focus frame. Qt's own keyboard search is off; a
// double-click raises DoubleClick and toggles nothing by itself.
//
// Every row holds any number of cell texts; only the first columnCount()
// are shown, the others are kept with the row.
class ListBox : public QTreeWidget, public Control
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // While a Batch lives, rows added at the top level are built in full
    // (cells, alignment, bold) before Qt's tree takes them, all at once,
    // when the batch ends. The list's own calls see them at once; a call
    // that needs Qt's tree (selection, scrolling, folders, removal) hands
    // them over first.
    class Batch
    {
    public:
        explicit Batch(ListBox *list);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        QPointer<ListBox> m_list;
    };

    Event<void()> change;
    Event<void(int row)> expandRow;
    Event<void(int row)> collapseRow;
    Event<void()> doubleClick;

    void addRow(const QString &text);
    void addRow(const QStringList &cells);
    void addFolder(const QString &text);
    void deleteAllRows();
    void removeRow(int row);

    int rowCount() const;
    int lastAddedRow() const;

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool bold);
    Qt::Alignment cellAlignment(int row, int column) const;
    void setCellAlignment(int row, int column, Qt::Alignment alignment);

    bool isFolder(int row) const;
    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);

    int listIndex() const; // the selected row, -1 for none
    void setListIndex(int row);
    QString text() const;  // cell 0 of the selected row, empty for none

    int scrollPosition() const; // the first visible row
    void setScrollPosition(int row);

    void setColumns(int count);
    void setColumnWidths(const QString &widths); // "140,50,90"; the last column takes what is left
    void setRowHeight(int pixels);               // 0: from the font; holds through font changes

protected:
    // A key pressed while the list has the focus, Tab and Shift+Tab
    // included, before the list's own handling; true consumes it.
    virtual bool Event_KeyDown(const QString &key);

    bool event(QEvent *event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString &) override {}
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class CellDelegate;

    QTreeWidgetItem *item(int row) const;
    int rowOf(const QTreeWidgetItem *item) const;
    const std::vector<QTreeWidgetItem *> &rows() const;
    QTreeWidgetItem *newRow(const QStringList &cells);
    QString cellOf(const QTreeWidgetItem *row, int column) const;
    void storeCell(QTreeWidgetItem *row, int column, const QString &text);
    void insertRow(QTreeWidgetItem *row);
    void insertStagedRows();
    void applyBold(QTreeWidgetItem *row) const;
    QTreeWidgetItem *selectedRow() const;
    void syncSelection();
    void clearCurrentRow();
    // The folder whose ExpandRow is being handled; rows added now go below
    // it. Null when there is none, or when its row has gone meanwhile.
    QTreeWidgetItem *expandingFolder() const;

    mutable std::vector<QTreeWidgetItem *> m_rows;
    mutable bool m_rowsValid = false;
    CellDelegate *m_delegate = nullptr;
    std::vector<QTreeWidgetItem *> m_expandingFolders; // nested ExpandRows, innermost last
    QTreeWidgetItem *m_lastAdded = nullptr;
    std::vector<QTreeWidgetItem *> m_staged; // added in a batch, not yet in the tree; they follow its rows
    int m_batches = 0;
    quint64 m_selectedId = 0;
    quint64 m_nextId = 1;
    int m_structureChanges = 0; // selection is synced after, not during, a change
    bool m_shownOnce = false;
    bool m_geometriesPending = false; // asked for before the list first showed
};

} // namespace platform
