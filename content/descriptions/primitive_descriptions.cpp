// The descriptions of the graphics primitives.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

using namespace Qt::StringLiterals;

namespace {

// The second paragraph of both smooth shapes.
constexpr QStringView smoothingParagraph =
    u"With \"smoothingMethod=4\" or \"smoothingMethod=5\" an additional parameter, the tension factor, sets the "
    u"degree of smoothing: from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing). Its default is 1.";

} // namespace

// Two paragraphs: what can be varied, then the angle rules. A start angle of 0 is 12 o'clock, 90
// is 3 o'clock and -90 is 9 o'clock, and the sign of the arc angle gives the direction. AddSlice's
// text points here for startAngle and arcAngle, so this is where that wording lives.
QString getDescAddArc()
{
    // Unlike the pie and radial files, the multi-line arrays in this file are static constexpr.
    // Each is a single object built at compile time that lasts for the whole program.
    static constexpr QStringView lines[] = {
        u"The AddArc() function makes it possible to create oval arcs whose stroke (thickness, dash pattern), "
        u"color and shadow can be varied.",
        u"",
        u"The start angle and the arc angle lie within \u00B1360 degrees. A start angle of 0 degrees lies at the top "
        u"(\"startAngle=0\", 12 o'clock), 90 degrees on the right (\"startAngle=90\", 3 o'clock) and -90 degrees "
        u"on the left (\"startAngle=-90\", 9 o'clock). A positive arc angle draws the arc clockwise, a negative "
        u"one counterclockwise.",
    };
    return joinLines(lines);
}

// A single-paragraph text is returned as one literal with the _s suffix from Qt::StringLiterals,
// which yields a QString directly, so joinLines is not used. The adjacent u"" pieces join into one
// literal at compile time.
QString getDescAddArrow()
{
    return u"The AddArrow() function makes it possible to create arrows whose stroke (thickness, dash pattern), "
           u"color, shadow and heads can be varied. The argument headLocation places the arrowhead at the end (the "
           u"default), at the beginning, or at both ends of the arrow."_s;
}

// Sends the reader to AddPath() for path syntax instead of repeating it. Changes to path syntax
// belong only in getDescAddPath.
QString getDescAddArrowExt()
{
    return u"The first argument pathData defines the path of the arrow. How a path is written is explained in "
           u"combination with the AddPath() function."_s;
}

QString getDescAddEllipse()
{
    return u"The AddEllipse() function makes it possible to create oval frames whose stroke (thickness, dash "
           u"pattern), color and shadow can be varied."_s;
}

QString getDescAddFrame()
{
    return u"The AddFrame() function makes it possible to create a rectangular frame whose stroke (thickness, dash "
           u"pattern), color and shadow can be varied."_s;
}

// The only primitive text here that states where the coordinate origin lies: the upper left-hand
// corner of the drawing or view.
QString getDescAddLine()
{
    return u"Lines are added by using the AddLine() function, whose stroke (thickness, dash pattern), color and "
           u"shadow can be varied. The coordinate origin is the upper left-hand corner of the drawing or view."_s;
}

// After the lead-in line, which ends with a colon, the cap types are listed as entries 0 to 3, one
// per line. innerRadiiRel takes up to two values: an indent in [0..1] with default 0.5, and a
// circular offset in [-1..+1] with default 0. The last line ties the spoke offset back to
// innerRadiiRel.
QString getDescAddMultigon()
{
    static constexpr QStringView lines[] = {
        u"The AddMultigon() function makes it possible to create regular polygons, drawn in a variety of ways. "
        u"The argument numOfVertices sets the number of polygon points (vertices), and rotation sets the rotation "
        u"of the polygon: an angle greater than zero turns it clockwise, a negative angle counter-clockwise, "
        u"within \u00B1360 degrees. The argument innerRadiiRel takes up to two values, both relative to the outer "
        u"radius: the radial indent of the inner vertices, between 0 and 1 (default 0.5), and an optional "
        u"circular offset, between -1 and +1 (default 0). The argument innerCornerRadiusRel sets the rounding of "
        u"the corners at the inner vertices, a value between 0 and 1. The argument capParams sets the shape of "
        u"the outer vertices: three cap types are available, with an optional second parameter that fine-tunes "
        u"the caps:",
        u"0...no cap (default).",
        u"1...cut-off. The optional second value [0..1] sets the size of the cut-off.",
        u"2...round. The optional second value [0..1] controls the rounding.",
        u"3...peak. The optional second value [0..1] controls the appearance of the peak.",
        u"Spokes are defined by spokeThickness; an optional radial offset of the spokes is controlled by "
        u"innerRadiiRel.",
    };
    return joinLines(lines);
}

