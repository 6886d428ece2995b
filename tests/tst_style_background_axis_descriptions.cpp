// Content audit of the style, background and axis descriptions: the size and
// shape of every text, the facts each one states in order, its indented
// blocks and typographic characters, and the texts and paragraphs that
// several functions share.

#include "text_audit.h"

#include "content/descriptions/descriptions.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <climits>
#include <iterator>

namespace {

using text_audit::Getter;

// One expected profile per description key, read by the shape test. The rows are also grouped by
// position: distinctTexts and extremes treat indices 0 to 17 as styles, 18 to 23 as backgrounds
// and the rest as axes. Inserting a row anywhere except the end of the axes shifts those bounds.
struct Text {
    // Key under which text_audit finds the getter. shape_data also uses it as the row name.
    const char *key;
    // Expected length as QString::size(), in UTF-16 units with every line feed counted. Every
    // non-ASCII code point listed in this table lies in the Basic Multilingual Plane, so each adds
    // one unit.
    int characters;
    // Lines per paragraph, paragraphs separated by "."; "1.6.1" is three
    // paragraphs, the second of six lines.
    const char *pattern;
    // Indents of the indented lines as "width:count", e.g. "5:6 12:2".
    const char *indents;
    // Characters outside printable ASCII, line ends aside, as "code
    // point:count", e.g. "2014:1 2022:5".
    const char *nonAscii;
};

using namespace Descriptions;

// clang-format off
const Text texts[] = {
    // Styles
    {"ArrowStyle", 447, "2", "", ""},
    {"BarStyle", 538, "1", "", ""},
    {"BorderColorScheme", 537, "1.1.1", "", "2014:1"},
    {"BorderStyle", 888, "1.6.1", "5:6", ""},
    {"FillColorScale", 1049, "2.1.1.1.1", "", "2014:1"},
    {"FillColorScheme", 537, "1.1.1", "", "2014:1"},
    {"FillStyle", 954, "2.5", "12:2", ""},
    {"LabelBackground", 142, "1", "", ""},
    {"LabelBackgroundOptions", 571, "2", "", "201C:1 201D:1"},
    {"LabelOptions", 3004, "1.2.2.2.2.2.2", "", "2014:1 2022:5"},
    {"LabelStyle", 1873, "1.1.1.1.5.1", "5:5", "00B1:1 2013:1"},
    {"LabelTexts", 1038, "1.2.1", "", ""},
    {"LineColorScheme", 537, "1.1.1", "", "2014:1"},
    {"LineStyle", 1558, "7.1.5.5", "5:14", ""},
    {"PictureStyle", 1568, "1.1.1.1.1.1.1", "", ""},
    {"ShadowStyle", 379, "1", "", ""},
    {"SymbolColorScheme", 537, "1.1.1", "", "2014:1"},
    {"SymbolStyle", 869, "1.1.1.1", "", ""},
    // Backgrounds
    {"Background", 658, "1.1.1.1", "", ""},
    {"BackgroundOptions", 568, "2", "", "201C:1 201D:1"},
    {"BackgroundPict", 1428, "1.1.1.1.1", "", ""},
    {"ChartBackground", 506, "1", "", ""},
    {"ChartBackgroundOptions", 709, "1.2", "", "201C:1 201D:1"},
    {"ChartBackgroundPict", 1538, "1.1.1.1.1", "", ""},
    // Axes
    {"AxisLabelBackground", 159, "1", "", ""},
    {"AxisLabelBackgroundOptions", 571, "2", "", "201C:1 201D:1"},
    {"AxisLabelOptions", 652, "1.1.1", "", ""},
    {"AxisLabelStyle", 227, "1", "", ""},
    {"AxisLabelText", 867, "1.1", "", ""},
    {"AxisLine", 259, "1", "", ""},
    {"AxisMajorTickLabelBackground", 155, "1", "", ""},
    {"AxisMajorTickLabelBackgroundOptions", 571, "2", "", "201C:1 201D:1"},
    {"AxisMajorTickLabelOptions", 754, "1.1", "", ""},
    {"AxisMajorTickLabelStyle", 229, "1", "", ""},
    {"AxisMajorTickLabelTexts", 652, "1", "", ""},
    {"AxisMajorTicks", 596, "1", "", ""},
    {"AxisMinorTickLabelBackground", 139, "1", "", ""},
    {"AxisMinorTickLabelBackgroundOptions", 571, "2", "", "201C:1 201D:1"},
    {"AxisMinorTickLabelOptions", 808, "1.1", "", ""},
    {"AxisMinorTickLabelStyle", 139, "1", "", ""},
    {"AxisMinorTickLabelTexts", 139, "1", "", ""},
    {"AxisMinorTicks", 596, "1", "", ""},
    {"AxisOptions", 569, "1.6", "", ""},
    {"Scaling", 1646, "1.1.1.1.1", "", ""},
    {"ScalingOptions", 706, "1.1.1", "", ""},
};
// clang-format on

// Lines (numbered from 1, empty lines counted) that end in one blank: the
// lead-ins of LineStyle's shape list and of its two example blocks. No other
// line of these groups ends in a blank.
const QMap<QString, QList<int>> blankEndedLines{{QStringLiteral("LineStyle"), {1, 11, 17}}};

using text_audit::textOf;
using text_audit::paragraphsOf;

// Indents of the indented lines as "width:count".
QString indentsOf(const QString &text)
{
    // Counts the lines for each leading width. QMap iterates its keys in ascending order, so the
    // result is sorted by width. For example, LineStyle's fourteen five-blank lines give "5:14".
    QMap<int, int> widths;
    // Empty lines and lines without a leading blank have width 0 and are left out of the count.
    for (const QString &line : text_audit::linesOf(text))
        if (const int width = text_audit::leadingBlanks(line); width > 0)
            ++widths[width];
    QStringList parts;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        parts += QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    // The parts are joined by one blank, in the "5:6 12:2" form the table uses. A text with no
    // indented line yields an empty string, which matches the table's "".
    return parts.join(u' ');
}

} // namespace

