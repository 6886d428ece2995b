// Audit of the example catalogue: recomputes the whole-catalogue figures of
// the example-line format (entries, lines, calls, arguments, values, texts,
// escapes, comments and their columns, blanks at line ends, zero-width
// spaces, characters and lengths), the figures and fixed lines of each
// content area, and checks every call against the stored function header.
// A failure names the entry, the line and the figure that is off.

#include "content/examples/examples.h"
#include "content/signatures/signatures.h"
#include "text_audit.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>

using examples::ExampleEntry;

namespace {

// Reads every line of the seven example areas into one numbered list, splits each line with a
// small parser into call name, arguments, quoted texts and trailing comment, and compares the
// resulting counts, columns and exact texts with figures written into this test. catalogue() walks
// the areas in the order of the `areas` table, so the `Area` enum, `areaNames`, `areaEntries` and
// the per-area data rows must all keep that same order. The stored function headers, looked up by
// name, supply the argument lists that calls are checked against. Every check adds to a Findings
// object instead of stopping, and VERIFY_FINDINGS then fails the slot once with all messages
// joined.
constexpr QChar zeroWidthSpace(0x200B);

// The content areas, each held in its own source file.
enum Area { LayoutDataOutput, AxisCharts, RadialFlowCharts, TablesTags, ChartElements, Styles, PrimitivesFormats };
// Row names of the per-area data rows, indexed by area number; the order matches the `Area` enum
// and the `areas` table, so a new area has to be added to all of them and to `areaEntries` at the
// same position.
const char *const areaNames[] = {"layout, data, output",
                                 "axis-based charts, overlays",
                                 "radial and flow charts",
                                 "tables, tags",
                                 "chart elements",
                                 "styles",
                                 "primitives, barcodes, formats"};
// Functions that return each area's stored entries as a span, indexed by the `Area` value;
// catalogue() numbers areas by their position here, which is what `Line::area` holds and what the
// per-area slots compare against.
constexpr std::span<const ExampleEntry> (*areas[])() = {
    examples::layoutDataOutputExamples,       examples::axisChartExamples,
    examples::radialFlowChartExamples,        examples::tableTagExamples,
    examples::chartElementExamples,           examples::styleExamples,
    examples::primitiveBarcodeFormatExamples,
};

// One catalogue line, with the key of its entry, its position inside that entry and the area it
// was read from.
struct Line {
    QString key;
    int number = 0; // counted from 1
    // Index into `areas`, compared with `Area` values by the slots that look at a single area.
    int area = 0;
    QString text;
};

// Formats a place as "Key line N"; the expected name lists in the slots are written in exactly
// this form, so changing the wording makes all of them mismatch.
QString where(const QString &key, int number)
{
    return QStringLiteral("%1 line %2").arg(key).arg(number);
}

QString where(const Line &line)
{
    return where(line.key, line.number);
}

// One example line taken apart: a call with its arguments, texts and
// trailing comment, or a comment standing alone.
struct Parsed {
    // Set only for a complete call followed by nothing or by one well-formed comment, or for a
    // comment standing alone; a failed parse still keeps whatever fields were filled before it
    // stopped.
    bool ok = false;
    bool commentOnly = false;
    QString name;
    QStringList args;             // as written, zero-width spaces kept
    QStringList texts;            // what stands between the double quotes, escapes as written
    int callLength = 0;           // up to and including ")"
    int blanksBeforeComment = -1; // -1: no comment
    QString comment;              // from "/*" to "*/"
    int commentColumn = 0;        // of "/*", counted from 1
    int commentEnd = 0;           // column of the closing "/"
    // Blanks after the last non-blank character, counted for every kind of line, comment-only ones
    // included.
    int trailingBlanks = 0;
    // Set when a U+200B stands unescaped between a text's quotes; one right after a backslash is
    // copied as part of the escape and does not set it.
    bool zeroWidthInText = false;
};

Parsed parse(const QString &line)
{
    Parsed p;
    const int n = int(line.size());
    int end = n;
    // end ends up just past the last non-blank character, so `n - end` is the count of trailing
    // blanks; a line of blanks only gives end 0.
    while (end > 0 && line[end - 1] == u' ')
        --end;
    p.trailingBlanks = n - end;
    if (line.startsWith(u"/*")) {
        p.commentOnly = true;
        p.comment = line.left(end);
        p.commentColumn = 1;
        p.commentEnd = end;
        p.ok = p.comment.endsWith(u"*/") && p.comment.size() >= 4;
        return p;
    }
    const int open = int(line.indexOf(u'('));
    // No "(" at all (-1) or one in the first column leaves no name, so the line fails with ok
    // false.
    if (open <= 0)
        return p;
    p.name = line.left(open);
    QString arg;
    QString text;
    bool inText = false;
    bool closed = false;
    // i always points at the next character to read; after the loop it is the index just past ")",
    // which is why it can serve as callLength.
    int i = open + 1;
    while (i < n && !closed) {
        const QChar c = line[i++];
        if (inText) {
            // Inside a text a backslash and the character after it are copied as one unit to both
            // the argument and the text, so an escaped quote never ends the text; a backslash in
            // the last column falls through and is copied alone.
            if (c == u'\\' && i < n) {
                arg += c;
                arg += line[i];
                text += c;
                text += line[i++];
                continue;
            }
            arg += c;
            // The closing quote goes into the argument but not into the text, so args keep the
            // quotes as written while texts hold only what stands between them.
            if (c == u'"') {
                inText = false;
                p.texts << text;
            } else {
                if (c == zeroWidthSpace)
                    p.zeroWidthInText = true;
                text += c;
            }
        } else if (c == u'"') {
            // The opening quote is kept in the argument; any ";" or ")" read after it belongs to
            // the text until the closing quote.
            inText = true;
            text.clear();
            arg += c;
        } else if (c == u';') {
            p.args << arg;
            arg.clear();
        } else if (c == u')') {
            p.args << arg;
            closed = true;
        } else {
            arg += c;
        }
    }
    // Without a closing ")" the line fails, keeping the name and the arguments read so far.
    if (!closed)
        return p;
    // `()` leaves one empty argument after the loop; it is turned into none, so `TreeMap()` counts
    // as a bare call while `(;)` still has two empty arguments.
    if (p.args == QStringList{QString()})
        p.args.clear();
    p.callLength = i;
    // Whatever follows ")" must be blanks and then one comment that reaches the end of the line;
    // anything else leaves ok false with `comment` already filled.
    if (i < end) {
        int blanks = 0;
        while (i + blanks < end && line[i + blanks] == u' ')
            ++blanks;
        p.comment = line.mid(i + blanks, end - i - blanks);
        if (!p.comment.startsWith(u"/*") || !p.comment.endsWith(u"*/") || p.comment.size() < 4)
            return p;
        p.blanksBeforeComment = blanks;
        p.commentColumn = i + blanks + 1;
        p.commentEnd = end;
    }
    p.ok = true;
    return p;
}

// Strips every U+200B so that an argument written after ";" plus a zero-width space compares like
// one written after a plain ";".
QString withoutZeroWidth(QString text)
{
    return text.remove(zeroWidthSpace);
}

// An argument with each quoted text replaced by `stand` (texts may hold
// blanks, ";", "+" and "%" that are no part of the argument's own syntax).
QString outsideTexts(const QString &arg, const QString &stand = QString())
{
    // Matches one double-quoted text, taking backslash escapes as pairs just as parse() does, so
    // an escaped quote stays inside the match; zero-width spaces are removed before matching.
    static const QRegularExpression quoted(QStringLiteral("\"(?:\\\\.|[^\"\\\\])*\""));
    QString plain = withoutZeroWidth(arg);
    return plain.replace(quoted, stand);
}

int percentagesIn(const QString &arg)
{
    // Counts a digit directly followed by "%" outside texts, so `2% 0 2% 0` counts 2, while a "%"
    // inside a quoted format such as "|f1|%" counts none.
    static const QRegularExpression percentage(QStringLiteral("\\d%"));
    return int(outsideTexts(arg).count(percentage));
}

bool isConstantSet(const QString &arg)
{
    // A "+" outside texts joins constants, as in `shadow+horizontal+label`; one inside quotes does
    // not count.
    return outsideTexts(arg).contains(u'+');
}

// An argument of several elements separated by blanks (a quoted text is one
// element, and a font name with blanks counts as well); a leading blank that
// only lines a number up makes no list.
bool isList(const QString &arg)
{
    // Texts become the single letter T so that a quoted text with blanks counts as one element,
    // and trimming removes the single leading blank of `; 2`. Example: " 2" is no list, while "-1
    // 1 0 1" is one.
    return outsideTexts(arg, QStringLiteral("T")).trimmed().contains(u' ');
}

// Areas in `areas` order, entries in the order each area function returns them, lines numbered
// from 1; every slot that walks the catalogue builds this list anew.
QList<Line> catalogue()
{
    QList<Line> lines;
    for (int a = 0; a < int(std::size(areas)); ++a)
        for (const ExampleEntry &entry : areas[a]())
            for (std::size_t i = 0; i < entry.lines.size(); ++i)
                lines.append({entry.key.toString(), int(i) + 1, a, entry.lines[i].toString()});
    return lines;
}

// Entries in the order examples::forEachExample visits them; slots that need a fixed order sort
// the names they collect.
QList<const ExampleEntry *> allEntries()
{
    QList<const ExampleEntry *> entries;
    examples::forEachExample([&](const ExampleEntry &entry) { entries.append(&entry); });
    return entries;
}

const ExampleEntry *entry(const QString &key)
{
    // Returns null when findExample finds nothing; every caller here tests for null before reading
    // the entry.
    return examples::findExample(key);
}

// A missing entry or a number outside 1..size gives the marker "<no line>", which parse() rejects
// for lacking "(" and which differs from every expected text written in this test.
QString lineOf(const QString &key, int number)
{
    const ExampleEntry *e = entry(key);
    if (!e || number < 1 || number > int(e->lines.size()))
        return QStringLiteral("<no line>");
    return e->lines[std::size_t(number - 1)].toString();
}

// The argument names of a stored header; `open` is set when the header
// repeats a run with a "..." element, so that any number of arguments fits.
QStringList headerArguments(const QString &name, bool *open)
{
    // `*open` is cleared before the null test so callers get a defined value even when no header
    // exists and the list comes back empty.
    const signatures::FunctionHeader *h = signatures::findFunctionHeader(name);
    *open = false;
    if (!h)
        return {};
    const QString header = h->header.toString();
    // The names are what lies between the first "(" and the last character, split at ";"; an empty
    // pair of parentheses gives no names. Example: a header `F(a;b;...)` gives a, b and ..., with
    // open set.
    const int from = int(header.indexOf(u'(')) + 1;
    const QString inner = header.mid(from, header.size() - from - 1);
    const QStringList names = inner.isEmpty() ? QStringList() : inner.split(u';');
    *open = names.contains(QStringLiteral("..."));
    return names;
}

// Collects every discrepancy of one test, so that one run names them all.
struct Findings {
    // Messages in the order the checks ran, so the report follows catalogue order.
    QStringList items;
    // Records a message only when the two numbers differ, naming the figure, the expected and the
    // actual value, e.g. "calls: 610 expected, got 609".
    void figure(const QString &what, qsizetype expected, qsizetype got)
    {
        if (expected != got)
            items << QStringLiteral("%1: %2 expected, got %3").arg(what).arg(expected).arg(got);
    }
    void check(bool ok, const QString &what)
    {
        if (!ok)
            items << what;
    }
    // Joins all messages with "; " and encodes them as UTF-8 for the message argument of QVERIFY2.
    QByteArray report() const { return items.join(QStringLiteral("; ")).toUtf8(); }
};

// Fails the current slot once when any finding was recorded, with every message in one report.
#define VERIFY_FINDINGS(findings) QVERIFY2((findings).items.isEmpty(), (findings).report().constData())

// Turns lines into their "Key line N" names, keeping their order.
QStringList names(const QList<Line> &lines)
{
    QStringList out;
    for (const Line &line : lines)
        out << where(line);
    return out;
}

// Each area's entries, in the order of the function groups: "Key:lines" or
// "Key:lines:numbers of the lines that hold a comment".
struct ExpectedEntry {
    QString key;
    int lines = 0;
    // 1-based numbers of lines holding any comment, trailing or alone, in ascending order, as they
    // are compared with a list built line by line.
    QList<int> commented;
};

QList<ExpectedEntry> expectedEntries(const QString &table)
{
    QList<ExpectedEntry> out;
    for (const QString &item : table.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(u':');
        ExpectedEntry e{f.value(0), f.value(1).toInt(), {}};
        if (f.size() > 2)
            for (const QString &n : f[2].split(u','))
                e.commented << n.toInt();
        out << e;
    }
    return out;
}

// One table per area in `areas` order, which must agree with entriesOfEachArea_data: the first
// table lists 25 entries whose counts add up to 74 lines (18 data, 14 open and close, 42 output).
const char *const areaEntries[] = {
    // layout, data, output
    "ChartData:4 ChartDataLowerLimits:2 ChartDataOptions:4:3,4 ChartDataRead:3 ChartDataUpperLimits:2 ChartDataWrite:3 "
    "CloseChart:0 CloseDrawing:0 CloseView:0 OpenChart:2 OpenDrawing:3 OpenGroup:2:2 OpenTable:2 OpenTag:2 OpenView:3 "
    "SaveAsBMPFile:4 SaveAsEMFFile:3 SaveAsGIFFile:3 SaveAsJPGFile:4 SaveAsPDFFile:6:2,3 SaveAsPNGFile:6 "
    "SaveAsSVGFile:4 SaveAsTIFFile:4 SaveAsWebPFile:4 SendToClipboard:4:1,2,3,4",
    // axis-based charts, overlays
    "AreaChart:2 AreaChart2D:2 AreaChartOptions:2 BarChart:4 BarChart2D:4 BarChartOptions:2 BoxPlot:2 BoxPlotOptions:3 "
    "BubbleChart:2 BubbleChart2D:2 BubbleChartOptions:3 CandlestickChart:2 CandlestickChart2D:2 "
    "CandlestickChartOptions:2 ContourPlot:2 ContourPlotOptions:2 DensityPlot:2 DensityPlotOptions:2 GanttChart:2 "
    "GanttChartOptions:2 HeatMap:3:1,2,3 HeatMapOptions:7:1,2,3,4,5,6,7 HighLowChart:2 HighLowChart2D:2 "
    "HighLowChartOptions:2 Histogram:2 HistogramOptions:3:3 HistogramRange:2 LineChart:3 LineChart2D:3 "
    "ScatterChart:2 ScatterChart2D:2 VectorPlot:2 VectorPlot2D:2 VectorPlotOptions:11:1,2,3,4,5,6,7,8,9,10,11 "
    "ViolinPlot:2 ViolinPlotOptions:3 CurveFitting:2:2 CurveFittingLineStyle:2 CurveFittingOptions:2 "
    "DropLineStyle:2 DropLineReferenceLine:2 DropLineReferencePoint:2 DropLineReferenceSeries:2 "
    "ErrorBarData:2:1,2 ErrorBars:2 ErrorBarStyle:2:1 ErrorBarStyle2D:2 MovingAverage:2 MovingAverageLineStyle:2 "
    "MovingAverageOptions:2:1,2",
    // radial and flow charts
    "ChordDiagram:3 ChordDiagramData:3 ChordDiagramLinkColorScheme:3 ChordDiagramLinkLabel:3 ChordDiagramLinkStyle:3 "
    "ChordDiagramNodeColorScheme:3 ChordDiagramNodeLabel:3 ChordDiagramNodeStyle:3 ChordDiagramOptions:3 PieChart:2 "
    "PieChartAuxLines:2 PieChartCenterLabelBackground:2 PieChartCenterLabelBackgroundOptions:3 "
    "PieChartCenterLabelStyle:2 PieChartCenterLabelText:2:2 PieChartExplodeDepths:3 PieChartExplodes:3 "
    "PieChartInnerLabelBackground:2 PieChartInnerLabelBackgroundOptions:3 PieChartInnerLabelStyle:2 "
    "PieChartInnerLabelTexts:2:1,2 PieChartLabelOptions:2 PolarChart:2 PolarChartOptions:3 RadarChart:2 "
    "RadarChartOptions:3 SankeyDiagram:3 SankeyDiagramData:3 SankeyDiagramLinkColorScheme:3 SankeyDiagramLinkLabel:3 "
    "SankeyDiagramLinkStyle:3 SankeyDiagramNodeColorScheme:3 SankeyDiagramNodeLabel:3 SankeyDiagramNodeStyle:3 "
    "SankeyDiagramOptions:3 TreeMap:2 TreeMapOptions:3 VennDiagram:1",
    // tables, tags
    "TableCellBackground:1 TableCellBorderBottom:2 TableCellBorderLeft:2 TableCellBorderRect:2:1 "
    "TableCellBorderRight:2 TableCellBorderTop:2 TableCellStyle:2:1 TableColumnAlignments:2 "
    "TableColumnAlternateBackgrounds:2:1 TableColumnGap:2 TableColumnWidths:2:1,2 TableRowAlignments:2 "
    "TableRowAlternateBackgrounds:2:1 TableRowGap:2 TableRowHeights:2 TableTexts:1 TableCellPadding:2 TagPicture:1 "
    "TagSymbol:1 TagText:1",
    // axes, grids, backgrounds, legends, titles
    "AxisLabelBackground:2 AxisLabelBackgroundOptions:3 AxisLabelOptions:2 AxisLabelStyle:2 AxisLabelText:2:2 "
    "AxisLine:2:1 AxisMajorTickLabelBackground:2:1,2 AxisMajorTickLabelBackgroundOptions:3 "
    "AxisMajorTickLabelOptions:2 AxisMajorTickLabelStyle:2 AxisMajorTickLabelTexts:2 AxisMajorTicks:2:1 "
    "AxisMinorTickLabelBackground:2 AxisMinorTickLabelBackgroundOptions:3 AxisMinorTickLabelOptions:2 "
    "AxisMinorTickLabelStyle:2 AxisMinorTickLabelTexts:2 AxisMinorTicks:2 AxisOptions:3:2,3 Scaling:4 "
    "ScalingOptions:2 Background:2 BackgroundOptions:3 BackgroundPict:4 ChartBackground:2 ChartBackgroundOptions:3 "
    "ChartBackgroundPict:4 GridFrame:2 GridLocation:2:2 MajorGridLineColors:2 MajorGridLinePatterns:2 "
    "MajorGridLineWidths:3:1,2,3 MajorGridStripeColors:2 MajorGridStripePatterns:2 MinorGridLineColors:2 "
    "MinorGridLinePatterns:2 MinorGridLineWidths:2 MinorGridStripeColors:2 MinorGridStripePatterns:2 "
    "LegendBackground:2 LegendBackgroundOptions:3 LegendOptions:6:2,3,4,5,6 LegendStyle:3 LegendTexts:1 "
    "LegendTitle:2 TitleBackground:3 TitleBackgroundOptions:3 TitleOptions:2 TitleStyle:2 TitleSubStyle:2 "
    "TitleText:3",
    // styles
    "ArrowStyle:2 BarStyle:9:1,2,3,4,5,6,7,8,9 BorderColorScheme:4:4 BorderStyle:3 FillColorScale:5:1,2,3,4,5 "
    "FillColorScheme:3:3 FillStyle:2 LabelBackground:2 LabelBackgroundOptions:3 LabelOptions:2 LabelStyle:2 "
    "LabelTexts:2 LineColorScheme:4:4 LineStyle:3 PictureStyle:4 ShadowStyle:3 SymbolColorScheme:4:4 SymbolStyle:2",
    // graphics primitives, barcodes, formats
    "AddArc:3 AddArrow:2 AddArrowExt:2 AddEllipse:2 AddFrame:2 AddLine:2 AddMultigon:3:1,2,3 AddOval:3 AddPath:6:1 "
    "AddPicture:4 AddPolygon:2 AddPolyline:2 AddRect:2 AddRoundFrame:3 AddRoundPolygon:1 AddRoundRect:3 AddSlice:3 "
    "AddSmoothPolygon:2 AddSmoothPolyline:2 AddSymbol:2 AddText:3 AddTextOnPath:1 Barcode128:3 Barcode39:3 "
    "Barcode93:3 BarcodeCodabar:3:2 BarcodeEAN:4:1,2,3,4 BarcodeI25:2 BarcodePDF417:3 BarcodeQR:3 "
    "BarcodeUPC:4:1,2,3,4 DateTimeOptions:3:1,2,3 HyphenationOptions:3:1,2,3 SetDecimalPoint:2 "
    "SetThousandsSep:3:1,2,3",
};

// Key, line number and exact text of one fixed line, held as views on the string literals below,
// which live for the whole run.
struct QuotedLine {
    QStringView key;
    int number;
    QStringView text;
};

// Lines whose wording is fixed, character for character.
constexpr QuotedLine linesAsQuoted[] = {
    {u"ChartData", 2, u"ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)"},
    {u"ChartData", 4, u"ChartData(12/31/2021&14:00 12/31/2021&18:15 1/1/2022&7:53)"},
    {u"ChartDataOptions", 1, u"ChartDataOptions(xyxy)"},
    {u"ChartDataOptions", 2, u"ChartData(23 45;34 67;11 76;12 56;44 21)"},
    {u"ChartDataOptions", 3, u"ChartDataOptions(;1)      /* Sort in ascending order.  */"},
    {u"ChartDataOptions", 4, u"ChartDataOptions(xxyy;-1) /* Sort in descending order. */"},
    {u"ChartDataRead", 3, u"ChartDataRead(\"C:/Programs/Data/plotdata.txt\";;\";\";\" \")"},
    {u"ChartDataWrite", 3, u"ChartDataWrite(\"ChartData.txt\";;;;\";\";\" \";\"|i0|\";\"|f2|\")"},
    {u"OpenDrawing", 2, u"OpenDrawing(800;600;print)"},
    {u"OpenView", 3, u"OpenView(-50;80;240;110;-90)"},
    {u"OpenChart", 2, u"OpenChart(100;150;400;250;on)"},
    {u"OpenGroup", 2, u"OpenGroup(-90) /* Rotate group objects counter-clockwise by 90 degrees. */"},
    {u"SaveAsPNGFile", 2, u"SaveAsPNGFile(\"Chart.png\";addCounter;;2)"},
    {u"SaveAsJPGFile", 2, u"SaveAsJPGFile(\"Graphs/Graph_A.jpg\";replace;;high;2)"},
    {u"SaveAsPDFFile", 2, u"SaveAsPDFFile(\"~/Desktop/images.pdf\";3)    /* Append drawing to file. */"},
    {u"SaveAsPDFFile", 3, u"SaveAsPDFFile(\"~/Desktop/images.pdf\";3 18) /* Insert before page 18.  */"},
    {u"SendToClipboard", 1, u"SendToClipboard()     /* Mac: PDF vector image, Win: Bitmap image (1x) */"},
    {u"SendToClipboard", 2, u"SendToClipboard(1)    /* Bitmap image in original size. */"},
    {u"SendToClipboard", 3, u"SendToClipboard(2.5)  /* Bitmap image 2.5x larger than original size. */"},
    {u"SendToClipboard", 4, u"SendToClipboard(0.75) /* Bitmap image 75% of original size. */"},
    {u"BarChart", 4, u"BarChart(shadow+horizontal+label;;-50)"},
    {u"BoxPlotOptions", 3, u"BoxPlotOptions(;on;on;on;on;off;off;;95)"},
    {u"CandlestickChart", 1, u"CandlestickChart(;;5;right;5;left)"},
    {u"ContourPlot", 2, u"ContourPlot(label+symbol;11;5;0;)"},
    {u"ContourPlotOptions", 2, u"ContourPlotOptions(-500 -450 -400 -300 -200 -100 0 100 200 300 400 450 500;;0)"},
    {u"DensityPlotOptions", 1, u"DensityPlotOptions(0.25 5 5;#666)"},
    {u"HeatMapOptions", 1, u"HeatMapOptions(2)     /* 2 pixel wide gap. */ "},
    {u"HeatMapOptions", 2, u"HeatMapOptions(0.5%)  /* Gap size is 0.5% of the diagonal of the plot area. */ "},
    {u"HeatMapOptions", 7,
     u"HeatMapOptions(;;0.5) /* The cell with the lowest value has half the size of the max. cell. */"},
    {u"HistogramOptions", 3, u"HistogramOptions(on;;;;-1) /* Sort frequencies of 1st series in descending order. */"},
    {u"VectorPlotOptions", 1, u"VectorPlotOptions(0)      /* No arrowheads. */"},
    {u"VectorPlotOptions", 4, u"VectorPlotOptions(3 3)    /* Arrowheads on both ends. */"},
    {u"VectorPlotOptions", 7,
     u"VectorPlotOptions(;30%)   /* Max. arrow length 30% of the diagonal of the plot area. */"},
    {u"VectorPlotOptions", 10, u"VectorPlotOptions(;;;0.5) /* Anchor point is set to the middle of the arrow */"},
    {u"ViolinPlotOptions", 2, u"ViolinPlotOptions(75;\u200B25;\u200B100;\u200B0;\u200B;\u200B1)"},
    {u"CurveFitting", 2, u"CurveFitting(2;3) /* Cubic curve. */"},
    {u"MovingAverage", 2, u"MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)"},
    {u"ErrorBars", 1, u"ErrorBars(all;y;both;percent;;;10;10)"},
    {u"DropLineReferencePoint", 2, u"DropLineReferencePoint(all;40;60;bullet;5;;red)"},
    {u"PieChart", 2, u"PieChart(label;20;80;-135;270)"},
    {u"PieChartAuxLines", 2, u"PieChartAuxLines(;;bottom;;black)"},
    {u"PieChartCenterLabelBackgroundOptions", 3, u"PieChartCenterLabelBackgroundOptions(2% 0 2% 0;5 10)"},
    {u"PieChartCenterLabelStyle", 1, u"PieChartCenterLabelStyle(Times New Roman;14)"},
    {u"PieChartCenterLabelText", 1, u"PieChartCenterLabelText(\"Distribution\\nA\")"},
    {u"PieChartInnerLabelTexts", 1, u"PieChartInnerLabelTexts(\"|||f1|%\")      /* Show percent values. */"},
    {u"PieChartInnerLabelTexts", 2, u"PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\") /* Show abs. & percent values. */"},
    {u"PieChartExplodes", 1, u"PieChartExplodes(15;all)"},
    {u"PolarChartOptions", 3, u"PolarChartOptions(2;oval;;;20;25;0)"},
    {u"RadarChart", 2, u"RadarChart(symbol+shadow;120;-240)"},
    {u"ChordDiagramData", 1, u"ChordDiagramData(1;\"A\" 0 3 0 1 5 0 0 0 1;\"B\" 3 0 0 2 0 0 0 0 0;...)"},
    {u"ChordDiagramData", 3, u"ChordDiagramData(3;\"A\" \"B\" \"C\" \"D\";0 1 3.85;0 2 1.25;1 3 1.55;...)"},
    {u"ChordDiagramLinkLabel", 1,
     u"ChordDiagramLinkLabel(;\u200B;\u200B0;\u200B\"{SOURCE_ID}-{TARGET_ID}\\n|u|\";\u200BArial;\u200B10.5)"},
    {u"ChordDiagramLinkLabel", 2,
     u"ChordDiagramLinkLabel(\"A\";\"Z\";1;\"|f2|\";\u200BVerdana;\u200B12;\u200Bbold;\u200Bred)"},
    {u"ChordDiagramLinkStyle", 2, u"ChordDiagramLinkStyle(;\u200B;\u200B#0f02)"},
    {u"ChordDiagramNodeLabel", 3,
     u"ChordDiagramNodeLabel(\"B\";\u200Bauto;\u200B\"ID \\\"{NODE_ID}\\\"\\n|u| (|f1|%)\";\u200BArial;\u200B12)"},
    {u"SankeyDiagramNodeLabel", 3,
     u"SankeyDiagramNodeLabel(\"B\";auto;\"ID \\\"{NODE_ID}\\\"\\n(|f1|)\";Arial;12;;;;-90)"},
    {u"SankeyDiagram", 3, u"SankeyDiagram(label;10%;8%;1%;4)"},
    {u"TreeMap", 1, u"TreeMap()"},
    {u"VennDiagram", 1, u"VennDiagram(label+horizontal;0.4)"},
    {u"TableCellBorderRect", 1, u"/* [fromRow fromColumn toRow toColumn] -1...lastRow or lastColumn */"},
    {u"TableCellBorderRect", 2, u"TableCellBorderRect(1 2 1 -1;1)"},
    {u"TableCellBackground", 1, u"TableCellBackground(1 2 1 -1;#88f)"},
    {u"TableCellBorderBottom", 2, u"TableCellBorderBottom(1 3 5;2 -1;1;red)"},
    {u"TableCellPadding", 2, u"TableCellPadding(1 2 -1 -1;0)"},
    {u"TableColumnAlignments", 2, u"TableColumnAlignments(center;;;center;left)"},
    {u"TableColumnWidths", 2, u"TableColumnWidths(0;100;80) /* 0...automatic. */"},
    {u"TableRowAlternateBackgrounds", 1, u"TableRowAlternateBackgrounds(#eef;white) /* Color of row1 row2 ... */"},
    {u"TableColumnGap", 2, u"TableColumnGap(1 2 3 10;20.5)"},
    {u"TableTexts", 1,
     u"TableTexts(\"\";\"Row1 Text 1\\tRow1 Text 2\\tRow1 Text 3\\nRow2 Text 1\\tRow2 Text 2\\tRow2 Text 3\")"},
    {u"TagPicture", 1,
     u"TagPicture(30;40;left;center;15;stream;\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAB4A...\")"},
    {u"TagSymbol", 1, u"TagSymbol(10;10;left;top;6;bullet;1;red)"},
    {u"TagText", 1, u"TagText(\"Distribution Test 9632\";Arial;14)"},
    {u"AxisLabelBackground", 2, u"AxisLabelBackground(x;yellow;;0;;;2)"},
    {u"AxisMajorTickLabelBackground", 1, u"AxisMajorTickLabelBackground(all;;;0)  /* White background, no border. */"},
    {u"AxisMajorTickLabelBackground", 2,
     u"AxisMajorTickLabelBackground(y;yellow) /* Yellow background, black border. */"},
    {u"AxisMajorTickLabelTexts", 1, u"AxisMajorTickLabelTexts(x;\"Q1\";\"Q2\";\"Q3\";\"Q4\")"},
    {u"AxisMinorTickLabelTexts", 1, u"AxisMinorTickLabelTexts(x;\"|u|\")"},
    {u"Scaling", 3, u"Scaling(x;linear;;;year;month)"},
    {u"Scaling", 4, u"Scaling(y;log;;;;;2;on)"},
    {u"BackgroundOptions", 1, u"BackgroundOptions(6)"},
    {u"BackgroundOptions", 2, u"BackgroundOptions(8 0;10)"},
    {u"BackgroundOptions", 3, u"BackgroundOptions(2% 0 2% 0;5 10)"},
    {u"ChartBackgroundPict", 3, u"ChartBackgroundPict(xy;file;\"/Volumes/Macintosh HD/Picts/Gradient_01.jpg\")"},
    {u"BackgroundPict", 4, u"BackgroundPict(stream;\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"},
    {u"TitleBackground", 2, u"TitleBackground(255 255 153)"},
    {u"MajorGridLineWidths", 1, u"MajorGridLineWidths(x;y;1;2)   /* Horizontal grid lines. */"},
    {u"MajorGridLineWidths", 2, u"MajorGridLineWidths(y;x;0)     /* Hide vertical grid lines. */"},
    {u"MajorGridLineWidths", 3, u"MajorGridLineWidths(y;x;1 2 2) /* Dotted grid lines. */"},
    {u"LegendOptions", 1, u"LegendOptions(bottomRight;on;;;1;15;15)"},
    {u"LegendOptions", 2, u"LegendOptions(;;;; 2)        /* 2 rows (variable number of columns) */"},
    {u"LegendOptions", 6, u"LegendOptions(;;;;-1  1 0 1) /* 1 column, bottom to top. */"},
    {u"LegendTexts", 1, u"LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")"},
    {u"ArrowStyle", 1, u"ArrowStyle(2;1;red;;begin+end)"},
    {u"ArrowStyle", 2, u"ArrowStyle()"},
    {u"BarStyle", 1, u"BarStyle(1;0;0)           /* Straight bar ends. (default) */"},
    {u"BarStyle", 2, u"BarStyle(1;1;1)           /* Rounded corners. Radius: 25% of bar width. */"},
    {u"BarStyle", 3, u"BarStyle(1;1 25;1 25)     /* Same as previous example. */"},
    {u"BarStyle", 4, u"BarStyle(1;1 25 1;1 25 1) /* Same as previous example. */"},
    {u"BarStyle", 5, u"BarStyle(1;1 50;1 50)     /* Round bar ends. Radius: 50% of bar width. */"},
    {u"BarStyle", 6, u"BarStyle(1;1 15 0;1 15 0) /* Bar with rounded corners. Radius: 15 pixels. */"},
    {u"BarStyle", 7, u"BarStyle(1;0;4)           /* Bar with peaked end. */"},
    {u"BarStyle", 8, u"BarStyle(1;0;5)           /* Bar with skewed end. */"},
    {u"BarStyle", 9, u"BarStyle(1;4;7)           /* Bar with a notched and a peaked end. */"},
    {u"BorderColorScheme", 4, u"BorderColorScheme(earth;-1;0.7) /* Shaded, translucent. */ "},
    {u"FillColorScale", 2, u"FillColorScale(;2;;;5)    /* Red color scale, reduced to 5 color tones. */"},
    {u"FillColorScale", 5, u"FillColorScale(;8;-1;0.5) /* Rainbow color scale, shaded, translucent. */  "},
    {u"FillColorScheme", 3, u"FillColorScheme(earth;-1;0.3) /* Shaded, translucent. */ "},
    {u"LabelTexts", 2, u"LabelTexts(all;\"|2f1|%\")"},
    {u"PictureStyle", 1, u"PictureStyle(1;\u200Bfile;\u200B\"Images/gradient_01.png\")"},
    {u"PictureStyle", 4, u"PictureStyle(1;\u200Bstream;\u200B\"iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...\")"},
    {u"AddPath", 1, u"/* All 5 functions give the same result. */"},
    {u"AddPath", 2, u"AddPath(2 100 100 3 150 100 3 100 120 1)"},
    {u"AddPath", 3, u"AddPath(M 100 100 L 150 100 L 100 120 Z)"},
    {u"AddPath", 4, u"AddPath(M 100 100 l  50   0 l -50  20 Z)"},
    {u"AddPath", 5, u"AddPath(M 100 100 l  50   0 l -50  20 z)"},
    {u"AddPath", 6, u"AddPath(m 100 100 L 150 100 l -50  20 z)"},
    {u"AddMultigon", 1, u"AddMultigon(50;50;250;250;5)            /* Polygon. */"},
    {u"AddMultigon", 2, u"AddMultigon(50;50;250;250;5;0;0.4)      /* Star.    */"},
    {u"AddMultigon", 3, u"AddMultigon(50;50;250;250;5;0;0;0;0;10) /* Spokes.  */"},
    {u"AddText", 2, u"AddText(282;295;\"Quibex Software\";Arial;10;bold;blue)"},
    {u"AddTextOnPath", 1,
     u"AddTextOnPath(M 30 110 A 170 110 70 70 0 1 1;\"LOREM IPSUM\";Arial;30;bold;darkRed;center;-1;-1;;2 2 2;lightGray)"},
    {u"Barcode39", 3, u"Barcode39(50;20;300;100;\"Quibex Software\";darkBlue;on)"},
    {u"BarcodeCodabar", 2, u"BarcodeCodabar(10;10;200;50;\"A0123456789B\") /* With start & end chars. */"},
    {u"BarcodeEAN", 1, u"BarcodeEAN(10;10;200;50;\"0123456\") /* EAN-8 checksum digit autom. added. */"},
    {u"BarcodeEAN", 2, u"BarcodeEAN(10;10;200;50;\"01234565\") /* EAN-8 with checksum digit (5). */"},
    {u"BarcodeUPC", 3, u"BarcodeUPC(20;20;200;120;\"425261\";;0)    /* UPC-E with number system 0. */"},
    {u"DateTimeOptions", 1, u"DateTimeOptions(ymd)   /* year-month-day */"},
    {u"DateTimeOptions", 2, u"DateTimeOptions(mdy;1) /* US date format. */"},
    {u"DateTimeOptions", 3, u"DateTimeOptions(;2)    /* Calendar week starts on Monday (ISO 8601) */"},
    {u"HyphenationOptions", 3,
     u"HyphenationOptions(3;\"derby-ter-min wach-stu-be microsoft\") /* German hyphen rules */"},
    {u"SetThousandsSep", 3, u"SetThousandsSep(\"'\") /* E.g.: 1234567 -> 1'234'567 */"},
};

// The column of a line's "/*", counted from 1.
int commentColumn(const QString &key, int number)
{
    // Gives 0 when the line has no trailing comment or does not exist, and 1 for a comment
    // standing alone.
    return parse(lineOf(key, number)).commentColumn;
}

bool isFirstArgumentAppearance(const QString &name)
{
    bool open = false;
    // A missing header gives an empty list whose value(0) is empty, so such names count as not
    // taking appearance constants.
    return headerArguments(name, &open).value(0) == QStringLiteral("appearanceConstants");
}

// The GS1 check digit of the digits of `data` (weights 3 and 1 from the right).
int gs1CheckDigit(const QString &data)
{
    // Weights alternate from the rightmost digit, which weighs 3. Example: 0123456 gives 6*3 + 5 +
    // 4*3 + 3 + 2*3 + 1 + 0*3 = 45, so the check digit is (10 - 5) % 10 = 5; the outer % 10 turns
    // a sum ending in 0 into 0 rather than 10.
    int sum = 0;
    for (int i = 0; i < data.size(); ++i) {
        const int digit = data[data.size() - 1 - i].digitValue();
        sum += digit * (i % 2 == 0 ? 3 : 1);
    }
    return (10 - sum % 10) % 10;
}

} // namespace