QString getDescAddOval()
{
    return u"The AddOval() function makes it possible to create oval areas whose fill, border and shadow can be "
           u"varied."_s;
}

// The lead-in says there are 10 command letters, and the table lists exactly ten: Z M L Q C A H V
// T S. Adding or removing a command means changing that count too. The shorthand paragraphs define
// the reflected control point. For example, a T after Q 50 20 100 100 gets the implied control
// point (150,180), which is 2·100−50 and 2·100−20.
QString getDescAddPath()
{
    // The command table is aligned for a fixed-pitch font: letter, four
    // blanks, command. The table's Bézier uses the precomposed é, the two
    // headings an e with a combining accent; both stay as they are.
    static constexpr QStringView lines[] = {
        u"The AddPath() function is a very general and powerful function for drawing 2D objects. Its first "
        u"argument pathData defines the shape of the object. There are 10 path command letters available. The "
        u"letters are case sensitive\u2014an uppercase letter takes absolute coordinates, a lowercase letter "
        u"coordinates relative to the current point. Commands and their values are separated by spaces, tabs or "
        u"line feeds.",
        u"",
        u"Z    Close path",
        u"M    Move to xPt yPt, e.g.: M 100 100",
        u"L    Line to xPt yPt, e.g.: L 100 100",
        u"Q    Quad. B\u00E9zier to xControlPt yControlPt xEndPt yEndPt, e.g.: Q 50 20 100 100",
        u"C    Cubic B\u00E9zier to xControlPt1 yControlPt1 xControlPt2 yControlPt2 xEndPt yEndPt",
        u"A    Elliptical arc to xEndPt yEndPt xRadius yRadius xAxisRotation largeArcFlag sweepFlag",
        u"H    Horizontal line to xEndPt, e.g.: H 100",
        u"V    Vertical line to yEndPt, e.g.: V 100",
        u"T    Shorthand quad. B\u00E9zier to xEndPt yEndPt, e.g. T 100 100",
        u"S    Shorthand cubic B\u00E9zier to xControlPt2 yControlPt2 xEndPt yEndPt, e.g. S 75 50 100 100",
        u"(For the path commands H, V, T, S qbGRAPH 4.0.4 or higher is required.)",
        u"",
        u"Elliptical Arc:",
        u"xAxisRotation: the rotation of the x-axis, clockwise in degrees",
        u"largeArcFlag: 0...arc of \u2264180 degrees, 1...arc of more than 180 degrees",
        u"sweepFlag: 0...counterclockwise, 1...clockwise",
        u"",
        u"Shorthand quadratic Be\u0301zier curve:",
        u"The control point is the reflection of the control point of the previous command about the current "
        u"point. If there is no previous command, or if the previous command was not Q, q, T or t, the control "
        u"point is the current point.",
        u"",
        u"Shorthand cubic Be\u0301zier curve:",
        u"The first control point is the reflection of the second control point of the previous command about "
        u"the current point. If there is no previous command, or if the previous command was not C, c, S or s, "
        u"the first control point is the current point.",
        u"",
        u"The arguments fillColor, fillColorVariant, borderStroke, borderColor, borderColorVariant, shadowEffect "
        u"and shadowColor give the object fill, border and shadow styles where desired.",
        u"",
        u"The argument pathData may hold several closed partial paths, which makes objects with holes possible.",
    };
    return joinLines(lines);
}

