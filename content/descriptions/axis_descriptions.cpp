// The descriptions of the axes. The minor tick mark label functions point
// back to the major ones in one shared sentence, and the three axis
// background-options functions return the text of LabelBackgroundOptions().
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// Used alone by getDescAxisMinorTickLabelBackground() and as the first paragraph of
// getDescAxisMinorTickLabelOptions(). Because it is constexpr, it can sit directly inside that
// function's constexpr array. Editing it changes the text of every minor tick label function
// except the background-options one.
constexpr QStringView minorTickLabelSentence =
    u"The functions that label and design the minor tick marks work in just the same way as the "
    u"corresponding functions for the major tick marks.";

} // namespace

// Single-paragraph pattern used by each one-text function here: a constexpr view over a string
// literal, turned into a QString only on return.
QString getDescAxisLabelBackground()
{
    constexpr QStringView text =
        u"AxisLabelBackground() designs the background for the axis label of each axis. The fill, "
        u"the border as well as the shadow of such a background are all variable.";
    // toString() copies the view's characters into a new QString, so the caller gets its own
    // string rather than a view into the literal.
    return text.toString();
}

// The background-options text of the functions with a selector.
QString getDescAxisLabelBackgroundOptions()
{
    // Delegates to the shared label background text, so the axis label, major tick mark and minor
    // tick mark variants all read the same. Changing that one text changes all three.
    return getDescLabelBackgroundOptions();
}

QString getDescAxisLabelOptions()
{
    // Paragraphs are separated by empty views, and the array is handed whole to joinLines. The
    // entries' order is therefore the text's order, and adding a paragraph means adding an empty
    // entry before it.
    constexpr QStringView lines[] = {
        u"AxisLabelOptions() controls the position of the axis label. With the argument location "
        u"you can pick any one of the nine predefined positions for the label of each axis.",
        u"",
        u"By default, the label of the x-axis is centered below the axis line "
        u"(location=bottomCenter), and the label of the y-axis is centered to the left of the "
        u"axis line (location=centerLeft). On polar charts and radar charts the axis labels "
        u"always lie outside the chart, and the argument location is ignored there.",
        u"",
        u"The arguments hOffset and vOffset fine-tune the position of the axis label: positive "
        u"values move the label down and to the right, negative values move it up and to the left.",
    };
    return joinLines(lines);
}

QString getDescAxisLabelStyle()
{
    constexpr QStringView text =
        u"AxisLabelStyle() defines a text style for the axis labels, that is, their font, size, "
        u"style and color. The attributes orientation, maxWidth, maxHeight and ellipsisPosition "
        u"are explained in detail with the LabelStyle() function.";
    return text.toString();
}

// Refers readers to LabelTexts() for format specifiers, so that description and this one need to
// agree on the specifier syntax.
QString getDescAxisLabelText()
{
    // The doubled backslash puts a backslash and an n into the text, the two characters it
    // describes. A single backslash would embed a real line feed instead. On polar and radar
    // charts, two texts over five axes are assigned 1, 2, 1, 2, 1 by the periodic repetition
    // described here.
    constexpr QStringView lines[] = {
        u"AxisLabelText() gives the axes a label. For a label that consists of several lines, "
        u"insert a line feed at each line break, written as the two characters \"\\n\". A format "
        u"specifier in the text, for example \"|u|\", shows the index of the axis: \"1\" for the "
        u"x-axis and \"2\" for the y-axis. For more information on texts with format specifiers, "
        u"please see the description of the LabelTexts() function.",
        u"",
        u"On polar charts and radar charts several texts can be given, which are assigned to the "
        u"individual axes of the chart in turn; if there are fewer texts than axes, the texts are "
        u"repeated periodically. On polar charts, a format specifier in the text writes the angle "
        u"of the axis in degrees, on radar charts it writes the index of the axis instead. On "
        u"both of these kinds of charts, axisIndex=1 or axisIndex=x must be set for the axis "
        u"labels; all other axis indices are ignored.",
    };
    return joinLines(lines);
}

QString getDescAxisLine()
{
    // States the defaults (black, 1 pixel). If the drawing defaults change, this text must change
    // with them.
    constexpr QStringView text =
        u"AxisLine() controls the appearance of the axis lines. By default, all axis lines are "
        u"drawn in black and 1 pixel wide. The line stroke (thickness, dash pattern and color) is "
        u"set individually for each of the axes by the arguments stroke, color and colorVariant.";
    return text.toString();
}

QString getDescAxisMajorTickLabelBackground()
{
    constexpr QStringView text =
        u"AxisMajorTickLabelBackground() adds backgrounds to the tick mark labels of the axes. "
        u"The fill, the border and the shadow of these backgrounds are variable.";
    return text.toString();
}

