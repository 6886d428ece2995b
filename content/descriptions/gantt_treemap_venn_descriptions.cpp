// The descriptions of the Gantt charts, tree maps and Venn diagrams.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

// Both options texts state this sentence word for word: it opens the one line of
// the Gantt text and is the last paragraph of the tree map text. As a literal it
// joins the rest of the Gantt line at compile time, so that line stays one literal.
#define LABEL_TEXT_COLOR_SENTENCE \
    u"Activating the argument optimizeLabelTextColor=on adjusts the label text color " \
    u"automatically to suit the fill behind, for good readability."

namespace Descriptions {

// Builds the GanttChart text from four paragraphs. The appearanceConstants entry and the
// style-function entry follow each other without an empty entry, so they show as two adjacent
// lines of one paragraph.
QString getDescGanttChart()
{
    constexpr QStringView lines[] = {
        u"GanttChart() serves to organise time-dependent tasks graphically, for example for the "
        u"purposes of project management. Each individual task is defined by at least two values "
        u"in ChartData(): the first value is the beginning of the task and the second value its "
        u"end. With more than two values per data series, a task is divided into several partial "
        u"tasks.",
        u"",
        u"The 1st argument appearanceConstants rotates the chart by 90 degrees "
        u"(appearanceConstants=horizontal) and adds shadow (appearanceConstants=shadow) and "
        u"labels (appearanceConstants=label) to the bars. All these options can be combined with "
        u"each other using a plus sign \"+\".",
        u"The fills, borders and shadows of the bars can be varied with the style functions "
        u"FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), BorderStyle() and "
        u"ShadowStyle(), and the labels with the five style functions LabelTexts(), LabelStyle(), "
        u"LabelBackground(), LabelBackgroundOptions() and LabelOptions().",
        u"",
        u"The 2nd argument categoryGap controls the space between the bars and is entered in "
        u"percent of the bar width. By default, the space between two neighbouring bars is "
        u"exactly one bar width, which means categoryGap=100. With a categoryGap less than 100, "
        u"the space is smaller and the bars become wider; with a categoryGap greater than 100, "
        u"the space is bigger and the bars become narrower.",
        u"",
        u"The 3rd argument barDepth controls the three-dimensional drawing of the bars of a Gantt "
        u"chart; the bar depth is also entered in percent of the bar width.",
    };
    // joinLines gets the eight entries in order, and the three empty ones yield the paragraph
    // gaps.
    return joinLines(lines);
}

QString getDescGanttChartOptions()
{
    // The macro's sentence ends on a period with no blank after it, so the next literal begins
    // with a blank; without that blank the sentence and "Labels" would run together.
    constexpr QStringView text =
        LABEL_TEXT_COLOR_SENTENCE
        u" Labels that are located outside the bars are not affected by the argument "
        u"optimizeLabelTextColor. Please note that GanttChartOptions() should be listed after "
        u"GanttChart(). This rule applies in general: chart options are always listed after the "
        u"actual chart function.";
    // toString copies the viewed characters into a new QString on each call, while the constant
    // itself stays in static storage.
    return text.toString();
}

QString getDescTreeMap()
{
    // A single view, not a line table, since the text is one paragraph and needs no joining.
    constexpr QStringView text =
        u"The 1st argument, here called appearance, adds shadow (appearance=shadow) and labels "
        u"(appearance=label) to the tree map; both appearance options can be combined with a plus "
        u"sign \"+\".";
    return text.toString();
}

// Builds the TreeMapOptions text. Each distributionFlag value from 1 to 4 gets a line of its own,
// directly under the line that introduces them.
QString getDescTreeMapOptions()
{
    // The macro stands alone as the last entry, after an empty one, so the shared sentence becomes
    // the closing paragraph. The trailing comma after it is allowed in an array initializer.
    constexpr QStringView lines[] = {
        u"The 1st argument subdomainGap controls the space between the individual data series "
        u"(subdomains); the gap is entered either as a percentage of the diagonal of the plot "
        u"area or as an absolute value given in pixels.",
        u"",
        u"The 2nd argument distributionFlag controls the arrangement of the tree map rectangles:",
        u"distributionFlag=1: the biggest rectangle is located at the left top corner of the tree "
        u"map",
        u"distributionFlag=2: the biggest rectangle is located at the left bottom corner of the "
        u"tree map",
        u"distributionFlag=3: the biggest rectangle is located at the right top corner of the "
        u"tree map",
        u"distributionFlag=4: the biggest rectangle is located at the right bottom corner of the "
        u"tree map",
        u"",
        LABEL_TEXT_COLOR_SENTENCE,
    };
    return joinLines(lines);
}

// Builds the VennDiagram text from one literal, as the tree map and Gantt options getters do.
QString getDescVennDiagram()
{
    constexpr QStringView text =
        u"Currently, only diagrams with 1, 2 and 3 areas are supported. FillStyle() and "
        u"BorderStyle() control the appearance of the areas, and the five style functions "
        u"LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and "
        u"LabelOptions() control the appearance of the labels.";
    return text.toString();
}

} // namespace Descriptions
