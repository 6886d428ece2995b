// The example scripts of the style functions.
#include "content/examples/examples.h"

// Blanks after a closing "*/" and the zero-width spaces (U+200B) of
// PictureStyle belong to the lines: the pane shows them as they are.

namespace examples {
namespace {

// The second line is a call with no arguments at all, next to one that fills five fields with the
// fourth left empty.
constexpr QStringView ArrowStyle[] = {
    u"ArrowStyle(2;1;red;;begin+end)",
    u"ArrowStyle()",
};

// The blanks after each closing parenthesis line the notes up in one column; all nine calls keep 1
// as the first field and vary the other two, written as one to three numbers each.
constexpr QStringView BarStyle[] = {
    u"BarStyle(1;0;0)           /* Straight bar ends. (default) */",
    u"BarStyle(1;1;1)           /* Rounded corners. Radius: 25% of bar width. */",
    u"BarStyle(1;1 25;1 25)     /* Same as previous example. */",
    u"BarStyle(1;1 25 1;1 25 1) /* Same as previous example. */",
    u"BarStyle(1;1 50;1 50)     /* Round bar ends. Radius: 50% of bar width. */",
    u"BarStyle(1;1 15 0;1 15 0) /* Bar with rounded corners. Radius: 15 pixels. */",
    u"BarStyle(1;0;4)           /* Bar with peaked end. */",
    u"BarStyle(1;0;5)           /* Bar with skewed end. */",
    u"BarStyle(1;4;7)           /* Bar with a notched and a peaked end. */",
};

// The scheme field takes a number or a word; in the last line -1 takes the place that shaded holds
// in the line before, and a third field is added.
constexpr QStringView BorderColorScheme[] = {
    u"BorderColorScheme(1)",
    u"BorderColorScheme(seaGlass)",
    u"BorderColorScheme(classic;shaded)",
    u"BorderColorScheme(earth;-1;0.7) /* Shaded, translucent. */ ",
};

constexpr QStringView BorderStyle[] = {
    u"BorderStyle(all;poly;2)",
    u"BorderStyle(1;smooth;2;red)",
    u"BorderStyle(2;none)",
};

// All five lines leave the first field empty; the second line reaches the fifth field by leaving
// the third and fourth empty.
constexpr QStringView FillColorScale[] = {
    u"FillColorScale(;2)        /* Red color scale. */",
    u"FillColorScale(;2;;;5)    /* Red color scale, reduced to 5 color tones. */",
    u"FillColorScale(;2;shaded) /* Red color scale, shaded. */",
    u"FillColorScale(;8;shaded) /* Rainbow color scale, shaded. */",
    u"FillColorScale(;8;-1;0.5) /* Rainbow color scale, shaded, translucent. */  ",
};

constexpr QStringView FillColorScheme[] = {
    u"FillColorScheme(1)",
    u"FillColorScheme(earth;shaded)",
    u"FillColorScheme(earth;-1;0.3) /* Shaded, translucent. */ ",
};

constexpr QStringView FillStyle[] = {
    u"FillStyle(all;red;gray)",
    u"FillStyle(1;;transparent)",
};

constexpr QStringView LabelBackground[] = {
    u"LabelBackground(all;yellow)",
    u"LabelBackground(1;;transparent)",
};

// The fields after the leading all or number match the PieChartInnerLabelBackgroundOptions lines
// one for one.
constexpr QStringView LabelBackgroundOptions[] = {
    u"LabelBackgroundOptions(all;6)",
    u"LabelBackgroundOptions(1;8 0;10)",
    u"LabelBackgroundOptions(2;2% 0 2% 0;5 10)",
};

constexpr QStringView LabelOptions[] = {
    u"LabelOptions(all;centerCenter)",
    u"LabelOptions(1;;2;-2)",
};

// The first line leaves two fields empty and sets only the fourth, bold.
constexpr QStringView LabelStyle[] = {
    u"LabelStyle(all;;;bold)",
    u"LabelStyle(1;Courier;10;plain;gray;center;-45)",
};

constexpr QStringView LabelTexts[] = {
    u"LabelTexts(1;\"\")",
    u"LabelTexts(all;\"|2f1|%\")",
};

constexpr QStringView LineColorScheme[] = {
    u"LineColorScheme(1)",
    u"LineColorScheme(beige)",
    u"LineColorScheme(rainbow;shaded)",
    u"LineColorScheme(classic;-1;0.5) /* Shaded, translucent. */",
};

constexpr QStringView LineStyle[] = {
    u"LineStyle(all;smooth;2)",
    u"LineStyle(1;step;2;blue)",
    u"LineStyle(2;none)",
};

// The quoted paths match the AddPicture lines, with a leading all or number added and U+200B after
// each semicolon.
constexpr QStringView PictureStyle[] = {
    u"PictureStyle(1;\u200Bfile;\u200B\"Images/gradient_01.png\")",
    u"PictureStyle(2;\u200Bfile;\u200B\"~/Desktop/Fills/gradient_02.png\")",
    u"PictureStyle(all;\u200Bfile;\u200B\"C:/Programs/Fills/Gradient003.png\")",
    u"PictureStyle(1;\u200Bstream;\u200B\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")",
};

// The first field is all, 1 or 2 across the three lines; the third line leaves the second field
// empty and gives only a colour word.
constexpr QStringView ShadowStyle[] = {
    u"ShadowStyle(all;2 2 5)",
    u"ShadowStyle(1;0 0 10;black)",
    u"ShadowStyle(2;;lightGray)",
};

constexpr QStringView SymbolColorScheme[] = {
    u"SymbolColorScheme(1)",
    u"SymbolColorScheme(rainbow)",
    u"SymbolColorScheme(earth;shaded)",
    u"SymbolColorScheme(rainbow;-1;0.25) /* Shaded, translucent. */",
};

constexpr QStringView SymbolStyle[] = {
    u"SymbolStyle(all;bullet;5)",
    u"SymbolStyle(2;none)",
};

// Pairs each function name with its example array; the 18 names are in alphabetical order and each
// equals its array's identifier.
constexpr ExampleEntry entries[] = {
    {u"ArrowStyle", ArrowStyle},
    {u"BarStyle", BarStyle},
    {u"BorderColorScheme", BorderColorScheme},
    {u"BorderStyle", BorderStyle},
    {u"FillColorScale", FillColorScale},
    {u"FillColorScheme", FillColorScheme},
    {u"FillStyle", FillStyle},
    {u"LabelBackground", LabelBackground},
    {u"LabelBackgroundOptions", LabelBackgroundOptions},
    {u"LabelOptions", LabelOptions},
    {u"LabelStyle", LabelStyle},
    {u"LabelTexts", LabelTexts},
    {u"LineColorScheme", LineColorScheme},
    {u"LineStyle", LineStyle},
    {u"PictureStyle", PictureStyle},
    {u"ShadowStyle", ShadowStyle},
    {u"SymbolColorScheme", SymbolColorScheme},
    {u"SymbolStyle", SymbolStyle},
};

} // namespace

// Returns a view over all 18 entries, valid for the whole run because the table has static
// storage.
std::span<const ExampleEntry> styleExamples()
{
    return entries;
}

} // namespace examples
