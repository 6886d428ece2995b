/*
 * Selects a list row as the user types. Printable keys that arrive within burstTicks of the
 * previous key build a search text. That text is matched against a case-insensitive sorted cache
 * of the type-select column, which keeps each entry's row index beside it. A handled or
 * non-printable key ends the burst and drops the cache.
 */
#include "controls/type_ahead_list_box.h"

#include "platform/seams.h"

namespace {

// The one comparison used for both the sorted cache and the match: it
// orders texts and ignores letter case.
int compareTexts(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

constexpr qint64 burstTicks = 30;

} // namespace

qbTypeAheadListBox::qbTypeAheadListBox(QWidget *parent) : platform::ListBox(parent) {}

bool qbTypeAheadListBox::Event_KeyDown(const QString &key)
{
    // A key the owner handles also ends any burst, so the next printable key starts a new search.
    if (KeyDown.raise(key)) {
        endBurst();
        return true;
    }

    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    bool counts = false;
    // Only codes 32 to 126 with no modifier key held join the search; anything else, empty text
    // included, ends the burst and goes on to the list box.
    if (31 < code && code < 127) {
        const platform::KeyboardState modifiers = platform::eventKeyboard();
        counts = !(modifiers.option || modifiers.alt || modifiers.control || modifiers.command);
    }
    if (!counts) {
        endBurst();
        return false;
    }

    if (platform::ticks() < mLastTypeTime + burstTicks) {
        mTypeBuffer += key;
    } else {
        mTypeBuffer = key;
        mCachedRows.clear();
        mCachedRowIndices.clear();
    }
    mLastTypeTime = platform::ticks();

    const qsizetype n = mTypeBuffer.size();
    // The cache is rebuilt whenever its size differs from the row count, which includes the first
    // key after a burst cleared it.
    if (mCachedRows.size() != rowCount())
        buildCache();

    for (qsizetype k = 0; k < mCachedRows.size(); ++k) {
        const QString prefix = mCachedRows.at(k).left(n);
        // Picks the first sorted entry whose first n characters sort at or after the search text:
        // with cached "apple", "banana", "cherry", typing "b" selects banana and "bz" selects
        // cherry.
        if (compareTexts(prefix, mTypeBuffer) >= 0) {
            setListIndex(int(mCachedRowIndices.at(k)));
            return true;
        }
    }
    // With no such entry the selection stays as it was, but the key is still consumed.
    return true;
}

void qbTypeAheadListBox::endBurst()
{
    mTypeBuffer.clear();
    mLastTypeTime = platform::ticks();
    mCachedRows.clear();
    mCachedRowIndices.clear();
}

void qbTypeAheadListBox::buildCache()
{
    mCachedRows.clear();
    mCachedRowIndices.clear();
    const int count = rowCount();
    for (int i = 0; i < count; ++i) {
        const QString s = cell(i, int(TypeSelectColumn));
        // Binary insertion: mid ends at the first entry that sorts after s,
        // or in front of an equal one.
        qsizetype lo = 0;
        // On an empty cache hi is -1, the loop never runs and s goes in at index 0.
        qsizetype hi = mCachedRows.size() - 1;
        qsizetype mid = lo + (hi - lo) / 2;
        while (lo <= hi) {
            const int order = compareTexts(s, mCachedRows.at(mid));
            if (order < 0)
                hi = mid - 1;
            else if (order > 0)
                lo = mid + 1;
            else
                break;
            mid = lo + (hi - lo) / 2;
        }
        mCachedRows.insert(mid, s);
        mCachedRowIndices.insert(mid, i);
    }
}
