// The descriptions of the grids. The twelve functions share six texts: the
// major grid line text is the whole story, the minor line and the stripe texts
// point back to it.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// The paragraphs of the major grid line text, which the widths text extends.
constexpr QStringView majorGridLineValues =
    u"The stroke, the color and the color variant may all differ from grid line to grid line. "
    u"When there are more grid lines than there are defined values, the values are repeated "
    u"periodically.";
// These paragraph constants sit in an unnamed namespace, so they are visible in this source file
// only. Being constexpr views on literals, they cost nothing at run time, and the colors and
// widths tables reuse them.
constexpr QStringView majorGridLineAxes =
    u"A line width of zero suppresses the grid lines. If neither the directional axis nor the "
    u"distribution axis is specified, the grid line functions apply to all grid lines (for "
    u"2-dimensional Cartesian charts, these are the horizontal and the vertical grid lines). To "
    u"address only the grid lines of one grid direction, both arguments directionAxis and "
    u"distributionAxis must be given explicitly.";
// This paragraph is the last one in the colors text and the second last in the widths text.
constexpr QStringView majorGridLineZAxis =
    u"For 3-dimensional bar charts and Gantt charts, the axis constant z is available in "
    u"addition; please note that the z-axis always points towards the viewer.";

} // namespace

QString getDescGridFrame()
{
    constexpr QStringView text =
        u"GridFrame() adds a frame around the entire grid; both the stroke and the color of the "
        u"frame are freely variable. The 1st argument planeIndex takes the constant xy or the "
        u"constant all for 2-dimensional charts, and in addition the plane constants xz and yz "
        u"for 3-dimensional bar charts and Gantt charts. Please note that the z-axis always "
        u"points towards the viewer.";
    return text.toString();
}

QString getDescGridLocation()
{
    constexpr QStringView text =
        u"The 1st argument planeIndex is exactly the same as for GridFrame(): the constant xy or "
        u"the constant all for 2-dimensional charts, and in addition also the plane constants xz "
        u"and yz for 3-dimensional bar charts and Gantt charts; the z-axis always points towards "
        u"the viewer. By default, the grid is always located behind the chart "
        u"(gridLocation=back). With gridLocation=front, the grid is drawn in the foreground "
        u"instead, while gridLocation=none suppresses all grids of the chart.";
    return text.toString();
}

// Builds the major grid line text from the three shared paragraphs, with an empty entry between
// each pair. The patterns getter returns this same text.
QString getDescMajorGridLineColors()
{
    constexpr QStringView lines[] = {
        majorGridLineValues,
        u"",
        majorGridLineAxes,
        u"",
        majorGridLineZAxis,
    };
    return joinLines(lines);
}

QString getDescMajorGridLinePatterns()
{
    return getDescMajorGridLineColors();
}

// The line text with a paragraph on dash patterns, which only widths take.
QString getDescMajorGridLineWidths()
{
    // Repeats the colors table entry for entry, then adds a fourth paragraph. A change to the
    // paragraph order in one table is not carried into the other, while an edit to a shared
    // constant reaches both.
    constexpr QStringView lines[] = {
        majorGridLineValues,
        u"",
        majorGridLineAxes,
        u"",
        majorGridLineZAxis,
        u"",
        u"A dash pattern can be assigned to the grid line width by adding a list of dash lengths "
        u"and gap lengths to it.",
    };
    return joinLines(lines);
}

// One text serves all four stripe functions, major and minor.
QString getDescMajorGridStripeColors()
{
    // Nothing here names major or minor, so the text reads the same under each of the four stripe
    // names.
    constexpr QStringView text =
        u"Grid stripes are optional; they can either replace the grid lines or be combined with "
        u"them. The grid stripe functions are set up in exactly the same manner as the grid line "
        u"functions.";
    return text.toString();
}

QString getDescMajorGridStripePatterns()
{
    return getDescMajorGridStripeColors();
}

// One text serves the three minor grid line functions.
QString getDescMinorGridLineColors()
{
    // The text rests on Scaling(): it states that the minor grid shows only with a minor interval
    // number above 1.
    constexpr QStringView text =
        u"The minor grid functions work in exactly the same way as the major grid functions do. "
        u"However, the minor grid is activated only if a minor interval number greater than 1 is "
        u"set in the Scaling() function.";
    return text.toString();
}

QString getDescMinorGridLinePatterns()
{
    // Returns the minor line colors text, as the widths getter below also does.
    return getDescMinorGridLineColors();
}

QString getDescMinorGridLineWidths()
{
    return getDescMinorGridLineColors();
}

QString getDescMinorGridStripeColors()
{
    // The minor stripe getters return the major stripe text, not the minor line text, so they show
    // the stripe wording.
    return getDescMajorGridStripeColors();
}

QString getDescMinorGridStripePatterns()
{
    return getDescMajorGridStripeColors();
}

} // namespace Descriptions
