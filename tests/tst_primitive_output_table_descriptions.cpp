// Content audit of the descriptions of the graphics primitives, barcodes,
// tags, output, format and table functions: the shape of every text, the
// facts it states in their order, its special characters, its aligned
// blocks, and the texts that are built from or equal to others.

#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Descriptions;
using namespace Qt::StringLiterals;

using Getter = QString (*)();
using Indents = QMap<int, int>; // line number to leading blanks
// Registers the getter pointer type with the meta-type system so QTest::addColumn<Getter> and
// QFETCH can carry it through data rows.
Q_DECLARE_METATYPE(Getter)

namespace {

using text_audit::linesOf;

// Lines per paragraph, paragraphs being separated by one empty line.
QList<int> shapeOf(const QString &text)
{
    // Seeding with one zero gives the first paragraph a counter before any line is read; each
    // empty line then opens a new counter and every other line adds to the last one. For the lines
    // "a", "b", "", "c" the result is {2, 1}; two empty lines in a row leave a 0 entry, which no
    // expected shape in the data contains.
    QList<int> shape{0};
    for (const QString &line : linesOf(text)) {
        if (line.isEmpty())
            shape.append(0);
        else
            ++shape.last();
    }
    return shape;
}

// Right-justifies each value to the width at the same index and joins the fields with one blank,
// so {5, -1} with widths {2, 2} gives " 5 -1". rightJustified pads but never truncates, so a value
// wider than its width keeps all its digits; widths must hold at least as many entries as values.
QString rightAligned(const QList<int> &values, const QList<int> &widths)
{
    QStringList fields;
    for (qsizetype k = 0; k < values.size(); ++k)
        fields << QString::number(values.at(k)).rightJustified(widths.at(k));
    return fields.join(u' ');
}

} // namespace