// Same shared background-options text as the axis label and minor tick mark versions.
QString getDescAxisMajorTickLabelBackgroundOptions()
{
    return getDescLabelBackgroundOptions();
}

QString getDescAxisMajorTickLabelOptions()
{
    // The example follows from the two arguments: start at 3, step 2 gives 3, then 3+2=5, then
    // 5+2=7. The minor tick mark options text names the same two arguments, so renaming them means
    // editing both texts.
    constexpr QStringView lines[] = {
        u"AxisMajorTickLabelOptions() positions the scaling labels of the major tick marks and "
        u"fine-tunes their position. Possible positions are location=in (inside the chart), "
        u"location=out (outside the chart) or location=center (on the axis line). The arguments "
        u"hOffset and vOffset fine-tune this position: positive values move the labels down and "
        u"to the right, negative values move them up and to the left.",
        u"",
        u"Both arguments labelEveryNthTickMark and startAtTickMark leave out labels, so that not "
        u"every tick mark is labeled: labelEveryNthTickMark sets the step from each labeled tick "
        u"mark to the next, startAtTickMark the first labeled tick mark. For example, to label "
        u"the 3rd, 5th, 7th tick mark and so on, set labelEveryNthTickMark to 2 and "
        u"startAtTickMark to 3.",
    };
    return joinLines(lines);
}

QString getDescAxisMajorTickLabelStyle()
{
    constexpr QStringView text =
        u"AxisMajorTickLabelStyle() varies the text style of the scaling labels, that is, their "
        u"font, size, style and color. The attributes orientation, maxWidth, maxHeight and "
        u"ellipsisPosition are explained with the LabelStyle() function.";
    return text.toString();
}

QString getDescAxisMajorTickLabelTexts()
{
    // As in the axis label text, "\\n" yields the two characters backslash and n, not a line feed.
    // The periodic repetition means three texts over seven tick marks label them 1, 2, 3, 1, 2, 3,
    // 1.
    constexpr QStringView text =
        u"By default the scaling texts of an axis are simply the scaling values themselves. "
        u"AxisMajorTickLabelTexts() sets the label texts of the major tick marks instead, one "
        u"text for each tick mark. If there are more tick marks than texts, the texts are "
        u"repeated periodically, starting again with the first text. A format specifier in a "
        u"text, for example \"|f1|\", formats the scaling value of the tick mark accordingly, so "
        u"that texts and scaling values can easily be combined; for more information on format "
        u"specifiers see the LabelTexts() function. For label texts that consist of several "
        u"lines, insert a line feed, which is written as the two characters \"\\n\".";
    return text.toString();
}

// One text for the major and the minor tick marks; it names both functions.
QString getDescAxisMajorTicks()
{
    // getDescAxisMinorTicks() returns this same text, so any wording that fits only the major tick
    // marks would also be shown for the minor ones. The defaults of five and three pixels are
    // stated for both.
    constexpr QStringView text =
        u"AxisMajorTicks() and AxisMinorTicks() control the appearance of the major and the minor "
        u"tick marks of each axis. The stroke and the color of these tick marks are set by the "
        u"arguments stroke, color and colorVariant. The arguments length and location set the "
        u"length of the tick marks (in pixels) and their alignment relative to the axis line: "
        u"location=in (the tick marks lie inside the chart), location=out (they lie outside the "
        u"chart) or location=center (they lie half inside, half outside). By default the major "
        u"tick marks are five pixels long and the minor tick marks are only three pixels long.";
    return text.toString();
}

QString getDescAxisMinorTickLabelBackground()
{
    // The minor tick label background has no text of its own. The style and texts functions below
    // return this function's result rather than the constant.
    return minorTickLabelSentence.toString();
}

QString getDescAxisMinorTickLabelBackgroundOptions()
{
    return getDescLabelBackgroundOptions();
}

QString getDescAxisMinorTickLabelOptions()
{
    // Starts with the shared sentence, then describes the one argument the major version lacks.
    // With labelEveryNthTickMark=2 and startAtTickMark=1, repeatLabelPattern=on labels minor marks
    // 1, 3, 5 within each major interval anew. With off, the count of 1, 3, 5 continues across
    // major tick marks.
    constexpr QStringView lines[] = {
        minorTickLabelSentence,
        u"",
        u"Unlike AxisMajorTickLabelOptions(), the function AxisMinorTickLabelOptions() has the "
        u"additional argument repeatLabelPattern. With the default repeatLabelPattern=on, the "
        u"label pattern of the minor tick mark texts, which is set via the arguments "
        u"labelEveryNthTickMark and startAtTickMark, starts afresh at every major tick mark, so "
        u"the count starts anew in every major interval. With repeatLabelPattern=off, on the other "
        u"hand, the pattern runs continuously through the entire scaling, regardless of any major "
        u"tick marks. This is particularly useful, for example, for weekly scalings, whose minor "
        u"scaling (week) does not match the major scaling (year, quarter or month).",
    };
    return joinLines(lines);
}