// QtTest runs each private slot as one test function; a slot named X_data supplies rows, and X
// then runs once per row, reading the columns with QFETCH.
class ExampleContentTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLineParses();
    void catalogueCoversTheFunctionCatalogue();
    void entriesOfEachArea_data();
    void entriesOfEachArea();
    void linesPerEntry_data();
    void linesPerEntry();
    void kindsOfLines();
    void callsAgreeWithTheirHeaders();
    void callSyntax();
    void bareCallsAndEmptyArguments();
    void valueFigures_data();
    void valueFigures();
    void listLayoutAndElidedData();
    void commentFormat();
    void commentAlignment();
    void blanksAtLineEnds();
    void zeroWidthSpaces_data();
    void zeroWidthSpaces();
    void charactersAndLengths();
    void areaFigures_data();
    void areaFigures();
    void fixedLines_data();
    void fixedLines();
    void layoutDataAndOutputScripts();
    void axisChartAndOverlayScripts();
    void radialAndFlowChartScripts();
    void chordSeparators_data();
    void chordSeparators();
    void tableAndTagScripts();
    void chartElementScripts();
    void styleScripts();
    void primitiveBarcodeAndFormatScripts();
};

// Every catalogue line must be a complete call with at most one trailing comment, or a comment
// alone; the message quotes the whole line.
void ExampleContentTest::everyLineParses()
{
    Findings f;
    for (const Line &line : catalogue())
        f.check(parse(line.text).ok, where(line) + QStringLiteral(": neither a call nor a comment: ") + line.text);
    VERIFY_FINDINGS(f);
}

