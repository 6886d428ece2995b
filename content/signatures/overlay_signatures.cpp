// Call syntax and argument rows of the drop-line, moving-average, curve-fitting and error-bar functions.
#include "content/signatures/signatures.h"

namespace signatures {
namespace {

// Call syntax for each function, keyed by its name. Arguments are separated by ";", the only
// points where breakFunctionHeader cuts a long header. With width 30, "DropLineStyle(seriesIndex;"
// stays on the first line. The rest is indented 14 spaces and has no ";" within its first 30
// characters past that indent, so it stays whole at 58 characters. The names and order here match
// tables below, entry for entry, so an edit to one list needs the same edit in the other.
constexpr FunctionHeader headers[] = {
    {u"DropLineStyle", u"DropLineStyle(seriesIndex;dropLineAxisIndex;stroke;color;colorVariant)"},
    {u"DropLineReferencePoint", u"DropLineReferencePoint(seriesIndex;xCenter;yCenter;type;size;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)"},
    {u"DropLineReferenceLine", u"DropLineReferenceLine(seriesIndex;xStart;yStart;xEnd;yEnd;stroke;color;colorVariant;shadowEffect;shadowColor)"},
    {u"DropLineReferenceSeries", u"DropLineReferenceSeries(seriesIndex;refSeriesIndex1;refSeriesIndex2;...;refSeriesIndex1000)"},
    {u"MovingAverage", u"MovingAverage(seriesIndex;numOfIntervals;calculationMethod;weightList)"},
    {u"MovingAverageLineStyle", u"MovingAverageLineStyle(seriesIndex;numOfIntervals;calculationMethod;shape;stroke;color;colorVariant)"},
    {u"MovingAverageOptions", u"MovingAverageOptions(seriesIndex;numOfIntervals;calculationMethod;alignment;doExtrapolate;hShift;vShift;isRelativeHShift;isRelativeVShift)"},
    {u"CurveFitting", u"CurveFitting(seriesIndex;type)"},
    {u"CurveFittingLineStyle", u"CurveFittingLineStyle(seriesIndex;type;stroke;color;colorVariant)"},
    {u"CurveFittingOptions", u"CurveFittingOptions(seriesIndex;type;doSwitchAxes;doExtrapolate;doForceThruZero;numOfpSplineIntervals)"},
    {u"ErrorBars", u"ErrorBars(seriesIndex;axisIndex;errorDirection;type;addlData1;addlData2;addlData3;addlData4)"},
    {u"ErrorBarData", u"ErrorBarData(seriesIndex;valueList1;valueList2;valueList3;valueList4)"},
    {u"ErrorBarStyle", u"ErrorBarStyle(seriesIndex;axisIndex;showCapsOnly;capLength;barStroke;barColor;barColorVariant)"},
    {u"ErrorBarStyle2D", u"ErrorBarStyle2D(seriesIndex;shapeType;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant)"},
};

// Each range string is padded so its ".." falls in one column within this array. The minimum is
// right-aligned to two characters and the maximum is left-aligned to five, as in " 0..10000" and
// "-1..128  ". A new row needs the same padding to keep the column straight.
constexpr ArgumentRow DropLineStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"dropLineAxisIndex", u"int", u" 0..10000", u"0", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"#8886", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// The widest minimum here is "-1000", so every range is padded to five characters before "..". The
// first row's fourth string is a pair of quote characters, not an empty string, which sets it
// apart from the "all" used in the other arrays.
constexpr ArgumentRow DropLineReferencePoint[] = {
    {u"seriesIndex", u"int", u"    0..10000", u"\"\"", u""},
    {u"xCenter", u"num", u" -inf..+inf ", u"(required)", u""},
    {u"yCenter", u"num", u" -inf..+inf ", u"(required)", u""},
    {u"type", u"int", u"   -8..126  ", u"bullet", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"stroke", u"num[]", u"    0..1000 ", u"1", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"backgroundColor", u"rgba", u"    0..255  ", u"none", u""},
    {u"backgroundColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Ranges kept as stored: the minimum lined up, the maximum not padded.
constexpr ArgumentRow DropLineReferenceLine[] = {
    {u"seriesIndex", u"int", u"    0..10000", u"all", u""},
    {u"xStart", u"num", u" -inf..+inf", u"(required)", u""},
    {u"yStart", u"num", u" -inf..+inf", u"(required)", u""},
    {u"xEnd", u"num", u" -inf..+inf", u"(required)", u""},
    {u"yEnd", u"num", u" -inf..+inf", u"(required)", u""},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255", u"gray", u""},
    {u"colorVariant", u"int", u"   -1..128", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255", u"#888a", u""},
};

// The "..." row takes the place of the "..." in the matching header, so one row covers the run of
// arguments between the second and the thousandth. Every range here has the same width, so none of
// them needs padding.
constexpr ArgumentRow DropLineReferenceSeries[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"refSeries1", u"int", u"0..10000", u"all", u""},
    {u"refSeries2", u"int", u"0..10000", u"all", u""},
    {u"...", u"int", u"0..10000", u"all", u""},
    {u"refSeries1000", u"int", u"0..10000", u"all", u""},
};

// "numOfIntervals" starts at 2, not 0 as in the two arrays that follow. The short maxima "3" and
// "1000" are padded with trailing spaces to line up with "10000".
constexpr ArgumentRow MovingAverage[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"numOfIntervals", u"int", u"2..10000", u"20", u""},
    {u"calculationMethod", u"int", u"1..3    ", u"average", u""},
    {u"weightList", u"num[]", u"0..1000 ", u"1", u""},
};

// Unlike MovingAverage, this array gives "numOfIntervals" a lower bound of 0 and the text
// "(autom.)" rather than a number. Each minimum gets one leading space to match the width of "-1".
constexpr ArgumentRow MovingAverageLineStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"numOfIntervals", u"int", u" 0..10000", u"(autom.)", u""},
    {u"calculationMethod", u"int", u" 1..3    ", u"average", u""},
    {u"shape", u"int", u" 0..5    ", u"poly", u""},
    {u"stroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"color", u"rgba", u" 0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// The "-inf" minimum of the shift rows sets the width to four characters, so the single-digit
// minima carry three leading spaces. "+inf" is followed by one space to reach the five-character
// maximum width.
constexpr ArgumentRow MovingAverageOptions[] = {
    {u"seriesIndex", u"int", u"   0..10000", u"all", u""},
    {u"numOfIntervals", u"int", u"   0..10000", u"(autom.)", u""},
    {u"calculationMethod", u"int", u"   1..3    ", u"average", u""},
    {u"alignment", u"int", u"   1..4    ", u"backward", u""},
    {u"doExtrapolate", u"int", u"   0..1    ", u"off", u""},
    {u"hShift", u"num", u"-inf..+inf ", u"0.0", u""},
    {u"vShift", u"num", u"-inf..+inf ", u"0.0", u""},
    {u"isRelativeHShift", u"int", u"   0..1    ", u"off", u""},
    {u"isRelativeVShift", u"int", u"   0..1    ", u"off", u""},
};

// Ranges shown as stored, without lining up their "..".
constexpr ArgumentRow CurveFitting[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"type", u"int", u"-5..20", u"linear", u""},
};

// Ranges shown as stored, without lining up their "..".
constexpr ArgumentRow CurveFittingLineStyle[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"type", u"int", u"-5..20", u"linear", u""},
    {u"stroke", u"num[]", u"0..1000", u"1", u""},
    {u"color", u"rgba", u"0..255", u"black", u""},
    {u"colorVariant", u"int", u"-1..128", u"solid", u""},
};

// Ranges shown as stored, without lining up their "..".
constexpr ArgumentRow CurveFittingOptions[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"type", u"int", u"-5..20", u"linear", u""},
    {u"doSwitchAxes", u"int", u"0..1", u"off", u""},
    {u"doExtrapolate", u"int", u"0..1", u"off", u""},
    {u"doForceThruZero", u"int", u"0..1", u"off", u""},
    {u"numOfpSplineIntervals", u"int", u"2..1000", u"10", u""},
};

