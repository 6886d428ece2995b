// The descriptions of the drop lines, moving averages, curve fitting and error bars.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// The error bar functions open on the series they work on in the same words.
constexpr QStringView seriesReferredTo =
    u"The 1st argument seriesIndex defines the data series that the function refers to.";

} // namespace

// The default curve is a 1st-degree polynomial; getDescCurveFittingOptions relies on this when it
// calls the straight line the default that doForceThruZero can pin to the origin.
QString getDescCurveFitting()
{
    constexpr QStringView lines[] = {
        u"The 1st argument seriesIndex of the function CurveFitting() defines the data series for "
        u"which the curve fitting will be calculated.",
        u"",
        u"The 2nd argument type defines the curve function. If type is not defined, a polynomial "
        u"of the 1st degree (i.e. a straight line) is calculated.",
    };
    // The array holds two paragraphs split by one blank entry, the first on the series and the
    // second on the curve type.
    return joinLines(lines);
}

QString getDescCurveFittingLineStyle()
{
    // The defaults one pixel and black recur for moving-average lines and error bars; drop lines
    // differ by being gray, and error areas by having no fill.
    constexpr QStringView text =
        u"CurveFittingLineStyle() controls the look of the fitted curves. The stroke (the line's "
        u"thickness and dash pattern) and the color of the curves can be varied with the arguments "
        u"stroke, color and colorVariant. Unless otherwise defined, the curves are one pixel wide "
        u"and black.";
    return text.toString();
}

QString getDescCurveFittingOptions()
{
    // The text limits doForceThruZero to polynomial curves and says other types ignore it;
    // doSwitchAxes swaps the coordinates of the points the curves are calculated from.
    constexpr QStringView lines[] = {
        u"The function CurveFittingOptions() varies the way in which the fitted curves are "
        u"calculated and how they are drawn.",
        u"",
        u"The setting doSwitchAxes=on switches the coordinates of the data points from which the "
        u"curves are calculated.",
        u"",
        u"The setting doExtrapolate=on extends the curves up to the border of the graph.",
        u"",
        u"With doForceThruZero=on, polynomial functions, including the default straight line, "
        u"pass through the coordinate origin. For all other types of curves, the argument "
        u"doForceThruZero is ignored.",
    };
    // Each setting is its own paragraph with blank entries between, so another on/off option fits
    // as one more pair of entries.
    return joinLines(lines);
}

QString getDescDropLineStyle()
{
    // Unlike its neighbours this text opens at the 2nd argument with no sentence naming
    // DropLineStyle; the reference-point text below names it when it narrows dropLineAxisIndex.
    constexpr QStringView lines[] = {
        u"The 2nd argument dropLineAxisIndex sets the direction of the drop lines: with "
        u"dropLineAxisIndex=x the drop lines relate to the x-axis, with dropLineAxisIndex=y to the "
        u"y-axis. If no axis index is set, or with dropLineAxisIndex=all, the drop lines are drawn "
        u"in the direction of both the x- and the y-axis.",
        u"",
        u"The stroke and the color of the drop lines can be varied with the arguments stroke, "
        u"color and colorVariant. Unless otherwise defined, the drop lines are drawn one pixel "
        u"wide, in gray.",
    };
    return joinLines(lines);
}

QString getDescDropLineReferenceLine()
{
    // The line is given by two end points, xStart, yStart and xEnd, yEnd; the styling arguments
    // are named only in part, with etc. standing for the rest.
    constexpr QStringView lines[] = {
        u"The function DropLineReferenceLine() defines a reference line for drop lines.",
        u"",
        u"The arguments xStart, yStart and xEnd, yEnd set the position of this line.",
        u"",
        u"The reference line is designed with the arguments stroke, color, colorVariant, etc.",
    };
    return joinLines(lines);
}