// Four slots take rows from a matching _data slot, which QTest runs first and feeds to them one
// row at a time; the remaining slots take no data and compare the getters' texts with one another
// or with fixed sentences.
class PrimitiveOutputTableDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Shape, characters and line edges of every text with content.
    void textShapes_data()
    {
        // Per row: the getter under test, its paragraph line counts, the characters beyond ASCII
        // it must hold, the 1-based numbers of lines that must end in one blank, and the expected
        // leading blanks by line number.
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QList<int>>("shape");
        QTest::addColumn<QString>("nonAscii");
        QTest::addColumn<QList<int>>("blankEnded");
        QTest::addColumn<Indents>("indents");

        // The defaults make the common row strict: with nonAscii empty the text must be pure
        // ASCII, with blankEnded empty no line may end in a blank, and with indents empty no line
        // may start with one.
        auto row = [](const char *name, Getter getter, QList<int> shape, QString nonAscii = {},
                      QList<int> blankEnded = {}, Indents indents = {}) {
            QTest::newRow(name) << getter << shape << nonAscii << blankEnded << indents;
        };
        // Graphics primitives
        row("AddArc", getDescAddArc, {1, 1}, u"\u00B1"_s);
        row("AddArrow", getDescAddArrow, {1});
        row("AddArrowExt", getDescAddArrowExt, {1});
        row("AddEllipse", getDescAddEllipse, {1});
        row("AddFrame", getDescAddFrame, {1});
        row("AddLine", getDescAddLine, {1});
        row("AddMultigon", getDescAddMultigon, {6}, u"\u00B1"_s);
        row("AddOval", getDescAddOval, {1});
        // The expected characters are listed in the order they occur: the dash of the first
        // paragraph, the precomposed é of the Q, C, T and S command lines, the ≤ of the large-arc
        // line and the two combining acute accents of the shorthand Bézier headings, so both
        // spellings of Bézier live in this one text.
        row("AddPath", getDescAddPath, {1, 11, 4, 2, 2, 1, 1},
            u"\u2014\u00E9\u00E9\u00E9\u00E9\u2264\u0301\u0301"_s);
        row("AddPicture", getDescAddPicture, {1, 1, 1, 1, 1, 1});
        row("AddPolygon", getDescAddPolygon, {1});
        row("AddPolyline", getDescAddPolyline, {1, 1, 1});
        row("AddRect", getDescAddRect, {1});
        row("AddRoundFrame", getDescAddRoundFrame, {1});
        row("AddRoundRect", getDescAddRoundRect, {1});
        row("AddSlice", getDescAddSlice, {1}, u"\u2014"_s);
        row("AddSmoothPolygon", getDescAddSmoothPolygon, {1, 1});
        row("AddSmoothPolyline", getDescAddSmoothPolyline, {1, 1});
        row("AddSymbol", getDescAddSymbol, {1});
        row("AddSymbolsOnPath", getDescAddSymbolsOnPath, {8}, {}, {}, {{3, 5}, {4, 5}, {5, 5}});
        row("AddText", getDescAddText, {1, 6, 1}, u"\u2013"_s, {3, 4, 6, 7}, {{3, 1}});
        row("AddTextOnPath", getDescAddTextOnPath, {1});
        // Barcodes and tags
        row("Barcode128", getDescBarcode128, {1, 2});
        row("Barcode39", getDescBarcode39, {1, 2});
        row("Barcode93", getDescBarcode93, {1, 2});
        row("BarcodeCodabar", getDescBarcodeCodabar, {1, 2});
        row("BarcodeEAN", getDescBarcodeEAN, {1, 2});
        row("BarcodeI25", getDescBarcodeI25, {1, 2});
        row("BarcodePDF417", getDescBarcodePDF417, {1, 2});
        row("BarcodeQR", getDescBarcodeQR, {1, 4, 2});
        row("BarcodeUPC", getDescBarcodeUPC, {1, 2});
        row("TagText", getDescTagText, {1});
        row("TagPicture", getDescTagPicture, {1, 1, 1, 1, 1});
        // Output and format
        row("SaveAsPNGFile", getDescSaveAsPNGFile, {4, 1, 1, 1}, u"\u00A0"_s);
        row("SaveAsBMPFile", getDescSaveAsBMPFile, {1});
        row("SaveAsEMFFile", getDescSaveAsEMFFile, {1});
        row("SaveAsGIFFile", getDescSaveAsGIFFile, {1});
        row("SaveAsJPGFile", getDescSaveAsJPGFile, {1});
        row("SaveAsPDFFile", getDescSaveAsPDFFile, {1, 1});
        row("SaveAsSVGFile", getDescSaveAsSVGFile, {1});
        row("SaveAsTIFFile", getDescSaveAsTIFFile, {1});
        row("SaveAsWebPFile", getDescSaveAsWebPFile, {1});
        // The one character beyond ASCII is the curly apostrophe of the clipboard paragraph.
        row("SendToClipboard", getDescSendToClipboard, {1, 1, 1, 1}, u"\u2019"_s);
        row("DateTimeOptions", getDescDateTimeOptions, {1, 1});
        row("HyphenationOptions", getDescHyphenationOptions, {16, 1}, {}, {},
            {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}});
        row("SetDecimalPoint", getDescSetDecimalPoint, {1, 1});
        row("SetThousandsSep", getDescSetThousandsSep, {1, 1});
        // Tables
        row("TableTexts", getDescTableTexts, {2}, u"\u00B6"_s);
        // Named for the text TableCellBackground shares with TableCellStyle and
        // TableCellBorderRect; the two indents belong to the continuation lines of the two-range
        // examples, which tableExamples checks start with 29 and 31 blanks.
        row("cell addressing", getDescTableCellBackground, {13, 5, 5, 3}, {}, {}, {{23, 29}, {25, 31}});
        // The six lines are the first six of the cell-addressing text, as tableExamples checks.
        row("single-cell block", getDescTableCellBorderTop, {6});
        // Same four paragraphs as the cell-addressing text, since the padding text begins with it,
        // plus a closing one-line paragraph holding the curly-quoted “TRouBLe”; the same two
        // continuation indents therefore apply.
        row("TableCellPadding", getDescTableCellPadding, {13, 5, 5, 3, 1}, u"\u201C\u201D"_s, {},
            {{23, 29}, {25, 31}});
    }

    void textShapes()
    {
        QFETCH(Getter, getter);
        QFETCH(QList<int>, shape);
        QFETCH(QString, nonAscii);
        QFETCH(QList<int>, blankEnded);
        QFETCH(Indents, indents);

        const QString text = getter();
        // Reported as its own failure so the message names a stray line end at either edge instead
        // of showing up only as a shape mismatch.
        QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'), "begins or ends with a line end");
        // Tabs and carriage returns are rejected outright, which also keeps the blank counting
        // below exact, since trimmed() would strip them along with blanks.
        QVERIFY2(!text.contains(u'\t') && !text.contains(u'\r'), "holds a tab or a carriage return");
        QCOMPARE(shapeOf(text), shape);
        // On a mismatch both sides are printed as code point names, since the characters
        // themselves may not show readably in a test log.
        const QString found = text_audit::nonAsciiOf(text);
        QVERIFY2(found == nonAscii,
                 qPrintable(u"characters beyond ASCII: expected %1, got %2"_s.arg(
                     text_audit::codePointNames(nonAscii), text_audit::codePointNames(found))));
        // Every character below 0x20 other than the line end fails, so escapes such as "\t" must
        // stand in a text as a backslash and a letter, as tableTexts checks.
        for (QChar c : text)
            QVERIFY2(c == u'\n' || c.unicode() >= 0x20, "holds a control character");

        const QStringList lines = linesOf(text);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString &line = lines.at(k);
            // 1-based so the numbers match blankEnded and indents in the data rows.
            const int number = int(k) + 1;
            // Empty lines are the paragraph separators already counted by shapeOf.
            if (line.isEmpty())
                continue;
            // A blanks-only line would be counted by shapeOf as a paragraph line rather than a
            // separator, so it is rejected here.
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(u"line %1 holds blanks only"_s.arg(number)));
            const bool endsBlank = line.endsWith(u' ');
            // A line ends in a blank exactly when its number is listed; the message shows which
            // way it went wrong.
            QVERIFY2(endsBlank == blankEnded.contains(number),
                     qPrintable(u"line %1: ends with a blank: %2"_s.arg(number).arg(endsBlank)));
            QVERIFY2(!line.endsWith(u"  "), qPrintable(u"line %1 ends with two blanks"_s.arg(number)));
            // Size minus trimmed size counts the blanks at both ends, and the single trailing
            // blank allowed above is taken back off. For a line " x " this is 3 - 1 = 2, minus 1
            // for the trailing blank, leaving 1 leading blank, as AddText's third line expects.
            const qsizetype indent = line.size() - QStringView(line).trimmed().size()
                                     - (endsBlank ? 1 : 0);
            // Lines not listed in indents must have no leading blank at all.
            QVERIFY2(indent == indents.value(number, 0),
                     qPrintable(u"line %1: %2 leading blanks, expected %3"_s.arg(number)
                                    .arg(indent)
                                    .arg(indents.value(number, 0))));
        }
    }

    // A few facts per text, each to be found after the one before.
    void factsInOrder_data()
    {
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<QStringList>("facts");
        auto row = [](const char *name, Getter getter, QStringList facts) {
            QTest::newRow(name) << getter << facts;
        };
        // The first fact carries the paragraph break, so that sentence must close the first
        // paragraph; the angle facts then pair each startAngle value with its clock position in
        // that order.
        row("AddArc", getDescAddArc,
            {u"The AddArc() function makes it possible to create oval arcs whose stroke (thickness, dash pattern), "
             u"color and shadow can be varied.\n\n"_s,
             u"\u00B1360"_s, "startAngle=0", "12 o'clock", "startAngle=90", "3 o'clock", "startAngle=-90",
             "9 o'clock", "clockwise", "counterclockwise"});
        row("AddArrow", getDescAddArrow,
            {"The AddArrow() function makes it possible to create arrows", "stroke (thickness, dash pattern)",
             "heads", "headLocation", "end (the default)", "beginning", "both"});
        row("AddArrowExt", getDescAddArrowExt, {"The first argument pathData", "arrow", "AddPath()"});
        row("AddEllipse", getDescAddEllipse,
            {"The AddEllipse() function makes it possible to create oval frames whose stroke (thickness, dash "
             "pattern), color and shadow can be varied."});
        row("AddFrame", getDescAddFrame,
            {"The AddFrame() function makes it possible to create a rectangular frame whose stroke (thickness, "
             "dash pattern), color and shadow can be varied."});
        row("AddLine", getDescAddLine,
            {"Lines are added by using the AddLine", "stroke (thickness, dash pattern), color and shadow",
             "upper left-hand corner of the drawing or view"});
        // The "\n0...", "\n1...", "\n2..." and "\n3..." facts require each cap value to open its
        // own line in rising order; fixedLines pins the same lines by their text.
        row("AddMultigon", getDescAddMultigon,
            {"The AddMultigon() function makes it possible to create regular polygons", "numOfVertices",
             "rotation", "clockwise", "counter-clockwise", u"\u00B1360 degrees"_s, "innerRadiiRel", "0.5", "-1",
             "+1", "innerCornerRadiusRel", "capParams", "\n0...no cap", "(default)", "\n1...cut-off.", "[0..1]",
             "\n2...round.", "[0..1]", "\n3...peak.", "[0..1]", "\nSpokes", "spokeThickness", "innerRadiiRel"});
        row("AddOval", getDescAddOval,
            {"The AddOval() function makes it possible to create oval areas whose fill, border and shadow can be "
             "varied."});
        // The two shorthand headings are matched with a combining accent, not the precomposed é of
        // the command table, so each spelling must stay where it is.
        row("AddPath", getDescAddPath,
            {"The AddPath() function", "2D objects", "pathData", "10", u"case sensitive\u2014"_s, "uppercase",
             "absolute", "lowercase", "relative to the current point", "spaces, tabs or line feeds",
             "\n\nElliptical Arc:\n", "clockwise in degrees", u"0...arc of \u2264180 degrees"_s, "1...",
             "0...counterclockwise", "1...clockwise", u"\n\nShorthand quadratic Be\u0301zier"_s,
             "reflection", "Q, q, T or t", "current point", u"\n\nShorthand cubic Be\u0301zier"_s,
             "second control point", "C, c, S or s",
             "\n\nThe arguments fillColor, fillColorVariant, borderStroke, borderColor, borderColorVariant, "
             "shadowEffect and shadowColor",
             "\n\nThe argument pathData may hold several closed partial paths", "holes"});
        row("AddPicture", getDescAddPicture,
            {"AddPicture()", "company logo", "\n\n", "\"sourceType=file\"", "Base64-encoded PNG",
             "\"sourceType=stream\"", "twice", "100x100", "200x200", "\n\n", "\"sourceType=file\"", "sourceData",
             "BMP, EMF (Windows only), GIF, JPEG, PDF (macOS only), PNG, TIFF\n\n", "FileMaker server environment",
             "not recommended", "Base64-encoded PNG image string", "\n\n", "\"sourceType=stream\"",
             "\"data:image/png;base64,\"", "\"iVBOR\"", "sourceData", "\n\n", "clipboard", "deprecated", "file",
             "FileMaker"});
        row("AddPolygon", getDescAddPolygon,
            {"The AddPolygon() function makes it possible to create polygonal areas whose fill, border and shadow "
             "can be varied.",
             " The arguments scanDirection and listOfCoords are explained in combination with the AddPolyline() "
             "function."});
        row("AddPolyline", getDescAddPolyline,
            {"The AddPolyline() function makes it possible to create continuous straight lines whose stroke "
             "(thickness, dash pattern), color and shadow can be varied.",
             "scanDirection", "x-coordinates", "y-coordinates", "\"scanDirection=xxyy\"", "first polygon point",
             "second point", "\"scanDirection=xyxy\"",
             "\n\nAll coordinate values are separated by spaces, tabs or line feeds."});
        row("AddRect", getDescAddRect, {"The AddRect() function draws rectangular areas", "fill, border and shadow"});
        row("AddRoundFrame", getDescAddRoundFrame,
            {"The AddRoundFrame() function is used to create frames with rounded corners",
             "stroke (thickness, dash pattern), color and shadow", "cornerRadius",
             "topLeft, topRight, bottomRight, bottomLeft", " The argument yRadius is obsolete and is ignored."});
        row("AddRoundRect", getDescAddRoundRect,
            {"The AddRoundRect() function makes it possible to create rectangles with rounded corners",
             "fill, border and shadow", "cornerRadius", "topLeft, topRight, bottomRight, bottomLeft",
             " The argument yRadius is obsolete and is ignored."});
        row("AddSlice", getDescAddSlice,
            {"The AddSlice() function is used to draw oval slices", "fill, border and shadow",
             " The arguments startAngle and arcAngle are explained in combination with the AddArc() function.",
             "innerRadii", "ring", "percent of the outer radius", u"\u2014"_s, "0 (the default)", "100",
             "first", "start of the arc", "second", "end"});
        row("AddSmoothPolygon", getDescAddSmoothPolygon,
            {"The AddSmoothPolygon() function makes it possible to create areas with smooth borders",
             "fill, border and shadow",
             " The arguments scanDirection and listOfCoords are explained in combination with the AddPolyline() "
             "function.",
             "\n\n", "\"smoothingMethod=4\"", "\"smoothingMethod=5\"", "tension factor", "0.0", "2.0", "1."});
        row("AddSmoothPolyline", getDescAddSmoothPolyline,
            {"The AddSmoothPolyline() function makes it possible to create smooth lines",
             "stroke (thickness, dash pattern), color and shadow",
             " The arguments scanDirection and listOfCoords are explained in combination with the AddPolyline() "
             "function.",
             "\n\n", "\"smoothingMethod=4\""});
        row("AddSymbol", getDescAddSymbol,
            {"The AddSymbol() function makes it possible to create symbols",
             "size, stroke, color, background color and shadow", "xCenter", "yCenter", "center"});
        row("AddSymbolsOnPath", getDescAddSymbolsOnPath,
            {"symbolDistribution", "4 values", "\n[1] ", "[1..3]", "\n     1...", "(default)", "\n     2...",
             "vertices", "\n     3...", "elements", "\n[2] ", "pixels", "percent", "25%", "\n[3] ", "0.",
             "\n[4] ", "degrees", "automatically", "(default)"});
        row("AddText", getDescAddText,
            {"left-justified", "hPosition", "\"alignment=center\"", "\"alignment=right\"", "vPosition",
             "base line", "\"\\n\".\n\n "});
        // A second row for the same text, checked in a call of its own; its two "word wraparound"
        // facts require the phrase twice, the second time after the ellipsis list.
        row("AddText, list", getDescAddText,
            {"\"orientation=0\"", "clockwise", "counterclockwise", "\"maxWidth>0\"", "word wraparound",
             "maxHeight", "ellipsisPosition", "five", "\nellipsisPosition=0: ", "\nellipsisPosition=1: ",
             "\"...text\"", "\nellipsisPosition=2: ", "\"text...text\"", "\nellipsisPosition=3: ",
             u"\"text...\") \u2013 default"_s, "\nellipsisPosition=4: ", "\"...text...\"", "\n\n",
             "\"maxWidth=-1\"", "\"maxHeight=-1\"", "word wraparound"});
        row("AddTextOnPath", getDescAddTextOnPath,
            {"Underline style, gradient color and background color are not supported", "AddTextOnPath()"});
        row("Barcode39", getDescBarcode39,
            {"The Barcode39() function makes it possible to create Code 39 barcodes.", "Alpha39, Code 3 of 9, "
             "Code 3/9, Type 39, USS Code 39 or USD-3.", " Setting \"checksumFlag=on\" adds a checksum."});
        row("BarcodeCodabar", getDescBarcodeCodabar,
            {"The BarcodeCodabar() function makes it possible to create Codabar barcodes.",
             "Codeabar, Ames Code, NW-7, Monarch, Code 2 of 7, Rationalized Codabar, ANSI/AIM BC3-1995 or "
             "USD-4."});
        row("BarcodeEAN", getDescBarcodeEAN,
            {"The BarcodeEAN() function makes it possible to create EAN-8 and EAN-13 barcodes.", "with and without",
             "checksum digit", "EAN-5", "EAN-2", "only in addition to EAN-8 or EAN-13"});
        // The final fact holds the whole four-line level list with the paragraph breaks around it,
        // matching the four-line middle paragraph of shape {1, 4, 2}.
        row("BarcodeQR", getDescBarcodeQR,
            {"The BarcodeQR() function makes it possible to create QR (Quick Response) matrix barcodes.",
             "errorCorrection", "four levels", "errorCorrection", "L (Low)", "\n\nError correction=1: L (Low)\n"
             "Error correction=2: M (Mid)\nError correction=3: Q (Quartile)\nError correction=4: H (High)\n\n"});
        row("BarcodeUPC", getDescBarcodeUPC,
            {"The BarcodeUPC() function makes it possible to create UPC-A and UPC-E barcodes.", "UPC-A",
             "with and without", "checksum digit", "UPC-5", "UPC-2", "only in addition to UPC-A or UPC-E"});
        // The platform list must appear verbatim with its line ends, making up the last three
        // lines of the four-line first paragraph of shape {4, 1, 1, 1}.
        row("SaveAsPNGFile", getDescSaveAsPNGFile,
            {"save a drawing in a file", " The following formats are presently available:\n"
             "macOS: BMP, GIF, JPEG, PDF, PNG, SVG, TIFF\nWindows: BMP, EMF, GIF, JPEG, PDF, PNG, SVG, TIFF\n"
             "Linux: PDF, PNG, SVG\n\n",
             "The 1st argument fileName", "file path", "\"/\"", "no blank before or after", "absolute",
             "relative", "folder", "FileMaker Pro database file", "\n\n", "2nd argument fileFlag",
             "\"fileFlag=replace\"", "overwritten", "default", "\"fileFlag=addCounter\"", "counter",
             "\"drawing-1.png\"", "\"drawing-2.png\"",
             u"\n\nThe 3rd argument creatorType is ignored in qbGRAPH\u00A04 "_s, "compatibility",
             "earlier qbGRAPH versions"});
        row("SaveAsJPGFile", getDescSaveAsJPGFile,
            {"The SaveAsJPGFile() function is set up exactly the same as the SaveAsPNGFile() function.",
             "The 4th argument quality", "JPEG", "five constants", "High image quality",
             "\"quality=high\"", "In Linux the function SaveAsJPGFile() is ignored."});
        // The leading ". " of the third fact means the same-setup sentence follows another
        // sentence in its paragraph, which sharedParagraphs relies on when it expects that
        // sentence after position 0.
        row("SaveAsEMFFile", getDescSaveAsEMFFile,
            {"only in Windows", "EMF file",
             ". The SaveAsEMFFile() function is set up exactly the same as the SaveAsPNGFile() function.",
             "macOS and Linux", "ignored."});
        row("SaveAsPDFFile", getDescSaveAsPDFFile,
            {"The SaveAsPDFFile() function is set up exactly the same as the SaveAsPNGFile() function.",
             "title, subject and author", "\n\nStarting with qbGRAPH 5.0.4", "appended", "inserted",
             "existing PDF document", "\"fileFlag=3\"", "appended", "page number", "before that page"});
        row("SaveAsSVGFile", getDescSaveAsSVGFile,
            {"The SaveAsSVGFile() function is set up exactly the same as the SaveAsPNGFile() function.",
             "title, description and comment"});
        row("SaveAsWebPFile", getDescSaveAsWebPFile,
            {"The SaveAsWebPFile() function is set up exactly the same as the SaveAsPNGFile() function.",
             "The 4th argument quality", "WebP", "0 (low quality)", "1 (lossless quality)", "High image quality",
             "\"quality=0.8\""});
        row("SendToClipboard", getDescSendToClipboard,
            {"DEPRECATED.\n\n", "deprecated", u"FileMaker\u2019s built-in script step \"[Copy]\""_s, "\n\n",
             "SendToClipboard()", "copying a drawing to the clipboard", "\n\n", "FileMaker Server environment",
             "not recommended", "not supported in FileMaker WebDirect and FileMaker Go."});
        row("SetDecimalPoint", getDescSetDecimalPoint,
            {"The SetDecimalPoint() function", "decimal point", ". SetDecimalPoint() is a \"global\" function",
             "all decimal numbers displayed in a chart", "axis labels, chart values or others",
             "regardless of any format specifiers", "\n\n", "not affected", "\".\" and \",\"", "ChartData()"});
        row("SetThousandsSep", getDescSetThousandsSep,
            {"The SetThousandsSep() function", "thousands separators",
             ". SetThousandsSep() is a \"global\" function",
             "all numbers displayed in a chart", "axis labels, chart values or others",
             "regardless of any format specifiers", "\n\n", "not permitted", "entered", "ChartData()",
             "ChartDataRead()"});
        row("DateTimeOptions", getDescDateTimeOptions,
            {"The first argument dateOrder", "day, month and year", "entered",
             "\n\nThe second argument weekStartingDay",
             "first day of the calendar week", "1 and 7", "Sunday (default)", "Monday", "Tuesday", "etc."});
        row("HyphenationOptions", getDescHyphenationOptions,
            {"HyphenationOptions()", "hyphenation", "lineBreakFlag", "line breaks",
             "The following flags are available:\n", "\n\nA list of hyphenation exceptions",
             "second argument", "blanks, tabs or line feeds"});
        // In the source these facts name a backslash followed by a letter inside quotes, not real
        // control characters.
        row("TableTexts", getDescTableTexts,
            {"Row texts", "line feed \"\\n\"", "cell texts", "tab character \"\\t\"",
             "\nA cell text of several lines",
             u"\"\u00B6\""_s, "line break"});
        row("cell addressing", getDescTableCellBackground,
            {"row index and column index", "row first", "from 1", "-1", "last", "-2", "second last", "-3",
             "third last", "For example:\n", "\nA range of cells", "upper-left", "lower-right",
             "[fromRow fromColumn toRow toColumn ... ]", "For example:\n", "\n\nSeveral cell ranges",
             "one function call", "For example:\n",
             "\n\nShort form:\n0...means all cells. For example:\nTableCellBackground(0;yellow) /* ",
             "all rows and columns */"});
        // The first fact spans the join: the end of the cell-addressing text, the paragraph break,
        // and the start of the padding paragraph.
        row("TableCellPadding", getDescTableCellPadding,
            {"all rows and columns */\n\nThe 2nd argument padding", "each side of a cell",
             "top, right, bottom, left", u"\u201CTRouBLe\u201D"_s});
    }

    void factsInOrder()
    {
        QFETCH(Getter, getter);
        QFETCH(QStringList, facts);
        const QString text = getter();
        // A negative result means every fact was found in order; otherwise it is the 0-based index
        // of the first one that was not, printed 1-based with its line ends shown as \n so the
        // message stays on one line.
        const qsizetype missing = text_audit::firstMissingFact(text, facts);
        QVERIFY2(missing < 0, qPrintable(u"fact %1 \"%2\" missing or out of order"_s.arg(missing + 1).arg(
                                  facts.value(missing).replace(u'\n', u"\\n"_s))));
    }

    // Lines fixed whole or by their beginning, and the rows of the aligned blocks.
    void fixedLines_data()
    {
        // The line column is 1-based; whole selects an exact comparison, otherwise only the start
        // of the line is checked.
        QTest::addColumn<Getter>("getter");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("whole");
        auto row = [](const char *name, Getter getter, int line, const QString &expected, bool whole) {
            QTest::newRow(name) << getter << line << expected << whole;
        };
        // The command table: the letter, four blanks, the command, its operands and an example.
        const QStringList commands{
            u"Z    Close path"_s,
            u"M    Move to xPt yPt, e.g.: M 100 100"_s,
            u"L    Line to xPt yPt, e.g.: L 100 100"_s,
            u"Q    Quad. B\u00E9zier to xControlPt yControlPt xEndPt yEndPt, e.g.: Q 50 20 100 100"_s,
            u"C    Cubic B\u00E9zier to xControlPt1 yControlPt1 xControlPt2 yControlPt2 xEndPt yEndPt"_s,
            u"A    Elliptical arc to xEndPt yEndPt xRadius yRadius xAxisRotation largeArcFlag sweepFlag"_s,
            u"H    Horizontal line to xEndPt, e.g.: H 100"_s,
            u"V    Vertical line to yEndPt, e.g.: V 100"_s,
            u"T    Shorthand quad. B\u00E9zier to xEndPt yEndPt, e.g. T 100 100"_s,
            u"S    Shorthand cubic B\u00E9zier to xControlPt2 yControlPt2 xEndPt yEndPt, e.g. S 75 50 100 100"_s,
        };
        for (qsizetype k = 0; k < commands.size(); ++k)
            row(qPrintable(u"AddPath command %1"_s.arg(commands.at(k).at(0))), getDescAddPath, int(k) + 3,
                commands.at(k), true);
        // The remark closes the eleven-line command paragraph of shape {1, 11, ...}.
        row("AddPath remark", getDescAddPath, 13,
            u"(For the path commands H, V, T, S qbGRAPH 4.0.4 or higher is required.)"_s, true);
        row("AddPath arc heading", getDescAddPath, 15, u"Elliptical Arc:"_s, true);
        // The two flag lines are checked by prefix only, leaving the description after each value
        // free to change.
        row("AddPath large arc flag", getDescAddPath, 17, u"largeArcFlag: 0..."_s, false);
        row("AddPath sweep flag", getDescAddPath, 18, u"sweepFlag: 0..."_s, false);
        // These headings use the combining accent while the command lines above use é; both are
        // compared exactly.
        row("AddPath quadratic heading", getDescAddPath, 20, u"Shorthand quadratic Be\u0301zier curve:"_s, true);
        row("AddPath cubic heading", getDescAddPath, 23, u"Shorthand cubic Be\u0301zier curve:"_s, true);

        // Cap 0 is fixed whole, while caps 1 to 3 are prefixes ending in a blank because each line
        // goes on to describe its parameter.
        row("AddMultigon cap 0", getDescAddMultigon, 2, u"0...no cap (default)."_s, true);
        row("AddMultigon cap 1", getDescAddMultigon, 3, u"1...cut-off. "_s, false);
        row("AddMultigon cap 2", getDescAddMultigon, 4, u"2...round. "_s, false);
        row("AddMultigon cap 3", getDescAddMultigon, 5, u"3...peak. "_s, false);

        row("AddSymbolsOnPath [1]", getDescAddSymbolsOnPath, 2, u"[1] "_s, false);
        row("AddSymbolsOnPath unit 1", getDescAddSymbolsOnPath, 3, u"     1..."_s, false);
        row("AddSymbolsOnPath unit 2", getDescAddSymbolsOnPath, 4, u"     2..."_s, false);
        row("AddSymbolsOnPath unit 3", getDescAddSymbolsOnPath, 5, u"     3..."_s, false);
        row("AddSymbolsOnPath [2]", getDescAddSymbolsOnPath, 6, u"[2] "_s, false);
        row("AddSymbolsOnPath [3]", getDescAddSymbolsOnPath, 7, u"[3] "_s, false);
        row("AddSymbolsOnPath [4]", getDescAddSymbolsOnPath, 8, u"[4] "_s, false);

        for (int value = 0; value <= 4; ++value)
            row(qPrintable(u"AddText ellipsis %1"_s.arg(value)), getDescAddText, value + 4,
                u"ellipsisPosition=%1: "_s.arg(value), false);

        // The four barcodes whose function paragraph is the opening sentence alone.
        row("Barcode128", getDescBarcode128, 1,
            u"The Barcode128() function makes it possible to create Code 128 barcodes."_s, true);
        row("Barcode93", getDescBarcode93, 1,
            u"The Barcode93() function makes it possible to create Code 93 barcodes."_s, true);
        row("BarcodeI25", getDescBarcodeI25, 1,
            u"The BarcodeI25() function makes it possible to create Interleaved 2 of 5 barcodes."_s, true);
        row("BarcodePDF417", getDescBarcodePDF417, 1,
            u"The BarcodePDF417() function makes it possible to create two-dimensional PDF417 barcode symbols."_s,
            true);

        const char *saveNames[] = {"SaveAsBMPFile", "SaveAsGIFFile", "SaveAsTIFFile"};
        const Getter saveGetters[] = {getDescSaveAsBMPFile, getDescSaveAsGIFFile, getDescSaveAsTIFFile};
        // The template holds %1 twice and one arg() fills both, so SaveAsGIFFile gives "The
        // SaveAsGIFFile() function is set up ... In Linux the function SaveAsGIFFile() is
        // ignored."; with shape {1} this single line is the whole text.
        for (int k = 0; k < 3; ++k)
            row(saveNames[k], saveGetters[k], 1,
                u"The %1() function is set up exactly the same as the SaveAsPNGFile() function. "
                u"In Linux the function %1() is ignored."_s.arg(QLatin1String(saveNames[k])),
                true);

        // The flag table: the flag right-aligned in two columns, two blanks, the row text.
        const QStringList rules{u"English-US"_s, u"English-GB"_s, u"German"_s,    u"Spanish"_s, u"French"_s,
                                u"Italian"_s,    u"Greek"_s,      u"Dutch"_s,     u"Danish"_s,  u"Swedish"_s,
                                u"Norwegian"_s,  u"Finnish"_s,    u"Portuguese"_s};
        // -1 fills both flag columns, while 0 is padded with one blank.
        row("flag -1", getDescHyphenationOptions, 2, u"-1  Character based line breaks. No hyphenation."_s, true);
        row("flag 0", getDescHyphenationOptions, 3, u" 0  Word based line breaks. No hyphenation."_s, true);
        // Flag f lands on the text's line f + 3. arg(flag, 2) right-justifies the number to two
        // columns before the rule name and the optional suffix fill %2 and %3, so flag 1 gives " 1
        // English-US hyphen rules (default)." and flag 13 gives "13  Portuguese hyphen rules.".
        for (int flag = 1; flag <= 13; ++flag)
            row(qPrintable(u"flag %1"_s.arg(flag)), getDescHyphenationOptions, flag + 3,
                u"%1  %2 hyphen rules%3."_s.arg(flag, 2).arg(rules.at(flag - 1),
                                                             flag == 1 ? u" (default)"_s : QString()),
                true);
    }

    void fixedLines()
    {
        QFETCH(Getter, getter);
        QFETCH(int, line);
        QFETCH(QString, expected);
        QFETCH(bool, whole);
        const QStringList lines = linesOf(getter());
        // Guards lines.at() below against a text shorter than the row expects, reporting the
        // missing line instead of indexing past the end.
        QVERIFY2(line <= lines.size(), qPrintable(u"no line %1"_s.arg(line)));
        const QString &actual = lines.at(line - 1);
        if (whole)
            QCOMPARE(actual, expected);
        else
            QVERIFY2(actual.startsWith(expected), qPrintable(u"line %1 \"%2\" does not begin with \"%3\""_s
                                                                 .arg(line)
                                                                 .arg(actual, expected)));
    }

    // Rows marked fixed give the exact text every getter must return; the others only require one
    // shared, non-blank text.
    void identicalTexts_data()
    {
        // A row's getters return one text: the one given, or a text with content.
        QTest::addColumn<QList<Getter>>("getters");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("expected");
        // Seven getters return the same three-blank placeholder.
        QTest::newRow("blank placeholder")
            << QList<Getter>{getDescAddRoundPolygon,         getDescTableRowHeights,
                             getDescTableColumnWidths,       getDescTableColumnAlternateBackgrounds,
                             getDescTableRowAlternateBackgrounds, getDescTableColumnGap,
                             getDescTableRowGap}
            << true << u"   "_s;
        // These two getters must both return an empty text.
        QTest::newRow("empty") << QList<Getter>{getDescTableColumnAlignments, getDescTableRowAlignments} << true
                               << QString();
        // The three cell functions share one text, whose lines are checked in detail elsewhere
        // through TableCellBackground alone.
        QTest::newRow("cell addressing")
            << QList<Getter>{getDescTableCellBackground, getDescTableCellStyle, getDescTableCellBorderRect}
            << false << QString();
        // The four border getters share the six-line single-cell block.
        QTest::newRow("single-cell block")
            << QList<Getter>{getDescTableCellBorderTop, getDescTableCellBorderRight, getDescTableCellBorderBottom,
                             getDescTableCellBorderLeft}
            << false << QString();
        // Three getters share the tag sentence that tagPicture builds on.
        QTest::newRow("tag sentence") << QList<Getter>{getDescOpenTag, getDescTagText, getDescTagSymbol} << false
                                      << QString();
    }

    void identicalTexts()
    {
        QFETCH(QList<Getter>, getters);
        QFETCH(bool, fixed);
        QFETCH(QString, expected);
        // The first getter's text is the reference every getter in the row is compared with.
        const QString first = getters.first()();
        // Without the non-blank check in the other branch, a row whose getters all returned
        // nothing would pass as identical.
        if (fixed)
            QCOMPARE(first, expected);
        else
            QVERIFY2(!first.trimmed().isEmpty(), "the shared text is empty");
        // The loop starts at 0, so the first getter is called again too; the second check requires
        // repeated calls to return the same text.
        for (qsizetype k = 0; k < getters.size(); ++k) {
            QVERIFY2(getters.at(k)() == first, qPrintable(u"getter %1 of the row differs"_s.arg(k + 1)));
            QVERIFY2(getters.at(k)() == getters.at(k)(), "two calls differ");
        }
    }

    // Each shared text appears at most once per group: AddRoundPolygon in the first,
    // TableRowHeights for the blank placeholder and TableColumnAlignments for the empty text in
    // the last. Adding TableColumnGap to the last group, for instance, would make the set one
    // smaller than the group.
    void distinctTexts()
    {
        // Within each group no two texts are equal, the placeholders aside.
        const QList<QList<Getter>> groups{
            {getDescAddArc, getDescAddArrow, getDescAddArrowExt, getDescAddEllipse, getDescAddFrame,
             getDescAddLine, getDescAddMultigon, getDescAddOval, getDescAddPath, getDescAddPicture,
             getDescAddPolygon, getDescAddPolyline, getDescAddRect, getDescAddRoundFrame, getDescAddRoundPolygon,
             getDescAddRoundRect, getDescAddSlice, getDescAddSmoothPolygon, getDescAddSmoothPolyline,
             getDescAddSymbol, getDescAddSymbolsOnPath, getDescAddText, getDescAddTextOnPath},
            {getDescBarcode128, getDescBarcode39, getDescBarcode93, getDescBarcodeCodabar, getDescBarcodeEAN,
             getDescBarcodeI25, getDescBarcodePDF417, getDescBarcodeQR, getDescBarcodeUPC, getDescTagPicture,
             getDescTagText},
            {getDescSendToClipboard, getDescSaveAsBMPFile, getDescSaveAsEMFFile, getDescSaveAsGIFFile,
             getDescSaveAsJPGFile, getDescSaveAsPDFFile, getDescSaveAsPNGFile, getDescSaveAsSVGFile,
             getDescSaveAsTIFFile, getDescSaveAsWebPFile, getDescDateTimeOptions, getDescHyphenationOptions,
             getDescSetDecimalPoint, getDescSetThousandsSep},
            {getDescTableTexts, getDescTableRowHeights, getDescTableColumnAlignments, getDescTableCellBackground,
             getDescTableCellBorderTop, getDescTableCellPadding},
        };
        // QSet keeps one copy of equal texts, so its size matches the group only when all texts
        // differ; the failure does not name the equal pair.
        for (const QList<Getter> &group : groups) {
            QSet<QString> texts;
            for (Getter getter : group)
                texts.insert(getter());
            QCOMPARE(texts.size(), group.size());
        }
    }

    void sharedParagraphs()
    {
        // The smooth shapes share their second paragraph.
        QCOMPARE(linesOf(getDescAddSmoothPolygon()).at(2), linesOf(getDescAddSmoothPolyline()).at(2));

        // Both corner sentences are the same in the two rounded rectangles.
        const auto corners = [](const QString &text) { return text.mid(text.indexOf(u" The argument cornerRadius")); };
        QCOMPARE(corners(getDescAddRoundFrame()), corners(getDescAddRoundRect()));

        // JPEG and WebP share the trade-off sentence.
        const QString tradeOff = u"High image quality means larger files as a result of lower compression and "
                                 u"vice-versa, low image quality leads to smaller files with higher compression of "
                                 u"image information."_s;
        // The same full sentence must appear in both texts, not just similar wording.
        QVERIFY(getDescSaveAsJPGFile().contains(tradeOff));
        QVERIFY(getDescSaveAsWebPFile().contains(tradeOff));

        // The same-setup sentence opens seven save texts and is the second of EMF's; the platform
        // sentence ends four of them.
        for (const QString &name : {u"SaveAsJPGFile"_s, u"SaveAsBMPFile"_s, u"SaveAsTIFFile"_s, u"SaveAsGIFFile"_s,
                                    u"SaveAsPDFFile"_s, u"SaveAsSVGFile"_s, u"SaveAsWebPFile"_s, u"SaveAsEMFFile"_s}) {
            const QString sameSetup =
                u"The %1() function is set up exactly the same as the SaveAsPNGFile() function."_s.arg(name);
            const QString text = text_audit::textOf(name);
            // EMF's text must hold the sentence after its start, which indexOf > 0 checks by
            // ruling out both absence and position 0; the other seven must begin with it.
            QVERIFY2(name == u"SaveAsEMFFile" ? text.indexOf(sameSetup) > 0 : text.startsWith(sameSetup),
                     qPrintable(name + u": same-setup sentence"_s));
            // The platform sentence must close the texts of BMP, GIF, TIFF and JPG and must not
            // close those of PDF, SVG, WebP or EMF.
            const bool ignoredInLinux = text.endsWith(u"In Linux the function %1() is ignored."_s.arg(name));
            QVERIFY2(ignoredInLinux == QStringList({u"SaveAsJPGFile"_s, u"SaveAsBMPFile"_s, u"SaveAsTIFFile"_s,
                                                    u"SaveAsGIFFile"_s})
                                           .contains(name),
                     qPrintable(name + u": platform sentence"_s));
        }
        // The PNG text is the one the others point to, so it must not refer to a same-setup
        // function itself nor mention WebP.
        QVERIFY(!getDescSaveAsPNGFile().contains(u"set up exactly the same"));
        QVERIFY(!getDescSaveAsPNGFile().contains(u"WebP"));

        // The barcodes close alike: the four-line texts differ only in their first line.
        const QString closing = u"\n\nPlease note: Using a high print resolution is recommended for all types of "
                                u"barcodes.\nFor example: OpenDrawing(300;200;print)"_s;
        for (Getter getter : {getDescBarcode128, getDescBarcode39, getDescBarcode93, getDescBarcodeCodabar,
                              getDescBarcodeEAN, getDescBarcodeI25, getDescBarcodePDF417, getDescBarcodeQR,
                              getDescBarcodeUPC}) {
            const QString text = getter();
            // The first 30 characters in the message identify which barcode text failed.
            QVERIFY2(text.endsWith(closing), qPrintable(text.left(30)));
            // The name is cut from the text itself: "The Barcode39() function ..." gives "The
            // Barcode39" before the first "(", and mid(4) drops "The ", so the check below
            // confirms the sentence pattern around whatever name the text holds.
            const QString name = text.section(u'(', 0, 0).mid(4);
            QVERIFY2(text.startsWith(u"The %1() function makes it possible to create "_s.arg(name)),
                     qPrintable(name));
        }
    }

    void tagPicture()
    {
        // The tag sentence, one blank, and AddPicture from its second paragraph on.
        const QString tag = getDescOpenTag();
        // The tag sentence must be one non-empty line, so that joining it below shifts
        // AddPicture's lines by a fixed amount.
        QVERIFY2(!tag.isEmpty() && !tag.contains(u'\n'), "the tag sentence is one line");
        const QStringList picture = linesOf(getDescAddPicture());
        // mid(2) drops AddPicture's one-line first paragraph and the empty line after it; the tag
        // sentence and one blank take their place in front of AddPicture's third line.
        const QString expected = tag + u' ' + picture.mid(2).join(u'\n');
        QCOMPARE(getDescTagPicture(), expected);
        const QStringList lines = linesOf(getDescTagPicture());
        // The tag text's first line is thus the tag sentence joined to AddPicture's second
        // paragraph.
        QCOMPARE(lines.first(), tag + u' ' + picture.at(2));
        for (int line : {3, 5, 7, 9})
            QCOMPARE(lines.at(line - 1), picture.at(line + 1));
    }

    void tableExamples()
    {
        // Every example names TableCellBackground with yellow, its index fields right-aligned to the widths
        // of its block; the continuation lines begin with 29 and 31 blanks.
        struct Example {
            // 1-based line of the text on which the example call stands.
            int line;
            // The index fields of the call, in order.
            QList<int> indices;
        };
        struct Block {
            // One column width per field, shared by every example of the block so their fields
            // line up.
            QList<int> widths;
            QList<Example> examples;
        };
        const QList<Block> blocks{
            {{2, 2}, {{2, {5, 3}}, {3, {5, -1}}, {4, {-1, -1}}, {5, {5, -2}}, {6, {-3, -2}}}},
            {{2, 1, 2, 2},
             {{8, {1, 2, 3, 2}}, {9, {1, 1, 1, -1}}, {10, {2, 1, 2, -1}}, {11, {2, 1, 5, -1}},
              {12, {-1, 1, -1, -1}}, {13, {-2, 1, -1, -1}}}},
            {{1, 2, 2, 2},
             {{15, {1, 1, -1, 1}}, {16, {1, 2, -1, 2}}, {17, {1, 2, -1, 5}}, {18, {1, -1, -1, -1}},
              {19, {1, -2, -1, -1}}}},
        };
        // Both getters are checked because the padding text begins with the whole addressing text
        // and so carries the same example lines at the same positions.
        for (Getter getter : {getDescTableCellBackground, getDescTableCellPadding}) {
            const QStringList lines = linesOf(getter());
            for (const Block &block : blocks)
                for (const Example &example : block.examples) {
                    const QString call = u"TableCellBackground("_s + rightAligned(example.indices, block.widths)
                                         + u";yellow) /* "_s;
                    QVERIFY2(lines.at(example.line - 1).startsWith(call),
                             qPrintable(u"line %1: expected to begin \"%2\""_s.arg(example.line).arg(call)));
                }
            const QString multi[] = {
                u"TableCellBackground("_s + rightAligned({1, 1, 1, -1}, {1, 1, 2, 2}) + u" /* "_s,
                QString(29, u' ') + rightAligned({-1, 1, -1, -1}, {2, 1, 2, 2}) + u";yellow) /* "_s,
                u"TableCellBackground("_s + rightAligned({1, 1, -1, 1}, {1, 2, 2, 2}) + u" /* "_s,
                QString(31, u' ') + rightAligned({1, -1, -1, -1}, {1, 2, 2, 2}) + u";yellow) /* "_s,
            };
            for (int k = 0; k < 4; ++k)
                QVERIFY2(lines.at(21 + k).startsWith(multi[k]),
                         qPrintable(u"line %1: expected to begin \"%2\""_s.arg(22 + k).arg(multi[k])));
            QVERIFY(lines.at(28).startsWith(u"TableCellBackground(0;yellow) /* "));

            // Every example line carries a comment and names no other function.
            int examples = 0;
            for (const QString &line : lines) {
                if (!line.contains(u"/*"))
                    continue;
                ++examples;
                // The comment must close the line, and there is only one per line.
                QVERIFY2(line.endsWith(u" */") && line.count(u"/*") == 1, qPrintable(line));
                // A line either starts the call or is a continuation beginning with a blank.
                QVERIFY2(line.startsWith(u"TableCellBackground(") || line.startsWith(u' '), qPrintable(line));
                // Every "(" must open the call itself or a "cell(", so no other function call can
                // appear; "TableCellBackground(" holds no "cell(" because of its capital C.
                QVERIFY2(line.count(u'(') == line.count(u"TableCellBackground(") + line.count(u"cell("),
                         qPrintable(line));
            }
            // The 5, 6 and 5 single-line examples of the three blocks, the four lines of the
            // two-range examples and the one short-form example.
            QCOMPARE(examples, 5 + 6 + 5 + 4 + 1);
        }

        // The single-cell block is the cell-addressing text's first six lines; TableCellPadding goes on
        // after it with two line ends and its paragraph.
        const QString addressing = getDescTableCellBackground();
        const QString singleCell = getDescTableCellBorderTop();
        // The single-cell block is the first six lines of the addressing text, rejoined with line
        // ends.
        QCOMPARE(singleCell, linesOf(addressing).mid(0, 6).join(u'\n'));
        // The padding text continues the addressing text after exactly one empty line.
        QVERIFY(getDescTableCellPadding().startsWith(addressing + u"\n\n"_s));
        // Skipping the addressing text and the two line ends leaves only the padding paragraph,
        // which must be a single line.
        QVERIFY(!getDescTableCellPadding().mid(addressing.size() + 2).contains(u'\n'));
    }

    void tableTexts()
    {
        // The separators stand as escapes: a backslash and a letter each, and one real line break.
        const QString text = getDescTableTexts();
        // The only real line end separates the two lines of shape {2}.
        QCOMPARE(text.count(u'\n'), 1);
        QVERIFY(text.contains(u"\"\\n\""));
        QVERIFY(text.contains(u"\"\\t\""));
        // Exactly two backslashes, one per escape, so no other escape appears in the text.
        QCOMPARE(text.count(u'\\'), 2);
    }
};

// The GUI-less main creates a QCoreApplication, which is all these string checks need, and runs
// every private slot in declaration order.
QTEST_GUILESS_MAIN(PrimitiveOutputTableDescriptionsTest)
#include "tst_primitive_output_table_descriptions.moc"
