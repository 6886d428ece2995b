/*
 * A combo box that raises Change on each current-index change; setRows refills it, with "-" rows
 * becoming separators.
 */
#include "platform/popup_menu.h"

namespace platform {

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent), Control(this)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { change.raise(); });
}

void PopupMenu::setRows(const QStringList &rows)
{
    // Refilling raises no Change.
    const QSignalBlocker designValues(this);
    clear();
    for (const QString &row : rows) {
        if (row == QLatin1String("-"))
            insertSeparator(count());
        else
            addItem(row);
    }
}

} // namespace platform
