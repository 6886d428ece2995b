// The example scripts of the axis, background, grid, legend and title
// functions.
#include "content/examples/examples.h"

namespace examples {
namespace {

// Fields are counted by ';', so "all;;transparent" sets the first and third fields and leaves the
// second empty.
constexpr QStringView AxisLabelBackground[] = {
    u"AxisLabelBackground(all;;transparent)",
    u"AxisLabelBackground(x;yellow;;0;;;2)",
};

// The three axis *BackgroundOptions arrays share these texts after the axis field, and the four
// other *BackgroundOptions arrays use them with no axis field. A change to one leaves the rest as
// they are.
constexpr QStringView AxisLabelBackgroundOptions[] = {
    u"AxisLabelBackgroundOptions(all;6)",
    u"AxisLabelBackgroundOptions(x;8 0;10)",
    u"AxisLabelBackgroundOptions(y;2% 0 2% 0;5 10)",
};

// A negative number sits in the third field of the second line.
constexpr QStringView AxisLabelOptions[] = {
    u"AxisLabelOptions(x;bottomRight)",
    u"AxisLabelOptions(y;topLeft;-5)",
};

// The font name, blanks included, fills the second field between two ';'.
constexpr QStringView AxisLabelStyle[] = {
    u"AxisLabelStyle(all;Times New Roman;12)",
    u"AxisLabelStyle(x;;;bold;;;-45)",
};

// \" in the C++ literal stores a plain quote in the script text, so the pane shows the quotes.
constexpr QStringView AxisLabelText[] = {
    u"AxisLabelText(y;\"Revenues\")",
    u"AxisLabelText(x;\"A\";\"B\";\"C\") /* Labels for the axes of a radar chart. */",
};

constexpr QStringView AxisLine[] = {
    u"AxisLine(all;0) /* Hide the axis lines. */",
    u"AxisLine(x;;;gray)",
};

constexpr QStringView AxisMajorTickLabelBackground[] = {
    u"AxisMajorTickLabelBackground(all;;;0)  /* White background, no border. */",
    u"AxisMajorTickLabelBackground(y;yellow) /* Yellow background, black border. */",
};

// One of the three axis arrays that share the texts noted at AxisLabelBackgroundOptions.
constexpr QStringView AxisMajorTickLabelBackgroundOptions[] = {
    u"AxisMajorTickLabelBackgroundOptions(all;6)",
    u"AxisMajorTickLabelBackgroundOptions(x;8 0;10)",
    u"AxisMajorTickLabelBackgroundOptions(y;2% 0 2% 0;5 10)",
};

// "x;;;;5" sets only the first and fifth fields.
constexpr QStringView AxisMajorTickLabelOptions[] = {
    u"AxisMajorTickLabelOptions(y;;-3)",
    u"AxisMajorTickLabelOptions(x;;;;5)",
};

constexpr QStringView AxisMajorTickLabelStyle[] = {
    u"AxisMajorTickLabelStyle(x;Times New Roman;12)",
    u"AxisMajorTickLabelStyle(all;;;bold)",
};

// Four quoted texts follow the axis field, each in its own field.
constexpr QStringView AxisMajorTickLabelTexts[] = {
    u"AxisMajorTickLabelTexts(x;\"Q1\";\"Q2\";\"Q3\";\"Q4\")",
    u"AxisMajorTickLabelTexts(all;\"\")",
};

// "all;3;;;;out" sets the first, second and sixth fields.
constexpr QStringView AxisMajorTicks[] = {
    u"AxisMajorTicks(all;0) /* Hide the tick marks. */",
    u"AxisMajorTicks(all;3;;;;out)",
};

constexpr QStringView AxisMinorTickLabelBackground[] = {
    u"AxisMinorTickLabelBackground(all;lightGray)",
    u"AxisMinorTickLabelBackground(x;;;0;;;2)",
};

// One more axis array with the shared *BackgroundOptions texts.
constexpr QStringView AxisMinorTickLabelBackgroundOptions[] = {
    u"AxisMinorTickLabelBackgroundOptions(all;6)",
    u"AxisMinorTickLabelBackgroundOptions(x;8 0;10)",
    u"AxisMinorTickLabelBackgroundOptions(y;2% 0 2% 0;5 10)",
};

// The lines have five and seven fields; both leave the third and fourth empty.
constexpr QStringView AxisMinorTickLabelOptions[] = {
    u"AxisMinorTickLabelOptions(x;out;;;2)",
    u"AxisMinorTickLabelOptions(y;in;;;2;1;off)",
};

// The second line has seven fields, with the fourth and sixth empty.
constexpr QStringView AxisMinorTickLabelStyle[] = {
    u"AxisMinorTickLabelStyle(all;;8)",
    u"AxisMinorTickLabelStyle(y;Courier;9;;gray;;-45)",
};

// The pipes stay inside the quoted text; the C++ literal escapes only the quotes.
constexpr QStringView AxisMinorTickLabelTexts[] = {
    u"AxisMinorTickLabelTexts(x;\"|u|\")",
    u"AxisMinorTickLabelTexts(all;\"\")",
};

constexpr QStringView AxisMinorTicks[] = {
    u"AxisMinorTicks(all;2;;;;out)",
    u"AxisMinorTicks(y;3;1;gray;;in)",
};

constexpr QStringView AxisOptions[] = {
    u"AxisOptions(all;front)",
    u"AxisOptions(x;;1) /* Move the x-axis to the right side of the plot area. */",
    u"AxisOptions(y;;3) /* Mirror the y-axis. */",
};

// The third line puts words in its fifth and sixth fields; the fourth line sets its seventh and
// eighth.
constexpr QStringView Scaling[] = {
    u"Scaling(x;linear;0)",
    u"Scaling(x;linear;-100;100;10)",
    u"Scaling(x;linear;;;year;month)",
    u"Scaling(y;log;;;;;2;on)",
};

// "all;;on" leaves the second field empty.
constexpr QStringView ScalingOptions[] = {
    u"ScalingOptions(x;on)",
    u"ScalingOptions(all;;on)",
};

// ";transparent;2;red" leaves the first field empty.
constexpr QStringView Background[] = {
    u"Background(lightYellow)",
    u"Background(;transparent;2;red)",
};

// No leading axis field here: these are the shared texts on their own.
constexpr QStringView BackgroundOptions[] = {
    u"BackgroundOptions(6)",
    u"BackgroundOptions(8 0;10)",
    u"BackgroundOptions(2% 0 2% 0;5 10)",
};

// The first three lines differ only in the form of the path after "file". The fourth passes text
// after "stream" instead of a path.
constexpr QStringView BackgroundPict[] = {
    u"BackgroundPict(file;\"Backgrounds/Paper_01.tif\")",
    u"BackgroundPict(file;\"~/Desktop/Images/Clouds_02.bmp\")",
    u"BackgroundPict(file;\"/Volumes/Macintosh HD/Picts/Marble_03.png\")",
    u"BackgroundPict(stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")",
};

constexpr QStringView ChartBackground[] = {
    u"ChartBackground(all;yellow)",
    u"ChartBackground(xy;lightGray;;0)",
};

constexpr QStringView ChartBackgroundOptions[] = {
    u"ChartBackgroundOptions(6)",
    u"ChartBackgroundOptions(8 0;10)",
    u"ChartBackgroundOptions(2% 0 2% 0;5 10)",
};

// This follows the pattern of BackgroundPict with one leading field: "all" on the first line and
// "xy" on the rest.
constexpr QStringView ChartBackgroundPict[] = {
    u"ChartBackgroundPict(all;file;\"Backgrounds/Canvas_01.png\")",
    u"ChartBackgroundPict(xy;file;\"~/Desktop/Images/Stripes_02.tif\")",
    u"ChartBackgroundPict(xy;file;\"/Volumes/Macintosh HD/Picts/Gradient_01.jpg\")",
    u"ChartBackgroundPict(xy;stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")",
};

