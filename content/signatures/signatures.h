#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The stored call syntax of every script function and its argument table.
// Both are constant data; the two are kept apart on purpose: a table may
// name an argument differently from the header.
namespace signatures {

struct FunctionHeader {
    QStringView key;    // the function name, as the lists show it
    QStringView header; // "Name(arg1;arg2;...)", stored whole and unbroken
};

struct ArgumentRow {
    QStringView name;
    QStringView type;
    QStringView range;
    QStringView defaultValue;
    QStringView note;
};

struct ArgumentTable {
    QStringView key;
    std::span<const ArgumentRow> rows; // may be empty: a stored table of no rows
};

// The content areas, each in its own source file.
std::span<const FunctionHeader> chartFunctionHeaders();
std::span<const ArgumentTable> chartArgumentTables();
std::span<const FunctionHeader> chartElementFunctionHeaders();
std::span<const ArgumentTable> chartElementArgumentTables();
std::span<const FunctionHeader> overlayFunctionHeaders();
std::span<const ArgumentTable> overlayArgumentTables();
std::span<const FunctionHeader> documentFunctionHeaders();
std::span<const ArgumentTable> documentArgumentTables();
std::span<const FunctionHeader> drawingFunctionHeaders();
std::span<const ArgumentTable> drawingArgumentTables();

// The content areas in table order.
inline constexpr std::span<const FunctionHeader> (*const headerAreas[])() = {
    documentFunctionHeaders, chartFunctionHeaders, chartElementFunctionHeaders, overlayFunctionHeaders,
    drawingFunctionHeaders};
inline constexpr std::span<const ArgumentTable> (*const tableAreas[])() = {
    documentArgumentTables, chartArgumentTables, chartElementArgumentTables, overlayArgumentTables,
    drawingArgumentTables};

// Whole-name, case-insensitive lookups; nullptr when the name has none.
const FunctionHeader *findFunctionHeader(QStringView name);
const ArgumentTable *findArgumentTable(QStringView name);

// Every stored entry, for audits.
template <typename F> void forEachFunctionHeader(F &&visit)
{
    for (auto area : headerAreas)
        for (const FunctionHeader &entry : area())
            visit(entry);
}

template <typename F> void forEachArgumentTable(F &&visit)
{
    for (auto area : tableAreas)
        for (const ArgumentTable &entry : area())
            visit(entry);
}

} // namespace signatures