// This is the first array whose last string is filled. The four "addlData" rows tell apart which
// error each one feeds, and their fourth string points to a description instead of giving a value.
// "1e6" is padded to five characters like "10000".
constexpr ArgumentRow ErrorBars[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"axisIndex", u"int", u"0..10000", u"0", u""},
    {u"errorDirection", u"int", u"1..3    ", u"both", u""},
    {u"type", u"int", u"0..5    ", u"stdError", u""},
    {u"addlData1", u"num", u"0..1e6  ", u"see desc.", u"data for pos.x-error"},
    {u"addlData2", u"num", u"0..1e6  ", u"see desc.", u"data for neg.x-error"},
    {u"addlData3", u"num", u"0..1e6  ", u"see desc.", u"data for pos.y-error"},
    {u"addlData4", u"num", u"0..1e6  ", u"see desc.", u"data for neg.y-error"},
};

// The four value lists follow the same positive and negative, x and y order as addlData1 to
// addlData4 in ErrorBars. Their open "+inf" maximum is padded with one trailing space.
constexpr ArgumentRow ErrorBarData[] = {
    {u"seriesIndex", u"int", u"0..10000", u"all", u""},
    {u"valueList1", u"num[]", u"0..+inf ", u"0", u"pos. x-error values"},
    {u"valueList2", u"num[]", u"0..+inf ", u"0", u"neg. x-error values"},
    {u"valueList3", u"num[]", u"0..+inf ", u"0", u"pos. y-error values"},
    {u"valueList4", u"num[]", u"0..+inf ", u"0", u"neg. y-error values"},
};