// Checks entries against stored headers in both directions: 238 entries, no two keys equal once
// lowered, each key spelled exactly as its header's key, and exactly ten header names, compared
// after sorting, that have no entry.
void ExampleContentTest::catalogueCoversTheFunctionCatalogue()
{
    Findings f;
    const QList<const ExampleEntry *> entries = allEntries();
    f.figure(QStringLiteral("entries"), 238, entries.size());
    QSet<QString> keys;
    for (const ExampleEntry *e : entries) {
        const QString key = e->key.toString();
        f.check(!keys.contains(key.toLower()), QStringLiteral("key %1: twice (letter case ignored)").arg(key));
        keys.insert(key.toLower());
        const signatures::FunctionHeader *h = signatures::findFunctionHeader(key);
        // Comparing with h->key makes the exact spelling part of the check, whatever spellings the
        // look-up itself accepts.
        f.check(h && h->key == e->key,
                QStringLiteral("key %1: not a function name as the catalogue writes it").arg(key));
    }
    QStringList without;
    signatures::forEachFunctionHeader([&](const signatures::FunctionHeader &h) {
        // Header names are lowered before the test, so a header differing from an entry only in
        // letter case counts as covered.
        if (!keys.contains(h.key.toString().toLower()))
            without << h.key.toString();
    });
    without.sort();
    f.figure(QStringLiteral("function names without an entry"), 10, without.size());
    f.check(without ==
                QStringList({"AddSymbolsOnPath", "CircularBarChart", "CloseGroup", "CloseTable", "CloseTag",
                             "LegendColorScale", "LegendColorTones", "LinearGauge", "LinearMeter", "RadialGauge"}),
            QStringLiteral("names without an entry: ") + without.join(u' '));
    f.check(keys.contains(QStringLiteral("tablecellpadding")), QStringLiteral("TableCellPadding has no entry"));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::entriesOfEachArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("lines");
    // {entries, lines} per area in `areas` order; the columns add up to 238 entries and 612 lines,
    // the whole-catalogue figures checked in other slots.
    const int counts[][2] = {{25, 74}, {51, 127}, {38, 100}, {20, 35}, {51, 123}, {18, 59}, {35, 94}};
    for (int a = 0; a < int(std::size(areas)); ++a)
        QTest::addRow("%s", areaNames[a]) << a << counts[a][0] << counts[a][1];
}

