// The descriptions of the chord and Sankey diagrams.
//
// The two families write settings differently. A chord setting is the name, a thin
// space, "=", a zero-width space and a thin space before the value, so that the pane
// may break a long line after "="; its negative values take an en dash. A Sankey
// setting is name=value without blanks, and Sankey prose quotes argument names.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace {

// Selection rules: a whole line of the label texts, part of a line in the style texts.
constexpr QStringView kChordNodeSelection =
    u"The 1st argument nodeID defines which node the function refers to; if nodeID is left empty, "
    u"the function applies to all nodes of the diagram.";

// Inserted whole, as an entry of its own, only by getDescSankeyDiagramNodeLabel. It differs from
// kChordNodeSelection only in quoting the argument name, as Sankey prose does.
// getDescSankeyDiagramNodeStyle writes the same rule into its own first entry, so an edit here has
// to be copied there by hand.
constexpr QStringView kSankeyNodeSelection =
    u"The 1st argument \"nodeID\" defines which node the function refers to; if \"nodeID\" is left "
    u"empty, the function applies to all nodes of the diagram.";

// The two arguments give four cases. With sourceNodeID A and targetNodeID B, only the link from A
// to B is meant. With sourceNodeID empty and targetNodeID B, every link into B is meant. With
// targetNodeID empty and sourceNodeID A, every link out of A is meant. With both empty, every link
// is meant. Only getDescChordDiagramLinkLabel inserts this constant; getDescChordDiagramLinkStyle
// repeats the wording inside its first entry.
constexpr QStringView kChordLinkSelection =
    u"The arguments sourceNodeID and targetNodeID define which link the function refers to by "
    u"naming the source node and the target node of the link. If sourceNodeID is left empty, the "
    u"function applies to all links whose target node is the node given in targetNodeID. If "
    u"targetNodeID is left empty, the function applies to all links whose source node is the node "
    u"given in sourceNodeID. If both arguments are left empty, the function applies to all links "
    u"of the diagram.";

// Sankey counterpart of kChordLinkSelection, with the argument names in quotes. Only
// getDescSankeyDiagramLinkLabel inserts it as a whole entry. getDescSankeyDiagramLinkStyle writes
// the same four cases into its own first entry, so the two wordings are kept in step by hand.
constexpr QStringView kSankeyLinkSelection =
    u"The arguments \"sourceNodeID\" and \"targetNodeID\" define which link the function refers to "
    u"by naming the source node and the target node of the link. If \"sourceNodeID\" is left "
    u"empty, the function applies to all links whose target node is the node given in "
    u"\"targetNodeID\". If \"targetNodeID\" is left empty, the function applies to all links whose "
    u"source node is the node given in \"sourceNodeID\". If both arguments are left empty, the "
    u"function applies to all links of the diagram.";

// The colour scheme and style texts of one element end alike: the scheme comes before
// the style.
constexpr QStringView kChordNodeSchemeOrder =
    u"ChordDiagramNodeColorScheme() can be customized further with the corresponding style "
    u"function ChordDiagramNodeStyle(). In that case, ChordDiagramNodeColorScheme() is always "
    u"listed before ChordDiagramNodeStyle() in the script.";

// Shared by getDescChordDiagramLinkColorScheme and getDescChordDiagramLinkStyle. Each places it as
// a paragraph of its own between two empty entries, so both pages state the same order of the two
// calls.
constexpr QStringView kChordLinkSchemeOrder =
    u"ChordDiagramLinkColorScheme() can be customized further with the corresponding style "
    u"function ChordDiagramLinkStyle(). In that case, ChordDiagramLinkColorScheme() is always "
    u"listed before ChordDiagramLinkStyle() in the script.";

// Inserted by getDescSankeyDiagramNodeColorScheme and getDescSankeyDiagramNodeStyle. Function
// names are not quoted in either family, so this text has the same form as its chord counterparts,
// apart from the names.
constexpr QStringView kSankeyNodeSchemeOrder =
    u"SankeyDiagramNodeColorScheme() can be customized further with the corresponding style "
    u"function SankeyDiagramNodeStyle(). In that case, SankeyDiagramNodeColorScheme() is always "
    u"listed before SankeyDiagramNodeStyle() in the script.";

// Inserted by getDescSankeyDiagramLinkColorScheme and getDescSankeyDiagramLinkStyle, each time as
// a paragraph between two empty entries.
constexpr QStringView kSankeyLinkSchemeOrder =
    u"SankeyDiagramLinkColorScheme() can be customized further with the corresponding style "
    u"function SankeyDiagramLinkStyle(). In that case, SankeyDiagramLinkColorScheme() is always "
    u"listed before SankeyDiagramLinkStyle() in the script.";