// The paragraphs cover file import, a caution about server environments, stream import and the
// deprecated clipboard path. The print-quality rule doubles each side: an image shown at 100x100
// should be imported at 200x200 pixels, four times as many pixels.
QString getDescAddPicture()
{
    // TagPicture repeats this text from its second paragraph on.
    static constexpr QStringView lines[] = {
        u"By using the AddPicture() function a picture, for example a company logo, can be added to a drawing.",
        u"",
        u"Images can be imported from a file (\"sourceType=file\") or as a Base64-encoded PNG image stream "
        u"(\"sourceType=stream\"). For a high print quality the pixel size of the image should be at least twice "
        u"its display size: an image shown at 100x100 pixels should have at least 200x200 pixels when imported.",
        u"",
        u"Import from a file: with \"sourceType=file\" set, the file name is passed as a string in the argument "
        u"sourceData. The following image formats are accepted: BMP, EMF (Windows only), GIF, JPEG, PDF (macOS "
        u"only), PNG, TIFF",
        u"",
        u"Importing an image from a file in a FileMaker server environment is not recommended. Images should come "
        u"directly from FileMaker as a Base64-encoded PNG image string instead.",
        u"",
        u"Import from FileMaker: with \"sourceType=stream\" set, the image must be a PNG, Base64-encoded and "
        u"optionally prefixed with the data URI header \"data:image/png;base64,\". A correctly encoded PNG string "
        u"always begins with \"iVBOR\". The stream is passed as a string in the argument sourceData.",
        u"",
        u"Importing an image from the clipboard is deprecated. Images should come from a file or directly from "
        u"FileMaker.",
    };
    return joinLines(lines);
}

// Refers to AddPolyline() for scanDirection and listOfCoords, so those rules are written only
// once.
QString getDescAddPolygon()
{
    return u"The AddPolygon() function makes it possible to create polygonal areas whose fill, border and shadow "
           u"can be varied. The arguments scanDirection and listOfCoords are explained in combination with the "
           u"AddPolyline() function."_s;
}

// Holds the scanDirection explanation that AddPolygon, AddSmoothPolygon and AddSmoothPolyline
// point to. For the points (1,2) and (3,4), the order xxyy gives 1 3 2 4 and the order xyxy gives
// 1 2 3 4.
QString getDescAddPolyline()
{
    static constexpr QStringView lines[] = {
        u"The AddPolyline() function makes it possible to create continuous straight lines whose stroke "
        u"(thickness, dash pattern), color and shadow can be varied.",
        u"",
        u"The argument scanDirection selects one of two orders of the coordinates: first all x-coordinates and "
        u"then all y-coordinates (\"scanDirection=xxyy\"), or the x- and y-coordinate of the first polygon point, "
        u"then those of the second point, and so on (\"scanDirection=xyxy\").",
        u"",
        u"All coordinate values are separated by spaces, tabs or line feeds.",
    };
    return joinLines(lines);
}

QString getDescAddRect()
{
    return u"The AddRect() function draws rectangular areas whose fill, border and shadow can be varied."_s;
}

// The cornerRadius and yRadius sentences match AddRoundRect's word for word, so an edit to one
// belongs in both. The corner order runs clockwise from topLeft.
QString getDescAddRoundFrame()
{
    return u"The AddRoundFrame() function is used to create frames with rounded corners whose stroke (thickness, "
           u"dash pattern), color and shadow can be varied. The argument cornerRadius takes up to four corner "
           u"radii, in the order topLeft, topRight, bottomRight, bottomLeft. The argument yRadius is obsolete and "
           u"is ignored."_s;
}

// Returns a string of three spaces, so the result has length 3 and isEmpty() on it is false.
QString getDescAddRoundPolygon()
{
    // Three blanks, not the empty text: the pane shows them.
    return u"   "_s;
}

QString getDescAddRoundRect()
{
    return u"The AddRoundRect() function makes it possible to create rectangles with rounded corners whose fill, "
           u"border and shadow can be varied. The argument cornerRadius takes up to four corner radii, in the "
           u"order topLeft, topRight, bottomRight, bottomLeft. The argument yRadius is obsolete and is ignored."_s;
}

QString getDescAddSlice()
{
    return u"The AddSlice() function is used to draw oval slices whose fill, border and shadow can be varied. The "
           u"arguments startAngle and arcAngle are explained in combination with the AddArc() function. The "
           u"argument innerRadii draws ring-shaped sectors. The inner radii are given in percent of the outer "
           u"radius\u2014between 0 (the default) and 100. With two inner radii, the first is the radius at the "
           u"start of the arc and the second the radius at its end."_s;
}

