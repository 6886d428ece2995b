// Call syntax and argument rows of the barcode, graphics-primitive, tag and table functions.
#include "content/signatures/signatures.h"

namespace signatures {
namespace {

// Each entry gives the call syntax of a barcode, shape, tag or table function. These argument
// names are display text, written separately from the row names in the arrays below. The tables
// array lists the same 52 functions in this same order.
constexpr FunctionHeader headers[] = {
    {u"Barcode39", u"Barcode39(left;top;width;height;text;color;checksumFlag)"},
    {u"Barcode93", u"Barcode93(left;top;width;height;text;color)"},
    {u"Barcode128", u"Barcode128(left;top;width;height;text;color)"},
    {u"BarcodeCodabar", u"BarcodeCodabar(left;top;width;height;text;color)"},
    {u"BarcodeEAN", u"BarcodeEAN(left;top;width;height;text;color)"},
    {u"BarcodeI25", u"BarcodeI25(left;top;width;height;text;color)"},
    {u"BarcodePDF417", u"BarcodePDF417(left;top;width;height;text;color)"},
    {u"BarcodeQR", u"BarcodeQR(left;top;width;height;text;color;errorCorrection)"},
    {u"BarcodeUPC", u"BarcodeUPC(left;top;width;height;text;color;numberSystem)"},
    {u"AddArc", u"AddArc(left;top;width;height;startAngle;arcAngle;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)"},
    {u"AddArrow", u"AddArrow(xStart;yStart;xEnd;yEnd;stroke;color;colorVariant;headLocation;headLength;headWidth;headInset;headType;shadowEffect;shadowColor)"},
    {u"AddArrowExt", u"AddArrowExt(pathData;stroke;color;colorVariant;headLocation;headLength;headWidth;headInset;headType;lineJoinStyle;shadowEffect;shadowColor)"},
    {u"AddEllipse", u"AddEllipse(left;top;width;height;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)"},
    {u"AddFrame", u"AddFrame(left;top;width;height;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)"},
    {u"AddLine", u"AddLine(xStart;yStart;xEnd;yEnd;stroke;color;colorVariant;shadowEffect;shadowColor)"},
    {u"AddMultigon", u"AddMultigon(left;top;width;height;numOfVertices;rotation;innerRadiiRel;innerCornerRadiusRel;capParams;spokeThickness;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddOval", u"AddOval(left;top;width;height;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddPath", u"AddPath(pathData;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddPicture", u"AddPicture(left;top;width;height;sourceType;sourceData;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddPolygon", u"AddPolygon(scanDirection;listOfCoords;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddRoundPolygon", u"AddRoundPolygon(scanDirection;listOfCoords;cornerRadius;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddPolyline", u"AddPolyline(scanDirection;listOfCoords;stroke;color;colorVariant;shadowEffect;shadowColor)"},
    {u"AddRect", u"AddRect(left;top;width;height;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddRoundFrame", u"AddRoundFrame(left;top;width;height;cornerRadius;yRadius;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)"},
    {u"AddRoundRect", u"AddRoundRect(left;top;width;height;cornerRadius;yRadius;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddSlice", u"AddSlice(left;top;width;height;startAngle;arcAngle;innerRadii;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"AddSmoothPolygon", u"AddSmoothPolygon(scanDirection;listOfCoords;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor;smoothingMethod)"},
    {u"AddSmoothPolyline", u"AddSmoothPolyline(scanDirection;listOfCoords;stroke;color;colorVariant;shadowEffect;shadowColor;smoothingMethod)"},
    {u"AddSymbol", u"AddSymbol(xCenter;yCenter;type;size;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)"},
    {u"AddSymbolsOnPath", u"AddSymbolsOnPath(pathData;pathStroke;pathColor;pathColorVariant;symbolDistribution;symbolType;symbolSize;symbolStroke;symbolColor;symbolColorVariant;symbolBackgroundColor;symbolBackgroundColorVariant;shadowEffect;shadowColor)"},
    {u"AddText", u"AddText(xAnchor;yAnchor;text;font;size;style;color;hAlignment;vAlignment;orientation;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"AddTextOnPath", u"AddTextOnPath(pathData;text;font;size;style;color;textAlignment;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"TagSymbol", u"TagSymbol(width;height;position;alignment;gap;type;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)"},
    {u"TagPicture", u"TagPicture(width;height;position;alignment;gap;sourceType;sourceData;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)"},
    {u"TagText", u"TagText(text;font;size;style;color;hAlignment;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)"},
    {u"TableTexts", u"TableTexts(options;texts)"},
    {u"TableCellStyle", u"TableCellStyle(cellIndices;font;size;style;color;hAlignment;vAlignment)"},
    {u"TableCellPadding", u"TableCellPadding(cellIndices;padding)"},
    {u"TableRowHeights", u"TableRowHeights(height1;height2;...;height1000)"},
    {u"TableColumnWidths", u"TableColumnWidths(width1;width2;...;width1000)"},
    {u"TableColumnAlignments", u"TableColumnAlignments(alignment1;alignment2;...;alignment1000)"},
    {u"TableRowAlignments", u"TableRowAlignments(alignment1;alignment2;...;alignment1000)"},
    {u"TableRowAlternateBackgrounds", u"TableRowAlternateBackgrounds(color1;color2;...;color1000)"},
    {u"TableColumnAlternateBackgrounds", u"TableColumnAlternateBackgrounds(color1;color2;...;color1000)"},
    {u"TableCellBackground", u"TableCellBackground(cellIndices;fillColor;fillColorVariant)"},
    {u"TableCellBorderRect", u"TableCellBorderRect(cellIndices;borderStroke;borderColor;borderColorVariant)"},
    {u"TableCellBorderTop", u"TableCellBorderTop(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)"},
    {u"TableCellBorderRight", u"TableCellBorderRight(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)"},
    {u"TableCellBorderBottom", u"TableCellBorderBottom(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)"},
    {u"TableCellBorderLeft", u"TableCellBorderLeft(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)"},
    {u"TableRowGap", u"TableRowGap(rowIndices;gap)"},
    {u"TableColumnGap", u"TableColumnGap(columnIndices;gap)"},
};

// Each row gives name, type tag, range text, default and note. In every barcode array the ranges
// are padded to ten characters so that ".." sits at the fifth character. For example,
// "-inf..+inf", "   0..inf " and "   0..1000" all line up. Only Barcode39 has the trailing
// checksumFlag, an integer 0..1 that defaults to "off".
constexpr ArgumentRow Barcode39[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..1000", u"(required)", u""},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
    {u"checksumFlag", u"int", u"   0..1   ", u"off", u""},
};

// The tables array also points Barcode128, BarcodeCodabar and BarcodeI25 here, because all four
// headers list the same six arguments. An edit here applies to every one of them. The text row is
// bounded to 0..1000 characters.
constexpr ArgumentRow Barcode93[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..1000", u"(required)", u""},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
};

// Differs from Barcode93 only in the text row, whose range and note limit it to 13 digits.
constexpr ArgumentRow BarcodeEAN[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..13  ", u"(required)", u"max. 13 digits"},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
};

// text allows up to 1850 characters, the largest text bound among the barcode arrays.
constexpr ArgumentRow BarcodePDF417[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..1850", u"(required)", u"max. 1850 chars."},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
};

// Adds an integer errorCorrection row, 1..4 with default 1, after the common six rows.
constexpr ArgumentRow BarcodeQR[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..1000", u"(required)", u""},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
    {u"errorCorrection", u"int", u"   1..4   ", u"1", u""},
};

// text is limited to 12 digits, and a trailing numberSystem row takes 0 or 1 with default 0.
constexpr ArgumentRow BarcodeUPC[] = {
    {u"left", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u"-inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"   0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"str", u"   0..12  ", u"(required)", u"max. 12 digits"},
    {u"color", u"rgba", u"   0..255 ", u"black", u""},
    {u"numberSystem", u"int", u"   0..1   ", u"0", u""},
};

// Shape arrays share a trailing pattern. It runs: stroke or border rows, a color typed rgba, an
// integer color variant -1..128, then shadowEffect (number array -1000..1000, default 0) and
// shadowColor (default "#888a"). Ranges here are eleven characters wide, a width set by
// "-1000..1000". arcAngle defaults to 90, and its note says a negative value runs
// counter-clockwise.
constexpr ArgumentRow AddArc[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"startAngle", u"num", u" -360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u" -360..+360", u"90", u"< 0,counter-clockwise."},
    {u"lineStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"lineColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"lineColorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Uses AddLine's coordinate and stroke rows, with five arrowhead rows inserted before the shadow
// rows. headWidth defaults to "(autom.)". headType ranges over the negative codes -8..-1 only, and
// its default is a word, not a number.
constexpr ArgumentRow AddArrow[] = {
    {u"xStart", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"yStart", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"xEnd", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"yEnd", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255 ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"headLocation", u"int", u"    0..3   ", u"end", u""},
    {u"headLen", u"num", u"    0..1000", u"8", u""},
    {u"headWidth", u"num", u"    0..1000", u"(autom.)", u""},
    {u"headInset", u"num", u"    0..1000", u"2", u""},
    {u"headType", u"int", u"   -8..-1  ", u"arrowheadFilledIndent", u"v5.0.7 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// pathData takes the place of the four coordinates, so its "-10000..10000" sets a
// thirteen-character width for every range in this array. headLocation's default is written "2"
// here, while AddArrow writes "end". A lineJoinStyle row, 0..2, comes after headType.
constexpr ArgumentRow AddArrowExt[] = {
    {u"pathData", u"num[]", u"-10000..10000", u"(required)", u""},
    {u"stroke", u"num[]", u"     0..1000 ", u"1", u""},
    {u"color", u"rgba", u"     0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"    -1..128  ", u"black", u""},
    {u"headLocation", u"int", u"     0..3    ", u"2", u""},
    {u"headLength", u"num", u"     0..1000 ", u"8", u""},
    {u"headWidth", u"num", u"     0..1000 ", u"(autom.)", u""},
    {u"headInset", u"num", u"     0..1000 ", u"2", u""},
    {u"headType", u"int", u"    -8..-1   ", u"(autom.)", u"v5.0.7 or higher req."},
    {u"lineJoinStyle", u"int", u"     0..2    ", u"0", u"v5.0.6 or higher req."},
    {u"shadowEffect", u"num[]", u" -1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"     0..255  ", u"#888a", u""},
};

// The tables array also uses these rows for AddFrame, since both headers list the same nine
// arguments. The outline rows are named lineStroke, lineColor and lineColorVariant, and lineStroke
// defaults to 1.
constexpr ArgumentRow AddEllipse[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"lineStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"lineColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"lineColorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Has no fill rows. stroke is typed as a number array, so the row admits several values, each
// within 0..1000.
constexpr ArgumentRow AddLine[] = {
    {u"xStart", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"yStart", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"xEnd", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"yEnd", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255 ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Ranges kept as stored: the minimum lined up, the maximum not padded.
constexpr ArgumentRow AddMultigon[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf", u"(required)", u"Dimension:[pt]"},
    {u"numOfVertices", u"int", u"    3..1000", u"5", u""},
    {u"rotation", u"num", u"-360..360", u"0", u"Dimension:[deg]"},
    {u"innerRadiiRel", u"num[]", u"   -1..+1", u"0.5", u""},
    {u"innerCornerRadiusRel", u"num", u"    0..1", u"0.25", u""},
    {u"capParams", u"num[]", u"    0..+3", u"0", u""},
    {u"spokeThickness", u"num", u"0..1000", u"0", u""},
    {u"fillColor", u"rgba", u"    0..255", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255", u"#888a", u""},
};

// The tables array also uses these rows for AddRect, whose header lists the same eleven arguments.
// Filled shapes take fillColor and fillColorVariant, with borderStroke defaulting to 0, while
// AddEllipse's lineStroke defaults to 1.
constexpr ArgumentRow AddOval[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Has the same fill, border and shadow rows as AddOval, with pathData in place of the box. Every
// range is padded to thirteen characters, as in AddArrowExt.
constexpr ArgumentRow AddPath[] = {
    {u"pathData", u"num[]", u"-10000..10000", u"(required)", u""},
    {u"fillColor", u"rgba", u"     0..255  ", u"black", u""},
    {u"fillColorVariant", u"int", u"    -1..128  ", u"solid", u""},
    {u"borderStroke", u"num[]", u"     0..1000 ", u"0", u""},
    {u"borderColor", u"rgba", u"     0..255  ", u"black", u""},
    {u"borderColorVariant", u"int", u"    -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u" -1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"     0..255  ", u"#888a", u""},
};

// width and height default to the picture's own size, shown as "(img width)" and "(img height)".
// sourceData's range is eleven spaces. No bound is shown, yet the column keeps the width of
// "-1000..1000".
constexpr ArgumentRow AddPicture[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(img width)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(img height)", u"Dimension:[pt]"},
    {u"sourceType", u"int", u"    1..4   ", u"clipboard", u""},
    {u"sourceData", u"str", u"           ", u"\"\"", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// scanDirection comes first, an integer 1..3 that defaults to "xxyy". It is followed by
// listOfCoords, the only required row, an unbounded number array.
constexpr ArgumentRow AddPolygon[] = {
    {u"scanDirection", u"int", u"    1..3   ", u"xxyy", u""},
    {u"listOfCoords", u"num[]", u" -inf..+inf", u"(required)", u""},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Adds a cornerRadius row after the coordinates. Its default is "10%", and its note allows pixels
// or a percentage of the drawing diagonal.
constexpr ArgumentRow AddRoundPolygon[] = {
    {u"scanDirection", u"int", u"    1..3   ", u"xxyy", u""},
    {u"listOfCoords", u"num[]", u" -inf..+inf", u"(required)", u""},
    {u"cornerRadius", u"num[]", u"    0..1000", u"10%", u"px or % of drawingDiag"},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Has no fill rows. After the coordinates come stroke, color and colorVariant, as in AddLine, then
// the shadow rows.
constexpr ArgumentRow AddPolyline[] = {
    {u"scanDirection", u"int", u"    1..3   ", u"xxyy", u""},
    {u"listOfCoords", u"num[]", u" -inf..+inf", u"(required)", u""},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255 ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// cornerRadius defaults to 16 and accepts pixels or a percentage. yRadius still occupies its own
// position in the call, and its note marks the value as ignored.
constexpr ArgumentRow AddRoundFrame[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"cornerRadius", u"num[]", u"    0..1000", u"16", u"px or % of drawingDiag"},
    {u"yRadius", u"num", u"    0..1000", u"0", u"Ignored"},
    {u"lineStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"lineColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"lineColorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Has the same six leading rows as AddRoundFrame, followed by the fill and border rows of AddOval.
constexpr ArgumentRow AddRoundRect[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"cornerRadius", u"num[]", u"    0..1000", u"16", u"px or % of drawingDiag"},
    {u"yRadius", u"num", u"    0..1000", u"0", u"Ignored"},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// innerRadii is a number array from 0 to 100, given as a percent of the slice radius. Its default
// of 0 is listed among the rows after the two angles.
constexpr ArgumentRow AddSlice[] = {
    {u"left", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"top", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"width", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"height", u"num", u"    0..inf ", u"(required)", u"Dimension:[pt]"},
    {u"startAngle", u"num", u" -360..+360", u"0", u"Dimension:[deg]"},
    {u"arcAngle", u"num", u" -360..+360", u"90", u"Dimension:[deg]"},
    {u"innerRadii", u"num[]", u"    0..100 ", u"0", u"in % of slice radius"},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Has AddPolygon's rows with smoothingMethod (1..5, default 4) appended last, after the shadow
// rows, matching its place at the end of the header.
constexpr ArgumentRow AddSmoothPolygon[] = {
    {u"scanDirection", u"int", u"    1..3   ", u"xxyy", u""},
    {u"listOfCoords", u"num[]", u" -inf..+inf", u"(required)", u""},
    {u"fillColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"borderStroke", u"num[]", u"    0..1000", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
    {u"smoothingMethod", u"int", u"    1..5   ", u"4", u""},
};

// Has AddPolyline's rows with the same trailing smoothingMethod row (1..5, default 4).
constexpr ArgumentRow AddSmoothPolyline[] = {
    {u"scanDirection", u"int", u"    1..3   ", u"xxyy", u""},
    {u"listOfCoords", u"num[]", u" -inf..+inf", u"(required)", u""},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255 ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128 ", u"black", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
    {u"smoothingMethod", u"int", u"    1..5   ", u"4", u""},
};

// Symbol type and size are the third and fourth rows. The type ranges over -8..126 and defaults to
// "bullet", the size defaults to 9, and backgroundColor defaults to "none".
constexpr ArgumentRow AddSymbol[] = {
    {u"xCenter", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"yCenter", u"num", u" -inf..+inf", u"(required)", u"Dimension:[pt]"},
    {u"symbolType", u"int", u"   -8..126 ", u"bullet", u""},
    {u"symbolSize", u"num", u"    0..1000", u"9", u""},
    {u"stroke", u"num[]", u"    0..1000", u"1", u""},
    {u"color", u"rgba", u"    0..255 ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"backgroundColor", u"rgba", u"    0..255 ", u"none", u""},
    {u"backgroundColorVariant", u"int", u"   -1..128 ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255 ", u"#888a", u""},
};

// Path rows (stroke, color and variant, with pathColor defaulting to "gray") come first. They are
// followed by symbolDistribution (-360..1000, default "25%") and the symbol's own type, size,
// stroke, color and background rows. Ranges are thirteen characters wide.
constexpr ArgumentRow AddSymbolsOnPath[] = {
    {u"pathData", u"num[]", u"-10000..10000", u"(required)", u""},
    {u"pathStroke", u"num[]", u"     0..1000 ", u"1", u""},
    {u"pathColor", u"rgba", u"     0..255  ", u"gray", u""},
    {u"pathColorVariant", u"int", u"    -1..128  ", u"black", u""},
    {u"symbolDistribution", u"num[]", u"  -360..1000 ", u"25%", u""},
    {u"symbolType", u"int", u"    -8..126  ", u"bullet", u""},
    {u"symbolSize", u"num", u"     0..1000 ", u"9", u""},
    {u"symbolStroke", u"num[]", u"     0..1000 ", u"1", u""},
    {u"symbolColor", u"rgba", u"     0..255  ", u"black", u""},
    {u"symbolColorVariant", u"int", u"    -1..128  ", u"solid", u""},
    {u"symbolBckgrdColor", u"rgba", u"     0..255  ", u"none", u""},
    {u"symbolBckgrdColorVariant", u"int", u"    -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u" -1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"     0..255  ", u"#888a", u""},
};

// text carries the type tag "styt", distinct from the "str" of font, and is bounded to 10000
// characters. size defaults to 9 and style, 0..7, to "plain". textWidthMax and textHeightMax
// accept -1, which is also their default. Ranges are padded to twelve characters, as in "
// 0..10000".
constexpr ArgumentRow AddText[] = {
    {u"xAnchor", u"num", u" -inf..+inf ", u"(required)", u"Dimension:[pt]"},
    {u"yAnchor", u"num", u" -inf..+inf ", u"(required)", u"Dimension:[pt]"},
    {u"text", u"styt", u"    0..10000", u"(required)", u"max. 10000 chars."},
    {u"font", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"    0..1000 ", u"9", u""},
    {u"style", u"int", u"    0..7    ", u"plain", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"hAlignment", u"int", u"    1..3    ", u"1", u""},
    {u"vAlignment", u"int", u"    1..4    ", u"baseline", u""},
    {u"orientation", u"num", u" -360..+360 ", u"0", u"Dimension:[deg]"},
    {u"textWidthMax", u"num", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u"v5.0.5 or higher req."},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// A single textAlignment row (1..3) takes the place of AddText's hAlignment, vAlignment and
// orientation. The text follows pathData, and pathData's range sets a thirteen-character width.
constexpr ArgumentRow AddTextOnPath[] = {
    {u"pathData", u"num[]", u"-10000..10000", u"(required)", u""},
    {u"text", u"styt", u"     0..10000", u"(required)", u""},
    {u"font", u"str", u"     0..255  ", u"ApplFont", u""},
    {u"size", u"num", u"     0..1000 ", u"9", u""},
    {u"style", u"int", u"     0..7    ", u"plain", u""},
    {u"color", u"rgba", u"     0..255  ", u"black", u""},
    {u"textAlignment", u"int", u"     1..3    ", u"1", u""},
    {u"textWidthMax", u"num", u"    -1..10000", u"-1", u""},
    {u"textHeightMax", u"num", u"    -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"     0..4    ", u"3", u"not implemented"},
    {u"shadowEffect", u"num[]", u" -1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"     0..255  ", u"#888a", u""},
};

// Tag arrays begin with placement rows: position 1..4 (default "left", relative to text),
// alignment 1..4 (default "center") and gap (default 2). Here the symbol type defaults to
// "square", whereas AddSymbol defaults to "bullet".
constexpr ArgumentRow TagSymbol[] = {
    {u"symbolWidth", u"num", u"    0..10000", u"9", u""},
    {u"symbolHeight", u"num", u"    0..10000", u"9", u""},
    {u"position", u"int", u"    1..4    ", u"left", u"Relative to text"},
    {u"alignment", u"int", u"    1..4    ", u"center", u""},
    {u"gap", u"num", u"    0..10000", u"2", u""},
    {u"symbolType", u"int", u"   -8..126  ", u"square", u""},
    {u"stroke", u"num[]", u"    0..1000 ", u"1", u""},
    {u"color", u"rgba", u"    0..255  ", u"black", u""},
    {u"colorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"backgroundColor", u"rgba", u"    0..255  ", u"none", u""},
    {u"backgroundColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Has the same five placement rows as TagSymbol, then the picture source rows of AddPicture. width
// and height default to the picture's size, and borderColor defaults to "none".
constexpr ArgumentRow TagPicture[] = {
    {u"width", u"num", u"    0..10000", u"(img width)", u""},
    {u"height", u"num", u"    0..10000", u"(img height)", u""},
    {u"position", u"int", u"    1..4    ", u"left", u"Relative to text"},
    {u"alignment", u"int", u"    1..4    ", u"center", u""},
    {u"gap", u"num", u"    0..10000", u"2", u""},
    {u"sourceType", u"int", u"    1..4    ", u"clipboard", u""},
    {u"sourceData", u"str", u"           ", u"\"\"", u""},
    {u"borderStroke", u"num[]", u"    0..1000 ", u"0", u""},
    {u"borderColor", u"rgba", u"    0..255  ", u"none", u""},
    {u"borderColorVariant", u"int", u"   -1..128  ", u"solid", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// text defaults to the empty string here, while in AddText it is required. textWidthMax and
// textHeightMax are typed as number arrays, unlike AddText's single numbers.
constexpr ArgumentRow TagText[] = {
    {u"text", u"styt", u"    0..10000", u"\"\"", u""},
    {u"fontName", u"str", u"    0..255  ", u"ApplFont", u""},
    {u"textSize", u"num", u"    0..1000 ", u"9", u""},
    {u"textStyle", u"int", u"    0..7    ", u"0", u""},
    {u"textColor", u"rgba", u"    0..255  ", u"black", u""},
    {u"hAlignment", u"int", u"    1..3    ", u"1", u""},
    {u"textWidthMax", u"num[]", u"   -1..10000", u"-1", u""},
    {u"textHeightMax", u"num[]", u"   -1..10000", u"-1", u""},
    {u"ellipsisPosition", u"int", u"    0..4    ", u"3", u""},
    {u"shadowEffect", u"num[]", u"-1000..1000 ", u"0", u""},
    {u"shadowColor", u"rgba", u"    0..255  ", u"#888a", u""},
};

// Holds two string rows, both defaulting to the empty string: options up to 100 characters and
// texts up to 10000.
constexpr ArgumentRow TableTexts[] = {
    {u"options", u"str", u"0..100  ", u"\"\"", u"max. 100 chars."},
    {u"texts", u"styt", u"0..10000", u"\"\"", u"max. 10000 chars."},
};

// cellIndices is an integer array -1000..1000 whose note says 0 selects all cells, which is also
// its default. vAlignment defaults to "top".
constexpr ArgumentRow TableCellStyle[] = {
    {u"cellIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"fontName", u"str", u"    0..255 ", u"ApplFont", u""},
    {u"textSize", u"num", u"    0..1000", u"9", u""},
    {u"textStyle", u"int", u"    0..7   ", u"0", u""},
    {u"textColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"hAlignment", u"int", u"    1..3   ", u"1", u""},
    {u"vAlignment", u"int", u"    1..4   ", u"top", u""},
};

// padding is a number array that defaults to "2%", and its note allows pixels or a percent of the
// drawing diagonal.
constexpr ArgumentRow TableCellPadding[] = {
    {u"cellIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"padding", u"num[]", u"    0..1000", u"2%", u"px or % of drawingDiag"},
};

// Stands for 1000 heights through a "..." row. A height of 0, the default, means automatic.
constexpr ArgumentRow TableRowHeights[] = {
    {u"height1", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"height2", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"...", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"height1000", u"num", u"0..10000", u"0", u"0...automatic"},
};

// Stands for 1000 widths in the same way, with 0 meaning automatic.
constexpr ArgumentRow TableColumnWidths[] = {
    {u"width1", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"width2", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"...", u"num", u"0..10000", u"0", u"0...automatic"},
    {u"width1000", u"num", u"0..10000", u"0", u"0...automatic"},
};

// Each entry is a horizontal code 1..3 that defaults to "left", the same range as the hAlignment
// rows elsewhere.
constexpr ArgumentRow TableColumnAlignments[] = {
    {u"alignment1", u"int", u"1..3", u"left", u"horizontal align."},
    {u"alignment2", u"int", u"1..3", u"left", u"horizontal align."},
    {u"...", u"int", u"1..3", u"left", u"horizontal align."},
    {u"alignment1000", u"int", u"1..3", u"left", u"horizontal align."},
};

// Each entry is a vertical code 1..4 that defaults to "center", the same range as the vAlignment
// rows.
constexpr ArgumentRow TableRowAlignments[] = {
    {u"alignment1", u"int", u"1..4", u"center", u"vertical align."},
    {u"alignment2", u"int", u"1..4", u"center", u"vertical align."},
    {u"...", u"int", u"1..4", u"center", u"vertical align."},
    {u"alignment1000", u"int", u"1..4", u"center", u"vertical align."},
};

// The tables array also uses these rows for TableColumnAlternateBackgrounds, since both headers
// list color1 through color1000. Each color defaults to "none".
constexpr ArgumentRow TableRowAlternateBackgrounds[] = {
    {u"color1", u"rgba", u"0..255", u"none", u""},
    {u"color2", u"rgba", u"0..255", u"none", u""},
    {u"...", u"rgba", u"0..255", u"none", u""},
    {u"color1000", u"rgba", u"0..255", u"none", u""},
};

// fillColor defaults to "none" and fillColorVariant to "transparent".
constexpr ArgumentRow TableCellBackground[] = {
    {u"cellIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"fillColor", u"rgba", u"    0..255 ", u"none", u""},
    {u"fillColorVariant", u"int", u"   -1..128 ", u"transparent", u""},
};

// Uses a single cellIndices array for all four sides. The per-side functions instead take separate
// row and column indices.
constexpr ArgumentRow TableCellBorderRect[] = {
    {u"cellIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"borderStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
};

// The tables array also uses these rows for TableCellBorderRight, TableCellBorderBottom and
// TableCellBorderLeft. rowIndices and columnIndices are separate integer arrays, and 0 in either
// selects every row or column.
constexpr ArgumentRow TableCellBorderTop[] = {
    {u"rowIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"columnIndices", u"int[]", u"-1000..1000", u"0", u"0...all"},
    {u"borderStroke", u"num[]", u"    0..1000", u"1", u""},
    {u"borderColor", u"rgba", u"    0..255 ", u"black", u""},
    {u"borderColorVariant", u"int", u"   -1..128 ", u"solid", u""},
};

// The range "-1000..1000 " carries a trailing space, so it matches the twelve characters of "
// 0..10000". gap defaults to 2.
constexpr ArgumentRow TableRowGap[] = {
    {u"rowIndices", u"int[]", u"-1000..1000 ", u"0", u"0...all"},
    {u"gap", u"num", u"    0..10000", u"2", u""},
};

// Same layout as TableRowGap, using columnIndices.
constexpr ArgumentRow TableColumnGap[] = {
    {u"columnIndices", u"int[]", u"-1000..1000 ", u"0", u"0...all"},
    {u"gap", u"num", u"    0..10000", u"2", u""},
};

// Functions of one family that take the same arguments share one row array.
constexpr ArgumentTable tables[] = {
    {u"Barcode39", Barcode39},
    {u"Barcode93", Barcode93},
    {u"Barcode128", Barcode93},
    {u"BarcodeCodabar", Barcode93},
    {u"BarcodeEAN", BarcodeEAN},
    {u"BarcodeI25", Barcode93},
    {u"BarcodePDF417", BarcodePDF417},
    {u"BarcodeQR", BarcodeQR},
    {u"BarcodeUPC", BarcodeUPC},
    {u"AddArc", AddArc},
    {u"AddArrow", AddArrow},
    {u"AddArrowExt", AddArrowExt},
    {u"AddEllipse", AddEllipse},
    {u"AddFrame", AddEllipse},
    {u"AddLine", AddLine},
    {u"AddMultigon", AddMultigon},
    {u"AddOval", AddOval},
    {u"AddPath", AddPath},
    {u"AddPicture", AddPicture},
    {u"AddPolygon", AddPolygon},
    {u"AddRoundPolygon", AddRoundPolygon},
    {u"AddPolyline", AddPolyline},
    {u"AddRect", AddOval},
    {u"AddRoundFrame", AddRoundFrame},
    {u"AddRoundRect", AddRoundRect},
    {u"AddSlice", AddSlice},
    {u"AddSmoothPolygon", AddSmoothPolygon},
    {u"AddSmoothPolyline", AddSmoothPolyline},
    {u"AddSymbol", AddSymbol},
    {u"AddSymbolsOnPath", AddSymbolsOnPath},
    {u"AddText", AddText},
    {u"AddTextOnPath", AddTextOnPath},
    {u"TagSymbol", TagSymbol},
    {u"TagPicture", TagPicture},
    {u"TagText", TagText},
    {u"TableTexts", TableTexts},
    {u"TableCellStyle", TableCellStyle},
    {u"TableCellPadding", TableCellPadding},
    {u"TableRowHeights", TableRowHeights},
    {u"TableColumnWidths", TableColumnWidths},
    {u"TableColumnAlignments", TableColumnAlignments},
    {u"TableRowAlignments", TableRowAlignments},
    {u"TableRowAlternateBackgrounds", TableRowAlternateBackgrounds},
    {u"TableColumnAlternateBackgrounds", TableRowAlternateBackgrounds},
    {u"TableCellBackground", TableCellBackground},
    {u"TableCellBorderRect", TableCellBorderRect},
    {u"TableCellBorderTop", TableCellBorderTop},
    {u"TableCellBorderRight", TableCellBorderTop},
    {u"TableCellBorderBottom", TableCellBorderTop},
    {u"TableCellBorderLeft", TableCellBorderTop},
    {u"TableRowGap", TableRowGap},
    {u"TableColumnGap", TableColumnGap},
};

} // namespace

// Returns a span over the 52 headers, which stays valid for the whole run because the array has
// static storage.
std::span<const FunctionHeader> drawingFunctionHeaders() { return headers; }
// Has the same length and order as drawingFunctionHeaders, so index i of both spans names the same
// function. Nine of these entries reuse another function's row array.
std::span<const ArgumentTable> drawingArgumentTables() { return tables; }

} // namespace signatures