QString getDescDropLineReferencePoint()
{
    // The text treats dropLineAxisIndex=x and dropLineAxisIndex=1 as the same choice, and every
    // index above 1 is ignored once a reference point is set; the default point is a black bullet
    // 9 pixels across.
    constexpr QStringView lines[] = {
        u"The function DropLineReferencePoint() defines a reference point from which all the drop "
        u"lines radiate.",
        u"",
        u"If a reference point is used, the argument dropLineAxisIndex of the function "
        u"DropLineStyle() ignores all indices that are greater than 1: only dropLineAxisIndex=x or "
        u"dropLineAxisIndex=1 is accepted.",
        u"",
        u"The arguments xCenter and yCenter set the position of the reference point.",
        u"",
        u"The look of the reference point is set with the arguments type, size, stroke, color, "
        u"colorVariant, and so on.",
        u"",
        u"By default, the reference point is a black, circular point (symbolType=bullet) with a "
        u"diameter of 9 pixels.",
    };
    // The dropLineAxisIndex restriction here changes what getDescDropLineStyle describes, so both
    // texts need checking when the axis options change.
    return joinLines(lines);
}

QString getDescDropLineReferenceSeries()
{
    // The escaped quotes put quotation marks around basic series in the text; the 1st argument
    // picks that series, and no other argument is described.
    constexpr QStringView text =
        u"The function DropLineReferenceSeries() connects the data points of different series by "
        u"means of drop lines. The \"basic series\" is defined by the 1st argument, seriesIndex.";
    return text.toString();
}

QString getDescErrorBarData()
{
    // The four value lists follow the order of addlData1 to addlData4 in getDescErrorBars:
    // positive x, negative x, positive y, negative y. Example: 10 data points and 7 values in a
    // list leave the last 3 errors at zero.
    constexpr QStringView lines[] = {
        u"The function ErrorBarData() is used to enter user-defined error values for error bars.",
        u"",
        u"ErrorBarData() takes effect only if the 4th argument of the function ErrorBars() is set "
        u"to type=valueList. Otherwise, the values entered with ErrorBarData() are ignored.",
        u"",
        u"valueList1 holds the positive error values in the x-direction, and valueList2 holds the "
        u"negative error values in the x-direction. valueList3 and valueList4 hold the positive "
        u"and the negative error values in the y-direction, respectively.",
        u"",
        u"The values of each list are entered separated by spaces, tabs or line feeds. If fewer "
        u"error values than data points are entered, zeroes are used in place of the missing error "
        u"values.",
    };
    // The text is tied to ErrorBars through type=valueList; renaming that constant means editing
    // both this array and the ErrorBars one.
    return joinLines(lines);
}

QString getDescErrorBars()
{
    // seriesReferredTo is copied into the array as one entry, so this text and
    // getDescErrorBarStyle share the same sentence; editing the constant changes both.
    constexpr QStringView lines[] = {
        u"The function ErrorBars() controls all of the important parameters for calculating the "
        u"error bars of a data series.",
        u"",
        seriesReferredTo,
        u"",
        u"The 2nd argument axisIndex sets the direction of the error bars on two-dimensional "
        u"charts. If no axis index is given, or with axisIndex=all, the error bars are calculated "
        u"in both the x-direction and the y-direction.",
        u"",
        u"The 3rd argument errorDirection chooses whether only the positive errors "
        u"(errorDirection=plus), only the negative errors (errorDirection=minus) or both the "
        u"positive and the negative errors (errorDirection=both) are shown. By default, both the "
        u"positive and the negative errors are shown (errorDirection=both).",
        u"",
        u"The argument type sets the method of error calculation. If the argument type is not "
        u"defined, the standard error is calculated. User-defined error lists (type=valueList) are "
        u"entered separately with the function ErrorBarData(). The meaning of the additional "
        u"arguments addlData1 to addlData4 depends on the selected type of error calculation, as "
        u"follows:",
        u"- Standard error: addlData1...addlData4 are ignored",
        u"- Standard deviation: addlData1...addlData4 are standard deviations, default: 1",
        u"- Percent error: addlData1...addlData4 are percent values, default: 5%",
        u"- Constant error: addlData1...addlData4 are constant values, default: 1",
        u"- User-defined error lists: addlData1...addlData4 are ignored",
        u"",
        u"addlData1 is the positive error in the x-direction, and addlData2 is the negative error "
        u"in the x-direction. Accordingly, addlData3 and addlData4 are the positive and the "
        u"negative errors in the y-direction, respectively.",
    };
    // Worked defaults from the list: standard deviation 1, percent 5%, constant 1; standard error
    // and value lists ignore all four addlData arguments, and an unset type means standard error.
    return joinLines(lines);
}

