// Call syntax and argument rows of the layout, data, output and format functions.
#include "content/signatures/signatures.h"

namespace signatures {
namespace {

// Each entry pairs a function name with the call syntax shown for it, with arguments separated by
// semicolons. Where a function takes a long run of like arguments, the syntax writes the first
// two, then "...", then the last. ChartData, for example, reads
// dataSeries1;dataSeries2;...;dataSeries10000. The close functions take nothing and show empty
// parentheses.
constexpr FunctionHeader headers[] = {
    {u"OpenDrawing", u"OpenDrawing(width;height;resolution)"},
    {u"CloseDrawing", u"CloseDrawing()"},
    {u"OpenView", u"OpenView(left;top;width;height;rotation)"},
    {u"CloseView", u"CloseView()"},
    {u"OpenTag", u"OpenTag(xAnchor;yAnchor;hAlignment;vAlignment)"},
    {u"CloseTag", u"CloseTag()"},
    {u"OpenChart", u"OpenChart(left;top;width;height;isPlotArea;clipFlag)"},
    {u"CloseChart", u"CloseChart()"},
    {u"OpenGroup", u"OpenGroup(rotation)"},
    {u"CloseGroup", u"CloseGroup()"},
    {u"OpenTable", u"OpenTable(xAnchor;yAnchor;hAlignment;vAlignment)"},
    {u"CloseTable", u"CloseTable()"},
    {u"ChartData", u"ChartData(dataSeries1;dataSeries2;...;dataSeries10000)"},
    {u"ChartDataOptions", u"ChartDataOptions(scanDirection;sortSeriesIndex;notEnoughDataFlag)"},
    {u"ChartDataUpperLimits", u"ChartDataUpperLimits(maxValue1;maxValue2;...;maxValue10000)"},
    {u"ChartDataLowerLimits", u"ChartDataLowerLimits(minValue1;minValue2;...;minValue10000)"},
    {u"ChartDataRead", u"ChartDataRead(fileName;doTranspose;seriesSeparator;elementSeparator)"},
    {u"ChartDataWrite", u"ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;elementSeparator;formatSpecifier1;formatSpecifier2;...;formatSpecifier10000)"},
    {u"SendToClipboard", u"SendToClipboard(resolution)"},
    {u"SaveAsPDFFile", u"SaveAsPDFFile(fileName;fileFlag;creatorType;title;subject;author)"},
    {u"SaveAsGIFFile", u"SaveAsGIFFile(fileName;fileFlag;creatorType;resolution)"},
    {u"SaveAsJPGFile", u"SaveAsJPGFile(fileName;fileFlag;creatorType;quality;resolution)"},
    {u"SaveAsEMFFile", u"SaveAsEMFFile(fileName;fileFlag)"},
    {u"SaveAsBMPFile", u"SaveAsBMPFile(fileName;fileFlag;creatorType;resolution)"},
    {u"SaveAsPNGFile", u"SaveAsPNGFile(fileName;fileFlag;creatorType;resolution)"},
    {u"SaveAsSVGFile", u"SaveAsSVGFile(fileName;fileFlag;creatorType;title;description;comment)"},
    {u"SaveAsTIFFile", u"SaveAsTIFFile(fileName;fileFlag;creatorType;resolution)"},
    {u"SaveAsWebPFile", u"SaveAsWebPFile(fileName;fileFlag;creatorType;quality;resolution)"},
    {u"DateTimeOptions", u"DateTimeOptions(dateOrder;weekStartingDay)"},
    {u"HyphenationOptions", u"HyphenationOptions(lineBreakFlag;hyphenationExceptions)"},
    {u"SetDecimalPoint", u"SetDecimalPoint(char)"},
    {u"SetThousandsSep", u"SetThousandsSep(char)"},
};

// Each row gives, in order, the argument name, a type tag, the allowed range as text, the default,
// and a note such as the unit. The range strings within one array are padded with spaces to one
// width so that the ".." of every row lines up. Here " 1..10000" and "-1..4    " are both nine
// characters. "(required)" in the default column marks an argument that has no default.
constexpr ArgumentRow OpenDrawing[] = {
    {u"width", u"num", u" 1..10000", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u" 1..10000", u"(required)", u"Dimension:[pt]"},
    {u"resolution", u"num", u"-1..4    ", u"screen", u""},
};

// Rows follow the argument order of the OpenView header, five rows for five arguments. Position
// and size are in points and rotation is in degrees with a default of 0. Its range "  -360..+360 "
// is padded to the same thirteen characters as "-10000..10000".
constexpr ArgumentRow OpenView[] = {
    {u"left", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"rotation", u"num", u"  -360..+360 ", u"0", u"Dimension:[deg]"},
};

// Takes an anchor point in points and two integer alignment codes: horizontal 1..3 and vertical
// 1..4, each defaulting to 1. OpenTable below holds identical rows in an array of its own.
constexpr ArgumentRow OpenTag[] = {
    {u"xAnchor", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"yAnchor", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"hAlignment", u"int", u"     1..3    ", u"1", u""},
    {u"vAlignment", u"int", u"     1..4    ", u"1", u""},
};

// Starts with the same four geometry rows as OpenView, followed by two integer flags. Their
// defaults are written as a word ("off") or a number ("0"), so the default column is display text
// and not a parsed value.
constexpr ArgumentRow OpenChart[] = {
    {u"left", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"     1..10000", u"(required)", u"Dimension:[pt]"},
    {u"isPlotArea", u"int", u"     0..1    ", u"off", u"for overlay graphs"},
    {u"clipFlag", u"int", u"     0..2    ", u"0", u"v5.0.5 or higher req."},
};

// A single row, so no other row sets its width and its range carries no padding.
constexpr ArgumentRow OpenGroup[] = {
    {u"rotation", u"num", u"-360..+360", u"0", u"Dimension:[deg]"},
};

// Same content as OpenTag, kept as a separate array, so a change to one does not reach the other.
constexpr ArgumentRow OpenTable[] = {
    {u"xAnchor", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"yAnchor", u"num", u"-10000..10000", u"(required)", u"Dimension:[pt]"},
    {u"hAlignment", u"int", u"     1..3    ", u"1", u""},
    {u"vAlignment", u"int", u"     1..4    ", u"1", u""},
};

// Four rows stand for ten thousand arguments. The row named "..." repeats the type, range and
// default of its neighbours and marks the gap that the header shows between dataSeries2 and
// dataSeries10000. Every series is required and is a number array with an unbounded range.
constexpr ArgumentRow ChartData[] = {
    {u"dataSeries1", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"dataSeries2", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"...", u"num[]", u"-inf..+inf", u"(required)", u""},
    {u"dataSeries10000", u"num[]", u"-inf..+inf", u"(required)", u""},
};

// Ranges kept as stored: the minimum lined up, the maximum not padded.
constexpr ArgumentRow ChartDataOptions[] = {
    {u"scanDirection", u"int", u"1..3", u"xxyy", u""},
    {u"sortSeriesIndex", u"int", u"-10000..+10000", u"0", u"+/-...asc/dec sort order"},
    {u"notEnoughDataFlag", u"int", u"0..2", u"0", u""},
};

// Uses the same first-two, "...", last layout as ChartData. Each maximum defaults to "+inf", while
// the matching rows of ChartDataLowerLimits default to "-inf".
constexpr ArgumentRow ChartDataUpperLimits[] = {
    {u"maxValue1", u"num", u"-inf..+inf", u"+inf", u""},
    {u"maxValue2", u"num", u"-inf..+inf", u"+inf", u""},
    {u"...", u"num", u"-inf..+inf", u"+inf", u""},
    {u"maxValue10000", u"num", u"-inf..+inf", u"+inf", u""},
};

constexpr ArgumentRow ChartDataLowerLimits[] = {
    {u"minValue1", u"num", u"-inf..+inf", u"-inf", u""},
    {u"minValue2", u"num", u"-inf..+inf", u"-inf", u""},
    {u"...", u"num", u"-inf..+inf", u"-inf", u""},
    {u"minValue10000", u"num", u"-inf..+inf", u"-inf", u""},
};

// When a default is itself a string value, the default text carries its quotes. The C++ literal
// "\"\\n\"" yields the four characters "\n" as displayed text, not a newline character.
constexpr ArgumentRow ChartDataRead[] = {
    {u"fileName", u"str", u"1..1000", u"(required)", u"max. 1000 chars."},
    {u"doTranspose", u"int", u"0..1   ", u"off", u""},
    {u"seriesSeparator", u"str", u"1..1   ", u"\"\\n\"", u""},
    {u"elementSeparator", u"str", u"1..1   ", u"\"\\t\"", u""},
};

// The first six rows follow ChartDataRead's pattern with fileFlag and creatorType inserted. The
// trailing formatSpecifier rows use a "..." row again to stand for 10000 specifiers, each up to
// 100 characters.
constexpr ArgumentRow ChartDataWrite[] = {
    {u"fileName", u"str", u"1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"0..3   ", u"replace", u""},
    {u"creatorType", u"str", u"0..4   ", u"\"????\"", u"ignored"},
    {u"doTranspose", u"int", u"0..1   ", u"off", u""},
    {u"seriesSeparator", u"str", u"1..1   ", u"\"\\n\"", u""},
    {u"elementSeparator", u"str", u"1..1   ", u"\"\\t\"", u""},
    {u"formatSpecifier1", u"str", u"0..100 ", u"\"|u|\"", u"max. 100 chars."},
    {u"formatSpecifier2", u"str", u"0..100 ", u"\"|u|\"", u"max. 100 chars."},
    {u"...", u"str", u"0..100 ", u"\"|u|\"", u"max. 100 chars."},
    {u"formatSpecifier10000", u"str", u"0..100 ", u"\"|u|\"", u"max. 100 chars."},
};

// The default is given as the text "(autom.)" rather than a number, and the range starts at 0.25.
constexpr ArgumentRow SendToClipboard[] = {
    {u"resolution", u"num", u"0.25..4", u"(autom.)", u""},
};

constexpr ArgumentRow SaveAsPDFFile[] = {
    {u"fileName", u"str", u"1..1000 ", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int[]", u"0..10000", u"replace", u"v5.0.4 or higher req."},
    {u"creatorType", u"str", u"0..4    ", u"\"????\"", u"ignored"},
    {u"title", u"str", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"subject", u"str", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"author", u"str", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
};

// The tables array also points SaveAsBMPFile, SaveAsPNGFile and SaveAsTIFFile at these rows, since
// their headers list the same four arguments. Editing a row here changes all four functions.
constexpr ArgumentRow SaveAsGIFFile[] = {
    {u"fileName", u"str", u"   1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"   0..3   ", u"replace", u""},
    {u"creatorType", u"str", u"   0..4   ", u"\"????\"", u"ignored"},
    {u"resolution", u"num", u"0.25..4   ", u"1", u""},
};

// The widest minimum, "0.25" of resolution, sets the column width. The other ranges therefore get
// three leading spaces, as in "   1..1000".
constexpr ArgumentRow SaveAsJPGFile[] = {
    {u"fileName", u"str", u"   1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"   0..3   ", u"replace", u""},
    {u"creatorType", u"str", u"   0..4   ", u"\"????\"", u"ignored"},
    {u"quality", u"int", u"   1..5   ", u"high", u""},
    {u"resolution", u"num", u"0.25..4   ", u"1", u""},
};

constexpr ArgumentRow SaveAsEMFFile[] = {
    {u"fileName", u"str", u"1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"0..3   ", u"replace", u""},
};

constexpr ArgumentRow SaveAsSVGFile[] = {
    {u"fileName", u"str", u"1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"0..3   ", u"replace", u""},
    {u"creatorType", u"str", u"0..4   ", u"\"????\"", u"ignored"},
    {u"title", u"str", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"description", u"str", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"comment", u"str", u"0..1000", u"\"\"", u"max. 1000 chars."},
};

// quality here is a number from 0 to 1 with default 0.8. In SaveAsJPGFile, by contrast, quality is
// an integer 1..5 with default "high".
constexpr ArgumentRow SaveAsWebPFile[] = {
    {u"fileName", u"str", u"   1..1000", u"(required)", u"max. 1000 chars."},
    {u"fileFlag", u"int", u"   0..3   ", u"replace", u""},
    {u"creatorType", u"str", u"   0..4   ", u"\"????\"", u"ignored"},
    {u"quality", u"num", u"   0..1   ", u"0.8", u""},
    {u"resolution", u"num", u"0.25..4   ", u"1", u""},
};

// dateOrder defaults to "mdy", and the note spells this out. weekStartingDay counts from 1.
constexpr ArgumentRow DateTimeOptions[] = {
    {u"dateOrder", u"int", u"1..3", u"mdy", u"month-day-year"},
    {u"weekStartingDay", u"int", u"1..7", u"1", u"1...Sunday"},
};

constexpr ArgumentRow HyphenationOptions[] = {
    {u"lineBreakFlag", u"int", u"-1..13   ", u"1", u"see description"},
    {u"hyphenationExceptions", u"str", u" 0..10000", u"\"\"", u"max. 10000 chars."},
};

// SetDecimalPoint requires exactly one character ("1..1"). SetThousandsSep below accepts zero or
// one character and defaults to the empty string.
constexpr ArgumentRow SetDecimalPoint[] = {
    {u"char", u"str", u"1..1", u"(required)", u""},
};

constexpr ArgumentRow SetThousandsSep[] = {
    {u"char", u"str", u"0..1", u"\"\"", u""},
};

// Functions of one family that take the same arguments share one row array.
constexpr ArgumentTable tables[] = {
    {u"OpenDrawing", OpenDrawing},
    {u"CloseDrawing", {}},
    {u"OpenView", OpenView},
    {u"CloseView", {}},
    {u"OpenTag", OpenTag},
    {u"OpenChart", OpenChart},
    {u"CloseChart", {}},
    {u"OpenGroup", OpenGroup},
    {u"OpenTable", OpenTable},
    {u"ChartData", ChartData},
    {u"ChartDataOptions", ChartDataOptions},
    {u"ChartDataUpperLimits", ChartDataUpperLimits},
    {u"ChartDataLowerLimits", ChartDataLowerLimits},
    {u"ChartDataRead", ChartDataRead},
    {u"ChartDataWrite", ChartDataWrite},
    {u"SendToClipboard", SendToClipboard},
    {u"SaveAsPDFFile", SaveAsPDFFile},
    {u"SaveAsGIFFile", SaveAsGIFFile},
    {u"SaveAsJPGFile", SaveAsJPGFile},
    {u"SaveAsEMFFile", SaveAsEMFFile},
    {u"SaveAsBMPFile", SaveAsGIFFile},
    {u"SaveAsPNGFile", SaveAsGIFFile},
    {u"SaveAsSVGFile", SaveAsSVGFile},
    {u"SaveAsTIFFile", SaveAsGIFFile},
    {u"SaveAsWebPFile", SaveAsWebPFile},
    {u"DateTimeOptions", DateTimeOptions},
    {u"HyphenationOptions", HyphenationOptions},
    {u"SetDecimalPoint", SetDecimalPoint},
    {u"SetThousandsSep", SetThousandsSep},
};

} // namespace

// The span views the file-local constexpr array, which has static storage, so it stays valid for
// the whole run. Its length is the array length, fixed at compile time: 32 headers.
std::span<const FunctionHeader> documentFunctionHeaders() { return headers; }
// This span holds 29 entries against 32 headers. Argument-less functions that do appear have an
// empty row list ({}), so callers cannot pair the two spans by index.
std::span<const ArgumentTable> documentArgumentTables() { return tables; }

} // namespace signatures