constexpr QStringView GridFrame[] = {
    u"GridFrame(all;2;gray)",
    u"GridFrame(xy;3)",
};

constexpr QStringView GridLocation[] = {
    u"GridLocation(xy;front)",
    u"GridLocation(all;none) /* Hide the grid. */",
};

// The first line has three fields and the second has four.
constexpr QStringView MajorGridLineColors[] = {
    u"MajorGridLineColors(all;all;black)",
    u"MajorGridLineColors(x;y;lightGray;gray)",
};

constexpr QStringView MajorGridLinePatterns[] = {
    u"MajorGridLinePatterns(all;all;gray)",
    u"MajorGridLinePatterns(y;x;darkGray;lightGray)",
};

// The last line's third field holds three blank-separated numbers.
constexpr QStringView MajorGridLineWidths[] = {
    u"MajorGridLineWidths(x;y;1;2)   /* Horizontal grid lines. */",
    u"MajorGridLineWidths(y;x;0)     /* Hide vertical grid lines. */",
    u"MajorGridLineWidths(y;x;1 2 2) /* Dotted grid lines. */",
};

constexpr QStringView MajorGridStripeColors[] = {
    u"MajorGridStripeColors(x;y;lightGray;gray)",
    u"MajorGridStripeColors(all;all;lightGray)",
};