// The bar stroke, colour and colour-variant rows repeat the ranges of the same kinds of rows in
// the other style arrays. The "-1" minimum of the colour variant sets the leading-space width for
// the rest of the array.
constexpr ArgumentRow ErrorBarStyle[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"axisIndex", u"int", u" 0..10000", u"0", u""},
    {u"showCapsOnly", u"int", u" 0..1    ", u"off", u""},
    {u"capLength", u"num", u" 0..1000 ", u"5", u""},
    {u"barStroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"barColor", u"rgba", u" 0..255  ", u"black", u""},
    {u"barColorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// The fill and border rows follow the same rgba and colour-variant ranges as elsewhere. Only
// "shapeType" has a range, 0..2, that no other array in this file uses.
constexpr ArgumentRow ErrorBarStyle2D[] = {
    {u"seriesIndex", u"int", u" 0..10000", u"all", u""},
    {u"shapeType", u"int", u" 0..2    ", u"oval", u""},
    {u"fillColor", u"rgba", u" 0..255  ", u"none", u""},
    {u"fillColorVariant", u"int", u"-1..128  ", u"solid", u""},
    {u"borderStroke", u"num[]", u" 0..1000 ", u"1", u""},
    {u"borderColor", u"rgba", u" 0..255  ", u"black", u""},
    {u"borderColorVariant", u"int", u"-1..128  ", u"solid", u""},
};

// Functions of one family that take the same arguments share one row array.
constexpr ArgumentTable tables[] = {
    {u"DropLineStyle", DropLineStyle},
    {u"DropLineReferencePoint", DropLineReferencePoint},
    {u"DropLineReferenceLine", DropLineReferenceLine},
    {u"DropLineReferenceSeries", DropLineReferenceSeries},
    {u"MovingAverage", MovingAverage},
    {u"MovingAverageLineStyle", MovingAverageLineStyle},
    {u"MovingAverageOptions", MovingAverageOptions},
    {u"CurveFitting", CurveFitting},
    {u"CurveFittingLineStyle", CurveFittingLineStyle},
    {u"CurveFittingOptions", CurveFittingOptions},
    {u"ErrorBars", ErrorBars},
    {u"ErrorBarData", ErrorBarData},
    {u"ErrorBarStyle", ErrorBarStyle},
    {u"ErrorBarStyle2D", ErrorBarStyle2D},
};

} // namespace

// This returns a view over the fourteen entries of the namespace-local constexpr array. The array
// has static storage, so the span stays valid for the life of the program and never needs copying
// or freeing.
std::span<const FunctionHeader> overlayFunctionHeaders() { return headers; }
// This returns a view over the fourteen tables, listed in the same order as the headers. An index
// that is valid in one span therefore names the same function in the other, as long as both arrays
// are kept in step.
std::span<const ArgumentTable> overlayArgumentTables() { return tables; }

} // namespace signatures
