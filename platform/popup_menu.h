#pragma once

#include "platform/control.h"
#include "platform/event.h"

#include <QComboBox>

namespace platform {

// A popup menu of rows given at design time; a row "-" is a separator.
// Change is raised whenever the selected row changes.
class PopupMenu : public QComboBox, public Control
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr);

    Event<void()> change;

    void setRows(const QStringList &rows);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int row) { setCurrentIndex(row); }
};

} // namespace platform