// The four label texts leave the text style to LabelStyle().
constexpr QStringView kLabelStylePointer =
    u"All the text style arguments of this function are explained in detail with the LabelStyle() "
    u"function.";

} // namespace

namespace Descriptions {

// Every getDesc function in this namespace follows one pattern. It builds a local constexpr array
// of QStringView with one entry per line of the text, passes the array to joinLines and returns
// the resulting QString. The views point into string literals, which have static storage, so they
// stay valid for as long as joinLines needs them; only the array itself is local to the call. This
// function covers the lead call of a chord script and the widths it sets.
QString getDescChordDiagram()
{
    // Empty entries separate the paragraphs. The first entry states the ordering rule itself, so
    // this page, unlike the other chord pages, does not end with the order reminder. The last
    // entry sends users to AddText() because title functions have no effect on chord diagrams.
    constexpr QStringView lines[] = {
        u"ChordDiagram() is always listed first in the script, before any of the other chord "
        u"diagram functions are called.",
        u"",
        u"The 1st argument appearanceConstants adds labels to the nodes and to the links of the "
        u"diagram; for now, label is the only appearance constant that is supported. The 2nd "
        u"argument nodeWidth sets the width of the nodes, either in absolute pixels or as a "
        u"percentage of the plot area.",
        u"",
        u"The 3rd argument nodePadding sets the spacing between the nodes, either in absolute "
        u"pixels or as a percentage of the plot area. Optionally, the 4th argument linkPadding "
        u"adds some space between the nodes and the links, again either in absolute pixels or as a "
        u"percentage of the plot area.",
        u"",
        u"Title functions such as TitleText(), TitleStyle() and so on are ignored in combination "
        u"with chord diagrams; to add a title, use the function AddText() instead.",
    };
    // The whole text is built again on every call; no result is kept between calls.
    return joinLines(lines);
}

// Covers ChordDiagramData(). Its first argument picks one of three input formats, and each format
// gets a heading entry followed by its own explanation.
QString getDescChordDiagramData()
{
    // Each heading such as inputFormat = 1 uses the chord setting form. The value and colon sit in
    // a second literal that the compiler joins to the first, so each heading stays a single entry.
    // In format 3 the ids are counted from 0: with node IDs A, B and C, a link given as 0 1 2 runs
    // from A to B with weight 2. Unlike the Sankey data page, this page asks for a symmetric
    // matrix and gives no warning about cycles.
    constexpr QStringView lines[] = {
        u"Data for chord diagrams is passed to qbGRAPH with the function ChordDiagramData(). Three "
        u"different input formats are available; the 1st argument inputFormat chooses which one of "
        u"them is used.",
        u"",
        u"inputFormat\u2009=\u200B\u2009" u"1:",
        u"The data is arranged as a matrix, where each row stands for a node and its outgoing "
        u"links. The link matrix must be symmetric, with 0 on its diagonal.",
        u"",
        u"inputFormat\u2009=\u200B\u2009" u"2:",
        u"The data is passed as a series of link definitions that are separated by \";\". Each "
        u"single link is defined by 3 values: the source ID of the link, the target ID of the link "
        u"and the link value (weight).",
        u"",
        u"inputFormat\u2009=\u200B\u2009" u"3:",
        u"A list of all node IDs is passed as the 2nd argument of ChordDiagramData(). The "
        u"following 3rd, 4th, ... arguments hold the link definitions, each defined by 3 values: "
        u"the index of the source node ID, the index of the target node ID and the link value "
        u"(weight). The indices start at 0: with the node IDs A, B and C, the link 1 2 5 runs from "
        u"B to C.",
        u"",
        u"Note that ChordDiagramData() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // The closing order reminder recurs at the end of every chord text in this namespace except
    // getDescChordDiagram. A change to its wording therefore has to be made in each of those
    // functions.
    return joinLines(lines);
}

// Chord link colour schemes. Scheme 3 is the default here, while the Sankey link page makes scheme
// 1 the default. The default opacity of 0.4 is the same in both families.
QString getDescChordDiagramLinkColorScheme()
{
    constexpr QStringView lines[] = {
        u"The appearance of links is controlled with the functions ChordDiagramLinkColorScheme() "
        u"and ChordDiagramLinkStyle(). ChordDiagramLinkColorScheme() applies one of 3 special "
        u"color schemes to the links\u2014when the colorScheme argument is omitted, color scheme 3 "
        u"is applied. The 2nd argument opacity sets the transparency of the colors, with values "
        u"between 0 (fully transparent) and 1 (fully opaque); the default value is 0.4.",
        u"",
        u"colorScheme\u2009=\u200B\u2009" u"1: The fill color of the source nodes is applied to "
        u"the links. This is not applicable when the data is arranged as a matrix "
        u"(ChordDiagramData(), inputFormat 1).",
        u"",
        u"colorScheme\u2009=\u200B\u2009" u"2: The fill color of the target nodes is applied to "
        u"the links. This is not applicable either when the data is arranged as a matrix "
        u"(inputFormat 1).",
        u"",
        u"colorScheme\u2009=\u200B\u2009" u"3: The color gradient between the source and target "
        u"node colors is applied to the links (this is the default).",
        u"",
        kChordLinkSchemeOrder,
        u"",
        u"Note that ChordDiagramLinkColorScheme() must be listed after the function "
        u"ChordDiagram(). As a general rule, ChordDiagram() is always listed first in the script, "
        u"before any of the other chord diagram functions are called.",
    };
    // Built from the array in the same way as the other pages; the array order is the paragraph
    // order of the page.
    return joinLines(lines);
}

// Chord link labels. The first entry states that labels appear only when ChordDiagram() was given
// appearanceConstants = label, written in the chord setting form.
QString getDescChordDiagramLinkLabel()
{
    constexpr QStringView lines[] = {
        u"ChordDiagramLinkLabel() adds labels to links. Important: to display labels, the 1st "
        u"argument of ChordDiagram() must be set to appearanceConstants\u2009=\u200B\u2009label.",
        u"",
        kChordLinkSelection,
        u"",
        u"The 3rd argument position sets the position of the labels along the links:",
        u"position\u2009=\u200B\u2009\u2013" u"1: The labels are placed near the source nodes.",
        u"position\u2009=\u200B\u2009 0: The labels are placed in the middle of the links "
        u"(default).",
        u"position\u2009=\u200B\u2009 1: The labels are placed near the target nodes.",
        u"Position values other than -1,0,1 can be used to customize the label positions, for "
        u"example 1.05, -0.5.",
        u"",
        u"The 4th argument text gives the label text; the placeholders {SOURCE_ID} and {TARGET_ID} "
        u"insert the names of the source node and the target node. A format specifier such as "
        u"\"|u|\" or \"|f1|\" in the label text displays the link value, that is, the link weight. "
        u"A detailed explanation of all format specifiers, with many examples, is found in the "
        u"section Numbers. Multi-line label texts are made by putting a line feed \"\\n\" into the "
        u"text.",
        u"",
        kLabelStylePointer,
        u"",
        u"Note that ChordDiagramLinkLabel() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // Returns the joined text; its position values -1, 0 and 1 mean near the source node, the
    // middle of the link (the default) and near the target node.
    return joinLines(lines);
}

// Chord link style. The selection rule sits inside the first entry instead of coming from
// kChordLinkSelection, so any change to that constant has to be repeated here by hand.
QString getDescChordDiagramLinkStyle()
{
    // After the selection rule, the first entry names color and colorVariant as the arguments that
    // change a link. kChordLinkSchemeOrder then follows in the same place it takes in
    // getDescChordDiagramLinkColorScheme.
    constexpr QStringView lines[] = {
        u"ChordDiagramLinkStyle() sets the appearance of individual links. The arguments "
        u"sourceNodeID and targetNodeID define which link the function refers to by naming the "
        u"source node and the target node of the link. If sourceNodeID is left empty, the function "
        u"applies to all links whose target node is the node given in targetNodeID. If "
        u"targetNodeID is left empty, the function applies to all links whose source node is the "
        u"node given in sourceNodeID. If both arguments are left empty, the function applies to "
        u"all links of the diagram. The appearance of links is varied with the arguments color and "
        u"colorVariant.",
        u"",
        kChordLinkSchemeOrder,
        u"",
        u"Note that ChordDiagramLinkStyle() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // Returns the joined style text.
    return joinLines(lines);
}

// Chord node colour schemes. The default opacity is 1 here, against 0.4 for links, and the first
// argument takes either one of the 20 built-in scheme numbers or a list of colours.
QString getDescChordDiagramNodeColorScheme()
{
    // The first two entries have no empty entry between them, so they form one paragraph of two
    // lines. Custom colours are given as RGB components from 0 to 255 or as #rrggbb, never with
    // alpha. The thin space, em dash and thin space before "always" end one literal, and the
    // compiler joins it to the next.
    constexpr QStringView lines[] = {
        u"The appearance of nodes is controlled with the functions ChordDiagramNodeColorScheme() "
        u"and ChordDiagramNodeStyle().",
        u"The 1st argument colorScheme of ChordDiagramNodeColorScheme() applies one of the 20 "
        u"built-in color schemes to all nodes of the diagram. The 2nd argument colorVariant "
        u"chooses between the default solid appearance of the nodes and a shaded one. The 3rd "
        u"argument opacity sets the transparency of the colors, with values between 0 (fully "
        u"transparent) and 1 (fully opaque); the default value is 1. The arguments borderStroke, "
        u"borderColor and borderColorVariant vary the border of the nodes.",
        u"",
        u"A custom color scheme is defined by giving a list of colors as the 1st argument "
        u"colorScheme instead of a scheme number. Each color is given either as red, green and "
        u"blue components between 0 and 255, or as a hexadecimal RGB color code "
        u"(#rrggbb)\u2009\u2014\u2009" u"always without an alpha value. More about this can be "
        u"found in the section Color Schemes.",
        u"",
        kChordNodeSchemeOrder,
        u"",
        u"Note that ChordDiagramNodeColorScheme() must be listed after the function "
        u"ChordDiagram(). As a general rule, ChordDiagram() is always listed first in the script, "
        u"before any of the other chord diagram functions are called.",
    };
    // Returns the joined text. The same custom-colour rules appear, with quoted names, in
    // getDescSankeyDiagramNodeColorScheme.
    return joinLines(lines);
}

// Chord node labels. Like the link labels, they depend on appearanceConstants = label in
// ChordDiagram().
QString getDescChordDiagramNodeLabel()
{
    // kChordNodeSelection is followed directly by the position line, with no empty entry between
    // them, while the link label page puts empty entries around its selection rule. In the chord
    // family, position auto means centred, the same as 0. With two format specifiers, the first
    // formats the absolute value and the second the percentage. An empty "||" in first place
    // leaves only the percentage.
    constexpr QStringView lines[] = {
        u"ChordDiagramNodeLabel() is used to add labels to the nodes of a chord diagram. "
        u"Important: to display labels, the 1st argument of ChordDiagram() must be set to "
        u"appearanceConstants\u2009=\u200B\u2009label.",
        u"",
        kChordNodeSelection,
        u"The 2nd argument position sets the position of the labels relative to the nodes:",
        u"position\u2009=\u200B\u2009\u2013" u"1: The labels are placed outside the nodes.",
        u"position\u2009=\u200B\u2009 0: The labels are centered on the nodes.",
        u"position\u2009=\u200B\u2009 1: The labels are placed inside the nodes.",
        u"With position\u2009=\u200B\u2009" u"auto (the default) the labels are centered on the "
        u"nodes. Position values other than -1,0,1 can be used to customize the label positions, "
        u"for example 1.1, -1.5.",
        u"",
        u"The 3rd argument text gives the label text; the placeholder {NODE_ID} inserts the name "
        u"of a node into the label text. A format specifier such as \"|u|\" or \"|f1|\" in the "
        u"label text displays the value of the node, that is the sum of its link values. A "
        u"detailed explanation of all format specifiers, with many examples, is found in the "
        u"section Numbers. Absolute and percentage values can be displayed at the same time by "
        u"giving two format specifiers in the label text: the first one sets the format of the "
        u"absolute values and the second one that of the percentage values. To display only the "
        u"percentage values, the output of the absolute values can be suppressed by giving the "
        u"empty format specifier \"||\" as the first format specifier. Multi-line label texts are "
        u"made by putting a line feed \"\\n\" into the text.",
        u"",
        kLabelStylePointer,
        u"",
        u"Note that ChordDiagramNodeLabel() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // Returns the joined label text.
    return joinLines(lines);
}

// Chord node style. The rule from kChordNodeSelection is written out inside the first entry, so
// the two wordings have to be kept equal by hand.
QString getDescChordDiagramNodeStyle()
{
    // The first entry ends with the five arguments that change a node: fillColor,
    // fillColorVariant, borderStroke, borderColor and borderColorVariant. kChordNodeSchemeOrder
    // follows, as it also does in getDescChordDiagramNodeColorScheme.
    constexpr QStringView lines[] = {
        u"ChordDiagramNodeStyle() sets the appearance of individual nodes. The 1st argument nodeID "
        u"defines which node the function refers to; if nodeID is left empty, the function applies "
        u"to all nodes of the diagram. The appearance of the node is varied with the arguments "
        u"fillColor, fillColorVariant, borderStroke, borderColor and borderColorVariant.",
        u"",
        kChordNodeSchemeOrder,
        u"",
        u"Note that ChordDiagramNodeStyle() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // Returns the joined style text.
    return joinLines(lines);
}

// Chord layout options: the drawing direction, the start angle and the curvature of the links.
QString getDescChordDiagramOptions()
{
    // The three argument paragraphs follow one another with no empty entry between them; only the
    // order reminder is set apart. orientation 0 (the default) means clockwise and 1 means
    // counterclockwise. startAngle lies within ±360 degrees, with 0 at the top, 90 at the right
    // and –90 at the left; the negative value again takes an en dash. curveFactor runs from 0,
    // which gives straight links, to 1.
    constexpr QStringView lines[] = {
        u"The 1st argument orientation sets the drawing direction of the nodes: with orientation 0 "
        u"(the default value) the nodes are drawn one after another in a clockwise direction, with "
        u"orientation 1 they are drawn counterclockwise.",
        u"The 2nd argument startAngle sets the position of the first node. The start angle lies "
        u"within a range of \u00B1" u"360 degrees: startAngle\u2009=\u200B\u2009" u"0 degrees is "
        u"located at the top (12 o'clock), startAngle\u2009=\u200B\u2009" u"90 degrees at the "
        u"right (3 o'clock) and startAngle\u2009=\u200B\u2009\u2013" u"90 degrees at the left (9 "
        u"o'clock).",
        u"The 3rd argument curveFactor sets the degree of curvature of the links with a value "
        u"between 0 and 1; a curve factor of 0 results in straight links without any curvature.",
        u"",
        u"Note that ChordDiagramOptions() must be listed after the function ChordDiagram(). As a "
        u"general rule, ChordDiagram() is always listed first in the script, before any of the "
        u"other chord diagram functions are called.",
    };
    // Returns the joined options text.
    return joinLines(lines);
}

// Lead call of a Sankey script. From here on, settings are written as name=value with no blanks,
// and argument names in the prose are quoted.
QString getDescSankeyDiagram()
{
    // The alignment values 1 to 4 (left, centre, right, justify) each get an entry of their own,
    // with 1 as the default. They affect only diagrams with more than two layers. As on the chord
    // lead page, the ordering rule opens the text instead of closing it.
    constexpr QStringView lines[] = {
        u"SankeyDiagram() is used to create Sankey diagrams of various kinds. It must always be "
        u"listed first in the script, before any of the other Sankey functions are called.",
        u"",
        u"The 1st argument \"appearanceConstants\" adds labels to the nodes and to the links of "
        u"the diagram (appearanceConstants=label); for now, \"label\" is the only appearance "
        u"constant that is supported. The 2nd argument \"nodeWidth\" sets the width of the nodes, "
        u"and the 3rd argument \"nodePadding\" sets the vertical spacing between the nodes. "
        u"Optionally, the 4th argument \"linkPadding\" can be used to add a gap between the nodes "
        u"and the links. The values of all these widths and spaces can be given either in absolute "
        u"pixels or in percent of the size of the plot area.",
        u"",
        u"For complex multi-layered Sankey diagrams, that is diagrams with more than 2 layers "
        u"(columns), the 5th argument \"alignment\" sets the alignment of the nodes and layers. "
        u"Four options exist (\"alignment\" takes one of the values 1 to 4); when "
        u"\"alignment\" is not given, the default setting alignment=1 (left) applies:",
        u"alignment=1: Left",
        u"alignment=2: Center",
        u"alignment=3: Right",
        u"alignment=4: Justify",
        u"",
        u"Title functions such as TitleText(), TitleStyle() and so on are ignored in combination "
        u"with Sankey diagrams; to add texts such as titles to a Sankey diagram, please use the "
        u"function AddText() instead.",
    };
    // Returns the joined text of the lead Sankey page.
    return joinLines(lines);
}

// Covers SankeyDiagramData(), using the same three formats as the chord page but with the Sankey
// setting form.
QString getDescSankeyDiagramData()
{
    // Format 1 is limited to two layers and avoids the circular link error when source and target
    // share node IDs. Formats 2 and 3 each carry the same warning about cycles, such as A to
    // itself or A to B, B to C and C to A, so that warning has to be edited in both places. The em
    // dash in the first format entry closes a literal that the compiler joins to the next.
    constexpr QStringView lines[] = {
        u"Data for Sankey diagrams is passed to qbGRAPH with the function SankeyDiagramData(). "
        u"Three different input formats are available; the 1st argument \"inputFormat\" chooses "
        u"which one of them is used.",
        u"",
        u"inputFormat=1:",
        u"This format is restricted to 2-layered Sankey diagrams\u2014" u"diagrams with only 2 "
        u"columns. The data is arranged as a matrix; each row stands for a node and its outgoing "
        u"links. inputFormat=1 is of advantage when the source and target layers refer to the same "
        u"node IDs: in that case no circular link error is thrown.",
        u"",
        u"inputFormat=2:",
        u"The data is passed as a series of link definitions that are separated by \";\". Each "
        u"single link is defined by 3 values: the source ID of the link, the target ID of the link "
        u"and the link value (weight). Important: cycles in the data must be avoided, for example "
        u"A linking to itself, or A linking to B, B to C and C to A; such data gives the error "
        u"\"Circular link error\".",
        u"",
        u"inputFormat=3:",
        u"A list of all node IDs is passed as the 2nd argument of SankeyDiagramData(). The "
        u"following 3rd, 4th, ... arguments hold the link definitions, each defined by 3 values: "
        u"the index of the source node ID, the index of the target node ID and the link value "
        u"(weight). The indices start at 0: with the node IDs A, B and C, the link 1 2 5 runs from "
        u"B to C. Important: cycles in the data must be avoided, for example A linking to "
        u"itself, or A linking to B, B to C and C to A; such data gives the error \"Circular link "
        u"error\".",
        u"",
        u"Please note that SankeyDiagramData() must be listed after the function SankeyDiagram(). "
        u"As a general rule, SankeyDiagram() is always listed first in the script, before any of "
        u"the other Sankey functions are called.",
    };
    // Returns the joined data text.
    return joinLines(lines);
}

// Sankey link colour schemes. Scheme 1 (source node colour) is the default here, whereas the chord
// page makes scheme 3 the default.
QString getDescSankeyDiagramLinkColorScheme()
{
    // The three scheme entries end without a full stop, unlike the matching chord entries. The
    // dash after "links" is written as a thin space, an em dash and an ordinary space.
    constexpr QStringView lines[] = {
        u"The appearance of the links in Sankey diagrams is controlled with the two functions "
        u"SankeyDiagramLinkColorScheme() and SankeyDiagramLinkStyle(). "
        u"SankeyDiagramLinkColorScheme() applies 3 special color schemes to the links\u2009\u2014 "
        u"if \"colorScheme\" is not given, color scheme 1 is applied. The 2nd argument \"opacity\" "
        u"sets the transparency of the colors, with values between 0 (fully transparent) and 1 "
        u"(fully opaque); the default value is 0.4.",
        u"colorScheme=1: The fill color of the source nodes is applied to the links (default)",
        u"colorScheme=2: The fill color of the target nodes is applied to the links",
        u"colorScheme=3: The color gradient between the source and target node colors is applied "
        u"to the links",
        u"",
        kSankeyLinkSchemeOrder,
        u"",
        u"Please note that SankeyDiagramLinkColorScheme() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined colour scheme text.
    return joinLines(lines);
}

// Sankey link labels. They need appearanceConstants=label in SankeyDiagram(), written in the
// Sankey setting form.
QString getDescSankeyDiagramLinkLabel()
{
    // Positions are described horizontally: -1 means right of the source node, 0 the middle (the
    // default) and 1 left of the target node. The settings use an ASCII hyphen, and the blank in
    // "position= 0" takes the place of the sign. kSankeyLinkSelection sits between empty entries,
    // as on the chord link label page.
    constexpr QStringView lines[] = {
        u"SankeyDiagramLinkLabel() adds labels to the links. Important: to display labels, the 1st "
        u"argument of SankeyDiagram() must be set to appearanceConstants=label.",
        u"",
        kSankeyLinkSelection,
        u"",
        u"The 3rd argument \"position\" sets the position of the labels along the links:",
        u"position=-1: The labels are placed to the right of the source nodes.",
        u"position= 0: The labels are placed in the middle of the links (default).",
        u"position= 1: The labels are placed to the left of the target nodes.",
        u"Position values other than -1,0,1 can be used to customize the label positions, for "
        u"example 1.05, -0.5.",
        u"",
        u"The 4th argument \"text\" gives the label text; the placeholders {SOURCE_ID} and "
        u"{TARGET_ID} insert the names of the source node and the target node. A format specifier "
        u"such as \"|u|\" or \"|f1|\" in the label text displays the value of the link, that is "
        u"its weight. A detailed explanation of all format specifiers, with many examples, is "
        u"found in the section \"Numbers\". Multi-line label texts are made by putting a line feed "
        u"\"\\n\" into the text.",
        u"",
        kLabelStylePointer,
        u"",
        u"Please note that SankeyDiagramLinkLabel() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined label text.
    return joinLines(lines);
}

// Sankey link style. The selection rule is written into the first entry instead of coming from
// kSankeyLinkSelection, so both texts have to be changed together.
QString getDescSankeyDiagramLinkStyle()
{
    // The quoted arguments "color" and "colorVariant" close the first entry, and
    // kSankeyLinkSchemeOrder follows as its own paragraph.
    constexpr QStringView lines[] = {
        u"SankeyDiagramLinkStyle() sets the appearance of individual links. The arguments "
        u"\"sourceNodeID\" and \"targetNodeID\" define which link the function refers to by naming "
        u"the source node and the target node of the link. If \"sourceNodeID\" is left empty, the "
        u"function applies to all links whose target node is the node given in \"targetNodeID\". "
        u"If \"targetNodeID\" is left empty, the function applies to all links whose source node "
        u"is the node given in \"sourceNodeID\". If both arguments are left empty, the function "
        u"applies to all links of the diagram. The appearance is varied by the arguments \"color\" "
        u"and \"colorVariant\".",
        u"",
        kSankeyLinkSchemeOrder,
        u"",
        u"Please note that SankeyDiagramLinkStyle() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined style text.
    return joinLines(lines);
}

// Sankey node colour schemes. They offer the same 20 built-in schemes, default opacity 1 and
// custom-colour rules as the chord page, with argument names, the words solid and shaded, and the
// section name in quotes.
QString getDescSankeyDiagramNodeColorScheme()
{
    // The custom colour entry repeats the chord wording, including the literal split after the
    // thin-spaced em dash. Changes to the allowed colour forms belong in both families.
    constexpr QStringView lines[] = {
        u"The appearance of the nodes in Sankey diagrams is controlled with the help of the two "
        u"functions SankeyDiagramNodeColorScheme() and SankeyDiagramNodeStyle(). The 1st argument "
        u"\"colorScheme\" of SankeyDiagramNodeColorScheme() applies one of the 20 built-in color "
        u"schemes to all nodes of the diagram. The 2nd argument \"colorVariant\" chooses between "
        u"the default \"solid\" appearance of the nodes and a \"shaded\" one. The 3rd argument "
        u"\"opacity\" sets the transparency of the colors, with values between 0 (fully "
        u"transparent) and 1 (fully opaque); the default value is 1. The arguments "
        u"\"borderStroke\", \"borderColor\" and \"borderColorVariant\" vary the border of the "
        u"nodes.",
        u"",
        u"A custom color scheme is defined by giving a list of colors as the 1st argument "
        u"\"colorScheme\" instead of a scheme number. Each color is given either as red, green and "
        u"blue components between 0 and 255, or as a hexadecimal RGB color code "
        u"(#rrggbb)\u2009\u2014\u2009" u"always without an alpha value. More about this can be "
        u"found in the section \"Color Schemes\".",
        u"",
        kSankeyNodeSchemeOrder,
        u"",
        u"Please note that SankeyDiagramNodeColorScheme() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined colour scheme text.
    return joinLines(lines);
}

// Sankey node labels. They are the most detailed of the label texts, with layer-dependent
// placement and extra placeholders.
QString getDescSankeyDiagramNodeLabel()
{
    // position auto places a label right of its node in the left half of the layers and left of it
    // in the right half; in the chord text, auto simply centres the label. Here percentages are
    // relative to the node's layer. The format specifier paragraph spans two entries with no empty
    // entry between them. {SOURCE_ID} and {TARGET_ID} are offered only for inputFormat=1 data.
    constexpr QStringView lines[] = {
        u"SankeyDiagramNodeLabel() is used to add labels to the nodes of a Sankey diagram. "
        u"Important: to display labels, the 1st argument of SankeyDiagram() must be set to "
        u"appearanceConstants=label.",
        u"",
        kSankeyNodeSelection,
        u"The 2nd argument \"position\" sets the position of the labels relative to the nodes:",
        u"position=-1: The labels are placed to the left of the nodes.",
        u"position= 0: The labels are placed in the middle of the nodes.",
        u"position= 1: The labels are placed to the right of the nodes.",
        u"With position=auto (the default setting) the labels are placed right of the nodes in the "
        u"left half of the layers (columns) and left of the nodes in the right half of the layers. "
        u"Position values other than -1,0,1 can be used to customize the label positions, for "
        u"example 1.1, -1.5.",
        u"",
        u"The 3rd argument \"text\" gives the label text; the placeholder {NODE_ID} inserts the "
        u"name of a node into the label text. A format specifier such as \"|u|\" or \"|f1|\" in "
        u"the label text displays the value of the node, that is the sum of its incoming or "
        u"outgoing link values. A detailed explanation of all format specifiers, with many "
        u"examples, is found in the section \"Numbers\".",
        u"Absolute and percentage values can be shown at the same time, the percentage being "
        u"relative to the layer of the node, by giving two format specifiers in the label text: "
        u"the first one for the absolute values and the second one for the percentage values. To "
        u"show only the percentage values, the output of the absolute values can be suppressed by "
        u"using the empty format specifier \"||\" as the first format specifier. Multi-line label "
        u"texts are made by putting a line feed \"\\n\" into the text.",
        u"",
        u"Two further placeholders are available for Sankey data that is given with inputFormat=1 "
        u"in SankeyDiagramData() (for 2-layered Sankey diagrams): {SOURCE_ID} refers to the nodes "
        u"of the source layer, and {TARGET_ID} refers to the nodes of the target layer.",
        u"",
        kLabelStylePointer,
        u"",
        u"Please note that SankeyDiagramNodeLabel() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined label text.
    return joinLines(lines);
}

// Sankey node style. The node selection rule from kSankeyNodeSelection is written into the first
// entry, so the two wordings have to be kept equal by hand.
QString getDescSankeyDiagramNodeStyle()
{
    // The quoted list fillColor, fillColorVariant, borderStroke, borderColor and
    // borderColorVariant matches the arguments named on the chord node style page.
    constexpr QStringView lines[] = {
        u"SankeyDiagramNodeStyle() sets the appearance of individual nodes. The 1st argument "
        u"\"nodeID\" defines which node the function refers to; if \"nodeID\" is left empty, the "
        u"function applies to all nodes of the diagram. The appearance is modified with the "
        u"arguments \"fillColor\", \"fillColorVariant\", \"borderStroke\", \"borderColor\" and "
        u"\"borderColorVariant\".",
        u"",
        kSankeyNodeSchemeOrder,
        u"",
        u"Please note that SankeyDiagramNodeStyle() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined style text.
    return joinLines(lines);
}

// Sankey layout options: the sort order of nodes and links, the number of layout attempts and the
// curvature of the links.
QString getDescSankeyDiagramOptions()
{
    // Each lead-in entry ends with a colon, and its four flag lines follow with no empty entry
    // between them. Both flags run from -1 to 2 with 0 (automatic) as the default; 1 sorts
    // descending and 2 ascending. maxIterations defaults to 8, and curveFactor runs from 0, which
    // gives straight links, to 1.
    constexpr QStringView lines[] = {
        // Both lead-ins of the sort lists end with a blank.
        u"The 1st argument \"nodeSortFlag\" sets the sort order of the nodes within a layer "
        u"(column). Four distinct sort options are available. When \"nodeSortFlag\" is not given "
        u"or is set to 0 (the default), qbGRAPH tries to rearrange the nodes in such a way that as "
        u"few links as possible cross each other: ",
        u"nodeSortFlag=-1: No sorting.",
        u"nodeSortFlag= 0: Automatic (default).",
        u"nodeSortFlag= 1: Nodes in descending order; the node with the greatest value comes "
        u"first.",
        u"nodeSortFlag= 2: Nodes in ascending order; the node with the smallest value comes first.",
        u"",
        u"The 2nd argument \"linkSortFlag\" sets the sort order of the links connected to a node. "
        u"Four distinct sort options are available. When \"linkSortFlag\" is not given or is set "
        u"to 0 (the default), qbGRAPH tries to rearrange the links in such a way that as few links "
        u"as possible cross each other: ",
        u"linkSortFlag=-1: No sorting.",
        u"linkSortFlag= 0: Automatic (default).",
        u"linkSortFlag= 1: Links in descending order; the link with the greatest value comes "
        u"first.",
        u"linkSortFlag= 2: Links in ascending order; the link with the smallest value comes first.",
        u"",
        u"The 3rd argument \"maxIterations\" sets the number of attempts to find a pleasing node "
        u"layout with as few crossing links as possible. The more iterations, the more pleasing "
        u"the layout of complex Sankey diagrams; the default is 8 iterations.",
        u"",
        u"The 4th argument \"curveFactor\" sets the curvature of the links with a value between 0 "
        u"and 1; a curve factor of 0 gives straight connecting lines.",
        u"",
        u"Please note that SankeyDiagramOptions() must be listed after the function "
        u"SankeyDiagram(). As a general rule, SankeyDiagram() is always listed first in the "
        u"script, before any of the other Sankey functions are called.",
    };
    // Returns the joined options text, the last page of the Sankey family.
    return joinLines(lines);
}

} // namespace Descriptions