void ExampleContentTest::entriesOfEachArea()
{
    QFETCH(int, area);
    QFETCH(int, entries);
    QFETCH(int, lines);
    Findings f;
    // The table must list as many entries as the row says, so the table and the row cannot drift
    // apart unnoticed.
    const QList<ExpectedEntry> expected = expectedEntries(QString::fromLatin1(areaEntries[area]));
    f.figure(QStringLiteral("entries of the expected table"), entries, expected.size());
    QHash<QString, const ExampleEntry *> stored;
    int storedLines = 0;
    // Entries are keyed by name; a key stored twice in one area would collapse into one and show
    // as a short entries figure.
    for (const ExampleEntry &e : areas[area]()) {
        stored.insert(e.key.toString(), &e);
        storedLines += int(e.lines.size());
    }
    f.figure(QStringLiteral("entries"), entries, stored.size());
    f.figure(QStringLiteral("lines"), lines, storedLines);
    for (const ExpectedEntry &e : expected) {
        // take() removes each expected key, so what remains afterwards are stored entries that the
        // table does not list.
        const ExampleEntry *s = stored.take(e.key);
        if (!s) {
            f.check(false, e.key + QStringLiteral(": no entry in this area"));
            continue;
        }
        f.figure(e.key + QStringLiteral(" lines"), e.lines, qsizetype(s->lines.size()));
        QList<int> commented;
        // Comment-bearing lines include comments standing alone, since parse() fills `comment` for
        // them too; TableCellBorderRect's "2:1" refers to its comment-only first line.
        for (std::size_t i = 0; i < s->lines.size(); ++i)
            if (!parse(s->lines[i].toString()).comment.isEmpty())
                commented << int(i) + 1;
        f.check(commented == e.commented, QStringLiteral("%1: other lines hold comments than expected").arg(e.key));
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        f.check(false, it.key() + QStringLiteral(": an entry that the area should not hold"));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::linesPerEntry_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("which");
    // Rows group entries by line count; the entries column sums to 238 and lines times entries to
    // 612 (e.g. 2 lines x 127 entries = 254). An empty name list leaves the names of that row
    // unchecked.
    QTest::newRow("0") << 0 << 3 << QStringList({"CloseChart", "CloseDrawing", "CloseView"});
    QTest::newRow("1") << 1 << 9
                       << QStringList({"AddRoundPolygon", "AddTextOnPath", "LegendTexts", "TableCellBackground",
                                       "TableTexts", "TagPicture", "TagSymbol", "TagText", "VennDiagram"});
    QTest::newRow("2") << 2 << 127 << QStringList();
    QTest::newRow("3") << 3 << 71 << QStringList();
    QTest::newRow("4") << 4 << 20 << QStringList();
    QTest::newRow("5") << 5 << 1 << QStringList({"FillColorScale"});
    QTest::newRow("6") << 6 << 4 << QStringList({"AddPath", "LegendOptions", "SaveAsPDFFile", "SaveAsPNGFile"});
    QTest::newRow("7") << 7 << 1 << QStringList({"HeatMapOptions"});
    QTest::newRow("9") << 9 << 1 << QStringList({"BarStyle"});
    QTest::newRow("11") << 11 << 1 << QStringList({"VectorPlotOptions"});
}

void ExampleContentTest::linesPerEntry()
{
    QFETCH(int, lines);
    QFETCH(int, entries);
    QFETCH(QStringList, which);
    QStringList found;
    for (const ExampleEntry *e : allEntries())
        if (int(e->lines.size()) == lines)
            found << e->key.toString();
    // Sorting makes the list comparable with the alphabetical name lists of the data rows.
    found.sort();
    Findings f;
    f.figure(QStringLiteral("entries of %1 lines").arg(lines), entries, found.size());
    if (!which.isEmpty())
        f.check(found == which, QStringLiteral("entries of %1 lines: %2").arg(lines).arg(found.join(u' ')));
    // The catalogue total of 612 lines is checked again in every row.
    int total = 0;
    for (const ExampleEntry *e : allEntries())
        total += int(e->lines.size());
    f.figure(QStringLiteral("lines of the catalogue"), 612, total);
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::kindsOfLines()
{
    Findings f;
    QList<Line> alone;
    int calls = 0;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly) {
            alone << line;
            continue;
        }
        ++calls;
        const bool otherCall = line.key == QStringLiteral("ChartDataOptions") && line.number == 2;
        const QString expected = otherCall ? QStringLiteral("ChartData") : line.key;
        f.check(p.name == expected, where(line) + QStringLiteral(": calls %1, not %2").arg(p.name, expected));
    }
    f.figure(QStringLiteral("calls"), 610, calls);
    QStringList aloneAt = names(alone);
    aloneAt.sort();
    f.check(aloneAt == QStringList({"AddPath line 1", "TableCellBorderRect line 1"}),
            QStringLiteral("comments standing alone: ") + aloneAt.join(QStringLiteral(", ")));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::callsAgreeWithTheirHeaders()
{
    Findings f;
    int most = 0;
    QStringList withMost;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly || !p.ok)
            continue;
        bool open = false;
        const QStringList header = headerArguments(p.name, &open);
        const signatures::FunctionHeader *h = signatures::findFunctionHeader(p.name);
        f.check(h && h->key.toString() == p.name,
                where(line) + QStringLiteral(": %1 has no stored header").arg(p.name));
        const int count = int(p.args.size());
        f.check(open || count <= header.size(),
                where(line) + QStringLiteral(": %1 arguments, the header has %2").arg(count).arg(header.size()));
        // A new maximum restarts the list and an equal count appends, so ties are all reported.
        if (count > most) {
            most = count;
            withMost.clear();
        }
        if (count == most)
            withMost << where(line);
    }
    f.figure(QStringLiteral("most arguments in a call"), 12, most);
    f.check(withMost == QStringList{QStringLiteral("AddTextOnPath line 1")},
            QStringLiteral("calls of 12 arguments: ") + withMost.join(QStringLiteral(", ")));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::callSyntax()
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    Findings f;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly || !p.ok)
            continue;
        f.check(name.match(p.name).hasMatch(), where(line) + QStringLiteral(": no plain name before \"(\""));
        for (int i = 0; i < p.args.size(); ++i) {
            const QString a = withoutZeroWidth(p.args[i]);
            f.check(!a.endsWith(u' '), where(line) + QStringLiteral(": a blank before \";\" or \")\""));
            f.check(i > 0 || !a.startsWith(u' '), where(line) + QStringLiteral(": a blank after \"(\""));
        }
        if (p.blanksBeforeComment >= 0)
            f.check(p.blanksBeforeComment >= 1 && p.blanksBeforeComment <= 12,
                    where(line) + QStringLiteral(": %1 blanks before the comment").arg(p.blanksBeforeComment));
    }
    VERIFY_FINDINGS(f);
}