// The second line lists four colour words, each in its own field after the first two fields.
constexpr QStringView MajorGridStripePatterns[] = {
    u"MajorGridStripePatterns(all;all;gray)",
    u"MajorGridStripePatterns(x;y;black;darkGray;gray;lightGray)",
};

constexpr QStringView MinorGridLineColors[] = {
    u"MinorGridLineColors(all;all;lightGray)",
    u"MinorGridLineColors(x;y;lightGray;gray)",
};

constexpr QStringView MinorGridLinePatterns[] = {
    u"MinorGridLinePatterns(all;all;gray)",
    u"MinorGridLinePatterns(y;x;black;darkGray;gray;lightGray)",
};

constexpr QStringView MinorGridLineWidths[] = {
    u"MinorGridLineWidths(x;y;0;1)",
    u"MinorGridLineWidths(y;x;0)",
};

constexpr QStringView MinorGridStripeColors[] = {
    u"MinorGridStripeColors(x;y;lightGray;gray)",
    u"MinorGridStripeColors(all;all;gray)",
};

constexpr QStringView MinorGridStripePatterns[] = {
    u"MinorGridStripePatterns(x;y;black;gray;transparent)",
    u"MinorGridStripePatterns(y;x;transparent)",
};

// The first line has no fields. The second sets six, with the second and fifth empty.
constexpr QStringView LegendBackground[] = {
    u"LegendBackground()",
    u"LegendBackground(lightYellow;;2;white;;3)",
};

constexpr QStringView LegendBackgroundOptions[] = {
    u"LegendBackgroundOptions(6)",
    u"LegendBackgroundOptions(8 0;10)",
    u"LegendBackgroundOptions(2% 0 2% 0;5 10)",
};

constexpr QStringView LegendOptions[] = {
    u"LegendOptions(bottomRight;on;;;1;15;15)",
    u"LegendOptions(;;;; 2)        /* 2 rows (variable number of columns) */",
    u"LegendOptions(;;;; 2 -1)     /* 2 rows (same as above) */",
    u"LegendOptions(;;;;-1  2)     /* 2 columns (variable number of rows) */",
    u"LegendOptions(;;;; 3 -1 1)   /* 3 rows, column by column. */",
    u"LegendOptions(;;;;-1  1 0 1) /* 1 column, bottom to top. */",
};

// "bold+underline" joins two words with '+' inside the third field.
constexpr QStringView LegendStyle[] = {
    u"LegendStyle(Times New Roman)",
    u"LegendStyle(Times New Roman;12;bold)",
    u"LegendStyle(;;bold+underline;blue)",
};

// The line uses \\n, which stores a backslash followed by 'n' rather than a line break, so the
// entry stays one line long.
constexpr QStringView LegendTexts[] = {
    u"LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")",
};

// This uses the same \\n form; the second line adds three more fields after the quoted title.
constexpr QStringView LegendTitle[] = {
    u"LegendTitle(\"Companies\")",
    u"LegendTitle(\"Countries\\nwithout postcodes\";Verdana;14;bold)",
};

// The second line's only field is three blank-separated numbers.
constexpr QStringView TitleBackground[] = {
    u"TitleBackground()",
    u"TitleBackground(255 255 153)",
    u"TitleBackground(yellow;;2;white;;3)",
};

constexpr QStringView TitleBackgroundOptions[] = {
    u"TitleBackgroundOptions(6)",
    u"TitleBackgroundOptions(8 0;10)",
    u"TitleBackgroundOptions(2% 0 2% 0;5 10)",
};

constexpr QStringView TitleOptions[] = {
    u"TitleOptions(bottomCenter)",
    u"TitleOptions(;on;-10)",
};

