// The named constants of the script language as the "Constants" page lists them.
#include "content/pages/constants.h"

#include <QStringList>
#include <QStringView>

#include <array>

namespace constants {
namespace {

// Each member list is stored exactly as it goes into a group folder's hidden
// cell: entries "value...name" joined by "," with nothing between them. A value
// carries two leading blanks per character it is short of the widest value of
// its list (colour components count as values of width 3), so that the values
// of a group start near one column in the list font. Groups that show the same
// list share one text, named after the first group that shows it.
constexpr QStringView areaChartAppearance =
    u"  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked,"
    u"32...proportional";
// All four values here are one digit wide, so no entry carries leading blanks. The same text
// serves the "AreaChart2D", "BubbleChart2D", "ContourPlot", "DensityPlot" and "LineChart2D"
// groups, so an edit here changes all five lists.
constexpr QStringView areaChart2DAppearance = u"0...default,1...shadow,2...label,4...symbol";
constexpr QStringView arrowHeadLocations = u"0...none,1...begin,2...end";
constexpr QStringView axisIndices = u"0...all,1...x,2...y,3...z";
// Also the member list of "Grid locations", so the two groups always show the same entries.
constexpr QStringView axisLocations = u"0...none,1...back,2...front";
// Adjacent literals join into one view with nothing inserted between them, so every piece but the
// last must end in ","; otherwise the last entry of one piece and the first of the next would fuse
// into a single entry.
constexpr QStringView barGanttChartLabelLocations =
    u"1...smartBegin,2...smartCenter,3...smartEnd,4...begin,5...center,6...end,7...edge,"
    u"8...smartOut,9...out";
// Shared with "LinearMeter appearance". The values are not consecutive, and entries list only the
// values given here.
constexpr QStringView boxPlotAppearance = u"0...default,1...shadow,4...symbol,8...horizontal";
constexpr QStringView bubbleTypes = u"1...areaProp,2...diameterProp";
// Shared by seven groups: "BubbleChart", "HighLowChart", "HighLowChart2D", "LinearGauge",
// "LineChart", "VectorPlot" and "VectorPlot2D" appearance.
constexpr QStringView bubbleChartAppearance =
    u"0...default,1...shadow,2...label,4...symbol,8...horizontal";
// Shared with "CandlestickChart2D appearance" and "ViolinPlot appearance".
constexpr QStringView candlestickChartAppearance = u"0...default,1...shadow,8...horizontal";
// Shared with "HeatMap", "ScatterChart2D" and "TreeMap" appearance.
constexpr QStringView circularBarChartAppearance = u"0...default,1...shadow,2...label";
// A value is three components separated by one blank, each padded as if three wide. "0 255 255"
// becomes "    0 255 255", with four blanks for the two missing digits. In "138   43 226" the 43
// gets two padding blanks after the separating blank, so three blanks stand between 138 and 43.
constexpr QStringView colorConstants =
    u"240 248 255...aliceBlue,250 235 215...antiqueWhite,    0 255 255...aqua,"
    u"127 255 212...aquamarine,240 255 255...azure,"
    u"245 245 220...beige,255 228 196...bisque,    0     0     0...black,"
    u"255 235 205...blanchedAlmond,    0     0 221...blue,138   43 226...blueViolet,"
    u"165   42   42...brown,222 184 135...burlyWood,"
    u"  95 158 160...cadetBlue,127 255     0...chartreuse,210 105   30...chocolate,"
    u"255 127   80...coral,100 149 237...cornflowerBlue,255 248 220...cornsilk,"
    u"220   20   60...crimson,    0 255 255...cyan,"
    u"    0     0 119...darkBlue,    0 139 139...darkCyan,184 134   11...darkGoldenrod,"
    u"102 102 102...darkGray,    0 102     0...darkGreen,189 183 107...darkKhaki,"
    u"139     0 139...darkMagenta,  85 107   47...darkOliveGreen,255 140     0...darkOrange,"
    u"153   50 204...darkOrchid,204     0 153...darkPurple,204   51     0...darkRed,"
    u"233 150 122...darkSalmon,143 188 143...darkSeaGreen,  72   61 139...darkSlateBlue,"
    u"  47   79   79...darkSlateGray,    0 206 209...darkTurquoise,148     0 211...darkViolet,"
    u"255 204     0...darkYellow,255   20 147...deepPink,    0 191 255...deepSkyBlue,"
    u"105 105 105...dimGray,  30 144 255...dodgerBlue,"
    u"178   34   34...firebrick,255 250 240...floralWhite,  34 139   34...forestGreen,"
    u"255     0 255...fuchsia,"
    u"220 220 220...gainsboro,248 248 255...ghostWhite,255 215     0...gold,"
    u"218 165   32...goldenrod,136 136 136...gray,    0 136     0...green,"
    u"173 255   47...greenYellow,"
    u"240 255 240...honeyDew,255 105 180...hotPink,"
    u"205   92   92...indianRed,  75     0 130...indigo,255 255 240...ivory,"
    u"240 230 140...khaki,"
    u"230 230 250...lavender,255 240 245...lavenderBlush,124 252     0...lawnGreen,"
    u"255 250 205...lemonChiffon,153 204 255...lightBlue,240 128 128...lightCoral,"
    u"224 255 255...lightCyan,250 250 210...lightGoldenrodYellow,221 221 221...lightGray,"
    u"153 255 153...lightGreen,255 182 193...lightPink,255 153 255...lightPurple,"
    u"255 153 153...lightRed,255 160 122...lightSalmon,  32 178 170...lightSeaGreen,"
    u"135 206 250...lightSkyBlue,119 136 153...lightSlateGray,176 196 222...lightSteelBlue,"
    u"255 255 153...lightYellow,    0 255     0...lime,  50 205   50...limeGreen,"
    u"250 240 230...linen,"
    u"255     0 255...magenta,128     0     0...maroon,102 205 170...mediumAquamarine,"
    u"    0     0 205...mediumBlue,186   85 211...mediumOrchid,147 112 219...mediumPurple,"
    u"  60 179 113...mediumSeaGreen,123 104 238...mediumSlateBlue,"
    u"    0 250 154...mediumSpringGreen,  72 209 204...mediumTurquoise,"
    u"199   21 133...mediumVioletRed,  25   25 112...midnightBlue,245 255 250...mintCream,"
    u"255 228 225...mistyRose,255 228 181...moccasin,"
    u"255 222 173...navajoWhite,    0     0 128...navy,"
    u"253 245 230...oldLace,128 128     0...olive,107 142   35...oliveDrab,"
    u"255 165     0...orange,255   69     0...orangeRed,218 112 214...orchid,"
    u"238 232 170...paleGoldenrod,152 251 152...paleGreen,175 238 238...paleTurquoise,"
    u"219 112 147...paleVioletRed,255 239 213...papayaWhip,255 218 185...peachPuff,"
    u"205 133   63...peru,255 192 203...pink,221 160 221...plum,176 224 230...powderBlue,"
    u"255     0 153...purple,"
    u"255   51     0...red,188 143 143...rosyBrown,  65 105 225...royalBlue,"
    u"139   69   19...saddleBrown,250 128 114...salmon,244 164   96...sandyBrown,"
    u"  46 139   87...seaGreen,255 245 238...seashell,160   82   45...sienna,"
    u"192 192 192...silver,135 206 235...skyBlue,106   90 205...slateBlue,"
    u"112 128 144...slateGray,255 250 250...snow,    0 255 127...springGreen,"
    u"  70 130 180...steelBlue,"
    u"210 180 140...tan,    0 128 128...teal,216 191 216...thistle,255   99   71...tomato,"
    u"  64 224 208...turquoise,"
    u"238 130 238...violet,"
    u"245 222 179...wheat,255 255 255...white,245 245 245...whiteSmoke,"
    u"255 255     0...yellow,154 205   50...yellowGreen";
// Values 10..20 set the width at 2, so each single-digit value carries two blanks, as in "
// 0...classic", and the two-digit ones carry none.
constexpr QStringView colorSchemeConstants =
    u"  0...classic,  1...beige,  2...saturated,  3...primaryBasics,  4...earth,  5...jewels,"
    u"  6...pastels,  7...desert,  8...gray,  9...brown,10...red,11...orange,12...purple,"
    u"13...blue,14...green,15...rainbow,16...rainbow2,17...purpleBlue,18...plumTree,19...copper,"
    u"20...seaGlass";
// The minus sign counts toward the width, so "-1" is two wide and sets the column. Each one-digit
// value, 0 included, gets two blanks.
constexpr QStringView colorVariants =
    u"-1...shaded,  0...solid,  1...transparent,  2...black,  6...darkGray,  7...gray,"
    u"  8...lightGray";
// "-5" through "-2" are two wide, so only "0" and "1" carry two leading blanks.
constexpr QStringView curveFittingConstants =
    u"-5...pSpline,-4...log,-3...exp,-2...pow,  0...none,  1...linear";
constexpr QStringView dateOrders = u"1...ymd,2...mdy,3...dmy";
// "-10" through "-18" are three wide. "-1" through "-9" are one character short and so carry two
// blanks each, as in "  -1...year".
constexpr QStringView dateTimeScalingConstants =
    u"  -1...year,  -2...quarter,  -3...month,  -4...week,  -5...day,  -6...hour,  -7...minute30,"
    u"  -8...minute20,  -9...minute15,-10...minute10,-11...minute5,-12...minute,-13...second30,"
    u"-14...second20,-15...second15,-16...second10,-17...second5,-18...second";
constexpr QStringView errorBarCalculations =
    u"0...none,1...stdError,2...stdDev,3...percent,4...constant,5...valueList";
constexpr QStringView errorBarDirections = u"0...none,1...plus,2...minus,3...both";
constexpr QStringView errorBarShapes = u"0...none,1...rect,2...oval";
constexpr QStringView fileFlags = u"1...addCounter,2...replace";
constexpr QStringView flagConstants = u"0...off,1...on";
constexpr QStringView frequencyLineConstants = u"0...none,1...frequency,2...ogive,3...reverseOgive";
// Shared with "ScatterChart appearance".
constexpr QStringView ganttChartAppearance = u"0...default,1...shadow,2...label,8...horizontal";
constexpr QStringView gridShapes = u"0...none,1...rect,2...poly,3...oval";
constexpr QStringView highLowChartConstants = u"1...highLow,2...highLowClose,3...highLowCloseOpen";
// "16" is the only two-digit value, so every other entry carries two blanks.
constexpr QStringView histogramAppearance =
    u"  0...default,  1...shadow,  2...label,  4...symbol,  8...horizontal,16...stacked";
constexpr QStringView horizontalAlignments = u"1...left,2...center,3...right";
// "-1" is two wide with its sign, so "0" carries two blanks.
constexpr QStringView imageResolutions = u"-1...print,  0...screen";
// For values 1 and 2 the text after "..." carries a bracketed note after the name, so that part of
// those entries is not a bare name.
constexpr QStringView imageSources =
    u"1...clipboard [deprecated],2...resource [deprecated],3...file,4...stream";
constexpr QStringView jpegImageQualities = u"1...min,2...low,3...normal,4...high,5...max";
// Shared with "Location constants".
constexpr QStringView labelLocations =
    u"1...topLeft,2...topCenter,3...topRight,4...centerLeft,5...centerCenter,6...centerRight,"
    u"7...bottomLeft,8...bottomCenter,9...bottomRight";
constexpr QStringView legendMarkerTypes = u"0...automatic,1...rect,2...symbol,4...line";
constexpr QStringView lineShapes = u"0...none,1...jump,2...step,3...poly,4...smooth,5...pchip";
constexpr QStringView movingAverageAlignments =
    u"1...backward,2...forward,3...centeredBackward,4...centeredForward";
constexpr QStringView movingAverageCalculations =
    u"0...none,1...average,2...median,3...exponential";
// Entries keep their stored order rather than sorted order, so 0 comes first here, ahead of the
// negative values.
constexpr QStringView pieChartExplodeConstants = u"  0...none,-1...all,-2...max,-3...min";
// "64" sets the width at 2, so the one-digit values each carry two blanks.
constexpr QStringView pieChartAppearance = u"  0...default,  1...shadow,  2...label,64...oval";
constexpr QStringView planeIndices = u"0...all,1...xy,2...xz,3...yz";
// Shared with "RadarChart appearance". It is padded the same way as the pie chart list, with "64"
// as the widest value.
constexpr QStringView polarChartAppearance =
    u"  0...default,  1...shadow,  2...label,  4...symbol,64...oval";
constexpr QStringView radialGaugeAppearance = u"0...default,1...shadow";
constexpr QStringView rectBorderConstants = u"1...top,2...right,3...bottom,4...left";
constexpr QStringView sankeyDiagramAppearance = u"0...default,2...label";
constexpr QStringView scalingConstants = u"1...linear,2...percent,3...log";
constexpr QStringView scanDirectionss = u"1...xxyy,2...xyxy,3...xyxy2";
// "-1" sets the width at 2, so "0" carries two blanks.
constexpr QStringView seriesIndices = u"-1...stacked,  0...all";
constexpr QStringView stackedLabelLocations =
    u"1...totalsOut,2...totalsEdge,3...runningTotalsOut,4...runningTotalsEdge";
// Values 100..126 set the width at 3. "-8".."-1" are two wide and get two blanks, "0".."9" get
// four blanks, and "10".."99" get two blanks.
constexpr QStringView symbolConstants =
    u"  -8...arrowheadFilledOutdent,  -7...arrowheadFilledIndent,  -6...arrowheadFilled,"
    u"  -5...arrowheadOutlineOutdent,  -4...arrowheadOutlineIndent,  -3...arrowheadOutline,"
    u"  -2...arrowheadOpen,  -1...arrowheadBar,"
    u"    0...none,    1...cross,    2...bullet,    3...square,    4...diamond,"
    u"    5...triangleDown,    6...triangleUp,    7...plus,    8...circle,    9...squareOutline,"
    u"  10...diamondOutline,  11...triangleDownOutline,  12...triangleUpOutline,"
    u"  13...barHorizontal,  14...barVertical,  15...barLeft,  16...barRight,  17...barTop,"
    u"  18...barBottom,"
    u"  19...star3,  20...star4,  21...star5,  22...star6,  23...star7,  24...star8,"
    u"  25...spokes3,  26...spokes4,  27...spokes5,  28...spokes6,  29...spokes7,  30...spokes8,"
    u"  31...triangleDownHalfLeft,  32...triangleDownHalfRight,  33...triangleUpHalfLeft,"
    u"  34...triangleUpHalfRight,  35...triangleLeftOutline,  36...triangleLeft,"
    u"  37...triangleLeftHalfUp,  38...triangleLeftHalfDown,  39...triangleRightOutline,"
    u"  40...triangleRight,  41...triangleRightHalfUp,  42...triangleRightHalfDown,"
    u"  43...circleHalfTop,  44...circleHalfRight,  45...circleHalfBottom,  46...circleHalfLeft,"
    u"  47...circleHalfLeftTop,  48...circleHalfRightTop,  49...circleHalfRightBottom,"
    u"  50...circleHalfLeftBottom,  51...circleQuarterTop,  52...circleQuarterRight,"
    u"  53...circleQuarterBottom,  54...circleQuarterLeft,  55...circleQuarterLeftTop,"
    u"  56...circleQuarterRightTop,  57...circleQuarterRightBottom,"
    u"  58...circleQuarterLeftBottom,  59...circleTwoQuarterLeftRight,"
    u"  60...circleTwoQuarterTopBottom,  61...circleTwoQuarterLeftTopRightBottom,"
    u"  62...circleTwoQuarterRightTopLeftBottom,  63...circleThreeQuarterTop,"
    u"  64...circleThreeQuarterRight,  65...circleThreeQuarterBottom,"
    u"  66...circleThreeQuarterLeft,  67...circleThreeQuarterLeftTop,"
    u"  68...circleThreeQuarterRightTop,  69...circleThreeQuarterRightBottom,"
    u"  70...circleThreeQuarterLeftBottom,"
    u"  71...squareHalfTop,  72...squareHalfRight,  73...squareHalfBottom,  74...squareHalfLeft,"
    u"  75...squareHalfLeftTop,  76...squareHalfRightTop,  77...squareHalfRightBottom,"
    u"  78...squareHalfLeftBottom,  79...squareQuarterTop,  80...squareQuarterRight,"
    u"  81...squareQuarterBottom,  82...squareQuarterLeft,  83...squareQuarterLeftTop,"
    u"  84...squareQuarterRightTop,  85...squareQuarterRightBottom,"
    u"  86...squareQuarterLeftBottom,  87...squareTwoQuarterLeftRight,"
    u"  88...squareTwoQuarterTopBottom,  89...squareTwoQuarterLeftTopRightBottom,"
    u"  90...squareTwoQuarterRightTopLeftBottom,  91...squareThreeQuarterTop,"
    u"  92...squareThreeQuarterRight,  93...squareThreeQuarterBottom,"
    u"  94...squareThreeQuarterLeft,  95...squareThreeQuarterLeftTop,"
    u"  96...squareThreeQuarterRightTop,  97...squareThreeQuarterRightBottom,"
    u"  98...squareThreeQuarterLeftBottom,"
    u"  99...diamondHalfTop,100...diamondHalfRight,101...diamondHalfBottom,102...diamondHalfLeft,"
    u"103...diamondHalfLeftTop,104...diamondHalfRightTop,105...diamondHalfRightBottom,"
    u"106...diamondHalfLeftBottom,107...diamondQuarterTop,108...diamondQuarterRight,"
    u"109...diamondQuarterBottom,110...diamondQuarterLeft,111...diamondQuarterLeftTop,"
    u"112...diamondQuarterRightTop,113...diamondQuarterRightBottom,"
    u"114...diamondQuarterLeftBottom,115...diamondTwoQuarterLeftRight,"
    u"116...diamondTwoQuarterTopBottom,117...diamondTwoQuarterLeftTopRightBottom,"
    u"118...diamondTwoQuarterRightTopLeftBottom,119...diamondThreeQuarterTop,"
    u"120...diamondThreeQuarterRight,121...diamondThreeQuarterBottom,"
    u"122...diamondThreeQuarterLeft,123...diamondThreeQuarterLeftTop,"
    u"124...diamondThreeQuarterRightTop,125...diamondThreeQuarterRightBottom,"
    u"126...diamondThreeQuarterLeftBottom";
constexpr QStringView textStyles = u"0...plain,1...bold,2...italic,4...underline";
constexpr QStringView tickMarkLabelLocations = u"1...in,2...center,3...out";
constexpr QStringView vennDiagramAppearance = u"0...default,2...label,8...horizontal";
constexpr QStringView verticalAlignments = u"1...top,2...center,3...bottom,4...baseline";

// The name is what the group list shows; members is the text that memberList returns. Both fields
// are views of static literals, so the array owns no string storage, and each getter copies its
// text into a fresh QString.
struct Group {
    QStringView name;
    QStringView members;
};

// Stored order is case-blind alphabetical; row k - 1 of the list is group k.
constexpr std::array<Group, groupCount> groups{{
    {u"AreaChart appearance", areaChartAppearance},
    {u"AreaChart2D appearance", areaChart2DAppearance},
    {u"Arrow head locations", arrowHeadLocations},
    {u"Axis indices", axisIndices},
    {u"Axis locations", axisLocations},
    {u"Bar & Gantt chart label locations", barGanttChartLabelLocations},
    {u"BarChart appearance", areaChartAppearance},
    {u"BarChart2D appearance", areaChartAppearance},
    {u"BoxPlot appearance", boxPlotAppearance},
    {u"Bubble types", bubbleTypes},
    {u"BubbleChart appearance", bubbleChartAppearance},
    {u"BubbleChart2D appearance", areaChart2DAppearance},
    {u"CandlestickChart appearance", candlestickChartAppearance},
    {u"CandlestickChart2D appearance", candlestickChartAppearance},
    {u"CircularBarChart appearance", circularBarChartAppearance},
    {u"Color constants", colorConstants},
    {u"Color scheme constants", colorSchemeConstants},
    {u"Color variants", colorVariants},
    {u"ContourPlot appearance", areaChart2DAppearance},
    {u"Curve fitting constants", curveFittingConstants},
    {u"Date orders", dateOrders},
    {u"DateTime scaling constants", dateTimeScalingConstants},
    {u"DensityPlot appearance", areaChart2DAppearance},
    {u"Error bar calculations", errorBarCalculations},
    {u"Error bar directions", errorBarDirections},
    {u"Error bar shapes", errorBarShapes},
    {u"File flags", fileFlags},
    {u"Flag constants", flagConstants},
    {u"Frequency line constants", frequencyLineConstants},
    {u"GanttChart appearance", ganttChartAppearance},
    {u"Grid locations", axisLocations},
    {u"Grid shapes", gridShapes},
    {u"HeatMap appearance", circularBarChartAppearance},
    {u"High-Low chart constants", highLowChartConstants},
    {u"HighLowChart appearance", bubbleChartAppearance},
    {u"HighLowChart2D appearance", bubbleChartAppearance},
    {u"Histogram appearance", histogramAppearance},
    {u"Horizontal alignments", horizontalAlignments},
    {u"Image resolutions", imageResolutions},
    {u"Image sources", imageSources},
    {u"JPEG image qualities", jpegImageQualities},
    {u"Label locations", labelLocations},
    {u"Legend marker types", legendMarkerTypes},
    {u"Line shapes", lineShapes},
    {u"LinearGauge appearance", bubbleChartAppearance},
    {u"LinearMeter appearance", boxPlotAppearance},
    {u"LineChart appearance", bubbleChartAppearance},
    {u"LineChart2D appearance", areaChart2DAppearance},
    {u"Location constants", labelLocations},
    {u"Moving average alignments", movingAverageAlignments},
    {u"Moving average calculations", movingAverageCalculations},
    {u"Pie chart explode constants", pieChartExplodeConstants},
    {u"PieChart appearance", pieChartAppearance},
    {u"Plane indices", planeIndices},
    {u"PolarChart appearance", polarChartAppearance},
    {u"RadarChart appearance", polarChartAppearance},
    {u"RadialGauge appearance", radialGaugeAppearance},
    {u"Rect border constants", rectBorderConstants},
    {u"SankeyDiagram appearance", sankeyDiagramAppearance},
    {u"Scaling constants", scalingConstants},
    {u"Scan directionss", scanDirectionss},
    {u"ScatterChart appearance", ganttChartAppearance},
    {u"ScatterChart2D appearance", circularBarChartAppearance},
    {u"Series indices", seriesIndices},
    {u"Stacked label locations", stackedLabelLocations},
    {u"Symbol constants", symbolConstants},
    {u"Text styles", textStyles},
    {u"Tick mark & label locations", tickMarkLabelLocations},
    {u"TreeMap appearance", circularBarChartAppearance},
    {u"VectorPlot appearance", bubbleChartAppearance},
    {u"VectorPlot2D appearance", bubbleChartAppearance},
    {u"VennDiagram appearance", vennDiagramAppearance},
    {u"Vertical alignments", verticalAlignments},
    {u"ViolinPlot appearance", candlestickChartAppearance},
}};

} // namespace

// Walks the array in stored order, so entry i of the joined text (0-based) is group i + 1 and
// belongs with memberList(i + 1). No group name contains ",", so splitting the result on "," gives
// back exactly the 74 names. A name with a comma would split in two and shift every later group
// against memberList.
QString groupNames()
{
    // Built fresh on each call; nothing is cached between calls.
    QStringList names;
    // Reserving all 74 slots up front lets the appends run without the list growing on the way.
    names.reserve(groupCount);
    for (const Group &group : groups)
        names.append(group.name.toString());
    // Joining on the single character ',' puts no blanks around it, matching the separator inside
    // the member lists. The result begins "AreaChart appearance,AreaChart2D appearance,Arrow head
    // locations".
    return names.join(u',');
}

// Maps the 1-based k onto the array. k = 1 gives the "AreaChart appearance" list and k = 74 the
// "ViolinPlot appearance" list. k = 7 ("BarChart appearance") returns the same text as k = 1,
// because both rows hold areaChartAppearance.
QString memberList(int k)
{
    // This check must come before indexing, since std::array's operator[] does no bounds check: k
    // = 0 or k = 75 would otherwise read outside groups. Such a k, negative values included, gets
    // a default-constructed, empty QString.
    if (k < 1 || k > groupCount)
        return {};
    // The text is copied exactly as stored, padding included, so group 1's first entry arrives as
    // "  0...default" with its two leading blanks.
    return groups[k - 1].members.toString();
}

} // namespace constants