QString getDescErrorBarStyle()
{
    // Here the 2nd argument only picks which direction the style applies to, whereas in ErrorBars
    // it sets the direction the bars are calculated in.
    constexpr QStringView lines[] = {
        u"The function ErrorBarStyle() controls the look of the error bars of a data series.",
        u"",
        seriesReferredTo,
        u"",
        u"The 2nd argument axisIndex defines which of the directions of the error bars the "
        u"function refers to.",
        u"",
        u"The setting showCapsOnly=on suppresses the connecting lines between the error markers.",
        u"",
        u"The argument capLength sets the length of the error markers, stated in pixels.",
        u"",
        u"The stroke and the color of the error bars can be varied with the arguments barStroke, "
        u"barColor and barColorVariant. Unless otherwise defined, the error bars are drawn one "
        u"pixel wide, in black.",
    };
    // capLength is in pixels, and showCapsOnly=on keeps the markers while dropping the connecting
    // lines; default bars are one pixel wide and black.
    return joinLines(lines);
}

// The text limits ErrorBarStyle2D to two-dimensional charts, as ErrorBars limits its axisIndex
// direction choice.
QString getDescErrorBarStyle2D()
{
    // shapeType defaults to oval, and by default the area is only outlined: a black one-pixel
    // border with no fill.
    constexpr QStringView lines[] = {
        u"With the function ErrorBarStyle2D(), the error values on two-dimensional charts can also "
        u"be shown as error areas in the form of ellipses or rectangles.",
        u"",
        u"The argument shapeType chooses between elliptical error areas (shapeType=oval) and "
        u"rectangular error areas (shapeType=rect). If the form of the error areas is not defined, "
        u"ellipses are drawn.",
        u"",
        u"The arguments fillColor and fillColorVariant vary the color of the areas, and the "
        u"arguments borderStroke, borderColor and borderColorVariant vary the borders of the error "
        u"areas. By default, the ellipses are drawn with a black border that is one pixel wide, "
        u"and without any fill.",
    };
    return joinLines(lines);
}

// The three calculation methods are only pointed to here; their names and the exponential formula
// live in getDescMovingAverageOptions.
QString getDescMovingAverage()
{
    // Worked example for the weighting factors: numOfIntervals=3 with the list 0.5 2 weights the
    // first point by 0.5, the second by 2 and the third by the neutral 1, since only two factors
    // were given.
    constexpr QStringView lines[] = {
        u"The 1st argument seriesIndex of the function MovingAverage() defines the data series for "
        u"which the moving average is to be calculated.",
        u"",
        u"The 2nd argument numOfIntervals defines the number of data points from which each "
        u"average value is calculated. Three methods are currently available to calculate moving "
        u"averages. The details of these methods can be found at the MovingAverageOptions() "
        u"function.",
        u"",
        u"As an option, a list of weighting factors can be specified as the 4th argument: the 1st "
        u"data point is multiplied by the 1st weighting factor, the 2nd data point by the 2nd "
        u"weighting factor, and so forth. A factor less than 1 lessens the influence of the "
        u"corresponding data point on the average, while a factor greater than 1 increases its "
        u"influence. If there are fewer weighting factors than data points, the neutral value 1 is "
        u"used for each missing weighting factor. The weighting factors are entered separated by "
        u"spaces, tabs or line feeds.",
    };
    // Under exponential smoothing the same 4th argument holds the smoothing constant instead of
    // weights, as getDescMovingAverageOptions explains.
    return joinLines(lines);
}