constexpr QStringView TitleStyle[] = {
    u"TitleStyle(Times New Roman;12;bold+underline;blue)",
    u"TitleStyle(;;plain;;left)",
};

// ";;;gray" sets only the fourth field.
constexpr QStringView TitleSubStyle[] = {
    u"TitleSubStyle(Times New Roman;10)",
    u"TitleSubStyle(;;;gray)",
};

// The second line gives two quoted texts in two fields. The third puts both into one text with
// \\n, stored as a backslash and 'n'.
constexpr QStringView TitleText[] = {
    u"TitleText(\"Turnover\")",
    u"TitleText(\"Turnover\";\"Department A\")",
    u"TitleText(\"Turnover\\nDepartment A\")",
};

// Keys must match the function names in their lines, because findExample compares them whole.
// LegendTexts is the only key here whose array holds a single line.
constexpr ExampleEntry entries[] = {
    {u"AxisLabelBackground", AxisLabelBackground},
    {u"AxisLabelBackgroundOptions", AxisLabelBackgroundOptions},
    {u"AxisLabelOptions", AxisLabelOptions},
    {u"AxisLabelStyle", AxisLabelStyle},
    {u"AxisLabelText", AxisLabelText},
    {u"AxisLine", AxisLine},
    {u"AxisMajorTickLabelBackground", AxisMajorTickLabelBackground},
    {u"AxisMajorTickLabelBackgroundOptions", AxisMajorTickLabelBackgroundOptions},
    {u"AxisMajorTickLabelOptions", AxisMajorTickLabelOptions},
    {u"AxisMajorTickLabelStyle", AxisMajorTickLabelStyle},
    {u"AxisMajorTickLabelTexts", AxisMajorTickLabelTexts},
    {u"AxisMajorTicks", AxisMajorTicks},
    {u"AxisMinorTickLabelBackground", AxisMinorTickLabelBackground},
    {u"AxisMinorTickLabelBackgroundOptions", AxisMinorTickLabelBackgroundOptions},
    {u"AxisMinorTickLabelOptions", AxisMinorTickLabelOptions},
    {u"AxisMinorTickLabelStyle", AxisMinorTickLabelStyle},
    {u"AxisMinorTickLabelTexts", AxisMinorTickLabelTexts},
    {u"AxisMinorTicks", AxisMinorTicks},
    {u"AxisOptions", AxisOptions},
    {u"Scaling", Scaling},
    {u"ScalingOptions", ScalingOptions},
    {u"Background", Background},
    {u"BackgroundOptions", BackgroundOptions},
    {u"BackgroundPict", BackgroundPict},
    {u"ChartBackground", ChartBackground},
    {u"ChartBackgroundOptions", ChartBackgroundOptions},
    {u"ChartBackgroundPict", ChartBackgroundPict},
    {u"GridFrame", GridFrame},
    {u"GridLocation", GridLocation},
    {u"MajorGridLineColors", MajorGridLineColors},
    {u"MajorGridLinePatterns", MajorGridLinePatterns},
    {u"MajorGridLineWidths", MajorGridLineWidths},
    {u"MajorGridStripeColors", MajorGridStripeColors},
    {u"MajorGridStripePatterns", MajorGridStripePatterns},
    {u"MinorGridLineColors", MinorGridLineColors},
    {u"MinorGridLinePatterns", MinorGridLinePatterns},
    {u"MinorGridLineWidths", MinorGridLineWidths},
    {u"MinorGridStripeColors", MinorGridStripeColors},
    {u"MinorGridStripePatterns", MinorGridStripePatterns},
    {u"LegendBackground", LegendBackground},
    {u"LegendBackgroundOptions", LegendBackgroundOptions},
    {u"LegendOptions", LegendOptions},
    {u"LegendStyle", LegendStyle},
    {u"LegendTexts", LegendTexts},
    {u"LegendTitle", LegendTitle},
    {u"TitleBackground", TitleBackground},
    {u"TitleBackgroundOptions", TitleBackgroundOptions},
    {u"TitleOptions", TitleOptions},
    {u"TitleStyle", TitleStyle},
    {u"TitleSubStyle", TitleSubStyle},
    {u"TitleText", TitleText},
};

} // namespace

// The returned span views static storage, so it stays valid for the program's life. exampleAreas
// puts this area fifth.
std::span<const ExampleEntry> chartElementExamples()
{
    return entries;
}

} // namespace examples
