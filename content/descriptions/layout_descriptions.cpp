// The descriptions of the layout functions. The Close texts share one sentence
// pattern; only CloseDrawing, which ends the whole script, names no part.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

// Builds a one-sentence text from a single literal, and toString copies it into a new QString on
// each call. The other Close getters below follow the same shape.
QString getDescCloseChart()
{
    constexpr QStringView text =
        u"CloseChart() does not have any arguments and closes the sequence of commands within a "
        u"chart.";
    return text.toString();
}

QString getDescCloseDrawing()
{
    constexpr QStringView text =
        u"CloseDrawing() does not have any arguments and closes a qbGRAPH script.";
    return text.toString();
}

QString getDescCloseGroup()
{
    constexpr QStringView text =
        u"CloseGroup() does not have any arguments and closes the sequence of commands within a "
        u"group.";
    return text.toString();
}

QString getDescCloseTable()
{
    constexpr QStringView text =
        u"CloseTable() does not have any arguments and closes the sequence of commands within a "
        u"table.";
    return text.toString();
}

// Same sentence pattern as the other Close texts, naming a tag definition as the part it closes.
QString getDescCloseTag()
{
    constexpr QStringView text =
        u"CloseTag() does not have any arguments and closes the sequence of commands within a tag "
        u"definition.";
    return text.toString();
}

QString getDescCloseView()
{
    constexpr QStringView text =
        u"CloseView() does not have any arguments and closes the sequence of commands within a "
        u"view.";
    return text.toString();
}

// Builds the OpenChart text: two paragraphs on isPlotArea, then a clipFlag paragraph whose three
// value lines follow its heading line with no empty entry between.
QString getDescOpenChart()
{
    constexpr QStringView lines[] = {
        u"OpenChart() serves to position a chart precisely within a drawing or within a view. The "
        u"5th argument isPlotArea decides what the arguments left, top, width and height define: "
        u"either the entire area including axes, title and legend (isPlotArea=off) or only the "
        u"actual area of the graph (isPlotArea=on).",
        u"",
        u"isPlotArea=off is useful to position several charts next to each other within a "
        u"drawing, while isPlotArea=on is useful to align or overlay two or more charts precisely.",
        u"",
        u"The 6th argument clipFlag controls how the content of the plot area is clipped:",
        u"clipFlag=\u20090: clip to the slightly enlarged plot area, which should avoid cutting "
        u"off symbols or bubbles;",
        u"clipFlag=1: clip exactly to the plot area;",
        u"clipFlag=2: clip to the enclosing view.",
    };
    return joinLines(lines);
}

// Builds the OpenDrawing text: one paragraph on drawing size and call order, then one on the
// resolution argument. The range 0.25 to 4 is stated in the text only; this getter checks nothing.
QString getDescOpenDrawing()
{
    constexpr QStringView lines[] = {
        u"OpenDrawing() is the most important layout function: it defines the width and height "
        u"of the drawing in pixels and should always be listed as the first function call, "
        u"CloseDrawing() being the last.",
        u"",
        u"The 3rd argument resolution controls the image resolution. With no 3rd argument, or "
        u"with resolution=screen, the drawing is created as a PNG bitmap at a resolution "
        u"optimised for display on screen: Apple\u2019s Retina and Windows HighDPI display "
        u"resolutions as well as the current Zoom Level set in FileMaker are taken into account. "
        u"qbGRAPH supports image resolution factors from 0.25 (very coarse and pixelated) up to 4 "
        u"(high resolution). A high-resolution bitmap, for example OpenDrawing(800; 600; print), "
        u"is recommended in particular for FileMaker script steps such as [Save Records As PDF] "
        u"or [Export Field Contents].",
    };
    return joinLines(lines);
}

QString getDescOpenGroup()
{
    constexpr QStringView lines[] = {
        u"A group makes it possible to:",
        u"\u2022 add a background to a group of objects",
        u"\u2022 rotate a group of objects, that is charts, graphic primitives, groups, notes, "
        u"tables and views",
        u"Nested groups (groups within a group) are also possible.",
    };
    return joinLines(lines);
}

QString getDescOpenTable()
{
    // The count 17 in the first entry matches the 17 getters in the table group of descriptions.h.
    // Adding or removing a table function means editing this number too.
    constexpr QStringView lines[] = {
        u"A total of 17 functions are available for the design of tables. They make it possible "
        u"to:",
        u"\u2022 define tables with variable column widths and variable row heights",
        u"\u2022 design cells with individual text styles, borders and backgrounds",
        u"\u2022 alternate row and column backgrounds",
        u"\u2022 add gaps between rows and columns",
    };
    return joinLines(lines);
}

// TagText and TagSymbol show this text too.
QString getDescOpenTag()
{
    constexpr QStringView text =
        u"Each tag consists of a text object, an optional symbol or picture object and an "
        u"optional background.";
    return text.toString();
}

QString getDescOpenView()
{
    // Builds the OpenView text from three paragraphs, each a single entry however long, with an
    // empty entry between each pair.
    constexpr QStringView lines[] = {
        u"Views divide a drawing into rectangular regions, each opened by OpenView() and closed "
        u"by CloseView(). Within a view, graphic primitives such as lines, areas or texts can be "
        u"combined: if only the position of the view (left and top) is changed, all graphic "
        u"components within it move along, whereas otherwise the coordinates of every single "
        u"graphic primitive would have to be adjusted. All coordinates within a view refer to its "
        u"upper left-hand corner.",
        u"",
        u"Charts and graphic primitives that lie partly or wholly outside a view are clipped at "
        u"the borders of the view. Nested views, that is views within a view, are possible as "
        u"well.",
        u"",
        u"Please note that the optional argument rotation is new in qbGRAPH 5 for the function "
        u"OpenView().",
    };
    return joinLines(lines);
}

} // namespace Descriptions
