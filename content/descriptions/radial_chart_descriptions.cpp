// The descriptions of the polar, radar and circular bar charts and gauges.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace {

// The polar and radar chart texts share their appearance and style-function lines
// word for word.
constexpr QStringView kAppearanceLine =
    u"The 1st argument appearanceConstants chooses between an elliptical chart form "
    u"(appearanceConstants=oval), which makes use of the entire available plot area, and a "
    u"circular shape. By default, all polar charts are drawn in a circular shape. In addition, "
    u"symbols (appearanceConstants=symbol), shadow (appearanceConstants=shadow) and labels "
    u"(appearanceConstants=label) can be added. All these options are combined by a plus sign "
    u"\"+\", for example appearanceConstants=symbol+label.";

// Follows kAppearanceLine directly, with no empty entry between them, in both the PolarChart and
// RadarChart texts. It names eight fill, border, symbol and shadow style functions and five label
// functions. These constants sit in an unnamed namespace outside Descriptions, so their names have
// internal linkage.
constexpr QStringView kStyleFunctionLine =
    u"The appearance of the fills, borders, symbols and shadows can be varied with the style "
    u"functions FillColorScheme(), FillStyle(), PictureStyle(), BorderColorScheme(), "
    u"BorderStyle(), SymbolColorScheme(), SymbolStyle() and ShadowStyle(), and the appearance of "
    u"the labels can be varied with the five style functions LabelTexts(), LabelStyle(), "
    u"LabelBackground(), LabelBackgroundOptions() and LabelOptions().";

// Paragraphs the polar and radar options texts share word for word.
constexpr QStringView kGridShapeParagraph =
    u"The 2nd argument gridShape chooses between the default oval grid (gridShape=oval), a "
    u"polygonal grid (gridShape=poly) and no grid at all (gridShape=none). The grid can also be "
    u"suppressed with GridLocation(;none), while GridLocation(all;front) draws it in front of "
    u"the chart.";

// Ends RadarChartOptions, while in PolarChartOptions the numOfAxes paragraph follows it. The
// doAddArrows paragraph before it is written out separately in each options text because it names
// the chart type.
constexpr QStringView kClosingLineParagraph =
    u"If FillStyle(;;transparent) is used to suppress the fill, the remaining border connects the "
    u"points of a series as a closed line. Setting the 4th argument doNotClosePolygon=on "
    u"suppresses the closing line between the last and the first point.";

// The needle tail offers the first two head shapes, described alike.
constexpr QStringView kPeakShape =
    u"1...Peak. The second value, in the range [-1..1], sets the length of the peak.";

// Entry 2 in both the head and the tail shape lists. Together with kPeakShape it makes up the
// whole tail list, while the head list adds entry 3 (Arrow) itself. Peak's range [-1..1] and
// Round's range [0..1] differ, so each keeps its own line.
constexpr QStringView kRoundShape =
    u"2...Round. The second value, in the range [0..1], sets the degree of rounding.";

// Leads into the example line, so it ends with a blank.
constexpr QStringView kRepeatPerNeedle =
    u"For more than one needle, the values may be entered repeatedly. ";

} // namespace

