// The example scripts of the table functions (TableCellPadding included,
// though no list offers it) and of the tag functions.
#include "content/examples/examples.h"

namespace examples {
namespace {

// Cell ranges here are written as four numbers, such as 1 2 1 -1, in the layout the note in
// TableCellBorderRect describes.
constexpr QStringView TableCellBackground[] = {
    u"TableCellBackground(1 2 1 -1;#88f)",
};

// The bottom and top lines put one number or a number list first and a two-number pair second; the
// left and right lines below put the pair first.
constexpr QStringView TableCellBorderBottom[] = {
    u"TableCellBorderBottom(2;1 -1;1;red)",
    u"TableCellBorderBottom(1 3 5;2 -1;1;red)",
};

constexpr QStringView TableCellBorderLeft[] = {
    u"TableCellBorderLeft(1 -1;2;1;red)",
    u"TableCellBorderLeft(1 -1;2 3 4;1;red)",
};

constexpr QStringView TableCellBorderRect[] = {
    u"/* [fromRow fromColumn toRow toColumn] -1...lastRow or lastColumn */",
    u"TableCellBorderRect(1 2 1 -1;1)",
};

constexpr QStringView TableCellBorderRight[] = {
    u"TableCellBorderRight(1 -1;2;1;red)",
    u"TableCellBorderRight(1 -1;2 3 4;1;red)",
};

constexpr QStringView TableCellBorderTop[] = {
    u"TableCellBorderTop(2;1 -1;1;red)",
    u"TableCellBorderTop(2 4 6;2 -1;1;red)",
};

// The second line applies the four-number range form to the first field where the first line uses
// a lone 0.
constexpr QStringView TableCellStyle[] = {
    u"TableCellStyle(0;Verdana;15;plain;black) /* 0...all cells. */",
    u"TableCellStyle(1 1 1 -1;Arial;15;plain;white)",
};

constexpr QStringView TableColumnAlignments[] = {
    u"TableColumnAlignments(left;right;right)",
    u"TableColumnAlignments(center;;;center;left)",
};

// Row and column alternate backgrounds take one colour per field; the second lines give five, the
// first lines two.
constexpr QStringView TableColumnAlternateBackgrounds[] = {
    u"TableColumnAlternateBackgrounds(white;#eef) /* Color of column1 column2 ... */",
    u"TableColumnAlternateBackgrounds(darkBlue;#fff;#fff;#fff;#fff)",
};

constexpr QStringView TableColumnGap[] = {
    u"TableColumnGap(1;3.5)",
    u"TableColumnGap(1 2 3 10;20.5)",
};

constexpr QStringView TableColumnWidths[] = {
    u"TableColumnWidths(100) /* All columns 100 points wide. */",
    u"TableColumnWidths(0;100;80) /* 0...automatic. */",
};

constexpr QStringView TableRowAlignments[] = {
    u"TableRowAlignments(top;top)",
    u"TableRowAlignments(center;center;center;bottom)",
};

constexpr QStringView TableRowAlternateBackgrounds[] = {
    u"TableRowAlternateBackgrounds(#eef;white) /* Color of row1 row2 ... */",
    u"TableRowAlternateBackgrounds(darkBlue;#fff;#fff;#fff;#fff)",
};

constexpr QStringView TableRowGap[] = {
    u"TableRowGap(1;3.5)",
    u"TableRowGap(1 2 3 10;20.5)",
};

constexpr QStringView TableRowHeights[] = {
    u"TableRowHeights(20)",
    u"TableRowHeights(30;20;20;25)",
};

// The C++ escapes \\t and \\n store backslash sequences in the shown text: three texts per row
// separated by \\t, and two rows separated by \\n.
constexpr QStringView TableTexts[] = {
    u"TableTexts(\"\";\"Row1 Text 1\\tRow1 Text 2\\tRow1 Text 3\\nRow2 Text 1\\tRow2 Text 2\\tRow2 Text 3\")",
};

// TableCellPadding is placed after TableTexts here and in entries, outside the alphabetical order
// of the other table arrays.
constexpr QStringView TableCellPadding[] = {
    u"TableCellPadding(0;4 8)",
    u"TableCellPadding(1 2 -1 -1;0)",
};

constexpr QStringView TagPicture[] = {
    u"TagPicture(30;40;left;center;15;stream;\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAB4A...\")",
};

constexpr QStringView TagSymbol[] = {
    u"TagSymbol(10;10;left;top;6;bullet;1;red)",
};

constexpr QStringView TagText[] = {
    u"TagText(\"Distribution Test 9632\";Arial;14)",
};

// Pairs each function name with its example array; the 20 names are alphabetical except
// TableCellPadding, and each equals its array's identifier.
constexpr ExampleEntry entries[] = {
    {u"TableCellBackground", TableCellBackground},
    {u"TableCellBorderBottom", TableCellBorderBottom},
    {u"TableCellBorderLeft", TableCellBorderLeft},
    {u"TableCellBorderRect", TableCellBorderRect},
    {u"TableCellBorderRight", TableCellBorderRight},
    {u"TableCellBorderTop", TableCellBorderTop},
    {u"TableCellStyle", TableCellStyle},
    {u"TableColumnAlignments", TableColumnAlignments},
    {u"TableColumnAlternateBackgrounds", TableColumnAlternateBackgrounds},
    {u"TableColumnGap", TableColumnGap},
    {u"TableColumnWidths", TableColumnWidths},
    {u"TableRowAlignments", TableRowAlignments},
    {u"TableRowAlternateBackgrounds", TableRowAlternateBackgrounds},
    {u"TableRowGap", TableRowGap},
    {u"TableRowHeights", TableRowHeights},
    {u"TableTexts", TableTexts},
    {u"TableCellPadding", TableCellPadding},
    {u"TagPicture", TagPicture},
    {u"TagSymbol", TagSymbol},
    {u"TagText", TagText},
};

} // namespace

// Returns a view over all 20 entries, valid for the whole run because the table has static
// storage.
std::span<const ExampleEntry> tableTagExamples()
{
    return entries;
}

} // namespace examples