// A bare call has no arguments at all, which parse() gives only for "()". An argument counts as
// empty when nothing is left once U+200B is removed, so a lone zero-width space between separators
// is empty. Expected: 18 bare calls, 155 lines with an empty argument, 64 with an empty first one,
// and only the ContourPlot line ending in ";)".
void ExampleContentTest::bareCallsAndEmptyArguments()
{
    Findings f;
    QStringList bare;
    QStringList closingEmpty;
    int withEmpty = 0;
    int openingEmpty = 0;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly || !p.ok)
            continue;
        if (p.args.isEmpty())
            bare << where(line);
        if (std::any_of(p.args.cbegin(), p.args.cend(),
                        [](const QString &a) { return withoutZeroWidth(a).isEmpty(); })) {
            ++withEmpty;
            if (withoutZeroWidth(p.args.first()).isEmpty())
                ++openingEmpty;
            if (withoutZeroWidth(p.args.last()).isEmpty())
                closingEmpty << line.text;
        }
    }
    bare.sort();
    QStringList expectedBare = {"AreaChart line 1",       "AreaChart2D line 1",      "ArrowStyle line 2",
                                "BarChart line 1",        "BarChart2D line 1",       "BubbleChart2D line 1",
                                "HighLowChart2D line 1",  "LegendBackground line 1", "LineChart2D line 1",
                                "OpenGroup line 1",       "ScatterChart line 1",     "ScatterChart2D line 1",
                                "SendToClipboard line 1", "TitleBackground line 1",  "TreeMap line 1",
                                "VectorPlot line 1",      "VectorPlot2D line 1",     "ViolinPlotOptions line 1"};
    // Sorting both lists makes the comparison independent of catalogue order.
    expectedBare.sort();
    f.figure(QStringLiteral("bare calls"), 18, bare.size());
    f.check(bare == expectedBare, QStringLiteral("bare calls: ") + bare.join(QStringLiteral(", ")));
    f.figure(QStringLiteral("lines leaving an argument empty"), 155, withEmpty);
    f.figure(QStringLiteral("calls opening with \"(;\""), 64, openingEmpty);
    f.check(closingEmpty == QStringList{QStringLiteral("ContourPlot(label+symbol;11;5;0;)")},
            QStringLiteral("calls ending in \";)\": ") + closingEmpty.join(QStringLiteral(", ")));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::valueFigures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lines");
    // Each row gives a total and the number of lines holding at least one; the escape totals 11, 4
    // and 4 add up to the 19 backslashes of the last row.
    QTest::newRow("percentages") << "percentages" << 31 << 19;
    QTest::newRow("constant sets") << "constant sets" << 32 << 32;
    QTest::newRow("lists") << "lists" << 136 << 98;
    QTest::newRow("texts") << "texts" << 181 << 141;
    QTest::newRow("empty texts") << "empty texts" << 5 << 5;
    QTest::newRow("backslash-n") << "backslash-n" << 11 << 10;
    QTest::newRow("backslash-quote") << "backslash-quote" << 4 << 2;
    QTest::newRow("backslash-t") << "backslash-t" << 4 << 1;
    QTest::newRow("backslashes") << "backslashes" << 19 << 10;
}

void ExampleContentTest::valueFigures()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(int, lines);
    int total = 0;
    int withAny = 0;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly || !p.ok)
            continue;
        int here = 0;
        if (kind == QStringLiteral("percentages")) {
            for (const QString &a : p.args)
                here += percentagesIn(a);
        } else if (kind == QStringLiteral("constant sets")) {
            here = int(std::count_if(p.args.cbegin(), p.args.cend(), isConstantSet));
        } else if (kind == QStringLiteral("lists")) {
            here = int(std::count_if(p.args.cbegin(), p.args.cend(), isList));
        } else if (kind == QStringLiteral("texts")) {
            here = int(p.texts.size());
        } else if (kind == QStringLiteral("empty texts")) {
            here = int(p.texts.count(QString()));
        } else if (kind == QStringLiteral("backslash-n")) {
            here = int(line.text.count(QStringLiteral("\\n")));
        } else if (kind == QStringLiteral("backslash-quote")) {
            here = int(line.text.count(QStringLiteral("\\\"")));
        } else if (kind == QStringLiteral("backslash-t")) {
            here = int(line.text.count(QStringLiteral("\\t")));
        } else if (kind == QStringLiteral("backslashes")) {
            here = int(line.text.count(u'\\'));
        }
        total += here;
        // The bool adds 0 or 1, so this counts lines with any match.
        withAny += here > 0;
    }
    Findings f;
    f.figure(kind, count, total);
    f.figure(kind + QStringLiteral(", lines"), lines, withAny);
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::listLayoutAndElidedData()
{
    Findings f;
    QStringList leadingBlank;
    QStringList doubleBlank;
    QStringList elidedArguments;
    QStringList elidedTexts;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.commentOnly || !p.ok)
            continue;
        for (int i = 0; i < p.args.size(); ++i) {
            const QString a = outsideTexts(p.args[i], QStringLiteral("T"));
            if (a.startsWith(u' '))
                leadingBlank << where(line);
            // The contains() test keeps one name per line even when several of its arguments hold
            // doubled blanks.
            if (a.contains(QStringLiteral("  ")) && !doubleBlank.contains(where(line)))
                doubleBlank << where(line);
            if (a == QStringLiteral("...")) {
                elidedArguments << where(line);
                f.check(i == p.args.size() - 1, where(line) + QStringLiteral(": \"...\" is not the last argument"));
            }
        }
        for (const QString &t : p.texts)
            if (t.contains(QStringLiteral("...")))
                elidedTexts << where(line) + u' ' + t;
    }
    f.check(leadingBlank == QStringList({"ChartData line 2", "ChartData line 2", "LegendOptions line 2",
                                         "LegendOptions line 3", "LegendOptions line 5"}),
            QStringLiteral("arguments beginning with a blank: ") + leadingBlank.join(QStringLiteral(", ")));
    f.check(doubleBlank == QStringList({"LegendOptions line 4", "LegendOptions line 6", "AddPath line 4",
                                        "AddPath line 5", "AddPath line 6"}),
            QStringLiteral("double blanks in a list: ") + doubleBlank.join(QStringLiteral(", ")));
    f.check(elidedArguments ==
                QStringList({"ChordDiagramData line 1", "ChordDiagramData line 2", "ChordDiagramData line 3",
                             "SankeyDiagramData line 1", "SankeyDiagramData line 2", "SankeyDiagramData line 3"}),
            QStringLiteral("\"...\" arguments: ") + elidedArguments.join(QStringLiteral(", ")));
    // The five shortened picture streams: the first 36 Base64 characters of
    // a PNG, then "...".
    const QString sample = QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAEAAAABABAMA...");
    QStringList expectedStreams = {"AddPicture line 4 " + sample, "BackgroundPict line 4 " + sample,
                                   "ChartBackgroundPict line 4 " + sample, "PictureStyle line 4 " + sample,
                                   "TagPicture line 1 data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAB4A..."};
    // Only the found list is sorted; the expected list is written in alphabetical order already.
    elidedTexts.sort();
    f.check(elidedTexts == expectedStreams,
            QStringLiteral("shortened streams: ") + elidedTexts.join(QStringLiteral(", ")));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::commentFormat()
{
    static const QRegularExpression form(QStringLiteral("^/\\* \\S(.*\\S)? +\\*/$"));
    Findings f;
    int commented = 0;
    int trailing = 0;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        if (p.comment.isEmpty())
            continue;
        ++commented;
        trailing += !p.commentOnly;
        f.check(form.match(p.comment).hasMatch(), where(line) + QStringLiteral(": comment not \"/* note */\""));
        f.check(!p.comment.contains(u'"'), where(line) + QStringLiteral(": a double quote in the comment"));
        f.check(p.comment.count(QStringLiteral("/*")) == 1 && p.comment.count(QStringLiteral("*/")) == 1,
                where(line) + QStringLiteral(": more than one comment"));
    }
    f.figure(QStringLiteral("lines with a comment"), 102, commented);
    f.figure(QStringLiteral("calls with a comment"), 100, trailing);
    VERIFY_FINDINGS(f);
}

// Works entry by entry on calls with trailing comments. Where two or more exist, the comments
// either start one blank after each call (the four `ownColumn` scripts) or share the column two
// past the longest call. Example: ChartDataOptions' longest commented call is 25 characters, so
// both its comments start at column 27.
void ExampleContentTest::commentAlignment()
{
    const QStringList ownColumn = {"BarcodeEAN", "BarcodeUPC", "HyphenationOptions", "TableColumnWidths"};
    const QStringList closingAligned = {"AddMultigon", "ChartDataOptions", "SaveAsPDFFile"};
    Findings f;
    int scripts = 0;
    int aligned = 0;
    for (const ExampleEntry *e : allEntries()) {
        const QString key = e->key.toString();
        QList<Parsed> commented;
        QList<int> numbers;
        for (std::size_t i = 0; i < e->lines.size(); ++i) {
            const Parsed p = parse(e->lines[i].toString());
            if (!p.commentOnly && !p.comment.isEmpty()) {
                commented << p;
                numbers << int(i) + 1;
            }
        }
        // Outside the three scripts that line up "*/", a note ends one blank before it.
        for (int i = 0; i < commented.size(); ++i)
            if (!closingAligned.contains(key))
                f.check(!commented[i].comment.endsWith(QStringLiteral("  */")),
                        where(key, numbers[i]) + QStringLiteral(": blanks padded before \"*/\""));
        // With fewer than two commented calls there is no column to share; only the padding rule
        // above applies.
        if (commented.size() < 2)
            continue;
        ++scripts;
        if (ownColumn.contains(key)) {
            for (int i = 0; i < commented.size(); ++i) {
                // BarcodeUPC's later comments are padded to the column of its second commented
                // call, while the first two sit one blank after their calls.
                const bool paddedToLine2 = key == QStringLiteral("BarcodeUPC") && numbers[i] >= 3;
                if (paddedToLine2)
                    f.figure(where(key, numbers[i]) + QStringLiteral(" comment column"), commented[1].commentColumn,
                             commented[i].commentColumn);
                else
                    f.figure(where(key, numbers[i]) + QStringLiteral(" blanks before the comment"), 1,
                             commented[i].blanksBeforeComment);
            }
        } else {
            // 22 scripts have two or more commented calls and 4 of them keep their own column,
            // leaving 18 aligned ones.
            ++aligned;
            int longest = 0;
            for (const Parsed &p : commented)
                longest = std::max(longest, p.callLength);
            for (int i = 0; i < commented.size(); ++i)
                f.figure(where(key, numbers[i]) + QStringLiteral(" comment column"), longest + 2,
                         commented[i].commentColumn);
        }
        if (closingAligned.contains(key)) {
            for (int i = 0; i < commented.size(); ++i)
                f.figure(where(key, numbers[i]) + QStringLiteral(" end of the comment"), commented[0].commentEnd,
                         commented[i].commentEnd);
            bool oneTight = false;
            for (const Parsed &p : commented)
                oneTight = oneTight || !p.comment.endsWith(QStringLiteral("  */"));
            f.check(oneTight, key + QStringLiteral(": no comment ends one blank before \"*/\""));
        }
    }
    f.figure(QStringLiteral("scripts with two or more commented calls"), 22, scripts);
    f.figure(QStringLiteral("scripts whose comments share a column"), 18, aligned);
    VERIFY_FINDINGS(f);
}