namespace Descriptions {

// Two paragraphs: the controlling functions, then the elements that are ignored for circular bar
// charts.
QString getDescCircularBarChart()
{
    constexpr QStringView lines[] = {
        u"CircularBarChart() draws a bar chart with bars that are arranged in concentric circles. "
        u"The three style functions FillStyle(), BorderStyle() and SymbolStyle() control the "
        u"appearance of the bars, and the function Scaling() controls the scale.",
        u"",
        u"Please note that legend, title and label backgrounds are ignored in combination with "
        u"circular bar charts.",
    };
    return joinLines(lines);
}

QString getDescLinearGauge()
{
    constexpr QStringView lines[] = {
        // The lead-in ends with a blank.
        u"The position of a symbol is defined by its value in ChartData(); the values of several "
        u"symbols are separated by a semicolon \";\". For example: ",
        u"ChartData(56;    /* Symbol1 at 56   */",
        u"                17.5) /* Symbol2 at 17.5 */",
        u"SymbolStyle() controls the symbols, the five label functions LabelTexts(), LabelStyle(), "
        u"LabelOptions(), LabelBackground() and LabelBackgroundOptions() the symbol labels, and "
        u"the scale and axis functions the scale. The 8th argument theme sets the color variant of "
        u"the gauge (solid by default).",
        u"",
        u"Please note that legend and title are not supported in combination with linear gauges.",
    };
    return joinLines(lines);
}

// Bars take two values and symbols one, so the example's three groups read as two bars, then a
// symbol: -10 to 56, 0 to 87, and a symbol at 17.5.
QString getDescLinearMeter()
{
    constexpr QStringView lines[] = {
        // The lead-in ends with a blank.
        u"A bar is defined by two values in ChartData(): the first value defines the beginning of "
        u"the bar and the second value marks its end. A symbol is defined by one value, the spot "
        u"it marks on the scale. The values of multiple bars and symbols are separated by a "
        u"semicolon \";\". For example: ",
        u"ChartData(-10 56; /* Bar1 from -10 to 56 */",
        u"                   0 87; /* Bar2 from 0 to 87 */",
        u"                  17.5)  /* Symbol at 17.5 */",
        u"The style functions FillStyle(), BorderStyle() and SymbolStyle() control the appearance "
        u"of the bars and symbols. Scale and axis functions control the appearance of the scale, "
        u"while grid line and grid stripe functions define the background behind the bar(s).",
        u"",
        u"Please note that legend and title are not supported in combination with linear meters.",
    };
    return joinLines(lines);
}

QString getDescPolarChart()
{
    constexpr QStringView lines[] = {
        u"PolarChart() draws two-dimensional values in a polar coordinate system. In ChartData() "
        u"the 1st data series defines the x-values and the 2nd data series the y-values of the "
        u"first series, the 3rd and 4th data series define the x- and y-values of the second "
        u"series, and so on. The following formula converts the polar coordinates (r,\u03C6) to "
        u"Cartesian coordinates (x,y):",
        u"    x = r cos(\u03C6)",
        u"    y = r sin(\u03C6)",
        u"",
        kAppearanceLine,
        kStyleFunctionLine,
        u"",
        u"By default the points of a series are connected to a polygon. Suppressing both the fill "
        u"and the border with FillStyle(;;transparent) and BorderStyle(;none) represents the chart "
        u"values by symbols alone.",
        u"",
        u"The texts of the axis labels are entered with AxisLabelText(). By default the axis "
        u"labels start at the top (12 o'clock) and run clockwise over a range of 360\u00B0. The "
        u"arguments startAngle and arcAngle define the position of the 0 degrees line and the "
        u"direction and range (arc angle) of the grid. A start angle greater than zero moves all "
        u"axes in a clockwise direction, whereas a negative start angle moves all axes in a "
        u"counterclockwise direction. All angles must be entered within a range of \u00B1" u"360 "
        u"degrees. A start angle of 0 degrees is situated at the top (12 o'clock), a start angle "
        u"of 90 degrees on the right side (3 o'clock) and a start angle of -90 degrees on the left "
        u"side (9 o'clock).",
    };
    return joinLines(lines);
}

// Keeps the same paragraph order as RadarChartOptions, with two differences. The default scaling
// axis is said to be the axis at 0 degrees, and a last paragraph covers the 5th argument
// numOfAxes, which defaults to 12 radial grid lines.
QString getDescPolarChartOptions()
{
    constexpr QStringView lines[] = {
        u"Polar charts can be varied in many ways with the function PolarChartOptions().",
        u"",
        u"Please note that PolarChartOptions() should always be entered after PolarChart() in the "
        u"chart script.",
        u"",
        u"The 1st argument scalingAxisIndex defines along which axis the scaling is shown. By "
        u"default the scaling is shown along the first axis (scalingAxisIndex=1), which is the "
        u"axis at 0 degrees. With scalingAxisIndex=0 no scaling is shown at all, and with "
        u"scalingAxisIndex=-1 the scaling is shown along all axes. Instead of a single index, a "
        u"list of axis indices may also be entered, for example PolarChartOptions(1 3 5).",
        u"",
        kGridShapeParagraph,
        u"",
        u"As an option, arrows originating from the center of the chart can be added to polar "
        u"charts (doAddArrows=on). The function ArrowStyle() then controls the appearance of the "
        u"arrows.",
        u"",
        kClosingLineParagraph,
        u"",
        u"The 5th argument numOfAxes sets the number of radial grid lines, that is the number of "
        u"axes. By default polar charts are drawn with a total of 12 radial grid lines.",
    };
    return joinLines(lines);
}

// The axis count comes from the longest data series: series of 5 and 7 values give 7 axes. The
// doShiftIntervals paragraph names the 4th argument of RadarChart() itself, not of
// RadarChartOptions().
QString getDescRadarChart()
{
    constexpr QStringView lines[] = {
        u"RadarChart() places chart values along radial axes. The maximum number of values per "
        u"data series determines the total number of axes. By default, the individual values of a "
        u"data series are connected to a polygon.",
        u"",
        kAppearanceLine,
        kStyleFunctionLine,
        u"",
        u"Suppressing both the fill and the border depicts the chart values by symbols alone.",
        u"",
        u"The texts of the axis labels are defined with AxisLabelText(). On radar charts, the axis "
        u"index is always 1; axis indices greater than 1 are ignored. By default the axes start at "
        u"the top (12 o'clock) and run clockwise over a range of 360\u00B0. The arguments "
        u"startAngle and arcAngle define the position of the first axis and the direction and "
        u"range (arc angle) of the axes. A start angle greater than zero moves all axes in a "
        u"clockwise direction, whereas a negative start angle moves all axes in a counterclockwise "
        u"direction. All angles must be entered within a range of \u00B1" u"360 degrees. A start "
        u"angle of 0 degrees is situated at the top (12 o'clock), a start angle of 90 degrees on "
        u"the right side (3 o'clock) and a start angle of -90 degrees on the left side (9 "
        u"o'clock).",
        u"",
        u"Setting the 4th argument doShiftIntervals=on draws the values wedge-oriented between the "
        u"axes, instead of vertex-oriented, as points along the radial axes.",
    };
    return joinLines(lines);
}

// Has no axis-count paragraph, unlike PolarChartOptions, because the RadarChart() text takes the
// axis count from the data.
QString getDescRadarChartOptions()
{
    constexpr QStringView lines[] = {
        u"Radar charts can be varied in many ways with the function RadarChartOptions().",
        u"",
        u"Please note that RadarChartOptions() should always be entered after RadarChart() in the "
        u"chart script.",
        u"",
        u"The 1st argument scalingAxisIndex defines along which axis the scaling is shown. By "
        u"default the scaling is shown along the first axis (scalingAxisIndex=1). With "
        u"scalingAxisIndex=0 no scaling is shown at all, and with scalingAxisIndex=-1 the scaling "
        u"is shown along all axes. Instead of a single index, a list of axis indices may also be "
        u"entered, for example RadarChartOptions(1 3 5).",
        u"",
        kGridShapeParagraph,
        u"",
        u"As an option, arrows originating from the center of the chart can be added to radar "
        u"charts (doAddArrows=on). The function ArrowStyle() then controls the appearance of the "
        u"arrows.",
        u"",
        kClosingLineParagraph,
    };
    return joinLines(lines);
}

// Two sections, Needles and Scale, each opened by a heading line and an empty entry. The
// needleLengths example gives three values per needle: 1.2 0 0.2 is a head of 1.2 radii with no
// tail and an offset of 0.2, followed by 1 0.2 0 and 0.85 0 0. The needleThicknesses example
// follows the same three-per-needle grouping.
QString getDescRadialGauge()
{
    // A line that leads into further lines of the same argument (its values, shapes or
    // example) ends with a blank; the last line of each argument does not.
    constexpr QStringView lines[] = {
        u"Needles:",
        u"",
        u"The style functions FillStyle(), BorderStyle() and ShadowStyle() are used to control the "
        u"fill, the border and the shadow effect of the needle(s) of the gauge.",
        u"",
        u"The argument needleLengths takes up to 3 values: the first value is the length of the "
        u"needle head, the second value the length of an optional needle tail and the third value "
        u"an optional offset of the needle from the pivot center. All three values are relative to "
        u"the radius of the gauge. With an offset > 1 the needle head is drawn in the opposite "
        u"direction, so that the needle points toward the pivot center; this can be used to "
        u"indicate a marker on the outer edge of the scale. For more than one needle, the values "
        u"may be entered repeatedly. For example: ",
        u"... ; 1.2 0 0.2  1 0.2 0  0.85 0 0 ; ...",
        u"The argument needleThicknesses takes up to 3 values: the first value is the thickness of "
        u"the needle at the pivot center, the second value the thickness at the needle head and "
        u"the third value an optional color split factor. With a split factor > 0, in the range "
        u"[0..0.5], the two halves of the needle are drawn in slightly different color tones. ",
        u"The thickness values are relative to the radius of the gauge and, for more than one "
        u"needle, may be entered repeatedly. For example: ",
        u"... ; 0.2 0.01 0.15  0.05 0.01 0  0.01 0.01 0 ; ...",
        u"The argument needleHeadShape controls the shape of the head of the needle(s). ",
        u"Three different head shapes are supported. Optionally, a shape parameter may be added as "
        u"a second value in order to fine-tune the shape: ",
        kPeakShape,
        kRoundShape,
        u"3...Arrow. The second value, in the range [-1..0.5], sets the appearance of the "
        u"arrowhead.",
        kRepeatPerNeedle,
        u"For example: ... ; 1 0  2 0.5  2 0.5 ; ...",
        u"The argument needleTailShape controls the shape of the tail of the needle(s). ",
        u"Two different tail shapes are supported. Optionally, a shape parameter may be added as a "
        u"second value in order to fine-tune the shape: ",
        kPeakShape,
        kRoundShape,
        kRepeatPerNeedle,
        u"For example: ... ; 2 1  2 1  2 1 ; ...",
        u"The argument needlePivotDiameters takes up to 2 values: the first value is the outer "
        u"diameter of the needle pivot and the second value an optional inner diameter. Both "
        u"values are relative to the radius of the gauge.",
        u"The argument needlePivotColor sets the color of the needle pivot.",
        u"",
        u"Scale:",
        u"",
        u"The argument scaleRadius defines the radius of the scale relative to the radius of the "
        u"gauge, in the range [0..1]. The argument scaleBackgroundExtends takes up to 2 values: "
        u"the first value is the extent of the background at the beginning of the scale and the "
        u"second value the extent at the end of the scale. Both values are relative to the "
        u"arcAngle of the gauge, in the range [0..0.5].",
        u"",
        u"The argument scaleBackgroundBounds takes up to 5 values: ",
        u"[1]: The outer radius of the scale background, in the range [0..1]",
        u"[2]: The inner radius at the beginning of the scale background, in the range [0..1]",
        u"[3]: The inner radius at the end of the scale background, in the range [0..1]",
        u"[4]: The start angle of the scale background, in the range [0..1]",
        u"[5]: The end angle of the scale background, in the range [0..1]",
        u"",
        u"The outer radius and the inner radii are relative to the radius of the gauge, while the "
        u"start and end angles are relative to the arcAngle of the gauge. By entering the inner "
        u"radii and the start and end angles repeatedly, several different background sections can "
        u"be defined. For example: ",
        u"... ;",
        u"0.65               /* Scale background outerRadius.      */",
        u"0.61 0.61 0.0 0.7  /* Scale background section bounds 1. */",
        u"0.61 0.61 0.7 0.9  /* Scale background section bounds 2. */",
        u"0.00 0.00 0.9 1.0; /* Scale background section bounds 3. */",
        u"...",
        u"",
        u"The arguments scaleBackgroundShading and scaleBackgroundColor control the color of the "
        u"scale background. Whenever there are more background sections than there are scale "
        u"background colors, the colors are repeated periodically.",
        u"",
        u"Please note that legend and title are not supported in combination with radial gauges.",
    };
    // The scaleBackgroundBounds example reads as one outer radius, 0.65, then four values per
    // section. Section 2, 0.61 0.61 0.7 0.9, runs from 70% to 90% of arcAngle with both inner
    // radii at 0.61. With two colors and three sections, the colors go first, second, first.
    return joinLines(lines);
}

} // namespace Descriptions
