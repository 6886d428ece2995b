// The example scripts of the pie, polar, radar, chord, Sankey, tree-map and
// Venn charts.
#include "content/examples/examples.h"

// The zero-width spaces (U+200B) after some ";" of the chord lines belong to
// the lines; their Sankey twins have none.

namespace examples {
namespace {

// The chord arrays mirror the Sankey arrays of the same suffix in argument layout, though the
// values often differ; ChordDiagramLinkLabel and SankeyDiagramLinkLabel, for instance, match
// except for the zero-width spaces.
constexpr QStringView ChordDiagram[] = {
    u"ChordDiagram(label;5%)",
    u"ChordDiagram(label;;10;3)",
    u"ChordDiagram(label;15;3%;2)",
};

// The leading number picks one of three layouts: a quoted name followed by a row of numbers, nine
// per row in both rows shown; a pair of quoted names with one value; or a list of names followed
// by groups of two integers and a value.
constexpr QStringView ChordDiagramData[] = {
    u"ChordDiagramData(1;\"A\" 0 3 0 1 5 0 0 0 1;\"B\" 3 0 0 2 0 0 0 0 0;...)",
    u"ChordDiagramData(2;\"A\" \"B\" 3;\"A\" \"D\" 1.5;...)",
    u"ChordDiagramData(3;\"A\" \"B\" \"C\" \"D\";0 1 3.85;0 2 1.25;1 3 1.55;...)",
};

constexpr QStringView ChordDiagramLinkColorScheme[] = {
    u"ChordDiagramLinkColorScheme(1)",
    u"ChordDiagramLinkColorScheme(3;\u200B0.25)",
    u"ChordDiagramLinkColorScheme(2;\u200B1)",
};

// In the C++ literal, \\n and \\\" store a backslash followed by n or a quote, so the shown script
// contains those escapes rather than a line break or a closing quote; the braces and bars are
// passed through untouched.
constexpr QStringView ChordDiagramLinkLabel[] = {
    u"ChordDiagramLinkLabel(;\u200B;\u200B0;\u200B\"{SOURCE_ID}-{TARGET_ID}\\n|u|\";\u200BArial;\u200B10.5)",
    u"ChordDiagramLinkLabel(\"A\";\"Z\";1;\"|f2|\";\u200BVerdana;\u200B12;\u200Bbold;\u200Bred)",
    u"ChordDiagramLinkLabel(;\u200B\"X\";\u200B-0.95;\"{SOURCE_ID}\";\u200BArial;\u200B9)",
};

// The first two lines leave both leading fields empty and vary only the third; the last names two
// quoted ids and adds a fourth field, -1.
constexpr QStringView ChordDiagramLinkStyle[] = {
    u"ChordDiagramLinkStyle(;\u200B;\u200BlightGray)",
    u"ChordDiagramLinkStyle(;\u200B;\u200B#0f02)",
    u"ChordDiagramLinkStyle(\"A\";\"M\";\u200BdarkYellow;\u200B-1)",
};

constexpr QStringView ChordDiagramNodeColorScheme[] = {
    u"ChordDiagramNodeColorScheme(15)",
    u"ChordDiagramNodeColorScheme(15;\u200Bshaded)",
    u"ChordDiagramNodeColorScheme(7;\u200B;\u200B;\u200B1)",
};

// The second field holds either the word auto or a number such as -1.05 in the lines shown, and
// the third line nests escaped quotes around {NODE_ID} inside the quoted label.
constexpr QStringView ChordDiagramNodeLabel[] = {
    u"ChordDiagramNodeLabel(;\u200Bauto;\u200B\"{NODE_ID}\";\u200BArial;\u200B10)",
    u"ChordDiagramNodeLabel(\"A\";\u200B-1.05;\"{NODE_ID}: |u|\";\u200BVerdana;\u200B12;\u200Bbold;\u200Bred)",
    u"ChordDiagramNodeLabel(\"B\";\u200Bauto;\u200B\"ID \\\"{NODE_ID}\\\"\\n|u| (|f1|%)\";\u200BArial;\u200B12)",
};

constexpr QStringView ChordDiagramNodeStyle[] = {
    u"ChordDiagramNodeStyle(;\u200Bgreen;\u200Bshaded)",
    u"ChordDiagramNodeStyle(;\u200Bteal;\u200B;\u200B1;\u200Bgray)",
    u"ChordDiagramNodeStyle(\"A\";\u200BdarkGreen;\u200Bsolid;\u200B2;\u200Bblack)",
};

constexpr QStringView ChordDiagramOptions[] = {
    u"ChordDiagramOptions(1)",
    u"ChordDiagramOptions(0;45;0)",
    u"ChordDiagramOptions(;;0.6)",
};

// Keywords combine with +, as in label+oval here and bold+underline or begin+end elsewhere in
// these examples.
constexpr QStringView PieChart[] = {
    u"PieChart(label+oval;;40)",
    u"PieChart(label;20;80;-135;270)",
};

constexpr QStringView PieChartAuxLines[] = {
    u"PieChartAuxLines(20;;bottom)",
    u"PieChartAuxLines(;;bottom;;black)",
};

constexpr QStringView PieChartCenterLabelBackground[] = {
    u"PieChartCenterLabelBackground(yellow;;;;;2)",
    u"PieChartCenterLabelBackground(;transparent)",
};

// These option lines are identical to the PieChartInnerLabelBackgroundOptions lines, and to the
// LabelBackgroundOptions style lines after their leading field.
constexpr QStringView PieChartCenterLabelBackgroundOptions[] = {
    u"PieChartCenterLabelBackgroundOptions(6)",
    u"PieChartCenterLabelBackgroundOptions(8 0;10)",
    u"PieChartCenterLabelBackgroundOptions(2% 0 2% 0;5 10)",
};

constexpr QStringView PieChartCenterLabelStyle[] = {
    u"PieChartCenterLabelStyle(Times New Roman;14)",
    u"PieChartCenterLabelStyle(;16;bold+underline)",
};

constexpr QStringView PieChartCenterLabelText[] = {
    u"PieChartCenterLabelText(\"Distribution\\nA\")",
    u"PieChartCenterLabelText(\"|u|\") /* Show the total. */",
};

// This array and PieChartExplodes below share their second and third lines exactly; the first
// lines differ only in 2 against all.
constexpr QStringView PieChartExplodeDepths[] = {
    u"PieChartExplodeDepths(15;2)",
    u"PieChartExplodeDepths(20;max)",
    u"PieChartExplodeDepths(10;1;3;5;7)",
};

constexpr QStringView PieChartExplodes[] = {
    u"PieChartExplodes(15;all)",
    u"PieChartExplodes(20;max)",
    u"PieChartExplodes(10;1;3;5;7)",
};

constexpr QStringView PieChartInnerLabelBackground[] = {
    u"PieChartInnerLabelBackground(yellow)",
    u"PieChartInnerLabelBackground(;transparent)",
};

constexpr QStringView PieChartInnerLabelBackgroundOptions[] = {
    u"PieChartInnerLabelBackgroundOptions(6)",
    u"PieChartInnerLabelBackgroundOptions(8 0;10)",
    u"PieChartInnerLabelBackgroundOptions(2% 0 2% 0;5 10)",
};

constexpr QStringView PieChartInnerLabelStyle[] = {
    u"PieChartInnerLabelStyle(Times New Roman;12)",
    u"PieChartInnerLabelStyle(;;bold)",
};

// The blanks after each closing parenthesis line up the two notes in one column.
constexpr QStringView PieChartInnerLabelTexts[] = {
    u"PieChartInnerLabelTexts(\"|||f1|%\")      /* Show percent values. */",
    u"PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\") /* Show abs. & percent values. */",
};

constexpr QStringView PieChartLabelOptions[] = {
    u"PieChartLabelOptions(on)",
    u"PieChartLabelOptions(;20;-10)",
};

constexpr QStringView PolarChart[] = {
    u"PolarChart(oval)",
    u"PolarChart(symbol+label+shadow)",
};

// PolarChartOptions and RadarChartOptions open with the same 1;poly line; later lines reach
// distant fields by leaving the ones between empty, for example 12 as the fifth field.
constexpr QStringView PolarChartOptions[] = {
    u"PolarChartOptions(1;poly)",
    u"PolarChartOptions(;;;;12)",
    u"PolarChartOptions(2;oval;;;20;25;0)",
};

constexpr QStringView RadarChart[] = {
    u"RadarChart(symbol+label;90)",
    u"RadarChart(symbol+shadow;120;-240)",
};

constexpr QStringView RadarChartOptions[] = {
    u"RadarChartOptions(1;poly)",
    u"RadarChartOptions(1;oval;on)",
    u"RadarChartOptions(2;oval;;;25;0)",
};

constexpr QStringView SankeyDiagram[] = {
    u"SankeyDiagram(label;4%;10)",
    u"SankeyDiagram(label;;12;2)",
    u"SankeyDiagram(label;10%;8%;1%;4)",
};

// Same three layouts as ChordDiagramData, again with nine numbers after each quoted name in the
// first line, but with different values.
constexpr QStringView SankeyDiagramData[] = {
    u"SankeyDiagramData(1;\"A\" 0 4 0 2 6 0 0 0 1;\"B\" 0 0 0 3 0 0 0 0 2;...)",
    u"SankeyDiagramData(2;\"A\" \"B\" 3;\"A\" \"D\" 1.5;...)",
    u"SankeyDiagramData(3;\"A\" \"B\" \"C\" \"D\";0 1 3.85;0 2 1.25;1 3 1.55;...)",
};

constexpr QStringView SankeyDiagramLinkColorScheme[] = {
    u"SankeyDiagramLinkColorScheme(2)",
    u"SankeyDiagramLinkColorScheme(3;0.25)",
    u"SankeyDiagramLinkColorScheme(1;1)",
};

constexpr QStringView SankeyDiagramLinkLabel[] = {
    u"SankeyDiagramLinkLabel(;;0;\"{SOURCE_ID}-{TARGET_ID}\\n|u|\";Arial;10.5)",
    u"SankeyDiagramLinkLabel(\"A\";\"Z\";1;\"|f2|\";Verdana;12;bold;red)",
    u"SankeyDiagramLinkLabel(;\"X\";-0.95;\"{SOURCE_ID}\";Arial;9)",
};

constexpr QStringView SankeyDiagramLinkStyle[] = {
    u"SankeyDiagramLinkStyle(;;lightGray)",
    u"SankeyDiagramLinkStyle(;;#0f02)",
    u"SankeyDiagramLinkStyle(\"A\";\"M\";darkYellow;-1)",
};

constexpr QStringView SankeyDiagramNodeColorScheme[] = {
    u"SankeyDiagramNodeColorScheme(15)",
    u"SankeyDiagramNodeColorScheme(15;shaded)",
    u"SankeyDiagramNodeColorScheme(7;;;1)",
};

// The third line leaves three fields empty so that -90 lands in the ninth position, after Arial
// and 12.
constexpr QStringView SankeyDiagramNodeLabel[] = {
    u"SankeyDiagramNodeLabel(;auto;\"{NODE_ID}\";Arial;10)",
    u"SankeyDiagramNodeLabel(\"A\";-1.05;\"{NODE_ID}: |u|\";Verdana;12;bold;red)",
    u"SankeyDiagramNodeLabel(\"B\";auto;\"ID \\\"{NODE_ID}\\\"\\n(|f1|)\";Arial;12;;;;-90)",
};

constexpr QStringView SankeyDiagramNodeStyle[] = {
    u"SankeyDiagramNodeStyle(;green;shaded)",
    u"SankeyDiagramNodeStyle(;teal;;1;gray)",
    u"SankeyDiagramNodeStyle(\"A\";darkGreen;shaded;2;black)",
};

constexpr QStringView SankeyDiagramOptions[] = {
    u"SankeyDiagramOptions(1)",
    u"SankeyDiagramOptions(0;0;0)",
    u"SankeyDiagramOptions(;;;0)",
};

constexpr QStringView TreeMap[] = {
    u"TreeMap()",
    u"TreeMap(label+shadow)",
};

constexpr QStringView TreeMapOptions[] = {
    u"TreeMapOptions(5)",
    u"TreeMapOptions(2%)",
    u"TreeMapOptions(;4)",
};

constexpr QStringView VennDiagram[] = {
    u"VennDiagram(label+horizontal;0.4)",
};

// Pairs each function name with its example array; the 38 names run in alphabetical order and each
// equals its array's identifier.
constexpr ExampleEntry entries[] = {
    {u"ChordDiagram", ChordDiagram},
    {u"ChordDiagramData", ChordDiagramData},
    {u"ChordDiagramLinkColorScheme", ChordDiagramLinkColorScheme},
    {u"ChordDiagramLinkLabel", ChordDiagramLinkLabel},
    {u"ChordDiagramLinkStyle", ChordDiagramLinkStyle},
    {u"ChordDiagramNodeColorScheme", ChordDiagramNodeColorScheme},
    {u"ChordDiagramNodeLabel", ChordDiagramNodeLabel},
    {u"ChordDiagramNodeStyle", ChordDiagramNodeStyle},
    {u"ChordDiagramOptions", ChordDiagramOptions},
    {u"PieChart", PieChart},
    {u"PieChartAuxLines", PieChartAuxLines},
    {u"PieChartCenterLabelBackground", PieChartCenterLabelBackground},
    {u"PieChartCenterLabelBackgroundOptions", PieChartCenterLabelBackgroundOptions},
    {u"PieChartCenterLabelStyle", PieChartCenterLabelStyle},
    {u"PieChartCenterLabelText", PieChartCenterLabelText},
    {u"PieChartExplodeDepths", PieChartExplodeDepths},
    {u"PieChartExplodes", PieChartExplodes},
    {u"PieChartInnerLabelBackground", PieChartInnerLabelBackground},
    {u"PieChartInnerLabelBackgroundOptions", PieChartInnerLabelBackgroundOptions},
    {u"PieChartInnerLabelStyle", PieChartInnerLabelStyle},
    {u"PieChartInnerLabelTexts", PieChartInnerLabelTexts},
    {u"PieChartLabelOptions", PieChartLabelOptions},
    {u"PolarChart", PolarChart},
    {u"PolarChartOptions", PolarChartOptions},
    {u"RadarChart", RadarChart},
    {u"RadarChartOptions", RadarChartOptions},
    {u"SankeyDiagram", SankeyDiagram},
    {u"SankeyDiagramData", SankeyDiagramData},
    {u"SankeyDiagramLinkColorScheme", SankeyDiagramLinkColorScheme},
    {u"SankeyDiagramLinkLabel", SankeyDiagramLinkLabel},
    {u"SankeyDiagramLinkStyle", SankeyDiagramLinkStyle},
    {u"SankeyDiagramNodeColorScheme", SankeyDiagramNodeColorScheme},
    {u"SankeyDiagramNodeLabel", SankeyDiagramNodeLabel},
    {u"SankeyDiagramNodeStyle", SankeyDiagramNodeStyle},
    {u"SankeyDiagramOptions", SankeyDiagramOptions},
    {u"TreeMap", TreeMap},
    {u"TreeMapOptions", TreeMapOptions},
    {u"VennDiagram", VennDiagram},
};

} // namespace

// Returns a view over all 38 entries; the constant table has static storage, so the span stays
// valid for the whole run.
std::span<const ExampleEntry> radialFlowChartExamples()
{
    return entries;
}

} // namespace examples
