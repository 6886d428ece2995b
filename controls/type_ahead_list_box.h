#pragma once

#include "platform/event.h"
#include "platform/list_box.h"

#include <QList>
#include <QString>
#include <QStringList>

// A list box that selects a row as the user types the beginning of its
// text. Printable keys typed less than 30 ticks (half a second) apart form
// a search text; after each, the first row in sorted order whose text in
// column TypeSelectColumn begins with it (or, when none does, the first
// that sorts after it) is selected. Other keys end the burst and go to the
// list box as usual.
class qbTypeAheadListBox : public platform::ListBox
{
    Q_OBJECT

public:
    explicit qbTypeAheadListBox(QWidget *parent = nullptr);

    // Raised to the owner first, with every key; true means the owner has
    // dealt with the key.
    platform::Event<bool(const QString &key)> KeyDown;

    qint64 TypeSelectColumn = 0;

protected:
    bool Event_KeyDown(const QString &key) override;

private:
    void endBurst();
    void buildCache();

    QList<qint64> mCachedRowIndices;
    QStringList mCachedRows;
    qint64 mLastTypeTime = 0;
    QString mTypeBuffer;
};