// Qt Test runs each private slot as a test function. A slot named X_data fills the rows that
// QFETCH reads in slot X, and X runs once per row.
class StyleBackgroundAxisDescriptionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Adds one row per entry of texts, named by its key, so the shape test covers exactly the
    // descriptions listed in the table.
    void shape_data()
    {
        QTest::addColumn<QString>("key");
        for (const Text &text : texts)
            QTest::newRow(text.key) << QString::fromLatin1(text.key);
    }

    // Size, paragraphs and lines, the text format every description follows,
    // indents and the characters beyond ASCII.
    void shape()
    {
        // Finds the table entry for the row's key. The rows come from texts itself, so a matching
        // entry exists.
        QFETCH(QString, key);
        const Text *entry = nullptr;
        for (const Text &text : texts)
            if (key == QLatin1String(text.key))
                entry = &text;
        // Checks that text_audit knows a getter for the key before the text is read, so an unknown
        // key fails with a message that names it.
        QVERIFY2(text_audit::getterFor(key), qPrintable(key + ": no getter"));
        const QString text = textOf(key);
        // Reading the text a second time must give the same string, so a getter whose result
        // changes between calls fails here.
        QCOMPARE(textOf(key), text);

        // Worked example: BackgroundOptions must be 568 units long. That is its two lines of 446
        // and 121 plus the line feed between them, which backgroundOptionsForms also checks line
        // by line.
        QVERIFY2(text.size() == entry->characters,
                 qPrintable(text_audit::countOff(key, u"characters", entry->characters, text.size())));
        QVERIFY2(text_audit::paragraphShape(text) == QLatin1String(entry->pattern),
                 qPrintable(text_audit::figureOff(key, u"lines per paragraph", QLatin1String(entry->pattern),
                                                  text_audit::paragraphShape(text))));
        // BorderStyle's "5:6" is its six shape lines indented by five blanks. FillStyle's "12:2"
        // is the two example continuation lines that blocks_data matches with " {12}".
        QVERIFY2(indentsOf(text) == QLatin1String(entry->indents),
                 qPrintable(QStringLiteral("%1: indents expected \"%2\", got \"%3\"")
                                .arg(key, QLatin1String(entry->indents), indentsOf(text))));
        // Worked example: LabelStyle's "00B1:1 2013:1" is the plus-minus sign in "±360 degrees"
        // and the en dash on its ellipsisPosition=3 line.
        const QString special = text_audit::specialCharacterInventory(text);
        QVERIFY2(special == QLatin1String(entry->nonAscii),
                 qPrintable(QStringLiteral("%1: characters beyond ASCII expected \"%2\", got \"%3\"")
                                .arg(key, QLatin1String(entry->nonAscii), special)));

        // No text starts or ends with a line feed, so its first and last lines both hold content.
        QVERIFY2(!text.startsWith(u'\n') && !text.endsWith(u'\n'), qPrintable(key));
        // Three line feeds in a row would make two empty lines, so no two empty lines may follow
        // each other.
        QVERIFY2(!text.contains(QStringLiteral("\n\n\n")), qPrintable(key));
        const QStringList lines = text_audit::linesOf(text);
        // Empty lines separate paragraphs and are skipped here. Every other line must hold a
        // non-blank character and may end in at most one blank.
        for (const QString &line : lines) {
            if (line.isEmpty())
                continue;
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(key + ": a line of blanks only"));
            QVERIFY2(!line.endsWith(QStringLiteral("  ")), qPrintable(key + ": line ends in two blanks: " + line));
        }
        const QList<int> blankEnded =
            text_audit::lineNumbersWhere(lines, [](const QString &line) { return line.endsWith(u' '); });
        QVERIFY2(blankEnded == blankEndedLines.value(key),
                 qPrintable(QStringLiteral("%1: lines ending in a blank expected [%2], got [%3]")
                                .arg(key, text_audit::joinedNumbers(blankEndedLines.value(key)),
                                     text_audit::joinedNumbers(blankEnded))));
        // Scans every UTF-16 unit. Only printable ASCII from 0x20 to 0x7E, the line feed or a
        // member of typographicCharacters may appear, so a tab or carriage return fails unless
        // that set holds it. The message names the code point and its index.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool printable = c.unicode() >= 0x20 && c.unicode() <= 0x7E;
            QVERIFY2(printable || c == u'\n' || text_audit::typographicCharacters.contains(c),
                     qPrintable(QStringLiteral("%1: character %2 at %3")
                                    .arg(key, text_audit::codePointName(c.unicode()))
                                    .arg(i)));
            // A backslash must start an escape that isEscapeAt accepts. The texts write such
            // escapes as two visible characters, as the LabelTexts facts state.
            if (c == u'\\')
                QVERIFY2(text_audit::isEscapeAt(text, i),
                         qPrintable(key + ": a backslash that is no \\n or \\t escape"));
        }
    }

    // Each row lists phrases that the text must contain in this order. A phrase that begins with
    // line feeds also fixes a break in front of it; for example, "\n\nThe 3rd argument opacity"
    // must open a paragraph.
    void facts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("facts");
        // The key serves both as the row name and as the key column, so each key has at most one
        // facts row.
        auto row = [](const char *key, const QStringList &facts) {
            QTest::newRow(key) << QString::fromLatin1(key) << facts;
        };

        // Styles
        row("ArrowStyle", {"radar charts and polar charts", "center", "chart point", "black", "one pixel wide",
                           "ArrowStyle()", "arrowheads", "each data series", "\nThe argument headLocation", "end",
                           "(default)", "beginning", "both sides"});
        row("BarStyle", {"BarStyle()", "bar charts", "Gantt charts", "round and angled", "not supported on 3D bars",
                         "startCapData and endCapData", "up to four values", "cap type", "optional size",
                         "optional flag (0 or 1)", "absolute in pixels", "percentage of the bar width (the default)",
                         "4 (peak)", "7 (notch)", "optional 4th value", "alignment", "from 0 to 1"});
        // Of the four colour schemes only BorderColorScheme is listed. identicalTexts requires the
        // other three to equal it, so these facts hold for all four.
        row("BorderColorScheme", {"The 1st argument schemeIndex", "classic (schemeIndex=0)", "older qbGRAPH versions",
                                  "1 to 20", "FileMaker", "\n\nThe 2nd argument colorVariant", "solid", "shaded",
                                  "\n\nThe 3rd argument opacity", "from 0 (fully transparent) to 1 (completely opaque)",
                                  "1."});
        row("BorderStyle", {"By default", "black", "one pixel wide", "BorderStyle()", "each data series",
                            "argument shape", "\n\n     0...", "\n\nWith shape=4 or shape=5",
                            "from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing)", "default is 1",
                            "dash lengths and gaps", "border width", "dash pattern", "LineStyle()"});
        // The lone "\n" requires a line feed after the heat map phrase and before "25 built-in".
        row("FillColorScale", {"FillColorScale()", "heat maps, tree maps and density plots", "\n", "25 built-in",
                               "colorScaleID", "1 to 25", "\n\nThe 3rd argument colorVariant", "solid", "shaded",
                               "\n\nThe 4th argument opacity", "from 0 (fully transparent) to 1 (completely opaque)",
                               "\n\nThe 5th argument numOfColorTones",
                               "\n\nThe arguments referenceValueMin and referenceValueMax",
                               "reference minimum and maximum", "same in all", "min/max", "referenceValueMid",
                               "middle", "arithmetic mean of the minimum and the maximum"});
        row("FillStyle", {"FillStyle()", "fill color", "each data series", "16 default fill colors",
                          "FillColorScheme(classic)", "seriesIndex=all", "\n\nSince qbGRAPH 5", "partial task",
                          "Gantt chart", "For example:\n", "color;colorVariant", "only work for Gantt charts",
                          "ignored", "(BorderStyle(), LabelStyle() and so on)", "unchanged"});
        row("LabelBackground", {"LabelBackground()", "background", "labels", "fill", "border", "shadow", "variable"});
        // Phrases may repeat, as "location is ignored" and "nine positions" do here. Each
        // occurrence is a separate entry that firstMissingFact looks up in its turn.
        row("LabelOptions", {"LabelOptions()", "positions", "finely", ":\n\n", "outside the bars", "inside",
                             "location", "nine positions", "stacked and proportional bar charts and area charts",
                             "center of each bar section or area section", "location is ignored",
                             "total sums or running totals",
                             "LabelTexts(), LabelStyle(), LabelBackground(), LabelBackgroundOptions() and LabelOptions()",
                             "seriesIndex=-1 (seriesIndex=stacked)", "only in these five functions",
                             "only with stacked or proportional charts", "outside", "(default)", "border",
                             "four constants", "\"default labels\"", "\"blank\" labels", "LabelTexts(all;\" \")",
                             "always placed outside the chart", "location is ignored", "PieChartInnerLabelTexts()",
                             "PieChartCenterLabelText()", "centered", "(location=centerCenter)",
                             "right above the chart points", "nine positions", "\n\nThe arguments hOffset and vOffset",
                             "down and to the right", "up and to the left", "pie charts", "ignored",
                             "2nd argument outerLabelOffset", "PieChartLabelOptions(;outerLabelOffset)",
                             "radial offset", "segment length", "widen", "narrow",
                             "\nWith the arguments lowerLimit and upperLimit",
                             "larger than lowerLimit and smaller than upperLimit", "narrow pie segments",
                             "PieChartLabelOptions(useRelativeLimits)", "absolute or relative", "total sum"});
        row("LabelStyle", {"LabelStyle()", "text style", "each data series", "\n\nThe argument alignment",
                           "multi-line texts", "(alignment=left)", "(alignment=center)", "(alignment=right)",
                           "flush left", "\n\nThe 7th argument orientation", "positive", "clockwise", "negative",
                           "counterclockwise", "\u00B1360 degrees", "0 degrees is horizontal", "3 o'clock",
                           "\n\nIf maxWidth", "(maxWidth>0)", "continuous text", "automatic word wrap", "maxHeight",
                           "height", "ellipsisPosition", "five options", "\n\n     ellipsisPosition=0",
                           "\n\nThe defaults maxWidth=-1 and maxHeight=-1", "no limits", "no automatic word wrap",
                           "bar charts and Gantt charts", "maxWidth=-2 and/or maxHeight=-2",
                           "width and/or the height of the bars", "Gantt charts", "project management",
                           "date planners"});
        row("LabelTexts", {"LabelTexts()", "data points", "many different ways",
                           "format specifier always stands between two vertical bars",
                           "\"|\"", "\n\nTexts may stand before", "after", "\nPie charts",
                           "absolute values (the default)", "percentages", "two format specifiers",
                           "first one for the absolute values", "second one for the percentages", "percentages alone",
                           "\"||\"", "\n\nIf a chart has more values than", "repeated periodically",
                           "default format specifier is \"|u|\"", "\"\\n\" (two characters", "several lines"});
        row("LineStyle", {"LineStyle()", "each data series", "16 default colors", "LineColorScheme(classic)",
                          "argument shape", "curves", "\n     0...", "\n\nSince qbGRAPH 5.0.4", "shift factor",
                          "jump and step", "open interval (0,1)", "horizontally (or vertically)", "0.5",
                          "\n\nWith shape=4 or shape=5", "tension factor",
                          "from 0.0 (no smoothing, polygonal) to 2.0 (strong smoothing)", "default is 1",
                          "Examples: \n", "\n\nA list of dash lengths and gaps", "line width", "dash pattern",
                          "Examples: \n"});
        row("PictureStyle", {"PictureStyle()", "fills", "fill colors", "Three picture sources", "supported:\n\n",
                             "fill the data series", "sourceType=file", "sourceType=stream", "\"2x\"",
                             "\n\nWith sourceType=file", "\n\nIn a FileMaker server environment",
                             "\n\nWith sourceType=stream", "\n\nImporting pictures from the clipboard",
                             "\n\nOn bar charts", "scaled and stacked", "scaling value", "stackAndScaleAt"});
        row("ShadowStyle", {"ShadowStyle()", "symbols, lines, borders and fills", "gray", "offset", "blur radius",
                            "three pixels", "shadowEffect", "up to three values", "offset in x", "offset in y",
                            "blur radius", "subtle shadow", "glow"});
        row("SymbolStyle", {"SymbolStyle()", "each data series", "12 default symbols", "(type: 1..12)",
                            "\n\nSeries that are not given a symbol color", "16 default colors",
                            "SymbolColorScheme(classic)", "\n\n", "character set", "great many new \"symbols\"",
                            "high quality", "PostScript or TrueType fonts", "LabelTexts() and LabelStyle()",
                            "LabelOptions()", "precisely", "\n\nSymbols are also shown on bubble charts",
                            "PictureStyle()", "from a file", "symbols"});
        // Backgrounds
        row("Background", {"Background()", "single-color or gradient", "border", "shadow", "without any arguments",
                           "white", "black border", "1 pixel wide", "without a shadow", "\n\nIf no views",
                           "outside of all views", "entire drawing", "\n\nA positive shadow offset", "bottom right",
                           "negative", "top left", "\n\n", "within a view", "that particular view"});
        row("BackgroundOptions", {"The first argument cornerRadius", "up to four corner radii",
                                  "topLeft, topRight, bottomRight, bottomLeft", "the 2nd argument padding",
                                  "each side", "top, right, bottom, left", "\u201CTRouBLe\u201D",
                                  "absolute values in pixels", "relative values", "percentage of the diagonal",
                                  "drawing area", "\nPlease note: background option functions",
                                  "only take effect", "corresponding background function"});
        row("BackgroundPict", {"BackgroundPict()", "picture as the background", "sourceType=file",
                               "sourceType=stream", "Base64 encoded PNG image stream", "quality when printing",
                               "at least \"2x\"", "100x100 pixels", "200x200 pixels", "\n\nWith sourceType=file",
                               "string in the argument sourceData",
                               "BMP, EMF (Windows only), GIF, JPEG, PDF (macOS only), PNG, TIFF\n\n",
                               "FileMaker server environment", "not recommended",
                               "Base64 encoded PNG image string", "directly", "FileMaker", "\n\nWith sourceType=stream",
                               "from FileMaker", "PNG", "Base64 encoded", "data URI header \"data:image/png;base64,\"",
                               "encoded PNG string", "\"iVBOR...\"", "string in the argument sourceData",
                               "\n\nImporting pictures from the clipboard is deprecated", "file or FileMaker"});
        row("ChartBackground", {"ChartBackground()", "Background()", "1st argument planeIndex", "Background()",
                                "plot area of a chart", "planeIndex", "xy or all", "2-dimensional charts",
                                "3-dimensional bar charts and Gantt charts", "xz and yz", "z-axis", "viewer"});
        // The last fact opens the second paragraph, which backgroundOptionsForms requires to be
        // the whole BackgroundOptions text.
        row("ChartBackgroundOptions", {"ChartBackgroundOptions()", "at present", "only for",
                                       "circular bar charts, linear meters, linear gauges and radial gauges.\n\n",
                                       "The first argument cornerRadius"});
        row("ChartBackgroundPict", {"ChartBackgroundPict()", "picture background", "plot area",
                                    "1st argument planeIndex", "same as in", "ChartBackground()",
                                    "sourceType=file", "sourceType=stream", "\n\nWith sourceType=file"});
        // Axes
        row("AxisLabelBackground", {"AxisLabelBackground()", "background", "axis label", "fill", "border", "shadow",
                                    "variable"});
        row("AxisLabelOptions", {"AxisLabelOptions()", "position of the axis label", "argument location",
                                 "nine predefined positions", "\n\n", "x-axis", "centered below the axis line",
                                 "(location=bottomCenter)", "y-axis", "centered to the left", "(location=centerLeft)",
                                 "polar charts and radar charts", "always lie outside the chart",
                                 "location is ignored", "\n\nThe arguments hOffset and vOffset", "fine-tune",
                                 "positive values", "down and to the right", "negative values", "up and to the left"});
        row("AxisLabelStyle", {"AxisLabelStyle()", "text style", "axis labels",
                               "orientation, maxWidth, maxHeight and ellipsisPosition", "LabelStyle() function"});
        row("AxisLabelText", {"AxisLabelText()", "label", "several lines", "line feed",
                              "the two characters \"\\n\"", "format specifier", "\"|u|\"", "index of the axis",
                              "\"1\" for the x-axis", "\"2\" for the y-axis", "format specifiers",
                              "LabelTexts() function", "\n\nOn polar charts and radar charts", "several texts",
                              "individual axes", "in turn", "fewer texts than axes", "repeated periodically",
                              "polar charts", "angle", "degrees", "radar charts", "index of the axis",
                              "axisIndex=1 or axisIndex=x", "must be set", "all other axis indices are ignored"});
        row("AxisLine", {"AxisLine()", "appearance of the axis lines", "black", "1 pixel wide",
                         "stroke (thickness, dash pattern and color)", "stroke, color and colorVariant"});
        row("AxisMajorTickLabelBackground", {"AxisMajorTickLabelBackground()", "background", "tick mark labels",
                                             "fill", "border", "shadow", "variable"});
        row("AxisMajorTickLabelOptions", {"AxisMajorTickLabelOptions()", "positions", "scaling labels",
                                          "fine-tunes", "location=in (inside the chart)", "location=out (outside",
                                          "location=center (on the axis line)", "hOffset and vOffset",
                                          "positive values", "down and to the right", "negative values",
                                          "up and to the left", "\n\n", "labelEveryNthTickMark and startAtTickMark",
                                          "leave out labels", "3rd, 5th, 7th tick mark and so on",
                                          "labelEveryNthTickMark to 2", "startAtTickMark to 3"});
        row("AxisMajorTickLabelStyle", {"AxisMajorTickLabelStyle()", "text style", "scaling labels",
                                        "orientation, maxWidth, maxHeight and ellipsisPosition",
                                        "LabelStyle() function"});
        // "By default" comes first, so the text must state it before it names the function.
        row("AxisMajorTickLabelTexts", {"By default", "scaling texts", "scaling values",
                                        "AxisMajorTickLabelTexts()", "label texts of the major tick marks",
                                        "one text for each tick mark", "more tick marks than texts",
                                        "repeated periodically", "format specifier", "\"|f1|\"", "scaling value",
                                        "accordingly", "LabelTexts() function", "several lines", "line feed",
                                        "\"\\n\""});
        // These facts also cover AxisMinorTicks, whose text identicalTexts requires to equal this
        // one.
        row("AxisMajorTicks", {"AxisMajorTicks() and AxisMinorTicks()", "major and the minor tick marks",
                               "stroke, color and colorVariant", "length and location", "(in pixels)", "alignment",
                               "location=in (", "inside the chart", "location=out (", "outside the chart",
                               "location=center (", "half inside, half outside", "major tick marks are five pixels",
                               "minor", "three"});
        // This text is a single 139-unit sentence. It also opens AxisMinorTickLabelOptions and
        // equals the minor tick label style and texts descriptions.
        row("AxisMinorTickLabelBackground", {"minor tick marks", "major tick marks."});
        // The facts after "major tick marks.\n\n" lie in the single-line second paragraph that
        // minorTickLabelOptions checks.
        row("AxisMinorTickLabelOptions", {"minor tick marks", "major tick marks.\n\n",
                                          "Unlike AxisMajorTickLabelOptions(), the function AxisMinorTickLabelOptions()",
                                          "additional argument repeatLabelPattern", "default repeatLabelPattern=on",
                                          "label pattern of the minor tick mark texts",
                                          "labelEveryNthTickMark and startAtTickMark",
                                          "afresh at every major tick mark", "repeatLabelPattern=off",
                                          "entire scaling", "regardless of", "major tick marks", "weekly scalings",
                                          "minor scaling (week)", "major scaling (year, quarter or month)"});
        row("AxisOptions", {"The 2nd argument axisLocation", "behind the chart (axisLocation=back)",
                            "in front of the chart (axisLocation=front)", "polar charts and radar charts",
                            "axisLocation=none", "suppressed completely", "\n\nThe 3rd argument axisLayout",
                            "opposite side", "mirrors"});
        row("Scaling", {"Scaling()", "type of scaling", "number of subdivisions", "scaling range",
                        "no scaling function", "suitable linear scaling", "\n\nThe 2nd argument type",
                        "linear (type=linear)", "percent (type=percent)", "logarithmic (type=log)", "linear",
                        "\n\nThe 3rd and 4th arguments", "minimum and the maximum scaling value",
                        "dates and/or times", "time axis", "not given is found automatically",
                        "\n\nThe 5th and 6th arguments", "major intervals", "minor intervals",
                        "within one major interval", "numOfMinorIntervals=5", "five minor intervals per major interval",
                        "numOfMinorIntervals=1, the default", "no minor tick marks", "four major intervals",
                        "\n\nThe arguments logBaseValue and useEquidistantLogScaling", "logarithmic scaling only",
                        "base of the logarithm", "decimal logarithm", "(logBaseValue=10)", "useEquidistantLogScaling=on",
                        "factor of the base", "base 10", "0.01, 0.1, 1, 10, 100, 1000 and so on"});
        row("ScalingOptions", {"The 2nd argument doReverseScaling=on", "reverses the direction of the scaling",
                               "x-axis", "right to left", "y-axis", "top to bottom",
                               "\n\nWith the 3rd argument useIntegersOnly=on", "not whole numbers",
                               "suppressed", "integral values", "frequency distributions",
                               "\n\nWith the 4th argument hideZeroLabel=on", "scaling label of the value 0",
                               "hidden", "scaling labels crowd", "intersection of the x-axis and the y-axis"});
    }

    // The facts each text states, in the order the text must state them.
    void facts()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, facts);
        // firstMissingFact returns a negative number when every fact is found in order, and
        // otherwise the index of the first one that is not.
        const qsizetype missing = text_audit::firstMissingFact(textOf(key), facts);
        // facts.value(missing) turns that index into the phrase shown in the failure message.
        QVERIFY2(missing < 0,
                 qPrintable(QStringLiteral("%1: missing or out of order: \"%2\"").arg(key, facts.value(missing))));
    }

    // Each row names a block by paragraph index and first line, both counted from 0, and gives one
    // regular expression per line. The row name differs from the key, so one text can have several
    // blocks.
    void blocks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<int>("firstLine");
        // One pattern per line of the block, matched against the whole line.
        QTest::addColumn<QStringList>("lines");
        // Escapes literal lines so that characters such as "(", "*" and "." in the example calls
        // match only themselves.
        auto exactly = [](const QStringList &lines) {
            QStringList patterns;
            for (const QString &line : lines)
                patterns += QRegularExpression::escape(line);
            return patterns;
        };
        auto row = [](const char *name, const char *key, int paragraph, int firstLine, const QStringList &lines) {
            QTest::newRow(name) << QString::fromLatin1(key) << paragraph << firstLine << lines;
        };

        // BorderStyle's second paragraph, from its first line, is exactly the six shape lines.
        // This matches its pattern "1.6.1" and its indents "5:6".
        row("BorderStyle shapes", "BorderStyle", 1, 0,
            {R"(     0\.\.\.none: hide border)", R"(     1\.\.\.jump: \(not supported\))",
             R"(     2\.\.\.step: step-like border \(only area charts\))",
             R"(     3\.\.\.poly: polygonal border \(default\))",
             R"(     4\.\.\.smooth: smoothing border \(only area chart, radar chart, polar chart\))",
             R"(     5\.\.\.pchip: smoothing border \(only area chart, radar chart, polar chart\))"});
        // LineStyle's shape list follows the lead-in line of paragraph 0. Lead-in plus six shapes
        // make the "7" in its pattern.
        row("LineStyle shapes", "LineStyle", 0, 1,
            {R"(     0\.\.\.none: hide line)", R"(     1\.\.\.jump: only horizontal or vertical lines)",
             R"(     2\.\.\.step: step-like line)", R"(     3\.\.\.poly: polygonal line \(default\))",
             R"(     4\.\.\.smooth: smooth line)", R"(     5\.\.\.pchip: smooth line)"});
        // The four tension examples follow the lead-in of the third paragraph. With the six shape
        // lines and the four dash lines they make the fourteen lines of indents "5:14".
        row("LineStyle tension", "LineStyle", 2, 1,
            exactly({"     LineStyle(all;4;1;darkBlue) /* Tension factor: 1.0 (default) */",
                     "     LineStyle(all;4 0;1;darkBlue) /* Tension factor: 0.0 (polygonal) */",
                     "     LineStyle(all;4 0.5;1;darkBlue) /* Tension factor: 0.5 */",
                     "     LineStyle(all;5 1.5) /* Tension factor: 1.5 */"}));
        row("LineStyle dashes", "LineStyle", 3, 1,
            {R"(     LineStyle\(all;poly;1\) /\* [^*]*solid[^*]*\(default\)[^*]* \*/)",
             R"(     LineStyle\(all;poly;2 2 2\) /\* [^*]*dotted[^*]* \*/)",
             R"(     LineStyle\(all;poly;1 5 5\) /\* [^*]*dashed[^*]*5 pixels long[^*]* \*/)",
             R"(     LineStyle\(all;poly;2 9 4 2 4\) /\* [^*]*dash-dotted[^*]* \*/)"});
        row("LabelStyle ellipsis", "LabelStyle", 4, 0,
            {R"(     ellipsisPosition=0: [^.]*clipped at the end[^.]*"\.\.\.")",
             R"(     ellipsisPosition=1: .*beginning \(\.\.\.text\))",
             R"(     ellipsisPosition=2: .*middle \(text\.\.\.text\))",
             "     ellipsisPosition=3: .*end \\(text\\.\\.\\.\\) \u2013 default",
             R"(     ellipsisPosition=4: .*beginning and at the end \(\.\.\.text\.\.\.\))"});
        row("FillStyle example", "FillStyle", 1, 1,
            {R"(FillStyle\(2;red;solid; +/\* [^*]*series 2, partial task 1[^*]*red \*/)",
             R"( {12}green;solid; +/\* [^*]*series 2, partial task 2[^*]*green \*/)",
             R"( {12}blue;shaded\) +/\* [^*]*series 2, partial task 3[^*]*shaded blue \*/)"});
        // Paragraphs 1 to 5 of LabelOptions each open with a bullet heading; k names both the
        // paragraph and the chart kind at kinds[k - 1]. The five bullets are the "2022:5" of its
        // table entry.
        for (int k = 1; k <= 5; ++k) {
            static const char *const kinds[] = {"non-stacked bar charts", "stacked charts", "pie charts",
                                                "bubble charts", "all other charts"};
            QTest::newRow(qPrintable(QStringLiteral("LabelOptions heading %1").arg(k)))
                << QStringLiteral("LabelOptions") << k << 0
                << exactly({QString::fromUtf8("\u2022 Location of the labels on ") + QLatin1String(kinds[k - 1])
                            + u':'});
        }
        row("AxisOptions flags", "AxisOptions", 1, 1,
            exactly({"AxisLayout flags:", "0...Regular (default)",
                     "1...Move axis to the opposite side of the plot area",
                     "2...Mirror axis (axis line, tick marks, tick mark labels)",
                     "3...Mirror axis + optional axis label"}));
    }

    // Value lists, example calls and headings, line by line where they stand.
    void blocks()
    {
        QFETCH(QString, key);
        QFETCH(int, paragraph);
        QFETCH(int, firstLine);
        QFETCH(QStringList, lines);
        // Paragraph and line indices are 0-based here and shown 1-based in the messages.
        const QStringList paragraphs = paragraphsOf(textOf(key));
        // A row that names a paragraph the text lacks fails here, before any line is read.
        QVERIFY2(paragraph < paragraphs.size(), qPrintable(key));
        const QStringList actual = paragraphs.at(paragraph).split(u'\n');
        // The block must fit inside the paragraph. For example, LineStyle dashes needs 1 + 4 = 5
        // lines, which the "5" of its pattern provides.
        QVERIFY2(firstLine + lines.size() <= actual.size(),
                 qPrintable(QStringLiteral("%1: paragraph %2 has %3 lines")
                                .arg(key)
                                .arg(paragraph + 1)
                                .arg(actual.size())));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // anchoredPattern makes each expression match the whole line, so extra text before or
            // after it, a trailing blank included, fails.
            const QRegularExpression pattern(QRegularExpression::anchoredPattern(lines.at(i)));
            const QString line = actual.at(firstLine + i);
            QVERIFY2(pattern.match(line).hasMatch(),
                     qPrintable(QStringLiteral("%1, paragraph %2, line %3: \"%4\"")
                                    .arg(key)
                                    .arg(paragraph + 1)
                                    .arg(firstLine + i + 1)
                                    .arg(line)));
        }
    }

    void identicalTexts_data()
    {
        // Each row is a group of getters whose results must be the same string.
        QTest::addColumn<QList<Getter>>("getters");
        QTest::newRow("colour schemes") << QList<Getter>{getDescBorderColorScheme, getDescFillColorScheme,
                                                              getDescLineColorScheme, getDescSymbolColorScheme};
        // All four must equal LabelBackgroundOptions, whose text backgroundOptionsForms ties to
        // BackgroundOptions by its two ordinals.
        QTest::newRow("options behind a selector")
            << QList<Getter>{getDescLabelBackgroundOptions, getDescAxisLabelBackgroundOptions,
                                    getDescAxisMajorTickLabelBackgroundOptions,
                                    getDescAxisMinorTickLabelBackgroundOptions};
        // The Legend, Title and pie chart getters are not in texts, so this row is the only check
        // here that they equal BackgroundOptions.
        QTest::newRow("options without a selector")
            << QList<Getter>{getDescBackgroundOptions, getDescLegendBackgroundOptions,
                                    getDescTitleBackgroundOptions, getDescPieChartCenterLabelBackgroundOptions,
                                    getDescPieChartInnerLabelBackgroundOptions};
        QTest::newRow("minor tick labels") << QList<Getter>{getDescAxisMinorTickLabelBackground,
                                                                 getDescAxisMinorTickLabelStyle,
                                                                 getDescAxisMinorTickLabelTexts};
        QTest::newRow("tick marks") << QList<Getter>{getDescAxisMajorTicks, getDescAxisMinorTicks};
    }

    void identicalTexts()
    {
        QFETCH(QList<Getter>, getters);
        // The first member's text is the reference. Members are numbered from 1 in the message, so
        // "member 3 differs" names the third getter of the row.
        const QString first = getters.first()();
        for (qsizetype i = 1; i < getters.size(); ++i)
            QVERIFY2(getters.at(i)() == first, qPrintable(QStringLiteral("member %1 differs").arg(i + 1)));
    }

    // Apart from the shared texts above, every text of the three groups is its own.
    void distinctTexts()
    {
        // The sets drop repeated texts, so each size counts the different texts of a group.
        QSet<QString> styles, backgrounds, axes;
        // The bounds 18 and 24 follow the table: 18 style rows, 6 background rows and 21 axis
        // rows.
        for (qsizetype i = 0; i < qsizetype(std::size(texts)); ++i)
            (i < 18 ? styles : i < 24 ? backgrounds : axes).insert(textOf(QLatin1String(texts[i].key)));
        // The 18 style texts collapse to 15 because the four colour schemes share one text.
        QCOMPARE(styles.size(), 15);
        QCOMPARE(backgrounds.size(), 6);
        // Of the 21 axis texts, 2 are dropped for the three label background options, 2 for the
        // three minor tick label texts and 1 for the two tick mark texts, leaving 16.
        QCOMPARE(axes.size(), 16);
        // AxisLabelBackgroundOptions equals LabelBackgroundOptions, so that style text is also in
        // the axis set.
        QVERIFY(axes.contains(getDescLabelBackgroundOptions()));
    }

    // The two forms differ in the two ordinals only; "TRouBLe" stands between
    // typographic quotes.
    void backgroundOptionsForms()
    {
        const QString first = getDescBackgroundOptions();
        const QString second = getDescLabelBackgroundOptions();
        // BackgroundOptions has two lines: 446 + 1 + 121 = 568, as in the table. The second form's
        // first line has 449 units, three more, giving 571.
        QCOMPARE(first.split(u'\n').size(), 2);
        QCOMPARE(first.split(u'\n').at(0).size(), 446);
        QCOMPARE(first.split(u'\n').at(1).size(), 121);
        QCOMPARE(second.split(u'\n').at(0).size(), 449);
        QVERIFY(first.startsWith(QStringLiteral("The first argument cornerRadius")));
        QVERIFY(second.startsWith(QStringLiteral("The second argument cornerRadius")));
        // Worked numbers: "second" is one unit longer than "first", and "the third argument" is
        // two units longer than "the 2nd argument". These are the three units by which 449 exceeds
        // 446. After both replacements the texts must be equal.
        QString reworded = second;
        reworded.replace(QStringLiteral("The second argument cornerRadius"),
                         QStringLiteral("The first argument cornerRadius"));
        reworded.replace(QStringLiteral("the third argument"), QStringLiteral("the 2nd argument"));
        QCOMPARE(reworded, first);
        // The table lists U+201C and U+201D for this key, so TRouBLe must not stand in ASCII
        // quotes.
        QVERIFY(!first.contains(QStringLiteral("\"TRouBLe\"")));

        // ChartBackgroundOptions is its own 139-unit paragraph, one empty line and the two
        // BackgroundOptions lines: 139 + 2 + 568 = 709, the table's size.
        QCOMPARE(getDescChartBackgroundOptions().split(u'\n').size(), 4);
        const QStringList own = paragraphsOf(getDescChartBackgroundOptions());
        QCOMPARE(own.at(0).size(), 139);
        QCOMPARE(own.at(1), first);
        QVERIFY(getDescChartBackgroundOptions() != first);
    }

    // BackgroundPict and ChartBackgroundPict share all from the source
    // sentences on; only their opening sentences differ.
    void pictureBackgrounds()
    {
        const QString plain = getDescBackgroundPict();
        const QString chart = getDescChartBackgroundPict();
        // The shared tail is the last 1344 units. The unit before it is a blank in both texts.
        QCOMPARE(plain.right(1344), chart.right(1344));
        QVERIFY(plain.left(plain.size() - 1345) != chart.left(chart.size() - 1345));
        QCOMPARE(plain.at(plain.size() - 1345), u' ');
        QCOMPARE(chart.at(chart.size() - 1345), u' ');
        // The openings before that blank have 83 and 193 units. 83 + 1 + 1344 = 1428 and 193 + 1 +
        // 1344 = 1538, the sizes in the table.
        QCOMPARE(plain.size() - 1345, 83);
        QCOMPARE(chart.size() - 1345, 193);

        QList<qsizetype> sizes;
        const QStringList paragraphs = paragraphsOf(plain);
        // The first paragraph holds the 83-unit opening and its blank. Subtracting 84 leaves the
        // part of that paragraph that lies in the shared tail.
        sizes << paragraphs.at(0).size() - 84;
        for (qsizetype i = 1; i < paragraphs.size(); ++i)
            sizes << paragraphs.at(i).size();
        // 381 + 287 + 192 + 369 + 107 = 1336, and the four "\n\n" separators add 8 to give the
        // 1344 shared units. So the tail starts inside the first paragraph and runs through all
        // five.
        QCOMPARE(sizes, (QList<qsizetype>{381, 287, 192, 369, 107}));
    }

    // PictureStyle tells the picture import of the backgrounds in its
    // paragraphs 2 to 6, without the sentence on how a PNG string begins.
    void pictureStyleImport()
    {
        const QStringList background = paragraphsOf(getDescBackgroundPict());
        const QStringList style = paragraphsOf(getDescPictureStyle());
        // The last 381 units of the background's first paragraph are the shared source sentences
        // measured in pictureBackgrounds. PictureStyle's second paragraph must end with them after
        // a blank, while its opening differs.
        const QString sources = background.at(0).right(381);
        QVERIFY(style.at(1).endsWith(QString(u' ' + sources)));
        QVERIFY(style.at(1) != background.at(0));
        // PictureStyle's paragraphs at indices 2, 3 and 5 equal BackgroundPict's at 1, 2 and 4.
        QCOMPARE(style.at(2), background.at(1));
        QCOMPARE(style.at(3), background.at(2));
        QCOMPARE(style.at(5), background.at(4));

        // Rebuilds the stream paragraph without the sentence that contains "iVBOR". start lies
        // just after the ". " before it, and end just after the next ". ". So in "A. B iVBOR C. D"
        // the cut removes "B iVBOR C. " and leaves "A. D".
        QString stream = background.at(3);
        const qsizetype png = stream.indexOf(QStringLiteral("iVBOR"));
        // The marker must be found past index 0, since the text before it supplies the start of
        // the cut.
        QVERIFY(png > 0);
        const qsizetype start = stream.lastIndexOf(QStringLiteral(". "), png) + 2;
        const qsizetype end = stream.indexOf(QStringLiteral(". "), png) + 2;
        stream.remove(start, end - start);
        QCOMPARE(style.at(4), stream);
        QVERIFY(!style.at(4).contains(QStringLiteral("iVBOR")));
    }

    void minorTickLabelOptions()
    {
        const QString sentence = getDescAxisMinorTickLabelBackground();
        const QString options = getDescAxisMinorTickLabelOptions();
        // The options text opens with the whole minor tick label sentence, followed by one empty
        // line.
        QVERIFY(options.startsWith(sentence + QStringLiteral("\n\n")));
        // 139 + 2 + 667 = 808, the table's size for AxisMinorTickLabelOptions, so the remainder
        // after the opening is 667 units.
        QCOMPARE(options.size() - sentence.size() - 2, 667);
        // The second paragraph is one line, matching the pattern "1.1".
        QVERIFY(!paragraphsOf(options).at(1).contains(u'\n'));
    }

    // The extremes the groups name: the longest and the shortest texts.
    void extremes()
    {
        // One slot per group, indexed 0 for styles, 1 for backgrounds and 2 for axes.
        int longest[3] = {0, 0, 0};
        int shortest[3] = {INT_MAX, INT_MAX, INT_MAX};
        QString longestKey[3], shortestKey[3];
        for (qsizetype i = 0; i < qsizetype(std::size(texts)); ++i) {
            // Uses the same index bounds as distinctTexts.
            const int group = i < 18 ? 0 : i < 24 ? 1 : 2;
            const int size = int(textOf(QLatin1String(texts[i].key)).size());
            // The strict comparisons keep the earlier row on a tie. Three axis texts tie at 139
            // units for the shortest, and AxisMinorTickLabelBackground wins because its row comes
            // before the style and texts rows.
            if (size > longest[group]) {
                longest[group] = size;
                longestKey[group] = QLatin1String(texts[i].key);
            }
            if (size < shortest[group]) {
                shortest[group] = size;
                shortestKey[group] = QLatin1String(texts[i].key);
            }
        }
        // By the table: LabelOptions is longest at 3004 units, LabelBackground shortest at 142,
        // ChartBackgroundPict longest of the backgrounds at 1538 and Scaling longest of the axes
        // at 1646.
        QCOMPARE(longestKey[0], QStringLiteral("LabelOptions"));
        QCOMPARE(shortestKey[0], QStringLiteral("LabelBackground"));
        QCOMPARE(longestKey[1], QStringLiteral("ChartBackgroundPict"));
        QCOMPARE(longestKey[2], QStringLiteral("Scaling"));
        QCOMPARE(shortestKey[2], QStringLiteral("AxisMinorTickLabelBackground"));
    }
};

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(StyleBackgroundAxisDescriptionsTest)
#include "tst_style_background_axis_descriptions.moc"
