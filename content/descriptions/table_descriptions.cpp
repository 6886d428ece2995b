// The descriptions of the table functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// How the table functions address cells, taught with TableCellBackground
// whichever table function shows it. The index fields of each block are
// right-aligned so that they line up in a fixed-pitch font; the second line
// of each multi-range call continues the argument of the line above.
constexpr QStringView cellAddressing[] = {
    u"Cells are referenced by their row index and column index, row first, separated by a blank. Indices count "
    u"from 1; negative indices count from the end: -1 is the last row or column, -2 the second last, -3 the "
    u"third last. For example:",
    u"TableCellBackground( 5  3;yellow) /* cell in row 5, column 3 */",
    u"TableCellBackground( 5 -1;yellow) /* cell in row 5, last column */",
    u"TableCellBackground(-1 -1;yellow) /* cell in last row, last column */",
    u"TableCellBackground( 5 -2;yellow) /* cell in row 5, second last column */",
    u"TableCellBackground(-3 -2;yellow) /* cell in third last row, second last column */",
    u"A range of cells is referenced by its upper-left cell followed by its lower-right cell, in the order "
    u"[fromRow fromColumn toRow toColumn ... ]. A whole row runs from column 1 to column -1, a whole column "
    u"from row 1 to row -1. For example:",
    u"TableCellBackground( 1 2  3  2;yellow) /* range from cell(1,2) to cell(3,2) */",
    u"TableCellBackground( 1 1  1 -1;yellow) /* row 1 */",
    u"TableCellBackground( 2 1  2 -1;yellow) /* row 2 */",
    u"TableCellBackground( 2 1  5 -1;yellow) /* rows 2 to 5 */",
    u"TableCellBackground(-1 1 -1 -1;yellow) /* last row */",
    u"TableCellBackground(-2 1 -1 -1;yellow) /* last 2 rows */",
    u"",
    u"TableCellBackground(1  1 -1  1;yellow) /* column 1 */",
    u"TableCellBackground(1  2 -1  2;yellow) /* column 2 */",
    u"TableCellBackground(1  2 -1  5;yellow) /* columns 2 to 5 */",
    u"TableCellBackground(1 -1 -1 -1;yellow) /* last column */",
    u"TableCellBackground(1 -2 -1 -1;yellow) /* last 2 columns */",
    u"",
    u"Several cell ranges can be given in one function call, one after the other within the same argument. "
    u"For example:",
    u"TableCellBackground(1 1  1 -1 /* first row */",
    u"                             -1 1 -1 -1;yellow) /* last row */",
    u"TableCellBackground(1  1 -1  1 /* first column */",
    u"                               1 -1 -1 -1;yellow) /* last column */",
    u"",
    u"Short form:",
    u"0...means all cells. For example:",
    u"TableCellBackground(0;yellow) /* all rows and columns */",
};

// The introduction and the single-cell examples.
constexpr std::size_t singleCellLineCount = 6;

constexpr QStringView paddingParagraph =
    u"The 2nd argument padding sets the padding of each side of a cell, in the order top, right, bottom, left. "
    u"An easy way to remember this order is \u201CTRouBLe\u201D.";

} // namespace

// Joins every entry of cellAddressing, including the range, whole-row, whole-column, multi-range
// and short-form sections. getDescTableCellBorderRect and getDescTableCellStyle return this same
// text, so a change to cellAddressing shows up in all three descriptions.
QString getDescTableCellBackground()
{
    return joinLines(cellAddressing);
}

// The bottom, left and right borders all return the top-border text, so the four side-border
// descriptions always read the same.
QString getDescTableCellBorderBottom()
{
    return getDescTableCellBorderTop();
}

QString getDescTableCellBorderLeft()
{
    return getDescTableCellBorderTop();
}

// Unlike the four side borders, which are cut down to the single-cell examples, the rectangle
// border gets the full text with all the range forms.
QString getDescTableCellBorderRect()
{
    return getDescTableCellBackground();
}

QString getDescTableCellBorderRight()
{
    return getDescTableCellBorderTop();
}

// std::span(cellAddressing).first(singleCellLineCount) keeps entries 0 to 5: the introduction and
// the five single-cell examples. The range paragraph and everything after it are dropped. If
// entries are inserted before the range paragraph, singleCellLineCount must grow by the same
// number, or the cut falls in the wrong place. The count must also never exceed the 29 entries of
// the array.
QString getDescTableCellBorderTop()
{
    return joinLines(std::span(cellAddressing).first(singleCellLineCount));
}

// Returns the full addressing text through getDescTableCellBackground, so the cell style shares
// its examples with the cell background.
QString getDescTableCellStyle()
{
    return getDescTableCellBackground();
}

QString getDescTableColumnAlignments()
{
    return {};
}

QString getDescTableColumnAlternateBackgrounds()
{
    return getDescAddRoundPolygon();
}

QString getDescTableColumnGap()
{
    return getDescAddRoundPolygon();
}

QString getDescTableColumnWidths()
{
    return getDescAddRoundPolygon();
}

QString getDescTableRowAlignments()
{
    return {};
}

QString getDescTableRowAlternateBackgrounds()
{
    return getDescAddRoundPolygon();
}

QString getDescTableRowGap()
{
    return getDescAddRoundPolygon();
}

QString getDescTableRowHeights()
{
    return getDescAddRoundPolygon();
}

QString getDescTableTexts()
{
    // The separators are shown as their escapes, not as a line feed and a tab.
    static constexpr QStringView lines[] = {
        u"Row texts are separated by a line feed \"\\n\" and the cell texts of a row by a tab character \"\\t\".",
        u"A cell text of several lines is written by inserting the paragraph mark \"\u00B6\" where the line break "
        u"is to be.",
    };
    return joinLines(lines);
}

// This description reuses the shared addressing text, so any edit to cellAddressing changes it as
// well. Only this description has the padding paragraph after that text.
QString getDescTableCellPadding()
{
    // The whole cell-addressing text, an empty line and the padding paragraph.
    QString text = joinLines(cellAddressing);
    text += u"\n\n";
    text += paddingParagraph;
    return text;
}

} // namespace Descriptions
