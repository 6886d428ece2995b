// The example scripts of the graphics primitives, barcodes and format
// functions.
#include "content/examples/examples.h"

namespace examples {
namespace {

// Every array in this file holds whole script calls as display text, one call per element, with
// arguments split by semicolons; nothing here parses or checks them. The three arc lines share
// their first six arguments, and each later line adds trailing ones.
constexpr QStringView AddArc[] = {
    u"AddArc(50;50;250;150;180;180)",
    u"AddArc(50;50;250;150;180;180;2)",
    u"AddArc(50;50;250;150;180;180;3 10 5;violet)",
};

// Empty fields such as the ";;;" in the first line keep later arguments in place: 30, 15 and 10
// still sit in the ninth to eleventh positions.
constexpr QStringView AddArrow[] = {
    u"AddArrow(50;150;250;50;2;blue;;;30;15;10)",
    u"AddArrow(50;50;250;150;2;darkGray;;begin+end)",
};

constexpr QStringView AddArrowExt[] = {
    u"AddArrowExt(M 50 150 L 250 50)",
    u"AddArrowExt(M 50 150 A 250 150 100 60 0 0 1;2;steelBlue)",
};

constexpr QStringView AddEllipse[] = {
    u"AddEllipse(50;50;250;150)",
    u"AddEllipse(50;50;250;150;3;blue)",
};

constexpr QStringView AddFrame[] = {
    u"AddFrame(50;50;250;150)",
    u"AddFrame(50;50;250;150;3;red)",
};

constexpr QStringView AddLine[] = {
    u"AddLine(50;50;250;150)",
    u"AddLine(50;150;250;50;2;darkGray)",
};

constexpr QStringView AddMultigon[] = {
    u"AddMultigon(50;50;250;250;5)            /* Polygon. */",
    u"AddMultigon(50;50;250;250;5;0;0.4)      /* Star.    */",
    u"AddMultigon(50;50;250;250;5;0;0;0;0;10) /* Spokes.  */",
};

constexpr QStringView AddOval[] = {
    u"AddOval(50;50;250;150)",
    u"AddOval(50;50;250;150;red)",
    u"AddOval(50;50;250;150;0 100 100 200)",
};

// The first element is a note by itself. Traced in SVG path terms, M 100 100 then l 50 0 reaches
// 150 100 and l -50 20 reaches 100 120, the same points as the absolute L line; Z and z both close
// the shape, and a leading m is read as absolute.
constexpr QStringView AddPath[] = {
    u"/* All 5 functions give the same result. */",
    u"AddPath(2 100 100 3 150 100 3 100 120 1)",
    u"AddPath(M 100 100 L 150 100 L 100 120 Z)",
    u"AddPath(M 100 100 l  50   0 l -50  20 Z)",
    u"AddPath(M 100 100 l  50   0 l -50  20 z)",
    u"AddPath(m 100 100 L 150 100 l -50  20 z)",
};

// Each \" escape puts a literal double quote into the text around the path. The first three lines
// differ only in that path; the fourth changes the source word from file to stream and quotes
// encoded data instead.
constexpr QStringView AddPicture[] = {
    u"AddPicture(100;100;;;file;\"Images/gradient_01.png\")",
    u"AddPicture(100;100;;;file;\"~/Desktop/Fills/gradient_02.png\")",
    u"AddPicture(100;100;;;file;\"C:/Programs/Fills/Gradient003.png\")",
    u"AddPicture(100;100;;;stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")",
};

constexpr QStringView AddPolygon[] = {
    u"AddPolygon(xxyy;50 250 250 50 50 50 150 150)",
    u"AddPolygon(xyxy;50 250 250 50 50 50 150 150;blue)",
};

constexpr QStringView AddPolyline[] = {
    u"AddPolyline(xxyy;50 250 250 50 50 50 150 150)",
    u"AddPolyline(xyxy;50 250 250 50 50 50 150 150;2;blue)",
};

constexpr QStringView AddRect[] = {
    u"AddRect(50;50;250;150)",
    u"AddRect(50;50;250;150;gray)",
};

constexpr QStringView AddRoundFrame[] = {
    u"AddRoundFrame(50;50;250;150;;;2;red)",
    u"AddRoundFrame(50;50;250;150;16;;2)",
    u"AddRoundFrame(50;50;250;150;10 0 10 0;;2)",
};

constexpr QStringView AddRoundPolygon[] = {
    u"AddRoundPolygon(xyxy;50 250 250 50 50 50 150 150;10%;orange;solid;4;steelBlue)",
};

constexpr QStringView AddRoundRect[] = {
    u"AddRoundRect(50;50;250;150;;;lightGray)",
    u"AddRoundRect(50;50;250;150;16;;lightGray)",
    u"AddRoundRect(50;50;250;150;10 0 0 0;;lightGray)",
};

constexpr QStringView AddSlice[] = {
    u"AddSlice(50;50;250;150;-45;90)",
    u"AddSlice(50;50;250;150;45;90;20;red)",
    u"AddSlice(50;50;250;150;45;90;0 20;red)",
};

constexpr QStringView AddSmoothPolygon[] = {
    u"AddSmoothPolygon(xxyy;50 150 250 350 450 150 50 200 100 150;red)",
    u"AddSmoothPolygon(xyxy;50 150 250 350 450 150 50 200 100 150;0 90 200)",
};

constexpr QStringView AddSmoothPolyline[] = {
    u"AddSmoothPolyline(xxyy;50 150 250 350 450 150 50 200 100 150)",
    u"AddSmoothPolyline(xyxy;50 150 250 350 450 150 50 200 100 150;3;red)",
};

constexpr QStringView AddSymbol[] = {
    u"AddSymbol(100;150;bullet;10;1;darkGray)",
    u"AddSymbol(100;150;circle)",
};

// The second and third lines add four fields after the quoted text, and a name with blanks such as
// Times New Roman is written without quotes.
constexpr QStringView AddText[] = {
    u"AddText(100;100;\"Quibex Software\")",
    u"AddText(282;295;\"Quibex Software\";Arial;10;bold;blue)",
    u"AddText(50;200;\"Element-2\";Times New Roman;14;bold+underline;red)",
};

constexpr QStringView AddTextOnPath[] = {
    u"AddTextOnPath(M 30 110 A 170 110 70 70 0 1 1;\"LOREM IPSUM\";Arial;30;bold;darkRed;center;-1;-1;;2 2 2;lightGray)",
};

// Barcode128, Barcode39, Barcode93, BarcodePDF417 and BarcodeQR use the same three data strings;
// only the Barcode39 third line adds a seventh field, on.
constexpr QStringView Barcode128[] = {
    u"Barcode128(10;10;200;50;\"0123456789\")",
    u"Barcode128(20;20;200;50;\"ABCDEFGHIJKLM\")",
    u"Barcode128(50;20;300;100;\"Quibex Software\";darkBlue)",
};

constexpr QStringView Barcode39[] = {
    u"Barcode39(10;10;200;50;\"0123456789\")",
    u"Barcode39(20;20;200;50;\"ABCDEFGHIJKLM\")",
    u"Barcode39(50;20;300;100;\"Quibex Software\";darkBlue;on)",
};

constexpr QStringView Barcode93[] = {
    u"Barcode93(10;10;200;50;\"0123456789\")",
    u"Barcode93(20;20;200;50;\"ABCDEFGHIJKLM\")",
    u"Barcode93(50;20;300;100;\"Quibex Software\";darkBlue)",
};

constexpr QStringView BarcodeCodabar[] = {
    u"BarcodeCodabar(10;10;200;50;\"0123456789\")",
    u"BarcodeCodabar(10;10;200;50;\"A0123456789B\") /* With start & end chars. */",
    u"BarcodeCodabar(50;20;300;100;\"71127013886377\";darkBlue)",
};

// Seven digits get an EAN-8 check digit and twelve an EAN-13 one, by the standard weighting. For
// 0123456, weights 3,1,3,… from the left give 0+1+6+3+12+5+18 = 45 and (10 − 45 mod 10) mod 10 =
// 5, the digit in the second line; 365224171377 with weights 1,3,… sums to 106, giving 4.
constexpr QStringView BarcodeEAN[] = {
    u"BarcodeEAN(10;10;200;50;\"0123456\") /* EAN-8 checksum digit autom. added. */",
    u"BarcodeEAN(10;10;200;50;\"01234565\") /* EAN-8 with checksum digit (5). */",
    u"BarcodeEAN(20;20;200;50;\"365224171377\") /* EAN-13 checksum digit autom. added. */",
    u"BarcodeEAN(20;20;200;50;\"3652241713774\") /* EAN-13 with checksum digit (4). */",
};

constexpr QStringView BarcodeI25[] = {
    u"BarcodeI25(10;10;200;50;\"0123456789\")",
    u"BarcodeI25(50;20;300;100;\"71127013886377\";darkBlue)",
};

constexpr QStringView BarcodePDF417[] = {
    u"BarcodePDF417(10;10;200;50;\"0123456789\")",
    u"BarcodePDF417(20;20;200;50;\"ABCDEFGHIJKLM\")",
    u"BarcodePDF417(50;20;300;100;\"Quibex Software\";darkBlue)",
};

constexpr QStringView BarcodeQR[] = {
    u"BarcodeQR(10;10;200;50;\"0123456789\")",
    u"BarcodeQR(20;20;200;50;\"ABCDEFGHIJKLM\")",
    u"BarcodeQR(50;20;300;100;\"Quibex Software\";darkBlue)",
};

// The UPC-A check digit follows the same rule with weights 3,1,… from the left: 03600029145 sums
// to 0+3+18+0+0+0+6+9+3+4+15 = 58, so the digit is 10 − 8 = 2, as in the second line. The UPC-E
// lines leave the sixth field empty and differ only in the seventh.
constexpr QStringView BarcodeUPC[] = {
    u"BarcodeUPC(20;20;200;120;\"03600029145\") /* UPC-A checksum digit autom. added. */",
    u"BarcodeUPC(20;20;200;120;\"036000291452\") /* UPC-A with checksum digit (2). */",
    u"BarcodeUPC(20;20;200;120;\"425261\";;0)    /* UPC-E with number system 0. */",
    u"BarcodeUPC(20;20;200;120;\"425261\";;1)    /* UPC-E with number system 1. */",
};

constexpr QStringView DateTimeOptions[] = {
    u"DateTimeOptions(ymd)   /* year-month-day */",
    u"DateTimeOptions(mdy;1) /* US date format. */",
    u"DateTimeOptions(;2)    /* Calendar week starts on Monday (ISO 8601) */",
};

constexpr QStringView HyphenationOptions[] = {
    u"HyphenationOptions(0) /* No hyphenation */",
    u"HyphenationOptions(5) /* French hyphen rules */",
    u"HyphenationOptions(3;\"derby-ter-min wach-stu-be microsoft\") /* German hyphen rules */",
};

// The separator is passed as a quoted one-character string, written with escaped quotes inside the
// C++ literal.
constexpr QStringView SetDecimalPoint[] = {
    u"SetDecimalPoint(\",\")",
    u"SetDecimalPoint(\".\")",
};

constexpr QStringView SetThousandsSep[] = {
    u"SetThousandsSep(\"\")  /* No thousands separator. (default) */",
    u"SetThousandsSep(\",\") /* E.g.: 1234567 -> 1,234,567 */",
    u"SetThousandsSep(\"'\") /* E.g.: 1234567 -> 1'234'567 */",
};

// Pairs each function name with its array of example lines; the 35 names run in alphabetical
// order, and each equals the identifier of its array.
constexpr ExampleEntry entries[] = {
    {u"AddArc", AddArc},
    {u"AddArrow", AddArrow},
    {u"AddArrowExt", AddArrowExt},
    {u"AddEllipse", AddEllipse},
    {u"AddFrame", AddFrame},
    {u"AddLine", AddLine},
    {u"AddMultigon", AddMultigon},
    {u"AddOval", AddOval},
    {u"AddPath", AddPath},
    {u"AddPicture", AddPicture},
    {u"AddPolygon", AddPolygon},
    {u"AddPolyline", AddPolyline},
    {u"AddRect", AddRect},
    {u"AddRoundFrame", AddRoundFrame},
    {u"AddRoundPolygon", AddRoundPolygon},
    {u"AddRoundRect", AddRoundRect},
    {u"AddSlice", AddSlice},
    {u"AddSmoothPolygon", AddSmoothPolygon},
    {u"AddSmoothPolyline", AddSmoothPolyline},
    {u"AddSymbol", AddSymbol},
    {u"AddText", AddText},
    {u"AddTextOnPath", AddTextOnPath},
    {u"Barcode128", Barcode128},
    {u"Barcode39", Barcode39},
    {u"Barcode93", Barcode93},
    {u"BarcodeCodabar", BarcodeCodabar},
    {u"BarcodeEAN", BarcodeEAN},
    {u"BarcodeI25", BarcodeI25},
    {u"BarcodePDF417", BarcodePDF417},
    {u"BarcodeQR", BarcodeQR},
    {u"BarcodeUPC", BarcodeUPC},
    {u"DateTimeOptions", DateTimeOptions},
    {u"HyphenationOptions", HyphenationOptions},
    {u"SetDecimalPoint", SetDecimalPoint},
    {u"SetThousandsSep", SetThousandsSep},
};

} // namespace

// Returns a view over all 35 entries. The table is a namespace-scope constant with static storage,
// so the span stays valid for the whole run; no element is copied.
std::span<const ExampleEntry> primitiveBarcodeFormatExamples()
{
    return entries;
}

} // namespace examples
