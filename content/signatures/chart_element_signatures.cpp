/*
 * Holds, as constant data, the call syntax and the argument rows shown for the chart-element
 * script functions. chartElementFunctionHeaders and chartElementArgumentTables hand both out as
 * spans. headers pairs each function name with its full call string. The row arrays give one row
 * per argument, in call order, and tables binds each function name to a row array. Because the two
 * lists are separate and in different orders, a caller has to match a header to its table by name.
 * Nothing is computed: every range, default and remark is stored text, and within most tables the
 * range strings are padded by hand so their ".." lines up.
 */
#include "content/signatures/signatures.h"

// Call syntax and argument tables of the chart elements: axes, backgrounds,
// grids, legend, title and the per-series styles. A table may name an
// argument differently from its header (doReverseScale, vSubTitleOffset);
// both are shown as stored.
namespace signatures {
namespace {

// The 71 entries are grouped as Styles, Backgrounds, Grids, Axes, Legend and Title; tables lists
// the same functions with Axes first. Each call string repeats the name and lists the arguments in
// parentheses, separated by ";". A variadic call names its first two numbered arguments, then
// "...", then the last one, as in text1;text2;...;text10000. FillStyle elides whole color/variant
// pairs with two "..." items.
constexpr FunctionHeader headers[] = {
    // Styles
    {u"FillColorScheme", u"FillColorScheme(schemeIndex;colorVariant;opacity)"},
    {u"LineColorScheme", u"LineColorScheme(schemeIndex;colorVariant;opacity)"},
    {u"SymbolColorScheme", u"SymbolColorScheme(schemeIndex;colorVariant;opacity)"},
    {u"BorderColorScheme", u"BorderColorScheme(schemeIndex;colorVariant;opacity)"},
    {u"BarStyle", u"BarStyle(seriesIndex;startCapData;endCapData)"},
    {u"FillStyle", u"FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;color100;colorVariant100)"},
    {u"FillColorScale", u"FillColorScale(seriesIndex;colorScaleID;colorVariant;opacity;numOfColorTones;referenceValueMin;referenceValueMax;referenceValueMid)"},
    {u"PictureStyle", u"PictureStyle(seriesIndex;sourceType;sourceData;stackAndScaleAt)"},
    {u"BorderStyle", u"BorderStyle(seriesIndex;shape;stroke;color;colorVariant)"},
    {u"LineStyle", u"LineStyle(seriesIndex;shape;stroke;color;colorVariant)"},
    {u"SymbolStyle", u"SymbolStyle(seriesIndex;type;size;stroke;color;colorVariant;backgroundColor;backgroundColorVariant)"},
    {u"ShadowStyle", u"ShadowStyle(seriesIndex;shadowEffect;shadowColor)"},
    {u"ArrowStyle", u"ArrowStyle(seriesIndex;stroke;color;colorVariant;headLocation;headLength;headWidth;headInset;headType)"},
    {u"LabelTexts", u"LabelTexts(seriesIndex;text1;text2;...;text10000)"},
    {u"LabelStyle", u"LabelStyle(seriesIndex;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"LabelBackground", u"LabelBackground(seriesIndex;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"LabelBackgroundOptions", u"LabelBackgroundOptions(seriesIndex;cornerRadius;padding)"},
    {u"LabelOptions", u"LabelOptions(seriesIndex;location;hOffset;vOffset;lowerLimit;upperLimit)"},
    // Backgrounds
    {u"Background", u"Background(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"BackgroundOptions", u"BackgroundOptions(cornerRadius;padding)"},
    {u"BackgroundPict", u"BackgroundPict(sourceType;sourceData;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"ChartBackground", u"ChartBackground(planeIndex;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"ChartBackgroundOptions", u"ChartBackgroundOptions(cornerRadius;padding)"},
    {u"ChartBackgroundPict", u"ChartBackgroundPict(planeIndex;sourceType;sourceData;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    // Grids
    {u"MajorGridLineWidths", u"MajorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)"},
    {u"MajorGridLineColors", u"MajorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)"},
    {u"MajorGridLinePatterns", u"MajorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)"},
    {u"MinorGridLineWidths", u"MinorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)"},
    {u"MinorGridLineColors", u"MinorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)"},
    {u"MinorGridLinePatterns", u"MinorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)"},
    {u"MajorGridStripeColors", u"MajorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)"},
    {u"MajorGridStripePatterns", u"MajorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)"},
    {u"MinorGridStripeColors", u"MinorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)"},
    {u"MinorGridStripePatterns", u"MinorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)"},
    {u"GridFrame", u"GridFrame(planeIndex;stroke;color;colorVariant)"},
    {u"GridLocation", u"GridLocation(planeIndex;gridLocation)"},
    // Axes
    {u"Scaling", u"Scaling(axisIndex;type;minValue;maxValue;numOfMajorIntervals;numOfMinorIntervals;logBaseValue;useEquidistantLogScaling)"},
    {u"ScalingOptions", u"ScalingOptions(axisIndex;doReverseScaling;useIntegersOnly;hideZeroLabel)"},
    {u"AxisLine", u"AxisLine(axisIndex;stroke;color;colorVariant)"},
    {u"AxisMajorTicks", u"AxisMajorTicks(axisIndex;length;stroke;color;colorVariant;location)"},
    {u"AxisMinorTicks", u"AxisMinorTicks(axisIndex;length;stroke;color;colorVariant;location)"},
    {u"AxisOptions", u"AxisOptions(axisIndex;axisLocation;axisLayout)"},
    {u"AxisLabelText", u"AxisLabelText(axisIndex;text1;text2;...;text10000)"},
    {u"AxisLabelStyle", u"AxisLabelStyle(axisIndex;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"AxisLabelBackground", u"AxisLabelBackground(axisIndex;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AxisLabelBackgroundOptions", u"AxisLabelBackgroundOptions(axisIndex;cornerRadius;padding)"},
    {u"AxisLabelOptions", u"AxisLabelOptions(axisIndex;location;hOffset;vOffset)"},
    {u"AxisMajorTickLabelTexts", u"AxisMajorTickLabelTexts(axisIndex;text1;text2;...;text10000)"},
    {u"AxisMajorTickLabelStyle", u"AxisMajorTickLabelStyle(axisIndex;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"AxisMajorTickLabelBackground", u"AxisMajorTickLabelBackground(axisIndex;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AxisMajorTickLabelBackgroundOptions", u"AxisMajorTickLabelBackgroundOptions(axisIndex;cornerRadius;padding)"},
    {u"AxisMajorTickLabelOptions", u"AxisMajorTickLabelOptions(axisIndex;location;hOffset;vOffset;labelEveryNthTickMark;startAtTickMark)"},
    {u"AxisMinorTickLabelTexts", u"AxisMinorTickLabelTexts(axisIndex;text1;text2;...;text10000)"},
    {u"AxisMinorTickLabelStyle", u"AxisMinorTickLabelStyle(axisIndex;font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"AxisMinorTickLabelBackground", u"AxisMinorTickLabelBackground(axisIndex;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AxisMinorTickLabelBackgroundOptions", u"AxisMinorTickLabelBackgroundOptions(axisIndex;cornerRadius;padding)"},
    {u"AxisMinorTickLabelOptions", u"AxisMinorTickLabelOptions(axisIndex;location;hOffset;vOffset;labelEveryNthTickMark;startAtTickMark;repeatLabelPattern)"},
    // Legend
    {u"LegendColorScale", u"LegendColorScale(scaleValues;reverseScale;scaleInset;tickLength;tickOffset;tickStroke;tickColor;mirrorTicks;numOfSubTicks;subTickLength;labelFormat;borderStroke;borderColor)"},
    {u"LegendColorTones", u"LegendColorTones(reverseScale;toneWidth;toneHeight;toneGap;markerShape;labelFormat;labelGap;scaleInset)"},
    {u"LegendTexts", u"LegendTexts(text1;text2;...;text10000)"},
    {u"LegendStyle", u"LegendStyle(font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"LegendBackground", u"LegendBackground(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"LegendBackgroundOptions", u"LegendBackgroundOptions(cornerRadius;padding)"},
    {u"LegendOptions", u"LegendOptions(location;placeInside;hOffset;vOffset;distribution;markerType;markerWidth;markerHeight;markerGap;rowGap;columnGap;textLocation;markerShape)"},
    {u"LegendTitle", u"LegendTitle(title;font;size;style;color;alignment;orientation;gap;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    // Title
    {u"TitleText", u"TitleText(title;subTitle)"},
    {u"TitleStyle", u"TitleStyle(font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"TitleSubStyle", u"TitleSubStyle(font;size;style;color;alignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"TitleBackground", u"TitleBackground(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"TitleBackgroundOptions", u"TitleBackgroundOptions(cornerRadius;padding)"},
    {u"TitleOptions", u"TitleOptions(location;placeInside;hOffset;vOffset;vSubtitleOffset;titleAlignment)"},
};

// Axes

constexpr ArgumentRow AxisLabelBackground[] = {
    {u"axisIndex", u"int", u"    0..10000", u"all", u""},
    {u"fillColor", u"rgba", u"    0..255  ", u"white", u""},
    {u"fillColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000 ", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255  ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// This row array also serves the Major and Minor tick label background options through tables.
// cornerRadius and padding are num[] lists; their remark says a value is in px or % of
// drawingDiag, and the padding default "2%" is such a percentage. "0..1000 " carries one trailing
// blank so it is as wide as "0..10000".
constexpr ArgumentRow AxisLabelBackgroundOptions[] = {
    {u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"cornerRadius", u"num[]", u"0..1000 ", u"0", u"px or % of drawingDiag"},
    {u"padding", u"num[]", u"0..1000 ", u"2%", u"px or % of drawingDiag"},
};

// location runs 1..9, and its default is stored only as the words "see desc.". The trailing blank
// in "-inf..+inf " pads "+inf" to the width of "10000", and "   0..10000" takes three leading
// blanks to match "-inf". Both offsets carry the remark "Dimension:[pt]".
constexpr ArgumentRow AxisLabelOptions[] = {
    {u"axisIndex", u"int", u"   0..10000", u"all", u""},
    {u"location", u"int", u"   1..9    ", u"see desc.", u""},
    {u"hOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
};

// The twelve rows follow the header order. They differ from AxisMajorTickLabelStyle only in the
// alignment default: 3 here, 1 there. textWidthMax and textHeightMax share the range -1..10000 and
// the default -1, but only textWidthMax carries the "-1...No limit" remark.
constexpr ArgumentRow AxisLabelStyle[] = {
    {u"axisIndex", u"int", u"    0..10000", u"all", u""},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"3", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// A variadic header gets one row per named argument: text1, text2, a "..." row standing for the
// elided ones, and text10000. Each is styt, limited by its remark to 1000 characters. The default
// u"\"\"" stores the two quote characters themselves, not an empty cell.
constexpr ArgumentRow AxisLabelText[] = {
    {u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"text1", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"text2", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"...", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
    {u"text10000", u"styt", u"0..1000 ", u"\"\"", u"max. 1000 chars."},
};

// colorVariant's "-1" is the widest lower bound, so every other range here gets one leading blank,
// as in " 0..10000". The stroke, color and colorVariant rows have the same ranges as GridFrame's.
constexpr ArgumentRow AxisLine[] = {
    {u"axisIndex", u"int", u" 0..10000", u"all", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// Its six rows match the first six of AxisMinorTickLabelOptions. The minor array is kept separate
// only because it adds repeatLabelPattern. location 1..3 defaults to "(autom.)".
// labelEveryNthTickMark and startAtTickMark both run 1..100 with default 1.
constexpr ArgumentRow AxisMajorTickLabelOptions[] = {
    {u"axisIndex", u"int", u"   0..10000", u"all", u""},
    {u"location", u"int", u"   1..3    ", u"(autom.)", u""},
    {u"hOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"labelEveryNthTickMark", u"int", u"   1..100  ", u"1", u""},
    {u"startAtTickMark", u"int", u"   1..100  ", u"1", u""},
};

// tables also maps AxisMinorTickLabelStyle here, so any change to these rows shows for both
// functions.
constexpr ArgumentRow AxisMajorTickLabelStyle[] = {
    {u"axisIndex", u"int", u"    0..10000", u"all", u""},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"1", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// tables also maps AxisMinorTickLabelTexts here. Unlike AxisLabelText, each text defaults to
// "|u|": a u-format specifier between bars, in the number-format notation of the Format Specifiers
// page.
constexpr ArgumentRow AxisMajorTickLabelTexts[] = {
    {u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"text1", u"styt", u"0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"text2", u"styt", u"0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"...", u"styt", u"0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"text10000", u"styt", u"0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
};

// Kept apart from AxisMinorTicks because two defaults differ: length 5 against 3, and color gray
// against lightGray. In both arrays location runs 1..3 and defaults to out.
constexpr ArgumentRow AxisMajorTicks[] = {
    {u"axisIndex", u"int", u" 0..10000", u"all", u""},
    {u"length", u"num", u" 0..1000 ", u"5", u"Dimension:[pt]"},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"gray", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"location", u"int", u" 1..3    ", u"out", u""},
};

// The seventh row, repeatLabelPattern 0..1 with default on, is the only difference from
// AxisMajorTickLabelOptions.
constexpr ArgumentRow AxisMinorTickLabelOptions[] = {
    {u"axisIndex", u"int", u"   0..10000", u"all", u""},
    {u"location", u"int", u"   1..3    ", u"(autom.)", u""},
    {u"hOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"labelEveryNthTickMark", u"int", u"   1..100  ", u"1", u""},
    {u"startAtTickMark", u"int", u"   1..100  ", u"1", u""},
    {u"repeatLabelPattern", u"int", u"   0..1    ", u"on", u""},
};

// Same rows and ranges as AxisMajorTicks; only the length and color defaults differ.
constexpr ArgumentRow AxisMinorTicks[] = {
    {u"axisIndex", u"int", u" 0..10000", u"all", u""},
    {u"length", u"num", u" 0..1000 ", u"3", u"Dimension:[pt]"},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"lightGray", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"location", u"int", u" 1..3    ", u"out", u""},
};

// axisLocation 0..2 defaults to back, the same range and default as gridLocation in GridLocation.
// axisLayout 0..3 defaults to 0.
constexpr ArgumentRow AxisOptions[] = {
    {u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"axisLocation", u"int", u"0..2    ", u"back", u""},
    {u"axisLayout", u"int", u"0..3    ", u"0", u""},
};

// The widest bounds set the padding here: logBaseValue's "1.0001" before "..", and "10000" after
// it. Every range therefore has six characters before ".." and five after, as in "     0..10000",
// "   -18..1000 " and "1.0001..1e6  ". Both interval counts allow negatives down to -18 and
// default to 4 and 1. minValue and maxValue default to "(autom.)".
constexpr ArgumentRow Scaling[] = {
    {u"axisIndex", u"int", u"     0..10000", u"all", u""},
    {u"type", u"int", u"     1..3    ", u"linear", u""},
    {u"minValue", u"num", u"  -inf..+inf ", u"(autom.)", u""},
    {u"maxValue", u"num", u"  -inf..+inf ", u"(autom.)", u""},
    {u"numOfMajorIntervals", u"int", u"   -18..1000 ", u"4", u""},
    {u"numOfMinorIntervals", u"int", u"   -18..1000 ", u"1", u""},
    {u"logBaseValue", u"num", u"1.0001..1e6  ", u"10", u""},
    {u"useEquidistantLogScaling", u"int", u"     0..1    ", u"off", u""},
};

// Three 0..1 switches, each off by default. Every range has the same width, so none needs padding.
constexpr ArgumentRow ScalingOptions[] = {
    {u"axisIndex", u"int", u"0..10000", u"all", u""},
    {u"doReverseScaling", u"int", u"0..1    ", u"off", u""},
    {u"useIntegersOnly", u"int", u"0..1    ", u"off", u""},
    {u"hideZeroLabel", u"int", u"0..1    ", u"off", u""},
};

// Backgrounds

constexpr ArgumentRow ChartBackground[] = {
    {u"planeIndex", u"int", u"    0..3   ", u"(required)", u""},
    {u"fillColor", u"rgba", u"    0..255 ", u"white", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// There is no planeIndex row, matching its header, although ChartBackground and
// ChartBackgroundPict start with one. tables reuses this array for BackgroundOptions,
// LegendBackgroundOptions and TitleBackgroundOptions, whose headers also take just
// cornerRadius;padding.
constexpr ArgumentRow ChartBackgroundOptions[] = {
    {u"cornerRadius", u"num[]", u"0..1000", u"0", u"px or % of drawingDiag"},
    {u"padding", u"num[]", u"0..1000", u"2%", u"px or % of drawingDiag"},
};

// The rows are those of BackgroundPict with a required planeIndex in front. sourceData has no
// range, so its range cell is eleven blanks, as wide as "    0..1000". borderStroke defaults to 0
// here but to 1 in ChartBackground.
constexpr ArgumentRow ChartBackgroundPict[] = {
    {u"planeIndex", u"int", u"    0..3   ", u"(required)", u""},
    {u"sourceType", u"int", u"    1..4   ", u"clipboard", u""},
    {u"sourceData", u"str", u"           ", u"\"\"", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// The rows are those of ChartBackground without planeIndex. tables maps Background,
// LegendBackground and TitleBackground to this array, so a default changed here changes for all
// three.
constexpr ArgumentRow Background[] = {
    {u"fillColor", u"rgba", u"    0..255 ", u"white", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// sourceType 1..4 defaults to clipboard, and the border stroke to 0, as in ChartBackgroundPict and
// PictureStyle.
constexpr ArgumentRow BackgroundPict[] = {
    {u"sourceType", u"int", u"    1..4   ", u"clipboard", u""},
    {u"sourceData", u"str", u"           ", u"\"\"", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Grids

constexpr ArgumentRow GridFrame[] = {
    {u"planeIndex", u"int", u" 0..3   ", u"(required)", u""},
    {u"stroke", u"num[]", u" 0..1000", u"1", u""},
    {u"color", u"rgba", u" 0..255 ", u"gray", u""},
    {u"colorVariant", u"int", u"-1..128 ", u"solid", u""},
};

// Every bound is one character, so the ranges need no padding. planeIndex is marked (required), as
// in GridFrame and the two chart background arrays.
constexpr ArgumentRow GridLocation[] = {
    {u"planeIndex", u"int", u"0..3", u"(required)", u""},
    {u"gridLocation", u"int", u"0..2", u"back", u""},
};

// The default is gray. MinorGridLineColors keeps its own array only for its lightGray default; the
// other minor grid functions reuse the major arrays.
constexpr ArgumentRow MajorGridLineColors[] = {
    {u"directionAxis", u"int", u"0..3  ", u"all", u""},
    {u"distributionAxis", u"int", u"0..3  ", u"all", u""},
    {u"color1", u"rgba", u"0..255", u"gray", u""},
    {u"color2", u"rgba", u"0..255", u"gray", u""},
    {u"...", u"rgba", u"0..255", u"gray", u""},
    {u"color1000", u"rgba", u"0..255", u"gray", u""},
};

// Four functions use this array: MajorGridLinePatterns, MajorGridStripePatterns,
// MinorGridLinePatterns and MinorGridStripePatterns. Its colorVariant rows run 0..128 with default
// black. Elsewhere colorVariant runs -1..128 with default solid.
constexpr ArgumentRow MajorGridLinePatterns[] = {
    {u"directionAxis", u"int", u"0..3  ", u"all", u""},
    {u"distributionAxis", u"int", u"0..3  ", u"all", u""},
    {u"colorVariant1", u"int", u"0..128", u"black", u""},
    {u"colorVariant2", u"int", u"0..128", u"black", u""},
    {u"...", u"int", u"0..128", u"black", u""},
    {u"colorVariant1000", u"int", u"0..128", u"black", u""},
};

// Shared with MinorGridLineWidths. As in the other grid arrays, stroke1 and stroke2 are followed
// by a "..." row and stroke1000, mirroring the header's variadic list.
constexpr ArgumentRow MajorGridLineWidths[] = {
    {u"directionAxis", u"int", u"0..3   ", u"all", u""},
    {u"distributionAxis", u"int", u"0..3   ", u"all", u""},
    {u"stroke1", u"num[]", u"0..1000", u"1", u""},
    {u"stroke2", u"num[]", u"0..1000", u"1", u""},
    {u"...", u"num[]", u"0..1000", u"1", u""},
    {u"stroke1000", u"num[]", u"0..1000", u"1", u""},
};

// Shared with MinorGridStripeColors. The default none sets stripes apart from the gray of
// MajorGridLineColors.
constexpr ArgumentRow MajorGridStripeColors[] = {
    {u"directionAxis", u"int", u"0..3  ", u"all", u""},
    {u"distributionAxis", u"int", u"0..3  ", u"all", u""},
    {u"color1", u"rgba", u"0..255", u"none", u""},
    {u"color2", u"rgba", u"0..255", u"none", u""},
    {u"...", u"rgba", u"0..255", u"none", u""},
    {u"color1000", u"rgba", u"0..255", u"none", u""},
};

// Identical to MajorGridLineColors except that every color defaults to lightGray.
constexpr ArgumentRow MinorGridLineColors[] = {
    {u"directionAxis", u"int", u"0..3  ", u"all", u""},
    {u"distributionAxis", u"int", u"0..3  ", u"all", u""},
    {u"color1", u"rgba", u"0..255", u"lightGray", u""},
    {u"color2", u"rgba", u"0..255", u"lightGray", u""},
    {u"...", u"rgba", u"0..255", u"lightGray", u""},
    {u"color1000", u"rgba", u"0..255", u"lightGray", u""},
};

// Legend

constexpr ArgumentRow LegendOptions[] = {
    {u"location", u"int", u"   0..9   ", u"centerRight", u""},
    {u"placeInside", u"int", u"   0..1   ", u"off", u""},
    {u"hOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"distribution", u"int[]", u"  -1..1000", u"see desc.", u""},
    {u"markerType", u"int", u"   0..15  ", u"automatic", u""},
    {u"markerWidth", u"num", u"   0..500 ", u"12", u"Dimension:[pt]"},
    {u"markerHeight", u"num", u"   0..500 ", u"12", u"Dimension:[pt]"},
    {u"markerGap", u"num", u"   0..500 ", u"10", u"Dimension:[pt]"},
    {u"rowGap", u"num", u"   0..500 ", u"2", u"Dimension:[pt]"},
    {u"columnGap", u"num", u"   0..500 ", u"10", u"Dimension:[pt]"},
    {u"textLocation", u"int", u"   1..9   ", u"centerRight", u""},
    {u"markerShape", u"int", u"   1..3   ", u"1", u"rect,oval,rdRect"},
};

// alignment runs 1..4 here and in LegendTitle, but 1..3 in the axis, label and title style arrays.
// size defaults to 9, against 12 in LegendTitle.
constexpr ArgumentRow LegendStyle[] = {
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..4    ", u"1", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// There is no index row, and every text defaults to the words "see desc." rather than a stored
// value. All four ranges are "0..1000", so none is padded.
constexpr ArgumentRow LegendTexts[] = {
    {u"text1", u"styt", u"0..1000", u"see desc.", u"max. 1000 chars."},
    {u"text2", u"styt", u"0..1000", u"see desc.", u"max. 1000 chars."},
    {u"...", u"styt", u"0..1000", u"see desc.", u"max. 1000 chars."},
    {u"text10000", u"styt", u"0..1000", u"see desc.", u"max. 1000 chars."},
};

// title comes first with an empty default cell, unlike TitleText's stored quote characters. The
// style rows of LegendStyle follow, with a gap row (0..10000, default 10 pt) placed after
// orientation, as in the header.
constexpr ArgumentRow LegendTitle[] = {
    {u"title", u"styt", u"    0..1000 ", u"", u"max. 1000 chars."},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"12", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..4    ", u"left", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"gap", u"num", u"    0..10000", u"10", u"Dimension:[pt]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// The thirteen rows line up one to one with the thirteen header arguments. labelFormat is a styt
// that defaults to "|u|". Its range 0..100 is narrower than the 0..1000 of the text rows in other
// arrays. tickColor and borderColor have defaults of their own rather than the shared "#888a".
constexpr ArgumentRow LegendColorScale[] = {
    {u"scaleValues", u"num[]", u"-inf..+inf", u"(autom.)", u""},
    {u"doReverseScale", u"int", u"   0..1   ", u"off", u""},
    {u"scaleInset", u"num", u"   0..1000", u"0", u"Dimension:[pt]"},
    {u"tickLength", u"num", u"   0..1000", u"5", u"Dimension:[pt]"},
    {u"tickOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"tickStroke", u"num[]", u"   0..1000", u"1", u""},
    {u"tickColor", u"rgba", u"   0..255 ", u"#aaaf", u""},
    {u"mirrorTicks", u"int", u"   0..1   ", u"off", u""},
    {u"numOfSubTicks", u"int", u"   0..10  ", u"1", u""},
    {u"subTickLength", u"num", u"   0..1000", u"3", u"Dimension:[pt]"},
    {u"labelFormat", u"styt", u"   0..100 ", u"\"|u|\"", u""},
    {u"borderStroke", u"num[]", u"   0..1000", u"1", u""},
    {u"borderColor", u"rgba", u"   0..255 ", u"#888", u""},
};

// The labelFormat default "|u|-|u|" holds two |u| fields around a "-". toneGap 0..1 defaults to
// 0.15; its remark says the value is relative to the color tone size. markerShape 1..3 defaults to
// 1, as in LegendOptions.
constexpr ArgumentRow LegendColorTones[] = {
    {u"doReverseScale", u"int", u"0..1   ", u"off", u""},
    {u"toneWidth", u"num", u"0..500 ", u"12", u"Dimension:[pt]"},
    {u"toneHeight", u"num", u"0..500 ", u"12", u"Dimension:[pt]"},
    {u"toneGap", u"num", u"0..1   ", u"0.15", u"Rel to color tone size"},
    {u"markerShape", u"int", u"1..3   ", u"1", u""},
    {u"labelFormat", u"styt", u"0..100 ", u"\"|u|-|u|\"", u""},
    {u"labelGap", u"num", u"0..1000", u"2", u"Dimension:[pt]"},
    {u"scaleInset", u"num", u"0..1000", u"0", u"Dimension:[pt]"},
};

// Styles

constexpr ArgumentRow ArrowStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"headLocation", u"int", u" 0..3    ", u"end", u""},
    {u"headLength", u"num", u" 0..1000 ", u"8", u"[px] or in % of arrow Len"},
    {u"headWidth", u"num", u" 0..1000 ", u"6", u""},
    {u"headInset", u"num", u" 0..1000 ", u"2", u""},
    {u"headType", u"int", u"-8..-1   ", u"arrowheadFilledIndent", u"v5.0.7 or higher req."},
};

// startCapData and endCapData are num[] lists, 0..1000, each defaulting to 0.
constexpr ArgumentRow BarStyle[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"startCapData", u"num[]", u"0..1000 ", u"0", u""},
    {u"endCapData", u"num[]", u"0..1000 ", u"0", u""},
};

// tables maps all four ...ColorScheme functions here, since their headers take the same
// schemeIndex;colorVariant;opacity. schemeIndex runs 0..20 with default 0, and opacity 0..1 with
// default 1.
constexpr ArgumentRow BorderColorScheme[] = {
    {u"schemeIndex", u"int", u" 0..20 ", u"0", u""},
    {u"colorVariant", u"int", u"-1..128", u"solid", u""},
    {u"opacity", u"num", u" 0..1  ", u"1", u""},
};

// shape is typed int here but num[] in LineStyle; both run 0..5 with default poly.
constexpr ArgumentRow BorderStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"shape", u"int", u" 0..5    ", u"poly", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// By its remark, numOfColorTones 0 stands for automatic, which is also the stored default.
// colorScaleID runs 1..25. The three reference values default to "(autom.)", and the "-inf" bound
// sets their padding.
constexpr ArgumentRow FillColorScale[] = {
    {u"seriesIndex", u"int", u"   0..10000", u"all", u""},
    {u"colorScaleID", u"int", u"   1..25   ", u"1", u""},
    {u"colorVariant", u"int", u"  -1..128  ", u"solid", u""},
    {u"opacity", u"num", u"   0..1    ", u"1", u""},
    {u"numOfColorTones", u"int", u"   0..10000", u"automatic", u"0...automatic"},
    {u"referenceValueMin", u"num", u"-inf..+inf ", u"(autom.)", u""},
    {u"referenceValueMax", u"num", u"-inf..+inf ", u"(autom.)", u""},
    {u"referenceValueMid", u"num", u"-inf..+inf ", u"(autom.)", u""},
};

// The nine rows follow the header's
// color;colorVariant;color2;colorVariant2;...;...;color100;colorVariant100. The two "..." rows
// keep the rgba/int alternation, so the elided pairs read in step. Every row from color2 on
// carries the remark "For Gantt charts only.".
constexpr ArgumentRow FillStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"color", u"rgba", u" 0..255  ", u"see desc.", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"color2", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"colorVariant2", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
    {u"...", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"...", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
    {u"color100", u"rgba", u" 0..255  ", u"see desc.", u"For Gantt charts only."},
    {u"colorVariant100", u"int", u"-1..128  ", u"solid", u"For Gantt charts only."},
};

// seriesIndex starts at -1 in each Label... array. In the series style arrays such as BarStyle,
// LineStyle and SymbolStyle it starts at 0.
constexpr ArgumentRow LabelBackground[] = {
    {u"seriesIndex", u"int", u"   -1..10000", u"all", u""},
    {u"fillColor", u"rgba", u"    0..255  ", u"white", u""},
    {u"fillColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000 ", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255  ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// The same rows as AxisLabelBackgroundOptions, except for the -1 lower bound. That bound adds a
// leading blank, as in " 0..1000 ".
constexpr ArgumentRow LabelBackgroundOptions[] = {
    {u"seriesIndex", u"int", u"-1..10000", u"all", u""},
    {u"cornerRadius", u"num[]", u" 0..1000 ", u"0", u"px or % of drawingDiag"},
    {u"padding", u"num[]", u" 0..1000 ", u"2%", u"px or % of drawingDiag"},
};

// lowerLimit and upperLimit default to the stored texts "-9e99" and "+9e99". location's default is
// given only as "see desc.", as in AxisLabelOptions.
constexpr ArgumentRow LabelOptions[] = {
    {u"seriesIndex", u"int", u"  -1..10000", u"all", u""},
    {u"location", u"int", u"   1..9    ", u"see desc.", u""},
    {u"hOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf ", u"0", u"Dimension:[pt]"},
    {u"lowerLimit", u"num", u"-inf..+inf ", u"-9e99", u""},
    {u"upperLimit", u"num", u"-inf..+inf ", u"+9e99", u""},
};

// textWidthMax and textHeightMax may go down to -2 here but only to -1 in the other style arrays;
// the defaults stay -1. "   -2..10000" keeps the same width as the other ranges.
constexpr ArgumentRow LabelStyle[] = {
    {u"seriesIndex", u"int", u"   -1..10000", u"all", u""},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"1", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -2..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -2..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Each text defaults to "|u|", as in AxisMajorTickLabelTexts. The seriesIndex lower bound of -1
// adds a leading blank to the other ranges.
constexpr ArgumentRow LabelTexts[] = {
    {u"seriesIndex", u"int", u"-1..10000", u"all", u""},
    {u"text1", u"styt", u" 0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"text2", u"styt", u" 0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"...", u"styt", u" 0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
    {u"text10000", u"styt", u" 0..1000 ", u"\"|u|\"", u"max. 1000 chars."},
};

// color defaults to "see desc.", as it does in SymbolStyle and FillStyle. shape is a num[] list
// here.
constexpr ArgumentRow LineStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"shape", u"num[]", u" 0..5    ", u"poly", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"see desc.", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// sourceData's range cell holds two blanks. stackAndScaleAt runs 0..inf with default 0 and carries
// the remark "Requires v4.0.6+".
constexpr ArgumentRow PictureStyle[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"sourceType", u"int", u"1..4    ", u"clipboard", u""},
    {u"sourceData", u"str", u"  ", u"\"\"", u""},
    {u"stackAndScaleAt", u"num", u"0..inf", u"0", u"Requires v4.0.6+"},
};

// shadowEffect defaults to the three-value list "3 3 3"; the shadowEffect rows of the other arrays
// default to 0.
constexpr ArgumentRow ShadowStyle[] = {
    {u"seriesIndex", u"int", u"    0..10000", u"all", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"3 3 3", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// type runs -8..126 and defaults to "(autom.)". backgroundColor defaults to none, with its own
// colorVariant row.
constexpr ArgumentRow SymbolStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"type", u"int", u"-8..126  ", u"(autom.)", u""},
    {u"size", u"num", u" 0..1000 ", u"9", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"see desc.", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"backgroundColor", u"rgba", u" 0..255  ", u"none", u""},
    {u"backgroundColorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// Title

constexpr ArgumentRow TitleOptions[] = {
    {u"location", u"int", u"   0..9   ", u"topCenter", u""},
    {u"placeInside", u"int", u"   0..1   ", u"off", u""},
    {u"hOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"vOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"vSubTitleOffset", u"num", u"-inf..+inf", u"0", u"Dimension:[pt]"},
    {u"titleAlignment", u"int", u"   1..3   ", u"center", u""},
};

// Differs from TitleSubStyle in two defaults: size 12 against 9, and style bold against plain.
// Both center their alignment.
constexpr ArgumentRow TitleStyle[] = {
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"12", u""},
    {u"style", u"int", u"    0..7    ", u"bold", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Same ranges as TitleStyle, with the smaller, plain defaults for the subtitle.
constexpr ArgumentRow TitleSubStyle[] = {
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"alignment", u"int", u"    1..3    ", u"center", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u"-1...No limit"},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Both rows default to u"\"\"", the two quote characters. Both ranges are "0..1000", so no padding
// is needed.
constexpr ArgumentRow TitleText[] = {
    {u"title", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
    {u"subTitle", u"styt", u"0..1000", u"\"\"", u"max. 1000 chars."},
};

// Functions of one family that take the same arguments share one row array.
constexpr ArgumentTable tables[] = {
    {u"AxisLabelBackground", AxisLabelBackground},
    {u"AxisLabelBackgroundOptions", AxisLabelBackgroundOptions},
    {u"AxisLabelOptions", AxisLabelOptions},
    {u"AxisLabelStyle", AxisLabelStyle},
    {u"AxisLabelText", AxisLabelText},
    {u"AxisLine", AxisLine},
    {u"AxisMajorTickLabelBackground", AxisLabelBackground},
    {u"AxisMajorTickLabelBackgroundOptions", AxisLabelBackgroundOptions},
    {u"AxisMajorTickLabelOptions", AxisMajorTickLabelOptions},
    {u"AxisMajorTickLabelStyle", AxisMajorTickLabelStyle},
    {u"AxisMajorTickLabelTexts", AxisMajorTickLabelTexts},
    {u"AxisMajorTicks", AxisMajorTicks},
    {u"AxisMinorTickLabelBackground", AxisLabelBackground},
    {u"AxisMinorTickLabelBackgroundOptions", AxisLabelBackgroundOptions},
    {u"AxisMinorTickLabelOptions", AxisMinorTickLabelOptions},
    {u"AxisMinorTickLabelStyle", AxisMajorTickLabelStyle},
    {u"AxisMinorTickLabelTexts", AxisMajorTickLabelTexts},
    {u"AxisMinorTicks", AxisMinorTicks},
    {u"AxisOptions", AxisOptions},
    {u"Scaling", Scaling},
    {u"ScalingOptions", ScalingOptions},
    {u"ChartBackground", ChartBackground},
    {u"ChartBackgroundOptions", ChartBackgroundOptions},
    {u"ChartBackgroundPict", ChartBackgroundPict},
    {u"Background", Background},
    {u"BackgroundOptions", ChartBackgroundOptions},
    {u"BackgroundPict", BackgroundPict},
    {u"GridFrame", GridFrame},
    {u"GridLocation", GridLocation},
    {u"MajorGridLineColors", MajorGridLineColors},
    {u"MajorGridLinePatterns", MajorGridLinePatterns},
    {u"MajorGridLineWidths", MajorGridLineWidths},
    {u"MajorGridStripeColors", MajorGridStripeColors},
    {u"MajorGridStripePatterns", MajorGridLinePatterns},
    {u"MinorGridLineColors", MinorGridLineColors},
    {u"MinorGridLinePatterns", MajorGridLinePatterns},
    {u"MinorGridLineWidths", MajorGridLineWidths},
    {u"MinorGridStripeColors", MajorGridStripeColors},
    {u"MinorGridStripePatterns", MajorGridLinePatterns},
    {u"LegendBackground", Background},
    {u"LegendBackgroundOptions", ChartBackgroundOptions},
    {u"LegendOptions", LegendOptions},
    {u"LegendStyle", LegendStyle},
    {u"LegendTexts", LegendTexts},
    {u"LegendTitle", LegendTitle},
    {u"LegendColorScale", LegendColorScale},
    {u"LegendColorTones", LegendColorTones},
    {u"ArrowStyle", ArrowStyle},
    {u"BarStyle", BarStyle},
    {u"BorderColorScheme", BorderColorScheme},
    {u"BorderStyle", BorderStyle},
    {u"FillColorScale", FillColorScale},
    {u"FillColorScheme", BorderColorScheme},
    {u"FillStyle", FillStyle},
    {u"LabelBackground", LabelBackground},
    {u"LabelBackgroundOptions", LabelBackgroundOptions},
    {u"LabelOptions", LabelOptions},
    {u"LabelStyle", LabelStyle},
    {u"LabelTexts", LabelTexts},
    {u"LineColorScheme", BorderColorScheme},
    {u"LineStyle", LineStyle},
    {u"PictureStyle", PictureStyle},
    {u"ShadowStyle", ShadowStyle},
    {u"SymbolColorScheme", BorderColorScheme},
    {u"SymbolStyle", SymbolStyle},
    {u"TitleBackground", Background},
    {u"TitleBackgroundOptions", ChartBackgroundOptions},
    {u"TitleOptions", TitleOptions},
    {u"TitleStyle", TitleStyle},
    {u"TitleSubStyle", TitleSubStyle},
    {u"TitleText", TitleText},
};

} // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run and gives
// read-only access.
std::span<const FunctionHeader> chartElementFunctionHeaders() { return headers; }
// Several entries point at the same row array. A lookup by name can therefore return the same rows
// for different functions, for example all four ...ColorScheme functions.
std::span<const ArgumentTable> chartElementArgumentTables() { return tables; }

} // namespace signatures
