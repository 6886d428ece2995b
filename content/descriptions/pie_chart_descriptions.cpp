// The descriptions of the pie charts. The two explode texts end in the same
// two paragraphs; each label family shares one text among its text, style and
// background functions, and both label background options functions show the
// common background-options text.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// The closing paragraphs of both explode texts.
constexpr QStringView explodeCombination =
    u"The functions PieChartExplodes() and PieChartExplodeDepths() can each be entered several "
    u"times and can also be combined with each other, so that segments can be moved outwards "
    u"radially and/or upwards vertically, just as you wish.";
// The last paragraph of both explode texts, after explodeCombination and an empty entry. It speaks
// of script order for both functions at once, so either text can show it unchanged. Any edit here
// changes both texts in the same way.
constexpr QStringView explodeOrder =
    u"PieChartExplodes() and PieChartExplodeDepths() should be listed after PieChart() in the "
    u"script. This rule applies in general: chart options should always be listed after the "
    u"actual chart function.";

} // namespace

// Builds the main PieChart() text from one local constexpr array of QStringView lines. Empty
// entries stand between paragraphs. The appearanceConstants line and the style-function line have
// no empty entry between them, and neither do the two angle lines. The text names five arguments
// by ordinal, 1st to 5th, so a new argument has to be added in that order here.
QString getDescPieChart()
{
    constexpr QStringView lines[] = {
        u"The function PieChart() draws a variety of different pie charts.",
        u"",
        u"Only the first data series in ChartData() is represented in a pie chart; all other "
        u"data series are ignored, and so are values that are less than or equal to zero.",
        u"",
        u"The 1st argument appearanceConstants of PieChart() chooses between an elliptical "
        u"form (appearanceConstants=oval), which makes use of the entire available area, and a "
        u"circular shape; by default, all pie charts are drawn circular. In addition, a shadow "
        u"(appearanceConstants=shadow) and labels (appearanceConstants=label) can be added to "
        u"the chart. All of these options can be combined with one another by a plus sign "
        u"\"+\".",
        u"The appearance of the fills, borders and shadows can be varied with the style "
        u"functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
        u"BorderStyle() and ShadowStyle(), and the appearance of the labels with the five "
        u"style functions LabelTexts(), LabelStyle(), LabelBackground(), "
        u"LabelBackgroundOptions() and LabelOptions().",
        u"",
        u"The 2nd argument pieDepth is used to draw three-dimensional pie charts. The pie "
        u"depth is entered in percent of the segment length (the segment length is equal to "
        u"the pie chart radius).",
        u"",
        u"The 3rd argument innerRadius is used to draw ring charts. The inner radius is "
        u"entered in percent of the segment length (here, too, the segment length equals the "
        u"pie chart radius).",
        u"",
        u"By default, the segments are arranged clockwise over 360\u00B0 (full circle), "
        u"starting at the top (12 o'clock). The 4th and 5th arguments startAngle and arcAngle "
        u"define the position of the first segment and the direction and range (arc angle) of "
        u"the pie chart. A start angle greater than zero moves all segments clockwise, a "
        u"negative start angle moves them counterclockwise. All angles are entered within the "
        u"range of \u00B1360 degrees: a start angle of 0 degrees is at the top (12 o'clock), "
        u"one of 90 degrees on the right (3 o'clock) and one of -90 degrees on the left (9 "
        u"o'clock).",
        u"With an arc angle unequal to \u00B1360 degrees, the segments are arranged as a "
        u"sector of a circle; a negative arc angle arranges them counterclockwise.",
    };
    // The array is local and constexpr, so its views refer to string literals fixed at compile
    // time. Each call hands the same views to joinLines and returns its own QString.
    return joinLines(lines);
}

// Describes six arguments. The 2nd, extensionLength, is documented as unused but keeps its place,
// so the stroke and color arguments are still the 4th to 6th.
QString getDescPieChartAuxLines()
{
    constexpr QStringView lines[] = {
        u"The function PieChartAuxLines() serves to position the outside labels better by "
        u"means of auxiliary lines.",
        u"",
        u"The 1st argument horizontalLength controls the length of the auxiliary lines, which "
        u"is entered in percent of the segment length.",
        u"",
        u"The 2nd argument extensionLength is currently not used and is ignored.",
        u"",
        u"The 3rd argument vAlignment defines the position of the auxiliary line relative to "
        u"the label: vAlignment=bottom places it below the label, vAlignment=top above the "
        u"label and vAlignment=center in the center of the label (default).",
        u"",
        u"The 4th to 6th arguments stroke, color and colorVariant vary the stroke and the "
        u"color of the auxiliary lines.",
    };
    return joinLines(lines);
}

// Returns the center-label text itself. PieChartCenterLabelText, Style and Background therefore
// all show one description, and an edit to getDescPieChartCenterLabelText reaches all three.
QString getDescPieChartCenterLabelBackground()
{
    return getDescPieChartCenterLabelText();
}

// Returns the shared getDescBackgroundOptions() text unchanged and adds no pie-specific words. The
// inner-label options function below does the same.
QString getDescPieChartCenterLabelBackgroundOptions()
{
    return getDescBackgroundOptions();
}

// Forwards in the same way as the background function above, so the style description is the
// center-label text.
QString getDescPieChartCenterLabelStyle()
{
    return getDescPieChartCenterLabelText();
}