QString getDescAxisMinorTickLabelStyle()
{
    // Returns whatever getDescAxisMinorTickLabelBackground() returns, so both texts always stay
    // identical.
    return getDescAxisMinorTickLabelBackground();
}

QString getDescAxisMinorTickLabelTexts()
{
    // Same delegation as the style text, giving three minor tick label functions one sentence.
    return getDescAxisMinorTickLabelBackground();
}

QString getDescAxisMinorTicks()
{
    // Reuses the major tick marks text, which already names AxisMinorTicks().
    return getDescAxisMajorTicks();
}

QString getDescAxisOptions()
{
    // Unlike most descriptions here, it does not open with the function name; each paragraph
    // starts from an argument's position. The flag lines follow one another without empty entries,
    // so they stay one block under their heading.
    constexpr QStringView lines[] = {
        u"The 2nd argument axisLocation puts the axes behind the chart (axisLocation=back) or in "
        u"front of the chart (axisLocation=front); the latter is useful, for example, for polar "
        u"charts and radar charts. With axisLocation=none, the axes that axisIndex addresses are "
        u"suppressed completely.",
        u"",
        u"The 3rd argument axisLayout moves the axes to the opposite side of the plot area or "
        u"mirrors them.",
        u"AxisLayout flags:",
        u"0...Regular (default)",
        u"1...Move axis to the opposite side of the plot area",
        u"2...Mirror axis (axis line, tick marks, tick mark labels)",
        u"3...Mirror axis + optional axis label",
    };
    return joinLines(lines);
}

QString getDescScaling()
{
    // The minor interval count is per major interval: numOfMinorIntervals=5 splits each major
    // interval into five parts, which takes four minor tick marks between two major ones, and 1
    // leaves none. With base 10 and equidistant log scaling, each listed value is the previous one
    // times 10, e.g. 0.01 × 10 = 0.1.
    constexpr QStringView lines[] = {
        u"Scaling() sets the type of scaling, the number of subdivisions and the scaling range of "
        u"an axis. If no scaling function is given for the axis, a suitable linear scaling is "
        u"computed automatically from the data of the chart. The axis is chosen by the 1st "
        u"argument axisIndex.",
        u"",
        u"The 2nd argument type selects the type of scaling: linear (type=linear), percent "
        u"(type=percent) or logarithmic (type=log). If the argument type is not given, the "
        u"scaling is linear by default.",
        u"",
        u"The 3rd and 4th arguments set the minimum and the maximum scaling value of the axis. "
        u"Besides numbers, these values can also be dates and/or times, which gives a time axis. "
        u"A minimum or maximum value that is not given is found automatically, so you may also "
        u"give only one of the two.",
        u"",
        u"The 5th and 6th arguments set the number of major intervals and the number of minor "
        u"intervals. The number of minor intervals counts the intervals within one major "
        u"interval: numOfMinorIntervals=5, for example, gives five minor intervals per major "
        u"interval, while numOfMinorIntervals=1, the default, gives no minor tick marks at all. "
        u"By default the scaling has four major intervals. The major intervals are marked by the "
        u"major tick marks, the minor intervals by the minor tick marks.",
        u"",
        u"The arguments logBaseValue and useEquidistantLogScaling apply to logarithmic scaling "
        u"only. logBaseValue is the base of the logarithm; by default the decimal logarithm is "
        u"used (logBaseValue=10). With useEquidistantLogScaling=on only scaling values that step "
        u"by a factor of the base are used, so that they are equidistant on the axis; for the "
        u"base 10 these are values such as 0.01, 0.1, 1, 10, 100, 1000 and so on.",
    };
    return joinLines(lines);
}

QString getDescScalingOptions()
{
    // Arguments are numbered from the 2nd, as in the axis options text, which leaves the 1st for
    // the axis index that Scaling() also takes first.
    constexpr QStringView lines[] = {
        u"The 2nd argument doReverseScaling=on reverses the direction of the scaling: the values "
        u"of the x-axis then increase from right to left instead of from left to right, and the "
        u"values of the y-axis increase from top to bottom instead of from bottom to top.",
        u"",
        u"With the 3rd argument useIntegersOnly=on, all scaling values that are not whole numbers "
        u"are suppressed. This is useful for axes that show integral values only, for example the "
        u"counts of frequency distributions, where fractions make no sense.",
        u"",
        u"With the 4th argument hideZeroLabel=on, the scaling label of the value 0 is hidden. "
        u"This is especially helpful in cases where the scaling labels crowd together at the "
        u"intersection of the x-axis and the y-axis.",
    };
    return joinLines(lines);
}

} // namespace Descriptions
