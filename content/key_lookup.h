#pragma once

#include <QStringList>
#include <QStringView>

#include <ranges>

// Function names, topics, group names and format parts are all compared the
// same way: whole, and without regard to letter case. Where two keys could
// match, the first one decides.
namespace key_lookup {

inline bool sameKey(QStringView a, QStringView b)
{
    // Case folding keeps the length, so texts of different lengths are never
    // the same key: most entries of a table are passed over on their length.
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The first entry whose `key` equals the name; nullptr when none does.
template <std::ranges::input_range Entries>
auto findByKey(const Entries &entries, QStringView name) -> const std::ranges::range_value_t<Entries> *
{
    for (const auto &entry : entries)
        if (sameKey(entry.key, name))
            return &entry;
    return nullptr;
}

// The same lookup over several tables searched one after another; `tables`
// holds the functions that return them.
template <std::ranges::input_range Tables>
auto findByKeyInTables(const Tables &tables, QStringView name)
{
    decltype(findByKey((*std::ranges::begin(tables))(), name)) found = nullptr;
    for (auto table : tables)
        if ((found = findByKey(table(), name)))
            break;
    return found;
}

// The position of the first text equal to the name; -1 when none is.
inline qsizetype indexOfKey(const QStringList &texts, QStringView name)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (sameKey(texts.at(i), name))
            return i;
    return -1;
}

} // namespace key_lookup