// Shares smoothingParagraph with AddSmoothPolyline, after an empty entry. The tension factor
// applies only to smoothingMethod 4 or 5 and ranges from 0.0 to 2.0, with a default of 1.
QString getDescAddSmoothPolygon()
{
    static constexpr QStringView lines[] = {
        u"The AddSmoothPolygon() function makes it possible to create areas with smooth borders whose fill, "
        u"border and shadow can be varied. The arguments scanDirection and listOfCoords are explained in "
        u"combination with the AddPolyline() function.",
        u"",
        smoothingParagraph,
    };
    return joinLines(lines);
}

// The line counterpart of AddSmoothPolygon. Only the first sentence differs, so a change to the
// tension wording belongs in smoothingParagraph.
QString getDescAddSmoothPolyline()
{
    static constexpr QStringView lines[] = {
        u"The AddSmoothPolyline() function makes it possible to create smooth lines whose stroke (thickness, "
        u"dash pattern), color and shadow can be varied. The arguments scanDirection and listOfCoords are "
        u"explained in combination with the AddPolyline() function.",
        u"",
        smoothingParagraph,
    };
    return joinLines(lines);
}

QString getDescAddSymbol()
{
    return u"The AddSymbol() function makes it possible to create symbols whose size, stroke, color, background "
           u"color and shadow can be varied. The arguments xCenter and yCenter define the center of the symbol."_s;
}

// Begins directly with symbolDistribution and has no function sentence. The five-blank indent
// marks the three unit lines as sub-items of value [1]. With the defaults, the unit is the total
// path length, the interval is a quarter of it and the indent is zero. Leaving out the 4th value
// makes the symbols turn with the path.
QString getDescAddSymbolsOnPath()
{
    static constexpr QStringView lines[] = {
        u"The argument symbolDistribution takes up to 4 values:",
        u"[1] The unit along which the symbols are distributed, range [1..3]:",
        u"     1...total length of the path (default)",
        u"     2...length between the vertices of the path",
        u"     3...length between the elements of the path",
        u"[2] The length of the interval, absolute in pixels or relative in percent of the distribution unit. "
        u"Default: 25%.",
        u"[3] The length of the indent, absolute in pixels or relative in percent of the distribution unit. "
        u"Default: 0.",
        u"[4] The orientation of the symbols: a constant angle in degrees or, when it is missing, the symbol "
        u"turns automatically with the direction of the path (default).",
    };
    return joinLines(lines);
}

// Lists five ellipsisPosition options, 0 to 4, with 3 (clipped at the end) as the default. The
// closing paragraph ties the defaults maxWidth=-1 and maxHeight=-1 to having no constraint and no
// word wraparound.
QString getDescAddText()
{
    // The text keeps its own argument names, and the blanks at the edges of
    // lines 3, 4, 6 and 7 belong to it.
    static constexpr QStringView lines[] = {
        u"For left-justified texts (the default) hPosition defines the left border of the text, for centered "
        u"texts (\"alignment=center\") its center and for right-justified texts (\"alignment=right\") its right "
        u"border. The argument vPosition sets the vertical position of the first line of text, precisely its "
        u"base line. Texts of several lines are made by inserting a line feed \"\\n\".",
        u"",
        u" With \"orientation=0\" (degrees) the text is laid out horizontally, which is the default; a positive "
        u"orientation turns it clockwise, a negative one counterclockwise. A maximum width (\"maxWidth>0\") makes "
        u"a longer text run as continuous text with automatic word wraparound, and maxHeight limits the height "
        u"of the text block. A text that does not fit into the area given by maxWidth and maxHeight is shortened "
        u"as ellipsisPosition says. The following five options are available: ",
        u"ellipsisPosition=0: clipped at the end, without an ellipsis ",
        u"ellipsisPosition=1: clipped at the beginning (\"...text\")",
        u"ellipsisPosition=2: clipped in the middle (\"text...text\") ",
        u"ellipsisPosition=3: clipped at the end (\"text...\") \u2013 default ",
        u"ellipsisPosition=4: clipped at the beginning and at the end (\"...text...\")",
        u"",
        u"By default \"maxWidth=-1\" and \"maxHeight=-1\" are set: there is no width or height constraint and so "
        u"no automatic word wraparound.",
    };
    return joinLines(lines);
}

// Names only what AddTextOnPath() does not support. The rest of its styling is left to the
// AddText() wording.
QString getDescAddTextOnPath()
{
    return u"Underline style, gradient color and background color are not supported with the AddTextOnPath() "
           u"function."_s;
}

} // namespace Descriptions