// No line may begin with a blank; trailing blanks are allowed only on lines with a comment and
// only in the eleven listed lines, with the listed counts. A listed line without trailing blanks
// reads 0 from found.value() and fails its figure.
void ExampleContentTest::blanksAtLineEnds()
{
    const QMap<QString, int> expected = {
        {"BorderColorScheme line 4", 1}, {"FillColorScale line 5", 2}, {"FillColorScheme line 3", 1},
        {"HeatMap line 1", 1},           {"HeatMap line 2", 1},        {"HeatMapOptions line 1", 1},
        {"HeatMapOptions line 2", 1},    {"HeatMapOptions line 3", 1}, {"HeatMapOptions line 4", 1},
        {"HeatMapOptions line 5", 1},    {"HeatMapOptions line 6", 1}};
    Findings f;
    QMap<QString, int> found;
    for (const Line &line : catalogue()) {
        const Parsed p = parse(line.text);
        f.check(!line.text.startsWith(u' '), where(line) + QStringLiteral(": begins with a blank"));
        if (p.trailingBlanks > 0) {
            found.insert(where(line), p.trailingBlanks);
            f.check(!p.comment.isEmpty(), where(line) + QStringLiteral(": blanks at the end without a comment"));
        }
    }
    f.figure(QStringLiteral("lines ending in blanks"), 11, found.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        f.figure(it.key() + QStringLiteral(" blanks at the end"), it.value(), found.value(it.key()));
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        f.check(expected.contains(it.key()), it.key() + QStringLiteral(": ends in blanks"));
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::zeroWidthSpaces_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("count");
    // Per-entry rows give the lines holding U+200B and their total; the empty key selects the
    // whole catalogue, where 67 = 2+13+6+4+13+10+8+2+9 is the sum of the entry rows, spread over
    // 23 lines of 9 entries.
    QTest::newRow("ChordDiagramLinkColorScheme") << "ChordDiagramLinkColorScheme" << QList<int>{2, 3} << 2;
    QTest::newRow("ChordDiagramLinkLabel") << "ChordDiagramLinkLabel" << QList<int>{1, 2, 3} << 13;
    QTest::newRow("ChordDiagramLinkStyle") << "ChordDiagramLinkStyle" << QList<int>{1, 2, 3} << 6;
    QTest::newRow("ChordDiagramNodeColorScheme") << "ChordDiagramNodeColorScheme" << QList<int>{2, 3} << 4;
    QTest::newRow("ChordDiagramNodeLabel") << "ChordDiagramNodeLabel" << QList<int>{1, 2, 3} << 13;
    QTest::newRow("ChordDiagramNodeStyle") << "ChordDiagramNodeStyle" << QList<int>{1, 2, 3} << 10;
    QTest::newRow("PictureStyle") << "PictureStyle" << QList<int>{1, 2, 3, 4} << 8;
    QTest::newRow("ViolinPlot") << "ViolinPlot" << QList<int>{2} << 2;
    QTest::newRow("ViolinPlotOptions") << "ViolinPlotOptions" << QList<int>{2, 3} << 9;
    QTest::newRow("whole catalogue") << QString() << QList<int>{} << 67;
}

// Each U+200B must stand directly after ";" and outside every text. For a keyed row the line
// numbers holding any must equal the row's list in catalogue order; the whole-catalogue row checks
// line and entry counts instead.
void ExampleContentTest::zeroWidthSpaces()
{
    QFETCH(QString, key);
    QFETCH(QList<int>, lines);
    QFETCH(int, count);
    Findings f;
    int total = 0;
    QList<int> holding;
    QSet<QString> entries;
    int linesHolding = 0;
    for (const Line &line : catalogue()) {
        const int here = int(line.text.count(zeroWidthSpace));
        // Lines without U+200B are skipped before anything is counted, so `holding` lists only
        // lines that carry one.
        if (here == 0 || (!key.isEmpty() && line.key != key))
            continue;
        total += here;
        holding << line.number;
        ++linesHolding;
        entries.insert(line.key);
        const Parsed p = parse(line.text);
        f.check(!p.zeroWidthInText, where(line) + QStringLiteral(": U+200B inside a text"));
        for (int i = 0; i < line.text.size(); ++i)
            if (line.text[i] == zeroWidthSpace)
                f.check(i > 0 && line.text[i - 1] == u';', where(line) + QStringLiteral(": U+200B not after \";\""));
    }
    f.figure(QStringLiteral("U+200B"), count, total);
    if (key.isEmpty()) {
        f.figure(QStringLiteral("lines holding U+200B"), 23, linesHolding);
        f.figure(QStringLiteral("entries holding U+200B"), 9, entries.size());
    } else {
        f.check(holding == lines, key + QStringLiteral(": U+200B in other lines than expected"));
    }
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::charactersAndLengths()
{
    Findings f;
    QStringList shortest;
    QStringList longest;
    for (const Line &line : catalogue()) {
        for (const QChar c : line.text)
            f.check((c.unicode() >= 0x20 && c.unicode() <= 0x7E) || c == zeroWidthSpace,
                    where(line) + QStringLiteral(": character ") + text_audit::codePointName(c.unicode()));
        const int length = int(line.text.size());
        f.check(length >= 9 && length <= 111, where(line) + QStringLiteral(": %1 characters").arg(length));
        if (length == 9)
            shortest << line.text;
        if (length == 111)
            longest << where(line);
    }
    f.check(shortest == QStringList{QStringLiteral("TreeMap()")},
            QStringLiteral("lines of 9 characters: ") + shortest.join(QStringLiteral(", ")));
    f.check(longest == QStringList{QStringLiteral("AddTextOnPath line 1")},
            QStringLiteral("lines of 111 characters: ") + longest.join(QStringLiteral(", ")));
    VERIFY_FINDINGS(f);
}

// Rows follow `areas` order. textLines is checked only together with texts, while longest, bare
// and zeroWidth are always checked. Bare calls sum to 18 and U+200B to 67 (48 in the chord lines,
// 11 in the violin lines, 8 in PictureStyle), matching the whole-catalogue figures.
void ExampleContentTest::areaFigures_data()
{
    // -1: a figure that is not fixed for the area.
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QString>("longestLine");
    QTest::addColumn<int>("bare");
    QTest::addColumn<int>("withEmpty");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("textLines");
    QTest::addColumn<int>("zeroWidth");
    QTest::newRow("layout, data, output")
        << int(LayoutDataOutput) << -1 << 75 << "SaveAsPNGFile line 5" << 2 << 14 << 50 << 44 << 0;
    QTest::newRow("axis-based charts, overlays")
        << int(AxisCharts) << -1 << 94 << "HeatMapOptions line 7" << 12 << 44 << 0 << 0 << 11;
    QTest::newRow("radial and flow charts")
        << int(RadialFlowCharts) << 9 << 76 << "ChordDiagramNodeLabel line 3" << 1 << 34 << -1 << -1 << 48;
    QTest::newRow("tables, tags") << int(TablesTags) << -1 << 95 << "TagPicture line 1" << 0 << 1 << 4 << 3 << 0;
    QTest::newRow("chart elements") << int(ChartElements) << -1 << 77 << "AxisMajorTickLabelBackground line 2" << 2
                                    << -1 << -1 << -1 << 0;
    QTest::newRow("styles") << int(Styles) << 12 << 76 << "BarStyle line 6" << 1 << -1 << -1 << -1 << 8;
    QTest::newRow("primitives, barcodes, formats")
        << int(PrimitivesFormats) << 20 << 111 << "AddTextOnPath line 1" << 0 << -1 << -1 << -1 << 0;
}

void ExampleContentTest::areaFigures()
{
    QFETCH(int, area);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(QString, longestLine);
    QFETCH(int, bare);
    QFETCH(int, withEmpty);
    QFETCH(int, texts);
    QFETCH(int, textLines);
    QFETCH(int, zeroWidth);
    // minLength starts above any allowed line length, and the longest-line list restarts on each
    // new maximum, so the row's single longest line must be unique in its area.
    int minLength = 1000;
    int maxLength = 0;
    QStringList atMax;
    int bareCalls = 0;
    int emptyLines = 0;
    int textCount = 0;
    int linesWithText = 0;
    int zw = 0;
    for (const Line &line : catalogue()) {
        if (line.area != area)
            continue;
        const int length = int(line.text.size());
        minLength = std::min(minLength, length);
        if (length > maxLength) {
            maxLength = length;
            atMax.clear();
        }
        if (length == maxLength)
            atMax << where(line);
        const Parsed p = parse(line.text);
        bareCalls += !p.commentOnly && p.args.isEmpty();
        // any_of gives one per line however many of its arguments are empty, so this counts lines.
        emptyLines +=
            std::any_of(p.args.cbegin(), p.args.cend(), [](const QString &a) { return withoutZeroWidth(a).isEmpty(); });
        textCount += int(p.texts.size());
        linesWithText += !p.texts.isEmpty();
        zw += int(line.text.count(zeroWidthSpace));
    }
    Findings f;
    if (shortest >= 0)
        f.figure(QStringLiteral("shortest line"), shortest, minLength);
    f.figure(QStringLiteral("longest line"), longest, maxLength);
    f.check(atMax == QStringList{longestLine}, QStringLiteral("longest lines: ") + atMax.join(QStringLiteral(", ")));
    f.figure(QStringLiteral("bare calls"), bare, bareCalls);
    if (withEmpty >= 0)
        f.figure(QStringLiteral("lines leaving an argument empty"), withEmpty, emptyLines);
    if (texts >= 0) {
        f.figure(QStringLiteral("texts"), texts, textCount);
        f.figure(QStringLiteral("lines with texts"), textLines, linesWithText);
    }
    f.figure(QStringLiteral("U+200B"), zeroWidth, zw);
    VERIFY_FINDINGS(f);
}

// Rows are named "Key line N" so that a failure names the line.
void ExampleContentTest::fixedLines_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    for (const QuotedLine &q : linesAsQuoted)
        QTest::addRow("%s line %d", q.key.toString().toUtf8().constData(), q.number)
            << q.key.toString() << q.number << q.text.toString();
}

void ExampleContentTest::fixedLines()
{
    QFETCH(QString, key);
    QFETCH(int, number);
    QFETCH(QString, text);
    // Compares character for character, trailing blanks and U+200B included; a missing line reads
    // "<no line>" and fails.
    QCOMPARE(lineOf(key, number), text);
}

void ExampleContentTest::layoutDataAndOutputScripts()
{
    Findings f;
    // Comment columns, counted from 1.
    for (int n : {3, 4}) {
        f.figure(where("ChartDataOptions", n) + " comment column", 27, commentColumn("ChartDataOptions", n));
        f.figure(where("ChartDataOptions", n) + " end of the comment", 57,
                 parse(lineOf("ChartDataOptions", n)).commentEnd);
    }
    for (int n : {2, 3}) {
        f.figure(where("SaveAsPDFFile", n) + " comment column", 44, commentColumn("SaveAsPDFFile", n));
        f.figure(where("SaveAsPDFFile", n) + " end of the comment", 72, parse(lineOf("SaveAsPDFFile", n)).commentEnd);
    }
    for (int n = 1; n <= 4; ++n)
        f.figure(where("SendToClipboard", n) + " comment column", 23, commentColumn("SendToClipboard", n));

    // Each file name of a save function ends in its format's extension;
    // the first line saves "Chart." with a file flag (PNG: the name alone).
    const QMap<QString, QString> extensions = {
        {"SaveAsBMPFile", "bmp"}, {"SaveAsEMFFile", "emf"}, {"SaveAsGIFFile", "gif"},
        {"SaveAsJPGFile", "jpg"}, {"SaveAsPDFFile", "pdf"}, {"SaveAsPNGFile", "png"},
        {"SaveAsSVGFile", "svg"}, {"SaveAsTIFFile", "tif"}, {"SaveAsWebPFile", "webp"}};
    for (auto it = extensions.cbegin(); it != extensions.cend(); ++it) {
        const ExampleEntry *e = entry(it.key());
        if (!e)
            continue;
        for (std::size_t i = 0; i < e->lines.size(); ++i) {
            const Parsed p = parse(e->lines[i].toString());
            f.check(p.texts.size() == 1 && p.texts.first().endsWith(u'.' + it.value()),
                    where(it.key(), int(i) + 1) + QStringLiteral(": file name without .") + it.value());
            // A fourth argument can only be given past the third, which must then stay empty.
            const bool creatorSkipped = p.args.size() > 3;
            if (creatorSkipped)
                f.check(p.args[2].isEmpty(), where(it.key(), int(i) + 1) + QStringLiteral(": creatorType given"));
        }
        const Parsed first = parse(e->lines[0].toString());
        f.check(first.texts.value(0) == QStringLiteral("Chart.") + it.value(),
                where(it.key(), 1) + QStringLiteral(": not the bare name Chart.") + it.value());
        if (it.key() != QStringLiteral("SaveAsPNGFile"))
            f.check(first.args.size() == 2, where(it.key(), 1) + QStringLiteral(": no file flag"));
    }
    // The texts are file names, separators and format specifiers only.
    for (const Line &line : catalogue())
        if (line.area == LayoutDataOutput)
            for (const QString &t : parse(line.text).texts)
                f.check(!t.isEmpty() && !t.contains(u'\\'), where(line) + QStringLiteral(": empty or escaped text"));
    VERIFY_FINDINGS(f);
}

// Checks the axis and overlay area: no texts or backslashes, lines using on or off, chart types
// (functions whose header opens with appearanceConstants), lines joining two or three appearance
// constants, and which types use horizontal.
void ExampleContentTest::axisChartAndOverlayScripts()
{
    static const QSet<QString> appearance = {"default",    "shadow",  "label",       "symbol",
                                             "horizontal", "stacked", "proportional"};
    Findings f;
    int joined = 0;
    int switches = 0;
    QSet<QString> horizontal;
    QSet<QString> chartTypes;
    int commentsWithStop = 0;
    for (const Line &line : catalogue()) {
        if (line.area != AxisCharts)
            continue;
        const Parsed p = parse(line.text);
        f.check(p.texts.isEmpty() && !line.text.contains(u'\\'), where(line) + QStringLiteral(": a text or backslash"));
        for (int i = 0; i < p.args.size(); ++i) {
            const QString a = withoutZeroWidth(p.args[i]);
            // The break counts a line once however many on or off arguments it holds.
            if (a == QStringLiteral("on") || a == QStringLiteral("off")) {
                ++switches;
                break;
            }
        }
        if (isFirstArgumentAppearance(p.name)) {
            chartTypes.insert(line.key);
            // A bare call has no flags; an empty first argument splits into one empty flag, which
            // passes the constant check and does not count as joined.
            const QStringList flags = p.args.isEmpty() ? QStringList() : withoutZeroWidth(p.args[0]).split(u'+');
            for (const QString &flag : flags)
                f.check(flag.isEmpty() || appearance.contains(flag),
                        where(line) + QStringLiteral(": appearance constant ") + flag);
            joined += flags.size() >= 2;
            f.check(flags.size() <= 3, where(line) + QStringLiteral(": more than three appearance constants"));
            if (flags.contains(QStringLiteral("horizontal")))
                horizontal.insert(line.key);
        } else {
            // Outside the appearance argument no argument may join constants with "+".
            for (const QString &a : p.args)
                f.check(!isConstantSet(a), where(line) + QStringLiteral(": \"+\" outside the appearance argument"));
        }
        if (!p.comment.isEmpty())
            commentsWithStop += p.comment.endsWith(QStringLiteral(". */"));
    }
    f.figure(QStringLiteral("chart-type scripts"), 23, chartTypes.size());
    f.figure(QStringLiteral("lines joining appearance constants"), 20, joined);
    f.figure(QStringLiteral("lines with \"on\" or \"off\""), 25, switches);
    f.figure(QStringLiteral("scripts with \"horizontal\""), 14, horizontal.size());
    for (const char *key : {"AreaChart2D", "BubbleChart2D", "LineChart2D", "ScatterChart2D", "VectorPlot2D",
                            "ContourPlot", "DensityPlot", "HeatMap", "VectorPlot"})
        f.check(!horizontal.contains(QString::fromLatin1(key)), QString::fromLatin1(key) + " uses \"horizontal\"");
    f.figure(QStringLiteral("comments ending with \".\""), 26, commentsWithStop);

    // The two-dimensional twins repeat their base type's argument lists.
    for (const auto &[twin, base] :
         {std::pair{"BarChart2D", "BarChart"}, std::pair{"CandlestickChart2D", "CandlestickChart"}}) {
        // Each 2D twin must have as many lines as its base, each equal to the base line with the
        // base name replaced, e.g. BarChart( becoming BarChart2D(.
        const ExampleEntry *t = entry(QString::fromLatin1(twin));
        const ExampleEntry *b = entry(QString::fromLatin1(base));
        if (!t || !b || t->lines.size() != b->lines.size()) {
            f.check(false, QString::fromLatin1(twin) + " and its base type differ in lines");
            continue;
        }
        for (std::size_t i = 0; i < t->lines.size(); ++i)
            f.check(t->lines[i].toString() ==
                        b->lines[i].toString().replace(QString::fromLatin1(base), QString::fromLatin1(twin)),
                    where(QString::fromLatin1(twin), int(i) + 1) + " differs from " + base);
    }
    for (int n = 1; n <= 3; ++n)
        f.figure(where("HeatMap", n) + " comment column", 24, commentColumn("HeatMap", n));
    for (int n = 1; n <= 7; ++n)
        f.figure(where("HeatMapOptions", n) + " comment column", 23, commentColumn("HeatMapOptions", n));
    for (int n = 1; n <= 11; ++n)
        f.figure(where("VectorPlotOptions", n) + " comment column", 27, commentColumn("VectorPlotOptions", n));
    for (int n = 1; n <= 2; ++n)
        f.figure(where("MovingAverageOptions", n) + " comment column", 41, commentColumn("MovingAverageOptions", n));
    f.check(lineOf("ErrorBarData", 1).endsWith(QStringLiteral("/* X-errors. */")), "ErrorBarData line 1 comment");
    f.check(lineOf("ErrorBarData", 2).endsWith(QStringLiteral("/* Y-errors. */")), "ErrorBarData line 2 comment");
    f.check(lineOf("ErrorBarStyle", 1).endsWith(QStringLiteral("/* No caps. */")), "ErrorBarStyle line 1 comment");
    f.check(lineOf("MovingAverageOptions", 1).endsWith(QStringLiteral("/* Extrapolate. */")),
            "MovingAverageOptions line 1 comment");
    f.check(lineOf("MovingAverageOptions", 2).endsWith(QStringLiteral("/* 5% vShift */")),
            "MovingAverageOptions line 2 comment");

    // Every ";" of the violin lines with zero-width spaces carries one.
    for (const auto &[key, n] :
         {std::pair{"ViolinPlot", 2}, std::pair{"ViolinPlotOptions", 2}, std::pair{"ViolinPlotOptions", 3}}) {
        const QString text = lineOf(QString::fromLatin1(key), n);
        f.figure(where(QString::fromLatin1(key), n) + " U+200B", text.count(u';'), text.count(zeroWidthSpace));
    }
    f.figure(QStringLiteral("ViolinPlotOptions line 2 characters"), 38, lineOf("ViolinPlotOptions", 2).size());

    // The overlays: two lines each, one for "all" series and one for a
    // series by number (the reference point's first line leaves it empty).
    for (const char *key :
         {"CurveFitting", "CurveFittingLineStyle", "CurveFittingOptions", "DropLineStyle", "DropLineReferenceLine",
          "DropLineReferencePoint", "ErrorBarData", "ErrorBars", "ErrorBarStyle", "ErrorBarStyle2D", "MovingAverage",
          "MovingAverageLineStyle", "MovingAverageOptions"}) {
        QStringList series;
        for (int n = 1; n <= 2; ++n)
            series << parse(lineOf(QString::fromLatin1(key), n)).args.value(0);
        // Exactly one of the two lines must target all; the other names series 1, 2 or 4, or is
        // empty for DropLineReferencePoint.
        const bool oneAll = series.count(QStringLiteral("all")) == 1;
        const QString other = series[0] == QStringLiteral("all") ? series[1] : series[0];
        const bool otherOk = QString::fromLatin1(key) == QStringLiteral("DropLineReferencePoint")
                                 ? other.isEmpty()
                                 : QSet<QString>({"1", "2", "4"}).contains(other);
        f.check(oneAll && otherOk, QString::fromLatin1(key) + QStringLiteral(": series ") + series.join(u'/'));
    }
    VERIFY_FINDINGS(f);
}

// Allows no bare call except TreeMap(), no empty last argument, and U+200B only in the
// ChordDiagram entries.
void ExampleContentTest::radialAndFlowChartScripts()
{
    Findings f;
    for (const Line &line : catalogue()) {
        if (line.area != RadialFlowCharts)
            continue;
        const Parsed p = parse(line.text);
        f.check(!p.args.isEmpty() || line.text == QStringLiteral("TreeMap()"), where(line) + ": a bare call");
        f.check(p.args.isEmpty() || !withoutZeroWidth(p.args.last()).isEmpty(),
                where(line) + ": ends in an empty argument");
        f.check(!line.text.contains(zeroWidthSpace) || line.key.startsWith(QStringLiteral("ChordDiagram")),
                where(line) + ": U+200B outside the chord lines");
    }
    for (int n = 1; n <= 2; ++n)
        f.figure(where("PieChartInnerLabelTexts", n) + " comment column", 41,
                 commentColumn("PieChartInnerLabelTexts", n));

    // Chord and Sankey twins: without its zero-width spaces and renamed, a
    // chord line equals its Sankey line in 17 places.
    const QMap<QString, QList<int>> equal = {{"", {}},
                                             {"Data", {2, 3}},
                                             {"LinkColorScheme", {2}},
                                             {"LinkLabel", {1, 2, 3}},
                                             {"LinkStyle", {1, 2, 3}},
                                             {"NodeColorScheme", {1, 2, 3}},
                                             {"NodeLabel", {1, 2}},
                                             {"NodeStyle", {1, 2}},
                                             {"Options", {1}}};
    int equalLines = 0;
    // The map's empty key compares ChordDiagram with SankeyDiagram themselves. Each chord line,
    // stripped of U+200B and renamed, must equal its Sankey line for the listed numbers and differ
    // for the others; the lists add up to 17 (0+2+1+3+3+3+2+2+1).
    for (auto it = equal.cbegin(); it != equal.cend(); ++it) {
        const QString chord = QStringLiteral("ChordDiagram") + it.key();
        const QString sankey = QStringLiteral("SankeyDiagram") + it.key();
        for (int n = 1; n <= 3; ++n) {
            const QString renamed = withoutZeroWidth(lineOf(chord, n)).replace(chord, sankey);
            const bool same = renamed == lineOf(sankey, n);
            equalLines += same;
            f.check(same == it.value().contains(n),
                    where(sankey, n) + (same ? " equals" : " differs from") + QStringLiteral(" its chord twin"));
        }
    }
    f.figure(QStringLiteral("Sankey lines equal to their chord twins"), 17, equalLines);
    f.check(lineOf("ChordDiagramNodeStyle", 3).contains(QStringLiteral("solid")) &&
                lineOf("SankeyDiagramNodeStyle", 3).contains(QStringLiteral("shaded")),
            "node style line 3: variants solid (chord) and shaded (Sankey)");
    // The pie background options repeat the background-options script.
    for (const char *key : {"PieChartCenterLabelBackgroundOptions", "PieChartInnerLabelBackgroundOptions"}) {
        const QString k = QString::fromLatin1(key);
        // Both pie background-options entries must repeat the three BackgroundOptions lines under
        // their own name.
        f.check(lineOf(k, 1) == k + "(6)" && lineOf(k, 2) == k + "(8 0;10)" && lineOf(k, 3) == k + "(2% 0 2% 0;5 10)",
                k + ": not the background-options script");
    }
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::chordSeparators_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("separators");
    QTest::addColumn<QList<int>>("followed");
    const struct {
        const char *key;
        int number;
        int separators;
        QList<int> followed;
    } rows[] = {
        {"ChordDiagramLinkColorScheme", 1, 0, {}},     {"ChordDiagramLinkColorScheme", 2, 1, {1}},
        {"ChordDiagramLinkColorScheme", 3, 1, {1}},    {"ChordDiagramLinkLabel", 1, 5, {1, 2, 3, 4, 5}},
        {"ChordDiagramLinkLabel", 2, 7, {4, 5, 6, 7}}, {"ChordDiagramLinkLabel", 3, 5, {1, 2, 4, 5}},
        {"ChordDiagramLinkStyle", 1, 2, {1, 2}},       {"ChordDiagramLinkStyle", 2, 2, {1, 2}},
        {"ChordDiagramLinkStyle", 3, 3, {2, 3}},       {"ChordDiagramNodeColorScheme", 1, 0, {}},
        {"ChordDiagramNodeColorScheme", 2, 1, {1}},    {"ChordDiagramNodeColorScheme", 3, 3, {1, 2, 3}},
        {"ChordDiagramNodeLabel", 1, 4, {1, 2, 3, 4}}, {"ChordDiagramNodeLabel", 2, 6, {1, 3, 4, 5, 6}},
        {"ChordDiagramNodeLabel", 3, 4, {1, 2, 3, 4}}, {"ChordDiagramNodeStyle", 1, 2, {1, 2}},
        {"ChordDiagramNodeStyle", 2, 4, {1, 2, 3, 4}}, {"ChordDiagramNodeStyle", 3, 4, {1, 2, 3, 4}},
    };
    for (const auto &r : rows)
        QTest::addRow("%s line %d", r.key, r.number)
            << QString::fromLatin1(r.key) << r.number << r.separators << r.followed;
}

void ExampleContentTest::chordSeparators()
{
    QFETCH(QString, key);
    QFETCH(int, number);
    QFETCH(int, separators);
    QFETCH(QList<int>, followed);
    const Parsed p = parse(lineOf(key, number));
    // QVERIFY2 ends the row before the counts when the line does not parse.
    QVERIFY2(p.ok, qPrintable(where(key, number)));
    QCOMPARE(int(std::max<qsizetype>(p.args.size() - 1, 0)), separators);
    QList<int> found;
    for (int i = 1; i < p.args.size(); ++i) {
        if (p.args[i].startsWith(zeroWidthSpace))
            found << i;
        QCOMPARE(p.args[i].count(zeroWidthSpace), p.args[i].startsWith(zeroWidthSpace) ? 1 : 0);
    }
    QCOMPARE(found, followed);
}

void ExampleContentTest::tableAndTagScripts()
{
    Findings f;
    QStringList withEmpty;
    for (const Line &line : catalogue()) {
        if (line.area != TablesTags)
            continue;
        const Parsed p = parse(line.text);
        if (std::any_of(p.args.cbegin(), p.args.cend(), [](const QString &a) { return a.isEmpty(); }))
            withEmpty << where(line);
    }
    f.check(withEmpty == QStringList{QStringLiteral("TableColumnAlignments line 2")},
            QStringLiteral("table lines with empty arguments: ") + withEmpty.join(QStringLiteral(", ")));
    // Twins that differ only in their function names.
    for (const auto &[a, b] :
         {std::pair{"TableCellBorderLeft", "TableCellBorderRight"}, std::pair{"TableColumnGap", "TableRowGap"}})
        for (int n = 1; n <= 2; ++n)
            f.check(parse(lineOf(a, n)).args == parse(lineOf(b, n)).args && lineOf(a, n).startsWith(a) &&
                        lineOf(b, n).startsWith(b),
                    where(b, n) + QStringLiteral(" differs from ") + QString::fromLatin1(a));
    // Only the first lines of the top and bottom borders need equal arguments.
    f.check(parse(lineOf("TableCellBorderTop", 1)).args == parse(lineOf("TableCellBorderBottom", 1)).args,
            "the first lines of the top and bottom borders differ");
    // Escapes count as written, two characters each: 11 for the name and "(", 3 for the empty text
    // and ";", 78 for the second text with its quotes, 1 for ")".
    f.figure(QStringLiteral("TableTexts characters"), 93, lineOf("TableTexts", 1).size());
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::chartElementScripts()
{
    Findings f;
    // The seven background-options scripts are one script under seven names,
    // the axis ones with the selectors all, x and y.
    const QStringList plain = {"BackgroundOptions(6)", "BackgroundOptions(8 0;10)",
                               "BackgroundOptions(2% 0 2% 0;5 10)"};
    for (const char *key :
         {"AxisLabelBackgroundOptions", "AxisMajorTickLabelBackgroundOptions", "AxisMinorTickLabelBackgroundOptions",
          "BackgroundOptions", "ChartBackgroundOptions", "LegendBackgroundOptions", "TitleBackgroundOptions"}) {
        const QString k = QString::fromLatin1(key);
        const QStringList selectors =
            k.startsWith(QStringLiteral("Axis")) ? QStringList({"all;", "x;", "y;"}) : QStringList({"", "", ""});
        for (int n = 1; n <= 3; ++n) {
            QString expected = plain[n - 1];
            expected.replace(QStringLiteral("BackgroundOptions("), k + u'(' + selectors[n - 1]);
            f.check(lineOf(k, n) == expected, where(k, n) + QStringLiteral(" is not ") + expected);
        }
    }
    for (int n = 1; n <= 2; ++n)
        f.figure(where("AxisMajorTickLabelBackground", n) + " comment column", 40,
                 commentColumn("AxisMajorTickLabelBackground", n));
    for (int n = 1; n <= 3; ++n)
        f.figure(where("MajorGridLineWidths", n) + " comment column", 32, commentColumn("MajorGridLineWidths", n));
    for (int n = 2; n <= 6; ++n)
        f.figure(where("LegendOptions", n) + " comment column", 30, commentColumn("LegendOptions", n));
    int closingParenthesis = 0;
    for (const Line &line : catalogue()) {
        if (line.area != ChartElements)
            continue;
        const Parsed p = parse(line.text);
        f.check(!line.text.contains(QStringLiteral(";)")), where(line) + ": ends in \";)\"");
        if (p.comment.isEmpty())
            continue;
        if (p.comment.endsWith(QStringLiteral(") */")) && line.key == QStringLiteral("LegendOptions"))
            ++closingParenthesis;
        else
            f.check(p.comment.endsWith(QStringLiteral(". */")), where(line) + ": comment without a full stop");
    }
    f.figure(QStringLiteral("LegendOptions comments ending with \")\""), 3, closingParenthesis);
    // LegendOptions lines 2 to 6 give only `distribution`: one to four
    // numbers, the first two right-aligned in two characters each.
    for (int n = 2; n <= 6; ++n) {
        const QStringList args = parse(lineOf("LegendOptions", n)).args;
        const QString list = args.value(4);
        // list is the fifth argument: its second character must be non-blank; a second number
        // needs a blank third and a non-blank fifth character, then the sixth is blank and the
        // seventh non-blank with no doubled blanks after it. Example: " 2" and "-1  1 0 1" both
        // pass.
        const bool rest = list.size() <= 5 || (list.at(5) == u' ' && list.size() > 6 && list.at(6) != u' ' &&
                                               !list.mid(6).contains(QStringLiteral("  ")));
        const bool layout = list.size() >= 2 && list.at(1) != u' ' &&
                            (list.size() == 2 || (list.size() >= 5 && list.at(2) == u' ' && list.at(4) != u' ')) &&
                            rest;
        f.check(args.size() == 5 && args.mid(0, 4) == QStringList({"", "", "", ""}) && layout,
                where("LegendOptions", n) + QStringLiteral(": distribution list \"") + list + u'"');
    }
    // The two picture-stream lines must pass the same data text.
    f.check(parse(lineOf("BackgroundPict", 4)).texts == parse(lineOf("ChartBackgroundPict", 4)).texts,
            "the two stream lines pass different data");
    VERIFY_FINDINGS(f);
}

void ExampleContentTest::styleScripts()
{
    Findings f;
    // Each color-scheme entry opens with scheme 1 alone and ends with a shaded, translucent line:
    // second argument -1 and one blank before the fixed comment.
    for (const char *key : {"BorderColorScheme", "FillColorScheme", "LineColorScheme", "SymbolColorScheme"}) {
        const ExampleEntry *e = entry(QString::fromLatin1(key));
        if (!e)
            continue;
        const QString last = e->lines.back().toString();
        const Parsed p = parse(last);
        f.check(p.comment == QStringLiteral("/* Shaded, translucent. */") && p.blanksBeforeComment == 1 &&
                    p.args.value(1) == QStringLiteral("-1"),
                where(QString::fromLatin1(key), int(e->lines.size())) + ": not a shaded, translucent line");
        f.check(parse(e->lines.front().toString()).args == QStringList{QStringLiteral("1")},
                where(QString::fromLatin1(key), 1) + ": does not give the scheme 1 alone");
    }
    // Every FillColorScale line leaves the series empty and starts its comment at column 27.
    for (int n = 1; n <= 5; ++n) {
        const QString text = lineOf("FillColorScale", n);
        f.check(text.startsWith(QStringLiteral("FillColorScale(;")), where("FillColorScale", n) + ": series given");
        f.figure(where("FillColorScale", n) + " comment column", 27, commentColumn("FillColorScale", n));
    }
    // BarStyle's longest call, BarStyle(1;1 25 1;1 25 1), is 25 characters, so all nine comments
    // start at column 27.
    for (int n = 1; n <= 9; ++n)
        f.figure(where("BarStyle", n) + " comment column", 27, commentColumn("BarStyle", n));
    for (int n = 1; n <= 4; ++n) {
        const QString text = lineOf("PictureStyle", n);
        f.figure(where("PictureStyle", n) + " U+200B", 2, text.count(zeroWidthSpace));
        f.check(text.count(QStringLiteral(";\u200B")) == 2, where("PictureStyle", n) + ": U+200B not after each \";\"");
    }
    f.figure(QStringLiteral("PictureStyle line 1 characters"), 47, lineOf("PictureStyle", 1).size());
    f.figure(QStringLiteral("PictureStyle line 1 UTF-8 bytes"), 51, lineOf("PictureStyle", 1).toUtf8().size());
    // Every series style but the arrow's has an "all" line.
    for (const char *key : {"BorderStyle", "LineStyle", "FillStyle", "SymbolStyle", "ShadowStyle", "LabelBackground",
                            "LabelBackgroundOptions", "LabelOptions", "LabelStyle", "LabelTexts"}) {
        // Each of these entries needs exactly one line whose first argument is all; a missing
        // entry counts 0 and fails.
        const ExampleEntry *e = entry(QString::fromLatin1(key));
        int all = 0;
        for (std::size_t i = 0; e && i < e->lines.size(); ++i)
            all += parse(e->lines[i].toString()).args.value(0) == QStringLiteral("all");
        f.figure(QString::fromLatin1(key) + QStringLiteral(" lines for all series"), 1, all);
    }
    VERIFY_FINDINGS(f);
}

// Checks the sample name lines, AddPath's line length, the shared barcode scheme, check digits,
// AddPicture sources, and that every call line of the area calls its own function.
void ExampleContentTest::primitiveBarcodeAndFormatScripts()
{
    Findings f;
    QStringList quibex;
    for (const Line &line : catalogue())
        if (line.text.contains(QStringLiteral("\"Quibex Software\"")))
            quibex << where(line);
    f.check(quibex == QStringList({"AddText line 1", "AddText line 2", "Barcode128 line 3", "Barcode39 line 3",
                                   "Barcode93 line 3", "BarcodePDF417 line 3", "BarcodeQR line 3"}),
            QStringLiteral("lines with the sample company name: ") + quibex.join(QStringLiteral(", ")));
    for (int n = 2; n <= 6; ++n)
        f.figure(where("AddPath", n) + " characters", 40, lineOf("AddPath", n).size());
    for (int n = 1; n <= 3; ++n)
        f.figure(where("SetThousandsSep", n) + " comment column", 22, commentColumn("SetThousandsSep", n));
    // The common barcode scheme.
    for (const char *key : {"Barcode128", "Barcode93", "BarcodePDF417", "BarcodeQR"}) {
        const QString k = QString::fromLatin1(key);
        f.check(lineOf(k, 1) == k + "(10;10;200;50;\"0123456789\")" &&
                    lineOf(k, 2) == k + "(20;20;200;50;\"ABCDEFGHIJKLM\")" &&
                    lineOf(k, 3) == k + "(50;20;300;100;\"Quibex Software\";darkBlue)",
                k + QStringLiteral(": not the common barcode scheme"));
    }
    // Samples that carry their check digit agree with the GS1 rule.
    for (const auto &[key, n] : {std::pair{"BarcodeEAN", 2}, std::pair{"BarcodeEAN", 4}, std::pair{"BarcodeUPC", 2}}) {
        // Each line with a check digit follows the line without it: its text is the previous text
        // plus one digit that gs1CheckDigit must reproduce, e.g. 01234565 after 0123456, digit 5.
        const QString data = parse(lineOf(QString::fromLatin1(key), n)).texts.value(0);
        const QString without = parse(lineOf(QString::fromLatin1(key), n - 1)).texts.value(0);
        f.check(data.size() > 1 && data.chopped(1) == without && data.back().digitValue() == gs1CheckDigit(without),
                where(QString::fromLatin1(key), n) + QStringLiteral(": check digit of ") + data);
    }
    // AddPicture passes the sources of PictureStyle, without zero-width spaces.
    for (int n = 1; n <= 4; ++n) {
        // AddPicture passes 100, 100 and two empty arguments first; from the fifth on its
        // arguments must equal PictureStyle's from the second on, after U+200B is stripped from
        // the whole PictureStyle line.
        const QStringList picture = parse(lineOf("AddPicture", n)).args;
        const QStringList style = parse(withoutZeroWidth(lineOf("PictureStyle", n))).args;
        f.check(picture.mid(0, 4) == QStringList({"100", "100", "", ""}) && picture.mid(4) == style.mid(1),
                where("AddPicture", n) + QStringLiteral(": not the source of PictureStyle"));
    }
    for (const Line &line : catalogue())
        if (line.area == PrimitivesFormats && !line.text.startsWith(QStringLiteral("/*")))
            f.check(line.text.startsWith(line.key + u'('), where(line) + ": does not call its function");
    VERIFY_FINDINGS(f);
}

// Runs the tests without a GUI application; the .moc include supplies the meta-object code for the
// Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(ExampleContentTest)
#include "tst_example_content.moc"