QString getDescMovingAverageLineStyle()
{
    // The shape options are only named here and referred to LineStyle; the last paragraph repeats
    // the three-method pointer from getDescMovingAverage.
    constexpr QStringView lines[] = {
        u"The function MovingAverageLineStyle() controls the look of the moving-average lines.",
        u"",
        u"The 4th argument shape sets the shape of the curve, which can be smooth, polygonal, or "
        u"step-like; the details can be found at the LineStyle() function. The stroke and the "
        u"color of the average lines can be varied with the arguments stroke, color and "
        u"colorVariant. Unless otherwise defined, the average lines are drawn one pixel wide, in "
        u"black.",
        u"",
        u"Three methods are currently available to calculate moving averages. The details of these "
        u"methods can be found at the MovingAverageOptions() function. By calling the function "
        u"MovingAverage() repeatedly, several moving averages can be shown at the same time, both "
        u"for different data series and for different numbers of intervals.",
    };
    // Several averages at once come from repeated MovingAverage calls, one per series or interval
    // count.
    return joinLines(lines);
}

// Worked step of the exponential formula: with a=0.5, w[i]=10 and y[i+1]=20, w[i+1] = 10 +
// 0.5*(20-10) = 15. The formula rows are indented by three spaces and the legend rows pad names
// with dots.
QString getDescMovingAverageOptions()
{
    // Alignment example traced: numOfIntervals=50 leaves 49 missing points, an odd count, so the
    // centred split is 25 and 24; with 51 intervals 50 points are missing and both centred
    // constants indent by 25, giving the same line.
    constexpr QStringView lines[] = {
        u"The function MovingAverageOptions() varies the calculation and the drawing of moving "
        u"averages in many ways for the series in seriesIndex.",
        u"",
        u"The 3rd argument calculationMethod chooses one of the three available methods of "
        u"calculating the average values from the data points: the arithmetic mean, which is the "
        u"default (calculationMethod=average), the median (calculationMethod=median), or an "
        u"exponentially weighted average (calculationMethod=exponential), which is calculated step "
        u"by step by the following formula:",
        u"   w[i+1] = w[i] + a*(y[i+1]-w[i])",
        u"   a.....Smoothing constant between 0 and 1",
        u"   y[]...original value",
        u"   w[]...exponentially weighted value",
        u"When exponential smoothing is used, the smoothing constant a is given as the 4th "
        u"argument of the function MovingAverage(), instead of the weighting factors. As an "
        u"option, a start value for the calculation can be added to the smoothing constant. With "
        u"exponential smoothing, alignment and doExtrapolate are ignored, as the line is as long "
        u"as the data curve.",
        u"",
        u"The 4th argument alignment sets the position of the average line relative to the curve "
        u"of the data. Average lines are always \u2014 except with exponential smoothing \u2014 "
        u"somewhat shorter than the curve of the data, since an average line has numOfIntervals-1 "
        u"points fewer than the data series from which it is calculated: a 50-day average line, "
        u"for example, has 49 points fewer than the curve of the data. Four constants are "
        u"available to align the average lines with the curve of the data: alignment=backward, "
        u"which is the default value, aligns the average line with the last data point; "
        u"alignment=forward aligns the average line with the first data point; "
        u"alignment=centeredBackward and alignment=centeredForward center the average line on the "
        u"data, so that, for example, with an interval number of 50 the average line is indented "
        u"by 25 points with alignment=centeredBackward and by 24 points with "
        u"alignment=centeredForward. If the number of missing points (numOfIntervals-1) is even, "
        u"the constants centeredForward and centeredBackward give exactly the same result.",
        u"",
        u"The setting doExtrapolate=on extends the average line over the entire data area of the "
        u"chart. This option serves to show the total average, that is, the average value of the "
        u"complete data series. For a data series consisting of n values, the total average is "
        u"calculated by setting the number of intervals of MovingAverage() to n.",
        u"",
        u"As an option, moving averages can also be shifted by a horizontal offset value (the "
        u"argument hShift) and/or by a vertical offset value (the argument vShift). The offset "
        u"values can be entered either as absolute values (isRelativeHShift=off and "
        u"isRelativeVShift=off), which is the default, or as relative values in percent of the "
        u"average values (isRelativeHShift=on and isRelativeVShift=on).",
    };
    // For the total average of n values, numOfIntervals=n leaves n-1 points missing, so one
    // average value remains, which doExtrapolate=on then draws across the whole data area.
    return joinLines(lines);
}

} // namespace Descriptions