// The only text of the center-label family. Its "|u|" is one sample format specifier. Any
// specifier makes the label show the sum of the positive values, which fits PieChart() dropping
// values at or below zero.
QString getDescPieChartCenterLabelText()
{
    constexpr QStringView lines[] = {
        u"In addition, the functions PieChartCenterLabelText(), PieChartCenterLabelStyle() and "
        u"PieChartCenterLabelBackground() place and draw a text in the center of the pie "
        u"chart. These three functions work the same way as the \"standard\" LabelTexts(), "
        u"LabelStyle(), LabelBackground() and LabelBackgroundOptions() functions.",
        u"",
        u"If the text that is given to PieChartCenterLabelText() contains a format specifier, "
        u"for example \"|u|\", the sum of all positive values is then shown.",
    };
    return joinLines(lines);
}

// Has the same layout as getDescPieChartExplodes: two paragraphs of its own, then
// explodeCombination and explodeOrder, each after an empty entry. It differs in measuring the
// offset in percent of the segment height, not the length, and in stating that it needs pieDepth
// and is ignored for flat charts.
QString getDescPieChartExplodeDepths()
{
    constexpr QStringView lines[] = {
        u"PieChartExplodeDepths() moves certain segments of a three-dimensional pie chart (see "
        u"pieDepth in PieChart()) upwards vertically; for two-dimensional pie charts the "
        u"function is ignored.",
        u"",
        u"The 1st argument explodeOffset defines the size of the offset, which is entered in "
        u"percent of the segment height. If no offset is given, the segments are offset by 20% "
        u"of the segment height (explodeOffset=20).",
        u"The other arguments of PieChartExplodeDepths(), sliceIndex1 to sliceIndex10000, "
        u"define which segments are offset.",
        u"",
        explodeCombination,
        u"",
        explodeOrder,
    };
    return joinLines(lines);
}

// The radial counterpart of the depth text. The PieChart() text equates segment length with
// radius, so the default explodeOffset=20 on a pie of radius 100 pixels moves a segment out by 20
// pixels.
QString getDescPieChartExplodes()
{
    constexpr QStringView lines[] = {
        u"PieChartExplodes() offsets segments of a pie chart outwards radially (this effect is "
        u"called exploding).",
        u"",
        u"The 1st argument explodeOffset defines the size of the offset, which is entered in "
        u"percent of the segment length. If no offset is given, the segments are offset by 20% "
        u"of the segment length (explodeOffset=20).",
        u"The other arguments of PieChartExplodes(), sliceIndex1 to sliceIndex10000, define "
        u"which segments are offset.",
        u"",
        explodeCombination,
        u"",
        explodeOrder,
    };
    return joinLines(lines);
}

// Forwards to the inner-label text, so Texts, Style and Background for inner labels share one
// description.
QString getDescPieChartInnerLabelBackground()
{
    return getDescPieChartInnerLabelTexts();
}

QString getDescPieChartInnerLabelBackgroundOptions()
{
    return getDescBackgroundOptions();
}

// Forwards in the same way as the inner background function.
QString getDescPieChartInnerLabelStyle()
{
    return getDescPieChartInnerLabelTexts();
}

// The only text of the inner-label family. Unlike the center text, it opens by saying that labels
// default to the outside (appearanceConstants=label), which sets up the inside placement as the
// contrast.
QString getDescPieChartInnerLabelTexts()
{
    constexpr QStringView lines[] = {
        u"By default, all the labels of a pie chart are placed outside the chart "
        u"(appearanceConstants=label).",
        u"",
        u"The functions PieChartInnerLabelTexts(), PieChartInnerLabelStyle() and "
        u"PieChartInnerLabelBackground() also allow the labels to be placed inside the pie "
        u"chart. All three of these functions are set up and work exactly like the "
        u"\"standard\" LabelTexts(), LabelStyle(), LabelBackground() and "
        u"LabelBackgroundOptions() functions.",
    };
    return joinLines(lines);
}

// Four arguments. The 3rd carries a flag: a 1 attached to its value changes the offset from the
// border-to-outer-edge distance, the default, to the border-to-center distance of the inner
// labels. The limits used with useRelativeLimits are set in LabelOptions(), not here.
QString getDescPieChartLabelOptions()
{
    constexpr QStringView lines[] = {
        u"The 1st argument useRelativeLimits allows relative limits to be used instead of "
        u"absolute limits. Chart values which do not lie within the limits are not labeled. "
        u"The limits themselves (the lower and the upper limit) are defined with "
        u"LabelOptions().",
        u"",
        u"The 2nd and 3rd arguments outerLabelOffset and innerLabelOffset control the distance "
        u"between the border and the outer and the inner labels.",
        u"",
        u"qbGRAPH 4+ adds a flag to the 3rd argument innerLabelOffset: when a 1 is attached to "
        u"the value of innerLabelOffset, the offset is the distance between the border of the "
        u"pie chart and the center of the inner label texts, as opposed to the distance "
        u"between the border of the pie chart and the outer edge of the inner label texts, "
        u"which is the default.",
        u"",
        u"Activating the 4th argument optimizeLabelTextColor=\u200Bon modifies the inner label "
        u"text color automatically so that it remains well readable.",
    };
    return joinLines(lines);
}

} // namespace Descriptions
