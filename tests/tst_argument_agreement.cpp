// Agreement of the argument tables with the rest of the reference content: the values the
// example scripts pass, the constant groups of the Constants page and the defaults the
// description texts state; and of each row with its own type word. Everything is read through
// the lookups the program itself uses.

#include "content/descriptions/descriptions.h"
#include "content/examples/examples.h"
#include "content/pages/constants.h"
#include "content/signatures/signatures.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------------
// The Constants page: group name -> members (name, value). A colour's value is its three
// components.

struct Member {
    QString name;
    QList<double> value;
};

using Groups = QHash<QString, QList<Member>>;

const Groups &constantGroups()
{
    static const Groups groups = [] {
        Groups result;
        const QStringList names = constants::groupNames().split(u',');
        for (int k = 1; k <= names.size(); ++k) {
            QList<Member> members;
            for (const QString &entry : constants::memberList(k).split(u',')) {
                const qsizetype dots = entry.indexOf(u"...");
                Member member;
                member.name = entry.mid(dots + 3).section(u' ', 0, 0);
                for (const QString &part : entry.left(dots).split(u' ', Qt::SkipEmptyParts))
                    member.value.append(part.toDouble());
                members.append(member);
            }
            result.insert(names[k - 1], members);
        }
        return result;
    }();
    return groups;
}

// The values that the appearance groups give their names; a chart type without a group of its
// own takes them from this common set.
QList<Member> appearanceMembers()
{
    QList<Member> all;
    QSet<QString> seen;
    const Groups &groups = constantGroups();
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (it.key().endsWith(u" appearance"))
            for (const Member &member : it.value())
                if (!seen.contains(member.name)) {
                    seen.insert(member.name);
                    all.append(member);
                }
    return all;
}

// ---------------------------------------------------------------------------------------------
// Which constant group an argument takes. The first rule whose function and row patterns match
// (whole names) decides; an argument that no rule names takes no group. A rule may narrow the
// group to the members between low and high: the arrowhead types are the negative symbol
// constants, the grid line and stripe patterns offer no shading, and the moving-average methods
// and the error directions leave out "none".

struct GroupRule {
    const char *functions;
    const char *rows;
    const char *group; // "" = no group
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
};

const GroupRule groupRules[] = {
    {".*", "appearanceConst", "appearance"},
    {"LinearGauge", "themeID", "Color variants"},
    {"(Major|Minor)Grid(Line|Stripe)Patterns", "colorVariant\\d*|\\.\\.\\.", "Color variants", 0},
    {".*", ".*([cC]olorVariant\\d*|Shading)", "Color variants"},
    {"(Fill|Line|Symbol|Border)ColorScheme", "schemeIndex", "Color scheme constants"},
    {"(ChordDiagram|SankeyDiagram)NodeColorScheme", "colorScheme", "Color scheme constants"},
    {".*", "axisIndex|directionAxis|distributionAxis|dropLineAxisIndex", "Axis indices"},
    {".*", "planeIndex", "Plane indices"},
    {"AxisOptions", "axisLocation", "Axis locations"},
    {"GridLocation", "gridLocation", "Grid locations"},
    {"Axis(Major|Minor)Tick(s|LabelOptions)", "location", "Tick mark & label locations"},
    {".*", "location|textLocation", "Location constants"},
    {".*", "headLocation", "Arrow head locations"},
    {".*", "headType", "Symbol constants", -8, -1},
    {"BubbleChartOptions", "bubbleType", "Bubble types"},
    {"CurveFitting.*", "type", "Curve fitting constants"},
    {"DateTimeOptions", "dateOrder", "Date orders"},
    {"Scaling", "numOf(Major|Minor)Intervals", "DateTime scaling constants"},
    {"Scaling", "type", "Scaling constants"},
    {"ErrorBars", "type", "Error bar calculations"},
    {"ErrorBars", "errorDirection", "Error bar directions", 1},
    {"ErrorBarStyle2D", "shapeType", "Error bar shapes"},
    {".*", "fileFlag", "File flags"},
    {"HistogramOptions", "frequencyLineOptions", "Frequency line constants"},
    {".*", "gridShape", "Grid shapes"},
    {".*", "highLowChartType", "High-Low chart constants"},
    {"OpenDrawing", "resolution", "Image resolutions"},
    {".*", "sourceType", "Image sources"},
    {"SaveAsJPGFile", "quality", "JPEG image qualities"},
    {"LegendOptions", "markerType", "Legend marker types"},
    {".*", "shape", "Line shapes"},
    {"MovingAverageOptions", "alignment", "Moving average alignments"},
    {"MovingAverage.*", "calculationMethod", "Moving average calculations", 1},
    {"PieChartExplode.*", "sliceIndex\\d+|\\.\\.\\.", "Pie chart explode constants"},
    {".*", "scanDirection", "Scan directionss"},
    {"Label(Texts|Style|Background|BackgroundOptions|Options)", "seriesIndex", "Series indices"},
    {"Tag(Symbol|Picture)", "position", "Rect border constants"},
    {".*", "type|symbolType", "Symbol constants"},
    {".*", "style|textStyle", "Text styles"},
    {"TableRowAlignments", "alignment\\d+|\\.\\.\\.", "Vertical alignments"},
    {"TableColumnAlignments", "alignment\\d+|\\.\\.\\.", "Horizontal alignments"},
    {".*", "vAlignment", "Vertical alignments"},
    {"Tag(Symbol|Picture)", "alignment", "Vertical alignments"},
    {"SankeyDiagram", "alignment", ""},
    {".*", "alignment|hAlignment|textAlignment|titleAlignment", "Horizontal alignments"},
    {".*", "(high|low|close|open)TickMarkAlign(ment)?", "Horizontal alignments"},
    {".*",
     "(do|is|show|use|optimize|make|hide)[A-Z].*|mirrorTicks|placeInside|proportionalSeries|"
     "repeatLabelPattern|splitAscentDescent|splitPosNegStacks|checksumFlag|backgroundAsFullCircl|"
     "arrangeColumnByCol\\.|direction|centerLineLocation",
     "Flag constants"},
};

struct ArgumentGroup {
    QString name; // the group, or "appearance" for the common appearance set; empty: none
    QList<Member> members;
};

bool wholeMatch(const char *pattern, const QString &text)
{
    static QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(
                                          QString::fromUtf8(pattern))));
    return it->match(text).hasMatch();
}

ArgumentGroup groupOf(const QString &key, const signatures::ArgumentRow &row)
{
    const Groups &groups = constantGroups();
    if (row.type == u"rgba")
        return {u"Color constants"_s, groups.value(u"Color constants"_s)};
    const QString name = row.name.toString();
    for (const GroupRule &rule : groupRules) {
        if (!wholeMatch(rule.functions, key) || !wholeMatch(rule.rows, name))
            continue;
        QString group = QString::fromUtf8(rule.group);
        if (group.isEmpty())
            return {};
        if (group == u"appearance") {
            const QString own = key + u" appearance"_s;
            if (groups.contains(own))
                return {own, groups.value(own)};
            return {group, appearanceMembers()};
        }
        ArgumentGroup result{group, {}};
        for (const Member &member : groups.value(group))
            if (member.value.first() >= rule.low && member.value.first() <= rule.high)
                result.members.append(member);
        return result;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Ranges: "min..max" with blanks around; -inf, +inf and inf stand for no bound.

struct Range {
    double low;
    double high;
    bool contains(double v) const { return v >= low && v <= high; }
};

std::optional<Range> parseRange(QStringView text)
{
    const QString bare = text.toString().remove(u' ');
    const qsizetype dots = bare.indexOf(u"..");
    if (bare.isEmpty() || dots < 0)
        return std::nullopt;
    auto bound = [](const QString &s) {
        const QString t = s.startsWith(u'+') ? s.mid(1) : s;
        if (t == u"inf")
            return std::numeric_limits<double>::infinity();
        if (t == u"-inf")
            return -std::numeric_limits<double>::infinity();
        return t.toDouble();
    };
    return Range{bound(bare.left(dots)), bound(bare.mid(dots + 2))};
}

// ---------------------------------------------------------------------------------------------
// Values as the scripts write them, resolved to numbers. A value is a list: one number for most
// arguments, the components of a colour, or the elements of a list argument.

bool isNumber(const QString &token, double *value)
{
    static const QRegularExpression number(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)(e[+-]?\\d+)?%?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (!number.match(token).hasMatch())
        return false;
    *value = QString(token).remove(u'%').toDouble();
    return true;
}

std::optional<QList<double>> hexColour(const QString &token)
{
    static const QRegularExpression hex(u"^#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"_s);
    if (!hex.match(token).hasMatch())
        return std::nullopt;
    const QString digits = token.mid(1);
    const bool shortForm = digits.size() <= 4;
    QList<double> rgb;
    for (int i = 0; i < 3; ++i) {
        const QString part = shortForm ? QString(2, digits[i]) : digits.mid(2 * i, 2);
        rgb.append(part.toInt(nullptr, 16));
    }
    return rgb; // the alpha digit, when present, does not change the colour
}

// The values a constant name can have: in the argument's group when it has one, otherwise in
// every group that lists the name.
QList<double> valuesOfName(const QString &name, const ArgumentGroup &group)
{
    QList<double> values;
    auto collect = [&](const QList<Member> &members) {
        for (const Member &member : members)
            if (member.name == name && member.value.size() == 1 && !values.contains(member.value[0]))
                values.append(member.value[0]);
    };
    if (!group.name.isEmpty()) {
        collect(group.members);
        return values;
    }
    const Groups &groups = constantGroups();
    for (auto it = groups.begin(); it != groups.end(); ++it)
        if (it.key() != u"Color constants")
            collect(it.value());
    return values;
}

std::optional<QList<double>> colourOfName(const QString &name)
{
    for (const Member &member : constantGroups().value(u"Color constants"_s))
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

// A set of constants joined by "+" adds up their values; each possible sum is returned.
QList<double> valuesOfSet(const QString &token, const ArgumentGroup &group)
{
    QList<double> sums{0};
    for (const QString &part : token.split(u'+')) {
        const QList<double> values = valuesOfName(part, group);
        if (values.isEmpty())
            return {};
        QList<double> next;
        for (double sum : sums)
            for (double v : values)
                if (!next.contains(sum + v))
                    next.append(sum + v);
        sums = next;
    }
    return sums;
}

// A stated value or a stored default, resolved to numbers: every reading the constants allow
// (a name that two groups give different values has two readings); empty when it is no value
// that the constants or the number syntax give (a text, "none", "(autom.)").
QList<QList<double>> readings(const QString &text, const signatures::ArgumentRow &row,
                              const ArgumentGroup &group)
{
    const QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return {};
    if (row.type == u"rgba" && tokens.size() == 1) {
        if (auto rgb = hexColour(tokens[0]))
            return {*rgb};
        if (auto rgb = colourOfName(tokens[0]))
            return {*rgb};
        return {};
    }
    QList<QList<double>> result{{}};
    for (const QString &token : tokens) {
        double number = 0;
        const QList<double> values =
            isNumber(token, &number) ? QList<double>{number} : valuesOfSet(token, group);
        if (values.isEmpty())
            return {};
        QList<QList<double>> next;
        for (const QList<double> &start : result)
            for (double v : values)
                next.append(start + QList<double>{v});
        result = next;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Calls and their arguments.

struct Call {
    QString function;
    QStringList arguments;
};

std::optional<Call> parseCall(QString line)
{
    line.remove(QChar(0x200B));
    static const QRegularExpression head(u"^([A-Za-z0-9]+)\\("_s);
    const QRegularExpressionMatch match = head.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Call call{match.captured(1), {}};
    QString current;
    bool inText = false;
    for (qsizetype i = match.capturedEnd(); i < line.size(); ++i) {
        const QChar c = line[i];
        if (inText) {
            current += c;
            if (c == u'\\' && i + 1 < line.size())
                current += line[++i];
            else if (c == u'"')
                inText = false;
        } else if (c == u'"') {
            inText = true;
            current += c;
        } else if (c == u';') {
            call.arguments.append(current);
            current.clear();
        } else if (c == u')') {
            if (!call.arguments.isEmpty() || !current.isEmpty())
                call.arguments.append(current);
            return call;
        } else {
            current += c;
        }
    }
    return std::nullopt;
}

QStringList headerArguments(const signatures::FunctionHeader &header)
{
    const QStringView text = header.header;
    const qsizetype open = text.indexOf(u'(');
    const QString inner = text.mid(open + 1, text.size() - open - 2).toString();
    return inner.isEmpty() ? QStringList{} : inner.split(u';');
}

// Row k describes header argument k; an argument past the first "..." belongs to the run that the
// ellipsis rows elide (two interleaved runs for two "..." in a row).
qsizetype rowOfArgument(const QStringList &header, qsizetype argument)
{
    const qsizetype ellipsis = header.indexOf(u"..."_s);
    if (ellipsis < 0 || argument < ellipsis)
        return argument;
    qsizetype run = 1;
    while (ellipsis + run < header.size() && header[ellipsis + run] == u"...")
        ++run;
    return ellipsis + (argument - ellipsis) % run;
}

QString describe(const QString &function, const signatures::ArgumentRow &row)
{
    return u"%1 row %2"_s.arg(function, row.name.toString());
}

bool isTextRow(const signatures::ArgumentRow &row)
{
    return row.type == u"str" || row.type == u"styt" || row.type == u"str&num";
}

// Checks one argument as a call passes it; place names the call (an example line, a
// description's phrase), and problems go to out.
void checkArgument(const QString &function, const QString &place, const signatures::ArgumentRow &row,
                   const QString &argument, QStringList &out)
{
    const QString where = u"%1 (%2)"_s.arg(describe(function, row), place);
    const QString value = argument.simplified();
    if (value.isEmpty() || value == u"..." || isTextRow(row))
        return;
    if (value.startsWith(u'"')) {
        out.append(u"%1: text %2 passed to a %3 argument"_s.arg(where, value, row.type.toString()));
        return;
    }
    const ArgumentGroup group = groupOf(function, row);
    const std::optional<Range> range = parseRange(row.range);
    const QStringList tokens = value.split(u' ', Qt::SkipEmptyParts);
    const bool isList = row.type.endsWith(u"[]");

    if (row.type == u"rgba") {
        QList<double> components;
        if (tokens.size() == 1) {
            if (auto rgb = hexColour(value)) {
                components = *rgb;
            } else if (auto named = colourOfName(value)) {
                components = *named;
            } else {
                out.append(u"%1: %2 is no colour of the Constants page"_s.arg(where, value));
                return;
            }
        } else {
            for (const QString &token : tokens) {
                double number = 0;
                if (!isNumber(token, &number) || tokens.size() > 4) {
                    out.append(u"%1: %2 is no colour"_s.arg(where, value));
                    return;
                }
                components.append(number);
            }
        }
        for (double component : components)
            if (range && !range->contains(component))
                out.append(u"%1: colour component %2 of %3 outside %4"_s.arg(where).arg(component).arg(
                    value, row.range.toString().trimmed()));
        return;
    }

    if (tokens.size() > 1 && !isList)
        out.append(u"%1: the list %2 passed to a single %3 value"_s.arg(where, value,
                                                                          row.type.toString()));
    static const QRegularExpression pathCommand(u"^[MLQCAHVTSZmlqcahvtsz]$"_s);
    static const QRegularExpression dateTime(u"^\\d+([-./:&']\\d+)+$"_s);
    // A number written with a decimal comma or with thousands separators ("-,69", "1,234.56").
    static const QRegularExpression localNumber(u"^[+-]?(\\d[\\d.,]*|[.,]\\d+)$"_s);
    for (const QString &token : tokens) {
        double number = 0;
        if (isNumber(token, &number)) {
            if (range && !range->contains(number))
                out.append(u"%1: value %2 outside %3"_s.arg(where, token,
                                                            row.range.toString().trimmed()));
            continue;
        }
        if (row.name == u"pathData" && pathCommand.match(token).hasMatch())
            continue;
        if (range && std::isinf(range->low) && std::isinf(range->high) &&
            (dateTime.match(token).hasMatch() || localNumber.match(token).hasMatch() ||
             token.compare(u"null"_s, Qt::CaseInsensitive) == 0))
            continue; // a date, a time, a local number or a missing value among unbounded values
        const QList<double> sums = valuesOfSet(token, group);
        if (sums.isEmpty() && token == row.defaultValue)
            continue; // a keyword that names the default itself, such as "auto"
        if (sums.isEmpty()) {
            out.append(u"%1: %2 is no constant%3"_s.arg(
                where, token, group.name.isEmpty() ? QString() : u" of \"%1\""_s.arg(group.name)));
            continue;
        }
        if (range && std::none_of(sums.begin(), sums.end(),
                                  [&](double v) { return range->contains(v); }))
            out.append(u"%1: constant %2 (%3) outside %4"_s.arg(where, token).arg(sums.first()).arg(
                row.range.toString().trimmed()));
    }
}

// Checks every argument of one call against the rows of its function. place names the call.
// A description may write an argument's own name where a value goes, to point at the argument
// ("PieChartLabelOptions(;outerLabelOffset)"); namesStandForValues lets that pass.
void checkCall(const Call &call, const QString &place, bool namesStandForValues, QStringList &out)
{
    const signatures::FunctionHeader *header = signatures::findFunctionHeader(call.function);
    const signatures::ArgumentTable *table = signatures::findArgumentTable(call.function);
    if (!header || !table) {
        out.append(u"%1 calls %2, which has no argument table"_s.arg(place, call.function));
        return;
    }
    const QStringList arguments = headerArguments(*header);
    for (qsizetype i = 0; i < call.arguments.size(); ++i) {
        const qsizetype row = rowOfArgument(arguments, i);
        if (row >= qsizetype(table->rows.size())) {
            out.append(u"%1 passes argument %2 to %3, which has %4 rows"_s.arg(place)
                           .arg(i + 1)
                           .arg(call.function)
                           .arg(table->rows.size()));
            continue;
        }
        const QString value = call.arguments[i].trimmed();
        if (namesStandForValues && (value == table->rows[row].name ||
                                    (i < arguments.size() && value == arguments[i])))
            continue;
        checkArgument(call.function, place, table->rows[row], call.arguments[i], out);
    }
}

// ---------------------------------------------------------------------------------------------
// Defaults that the descriptions state: the description that states it, a phrase of that text
// that holds the statement, and the argument with the value as the text gives it.

struct StatedDefault {
    const char *description;
    const char *phrase;
    const char *function;
    const char *row;
    const char *value;
};

const StatedDefault statedDefaultCases[] = {
    {"Scaling", "four major intervals", "Scaling", "numOfMajorIntervals", "4"},
    {"Scaling", "numOfMinorIntervals=1, the default", "Scaling", "numOfMinorIntervals", "1"},
    {"Scaling", "the scaling is linear by default", "Scaling", "type", "linear"},
    {"Scaling", "(logBaseValue=10)", "Scaling", "logBaseValue", "10"},
    {"Histogram", "divided into ten bins", "HistogramRange", "numOfBins", "10"},
    {"HistogramOptions", "(doMoveHigher=on)", "HistogramOptions", "doMoveHigher", "on"},
    {"MovingAverageLineStyle", "one pixel wide, in black", "MovingAverageLineStyle", "color", "black"},
    {"MovingAverageOptions", "(calculationMethod=average)", "MovingAverageOptions", "calculationMethod",
     "average"},
    {"MovingAverageOptions", "alignment=backward, which is the default", "MovingAverageOptions",
     "alignment", "backward"},
    {"MovingAverage", "the neutral value 1", "MovingAverage", "weightList", "1"},
    {"CurveFitting", "a polynomial of the 1st degree", "CurveFitting", "type", "linear"},
    {"CurveFittingLineStyle", "one pixel wide and black", "CurveFittingLineStyle", "color", "black"},
    {"ErrorBars", "or with axisIndex=all", "ErrorBars", "axisIndex", "all"},
    {"ErrorBars", "(errorDirection=both)", "ErrorBars", "errorDirection", "both"},
    {"ErrorBars", "the standard error is calculated", "ErrorBars", "type", "stdError"},
    {"ErrorBarStyle", "one pixel wide, in black", "ErrorBarStyle", "barColor", "black"},
    {"ErrorBarStyle2D", "ellipses are drawn", "ErrorBarStyle2D", "shapeType", "oval"},
    {"ErrorBarStyle2D", "with a black border", "ErrorBarStyle2D", "borderColor", "black"},
    {"ErrorBarStyle2D", "without any fill", "ErrorBarStyle2D", "fillColor", "none"},
    {"DropLineStyle", "or with dropLineAxisIndex=all", "DropLineStyle", "dropLineAxisIndex", "all"},
    {"DropLineStyle", "in gray", "DropLineStyle", "color", "gray"},
    {"DropLineReferencePoint", "a black, circular point", "DropLineReferencePoint", "color", "black"},
    {"DropLineReferencePoint", "(symbolType=bullet)", "DropLineReferencePoint", "type", "bullet"},
    {"DropLineReferencePoint", "a diameter of 9 pixels", "DropLineReferencePoint", "size", "9"},
    {"CandlestickChartOptions", "not filled at all", "CandlestickChartOptions", "bullishColor", "none"},
    {"CandlestickChart", "(itemGap=100)", "CandlestickChart", "itemGap", "100"},
    {"HighLowChart", "(highLowChartType=highLow)", "HighLowChart", "highLowChartType", "highLow"},
    {"SankeyDiagramOptions", "nodeSortFlag= 0: Automatic (default)", "SankeyDiagramOptions",
     "nodeSortFlag", "0"},
    {"SankeyDiagramOptions", "linkSortFlag= 0: Automatic (default)", "SankeyDiagramOptions",
     "linkSortFlag", "0"},
    {"SankeyDiagramOptions", "the default is 8 iterations", "SankeyDiagramOptions", "maxIterations",
     "8"},
    {"SankeyDiagramLinkColorScheme", "color scheme 1 is applied", "SankeyDiagramLinkColorScheme",
     "colorScheme", "1"},
    {"SankeyDiagramNodeLabel", "position=auto (the default setting)", "SankeyDiagramNodeLabel",
     "position", "auto"},
    {"ChordDiagramLinkColorScheme", "color scheme 3 is applied", "ChordDiagramLinkColorScheme",
     "colorScheme", "3"},
    {"ChordDiagramLinkColorScheme", "the default value is 0.4", "ChordDiagramLinkColorScheme",
     "opacity", "0.4"},
    {"ChordDiagramNodeColorScheme", "the default value is 1", "ChordDiagramNodeColorScheme", "opacity",
     "1"},
    {"ChordDiagramLinkLabel", "in the middle of the links (default)", "ChordDiagramLinkLabel",
     "position", "0"},
    {"ChordDiagramOptions", "orientation 0 (the default value)", "ChordDiagramOptions", "direction",
     "0"},
    {"PieChart", "starting at the top (12 o'clock)", "PieChart", "startAngle", "0"},
    {"PieChart", "clockwise over 360", "PieChart", "arcAngle", "360"},
    {"PieChartExplodes", "(explodeOffset=20)", "PieChartExplodes", "explodeOffset", "20"},
    {"PieChartAuxLines", "in the center of the label (default)", "PieChartAuxLines", "vAlignment",
     "center"},
    {"PolarChartOptions", "(scalingAxisIndex=1)", "PolarChartOptions", "scalingAxisIndex", "1"},
    {"PolarChartOptions", "(gridShape=oval)", "PolarChartOptions", "gridShape", "oval"},
    {"PolarChartOptions", "12 radial grid lines", "PolarChartOptions", "numOfAxes", "12"},
    {"RadarChartOptions", "(gridShape=oval)", "RadarChartOptions", "gridShape", "oval"},
    {"BoxPlot", "upperBoxPercentile (default 75 percent)", "BoxPlot", "upperBoxPercentile", "75"},
    {"BoxPlot", "upperWhiskerPercentile (default 90 percent)", "BoxPlot", "upperWhiskerPercentile",
     "90"},
    {"BoxPlotOptions", "(itemGap=100)", "BoxPlotOptions", "itemGap", "100"},
    {"BoxPlotOptions", "The default value is 50", "BoxPlotOptions", "capLength", "50"},
    {"ViolinPlot", "(seriesGap=100)", "ViolinPlot", "seriesGap", "100"},
    {"ViolinPlotOptions", "upperWhiskerPercentile (default 100 percent)", "ViolinPlotOptions",
     "upperWhiskerPercentile", "100"},
    {"ViolinPlotOptions", "(default: 15%)", "ViolinPlotOptions", "boxWidth", "15%"},
    {"GanttChart", "categoryGap=100", "GanttChart", "categoryGap", "100"},
    {"BubbleChartOptions", "the largest diameter is 30 pixels", "BubbleChartOptions", "maxDiameter",
     "30"},
    {"BubbleChartOptions", "the default setting is bubbleType=areaProp", "BubbleChartOptions",
     "bubbleType", "areaProp"},
    {"AreaChart2D", "fillAreaToAxis=0: no fill to the axis (default)", "AreaChart2D",
     "fillAreaToAxis", "0"},
    {"AreaChartOptions", "(referenceValue=0)", "AreaChartOptions", "referenceValue", "0"},
    {"VectorPlotOptions", "10% of the diagonal", "VectorPlotOptions", "maxArrowLength", "10%"},
    {"VectorPlotOptions", "(arrowAnchorOffset=0)", "VectorPlotOptions", "arrowAnchorOffset", "0"},
    {"AxisLine", "drawn in black and 1 pixel wide", "AxisLine", "color", "black"},
    {"AxisMajorTicks", "five pixels long", "AxisMajorTicks", "length", "5"},
    {"AxisMinorTicks", "only three pixels long", "AxisMinorTicks", "length", "3"},
    {"GridLocation", "(gridLocation=back)", "GridLocation", "gridLocation", "back"},
    {"Background", "drawn in white", "Background", "fillColor", "white"},
    {"Background", "a black border that is 1 pixel wide", "Background", "borderStroke", "1"},
    {"BorderStyle", "drawn in black and are one pixel wide", "BorderStyle", "color", "black"},
    {"BorderStyle", "polygonal border (default)", "BorderStyle", "shape", "poly"},
    {"ArrowStyle", "drawn black and one pixel wide", "ArrowStyle", "stroke", "1"},
    {"ArrowStyle", "at the end of the arrow (default)", "ArrowStyle", "headLocation", "end"},
    {"AddArrow", "at the end (the default)", "AddArrow", "headLocation", "end"},
    {"ShadowStyle", "three pixels each", "ShadowStyle", "shadowEffect", "3 3 3"},
    {"ShadowStyle", "the shadow is gray", "ShadowStyle", "shadowColor", "gray"},
    {"FillColorScheme", "(schemeIndex=0)", "FillColorScheme", "schemeIndex", "0"},
    {"LabelStyle", "flush left by default", "LabelStyle", "alignment", "left"},
    {"LabelStyle", "maxWidth=-1 and maxHeight=-1", "LabelStyle", "textWidthMax", "-1"},
    {"LabelTexts", "The default format specifier is \"|u|\"", "LabelTexts", "text1", "\"|u|\""},
    {"LegendOptions", "textLocation=centerRight", "LegendOptions", "textLocation", "centerRight"},
    {"LegendOptions", "(markerShape=1)", "LegendOptions", "markerShape", "1"},
    {"TitleOptions", "centered horizontally at the top", "TitleOptions", "location", "topCenter"},
    {"AddText", "For left-justified texts (the default)", "AddText", "hAlignment", "left"},
    {"DateTimeOptions", "1...Sunday (default)", "DateTimeOptions", "weekStartingDay", "1"},
    {"ChartData", "2...mdy: month, day, year, the default", "DateTimeOptions", "dateOrder", "mdy"},
    {"HyphenationOptions", "English-US hyphen rules (default)", "HyphenationOptions", "lineBreakFlag",
     "1"},
    {"BarcodeQR", "the level L (Low) applies", "BarcodeQR", "errorCorrection", "1"},
    {"SaveAsPNGFile", "the existing file is overwritten, which is the default", "SaveAsPNGFile",
     "fileFlag", "replace"},
    {"SaveAsJPGFile", "\"quality=high\"", "SaveAsJPGFile", "quality", "high"},
    {"SaveAsWebPFile", "\"quality=0.8\"", "SaveAsWebPFile", "quality", "0.8"},
    {"OpenDrawing", "or with resolution=screen", "OpenDrawing", "resolution", "screen"},
    {"LinearGauge", "theme sets the color variant of the gauge (solid by default)", "LinearGauge",
     "themeID", "solid"},
};

// ---------------------------------------------------------------------------------------------
// What the descriptions say about arguments: the calls they write, the arguments they name by
// position ("the 2nd argument nodeWidth") and every argument-like word of their prose.

// A description as these checks read it: zero-width spaces dropped, thin spaces as blanks.
QString readableDescription(const QString &key)
{
    QString text = descriptions::descriptionOf(key);
    text.remove(QChar(0x200B));
    text.replace(QChar(0x2009), u' ');
    return text;
}

bool isFunctionName(const QString &name)
{
    const signatures::FunctionHeader *header = signatures::findFunctionHeader(name);
    return header && header->key == name;
}

struct WrittenCall {
    QString phrase;           // the call as the text writes it, comments left out
    std::optional<Call> call; // empty when the call is not closed
};

// The calls with arguments that a description writes, in its prose ("for example
// PolarChartOptions(1 3 5)") or as example lines; a call spread over several lines is read as
// one, without its comments.
QList<WrittenCall> writtenCalls(const QString &description)
{
    static const QRegularExpression comment(u"/\\*.*?\\*/"_s);
    static const QRegularExpression opening(u"(?<![A-Za-z0-9])([A-Z][A-Za-z0-9]*)\\((?!\\))"_s);
    QString text = description;
    text.remove(comment);
    text.replace(u'\n', u' ');
    QList<WrittenCall> calls;
    for (auto it = opening.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!isFunctionName(match.captured(1)))
            continue;
        const QString rest = text.mid(match.capturedStart());
        const std::optional<Call> call = parseCall(rest);
        const QString phrase = call ? u"%1(%2)"_s.arg(call->function, call->arguments.join(u';')).simplified()
                                    : rest.left(60).simplified();
        calls.append({phrase, call});
    }
    return calls;
}

// Words that descriptions use as their own, where a header has another name or none. A word
// stands for the argument of the functions given (patterns, whole names) where the texts use
// it for one; "" for a word of the texts' own vocabulary that names no header argument.
struct OwnWord {
    const char *descriptions; // the texts that use the word
    const char *word;
    const char *functions = ""; // whose argument it names
    const char *argument = "";  // the header's name of that argument
};

const OwnWord ownWords[] = {
    {"AreaChartOptions", "appearance", "LineStyle", "shape"},
    {"VectorPlot|VectorPlot2D|TreeMap", "appearance", "VectorPlot|VectorPlot2D|TreeMap",
     "appearanceConstants"},
    {"BoxPlot|BoxPlotOptions", "appearanceOptions", "BoxPlot", "appearanceConstants"},
    {"ChordDiagramOptions", "orientation", "ChordDiagramOptions", "direction"},
    {"CandlestickChart|HighLowChart", "highMarkerLength", "(Candlestick|HighLow)Chart(2D)?",
     "highTickMarkLen(gth)?"},
    {"CandlestickChart|HighLowChart", "highMarkerAlignment", "(Candlestick|HighLow)Chart(2D)?",
     "highTickMarkAlign(ment)?"},
    {"CandlestickChart|HighLowChart", "lowMarkerLength", "(Candlestick|HighLow)Chart(2D)?",
     "lowTickMarkLen(gth)?"},
    {"CandlestickChart|HighLowChart", "lowMarkerAlignment", "(Candlestick|HighLow)Chart(2D)?",
     "lowTickMarkAlign(ment)?"},
    {"HighLowChart", "closeMarkerLength", "HighLowChart(2D)?", "closeTickMarkLen"},
    {"HighLowChart", "closeMarkerAlignment", "HighLowChart(2D)?", "closeTickMarkAlign"},
    {"HighLowChart", "openMarkerLength", "HighLowChart(2D)?", "openTickMarkLen"},
    {"HighLowChart", "openMarkerAlignment", "HighLowChart(2D)?", "openTickMarkAlign"},
    {".*Style|LegendTitle|AddText", "maxWidth", ".*", "textWidthMax"},
    {".*Style|LegendTitle|AddText", "maxHeight", ".*", "textHeightMax"},
    {"AddText", "hPosition", "AddText", "xAnchor"},
    {"AddText", "vPosition", "AddText", "yAnchor"},
    {"RadialGauge", "scaleBackgroundExtends", "RadialGauge", "scaleBackgroundExtend"},
    // The path operands of AddPath's commands.
    {"AddPath", "xPt|yPt|xControlPt|yControlPt|xControlPt1|yControlPt1|xControlPt2|yControlPt2|"
                "xEndPt|yEndPt|xRadius|yRadius|xAxisRotation|largeArcFlag|sweepFlag"},
    // The corners of a cell range.
    {"Table.*", "fromRow|toRow|fromColumn|toColumn"},
    {"RadialGauge", "outerRadius"},  // the first value of scaleBackgroundBounds, in its example
    {"HighLowChartOptions", "hexColor"}, // "hexColor codes"
    {".*Pict|AddPicture|TagPicture", "iVBOR"}, // how an encoded PNG image begins
    {".*", "qbGRAPH|macOS"},                   // the product and a system
};

bool isOwnWord(const QString &description, const QString &word)
{
    return std::any_of(std::begin(ownWords), std::end(ownWords), [&](const OwnWord &own) {
        return wholeMatch(own.descriptions, description) && wholeMatch(own.word, word);
    });
}

// Whether a description may call argument position of function by word instead of the header's
// name.
bool isOwnNameOf(const QString &description, const QString &word, const QString &function,
                 const QString &headerName)
{
    return std::any_of(std::begin(ownWords), std::end(ownWords), [&](const OwnWord &own) {
        return *own.argument && wholeMatch(own.descriptions, description) &&
               wholeMatch(own.word, word) && wholeMatch(own.functions, function) &&
               wholeMatch(own.argument, headerName);
    });
}

// Every name an argument has in some header or argument row, and every constant name.
const QSet<QString> &knownNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> result;
        signatures::forEachFunctionHeader([&](const signatures::FunctionHeader &header) {
            for (const QString &argument : headerArguments(header))
                result.insert(argument);
        });
        signatures::forEachArgumentTable([&](const signatures::ArgumentTable &table) {
            for (const signatures::ArgumentRow &row : table.rows) {
                const QString name = row.name.toString();
                result.insert(name);
                if (name.endsWith(u'.'))
                    result.insert(name.chopped(1)); // a shortened name, read without its dot
            }
        });
        const Groups &groups = constantGroups();
        for (auto it = groups.begin(); it != groups.end(); ++it)
            for (const Member &member : it.value())
                result.insert(member.name);
        result.remove(u"..."_s);
        return result;
    }();
    return names;
}

// The words of a phrase that could name an argument: with a capital or a digit inside, a name
// that some argument has, or a word of the texts' own. Plain words ("the 2nd argument of
// SankeyDiagramData()") name none.
bool isArgumentLike(const QString &description, const QString &word)
{
    static const QRegularExpression camel(u"^[a-z][a-z]*[A-Z0-9]"_s);
    return camel.match(word).hasMatch() || knownNames().contains(word) || isOwnWord(description, word);
}

const signatures::ArgumentRow *rowNamed(const QString &function, const QString &name)
{
    const signatures::ArgumentTable *table = signatures::findArgumentTable(function);
    if (!table)
        return nullptr;
    for (const signatures::ArgumentRow &row : table->rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace

class TestArgumentAgreement : public QObject {
    Q_OBJECT

private slots:
    void examplesFitTheirRows_data();
    void examplesFitTheirRows();
    void constantArgumentsCoverTheirGroups_data() { argumentTables(); }
    void constantArgumentsCoverTheirGroups();
    void typeWordsAgreeWithTheirRows_data() { argumentTables(); }
    void typeWordsAgreeWithTheirRows();
    void statedDefaults_data();
    void statedDefaults();
    void descriptionCallsFitTheirRows_data() { descriptionKeys(); }
    void descriptionCallsFitTheirRows();
    void ordinalsNameTheHeadersArguments_data() { descriptionKeys(); }
    void ordinalsNameTheHeadersArguments();
    void argumentWordsAreKnown_data() { descriptionKeys(); }
    void argumentWordsAreKnown();

private:
    static void argumentTables();
    static void descriptionKeys();
};

// Every value an example passes lies within the range of the row that describes its argument:
// numbers and list elements directly, named constants through the Constants page (sets joined
// by "+" as their sum), colours by their components. A list goes only to a list argument.
void TestArgumentAgreement::examplesFitTheirRows_data()
{
    QTest::addColumn<QString>("entry");
    examples::forEachExample([](const examples::ExampleEntry &entry) {
        if (!entry.lines.empty())
            QTest::newRow(entry.key.toUtf8().constData()) << entry.key.toString();
    });
}

void TestArgumentAgreement::examplesFitTheirRows()
{
    QFETCH(QString, entry);
    const examples::ExampleEntry *found = examples::findExample(entry);
    QVERIFY(found);
    QStringList problems;
    int lineNumber = 0;
    for (QStringView line : found->lines) {
        ++lineNumber;
        const std::optional<Call> call = parseCall(line.toString());
        if (call) // otherwise a comment line
            checkCall(*call, u"example line %1"_s.arg(lineNumber), false, problems);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

void TestArgumentAgreement::argumentTables()
{
    QTest::addColumn<QString>("function");
    signatures::forEachArgumentTable([](const signatures::ArgumentTable &table) {
        if (!table.rows.empty())
            QTest::newRow(table.key.toUtf8().constData()) << table.key.toString();
    });
}

// An argument that takes a constant group has a range that covers the whole group and a default
// that is one of its constants or a value within the range.
void TestArgumentAgreement::constantArgumentsCoverTheirGroups()
{
    QFETCH(QString, function);
    const signatures::ArgumentTable *table = signatures::findArgumentTable(function);
    QVERIFY(table);
    static const QStringList noValue{u"(required)"_s, u"(autom.)"_s, u"see desc."_s, u"\"\""_s,
                                     QString()};
    QStringList problems;
    for (const signatures::ArgumentRow &row : table->rows) {
        const ArgumentGroup group = groupOf(function, row);
        if (group.name.isEmpty())
            continue;
        if (group.members.isEmpty()) {
            problems.append(u"%1: no constant group \"%2\""_s.arg(describe(function, row), group.name));
            continue;
        }
        const std::optional<Range> range = parseRange(row.range);
        if (range && group.name != u"appearance") {
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            for (const Member &member : group.members)
                for (double v : member.value) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            if (!range->contains(low) || !range->contains(high))
                problems.append(u"%1: range %2 does not cover \"%3\" (%4..%5)"_s
                                    .arg(describe(function, row), row.range.toString().trimmed(),
                                         group.name)
                                    .arg(low)
                                    .arg(high));
        }
        const QString defaultValue = row.defaultValue.toString();
        if (noValue.contains(defaultValue) || row.type == u"rgba")
            continue;
        const QList<QList<double>> values = readings(defaultValue, row, group);
        const bool inRange =
            std::any_of(values.begin(), values.end(), [&](const QList<double> &value) {
                return std::all_of(value.begin(), value.end(),
                                   [&](double v) { return !range || range->contains(v); });
            });
        if (!inRange)
            problems.append(u"%1: default %2 is no constant of \"%3\" and no value within %4"_s.arg(
                describe(function, row), defaultValue, group.name, row.range.toString().trimmed()));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

// What a row's type word says of its range and default. An "int" or "int[]" row takes whole
// numbers: its range bounds and every number of its default are whole. A text ("str", "styt")
// ranges over lengths, whole and not negative, and no number is its default. A colour ("rgba")
// has components up to 255 and a colour, or none, for its default. A flag's default, "on" or
// "off", belongs to an "int" row of range 0..1. An empty or blank range says nothing.
void TestArgumentAgreement::typeWordsAgreeWithTheirRows()
{
    QFETCH(QString, function);
    const signatures::ArgumentTable *table = signatures::findArgumentTable(function);
    QVERIFY(table);
    static const QRegularExpression whole(u"^[+-]?\\d+$"_s);
    static const QStringList noValue{u"(required)"_s, u"(autom.)"_s, u"see desc."_s};
    QStringList problems;
    for (const signatures::ArgumentRow &row : table->rows) {
        const QStringView type = row.type;
        const QString range = row.range.toString().remove(u' ');
        const QString low = range.section(u".."_s, 0, 0);
        const QString high = range.section(u".."_s, 1);
        const QString defaultValue = row.defaultValue.toString();
        const QStringList tokens = defaultValue.split(u' ', Qt::SkipEmptyParts);
        auto problem = [&](const QString &what) {
            problems.append(u"%1 (%2 %3, default %4): %5"_s.arg(describe(function, row), type.toString(),
                                                                 row.range.toString().trimmed(), defaultValue, what));
        };
        const bool ranged = !range.isEmpty();
        const bool wholeBounds = whole.match(low).hasMatch() && whole.match(high).hasMatch();

        if (type == u"int" || type == u"int[]") {
            if (ranged && !wholeBounds)
                problem(u"a bound is no whole number"_s);
            for (const QString &token : tokens) {
                double number = 0;
                if (isNumber(token, &number) && !whole.match(token).hasMatch())
                    problem(u"the default holds %1, no whole number"_s.arg(token));
            }
        } else if (type == u"str" || type == u"styt") {
            if (ranged && (!wholeBounds || low.startsWith(u'-') || high.startsWith(u'-')))
                problem(u"a length is no whole number of at least 0"_s);
            double number = 0;
            if (isNumber(defaultValue, &number))
                problem(u"a number for the default of a text"_s);
        } else if (type == u"rgba") {
            if (!wholeBounds || high.toInt() != 255)
                problem(u"no range of colour components up to 255"_s);
            if (!hexColour(defaultValue) && !colourOfName(defaultValue) && defaultValue != u"none" &&
                !noValue.contains(defaultValue))
                problem(u"the default is no colour"_s);
        }
        if ((defaultValue == u"on" || defaultValue == u"off") && (type != u"int" || range != u"0..1"))
            problem(u"a flag's default outside an \"int\" row of range 0..1"_s);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

// A default that a description states is the default of the row: equal values, names resolved
// through the Constants page, colours compared by their components.
void TestArgumentAgreement::statedDefaults_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("value");
    for (const StatedDefault &stated : statedDefaultCases)
        QTest::addRow("%s.%s", stated.function, stated.row)
            << QString::fromUtf8(stated.description) << QString::fromUtf8(stated.phrase)
            << QString::fromUtf8(stated.function) << QString::fromUtf8(stated.row)
            << QString::fromUtf8(stated.value);
}

void TestArgumentAgreement::statedDefaults()
{
    QFETCH(QString, description);
    QFETCH(QString, phrase);
    QFETCH(QString, function);
    QFETCH(QString, row);
    QFETCH(QString, value);

    QString text = descriptions::descriptionOf(description);
    text.remove(QChar(0x200B));
    QVERIFY2(text.contains(phrase),
             qPrintable(u"the %1 description no longer says \"%2\""_s.arg(description, phrase)));

    const signatures::ArgumentRow *argument = rowNamed(function, row);
    QVERIFY2(argument, qPrintable(u"%1 has no row %2"_s.arg(function, row)));
    const QString stored = argument->defaultValue.toString();
    const ArgumentGroup group = groupOf(function, *argument);
    const QList<QList<double>> statedValues = readings(value, *argument, group);
    const QList<QList<double>> storedValues = readings(stored, *argument, group);
    const bool equal = (statedValues.isEmpty() || storedValues.isEmpty())
                           ? value == stored
                           : std::any_of(statedValues.begin(), statedValues.end(),
                                         [&](const QList<double> &v) { return storedValues.contains(v); });
    QVERIFY2(equal, qPrintable(u"%1: default %2, but the %3 description states %4"_s.arg(
                        describe(function, *argument), stored, description, value)));
}

void TestArgumentAgreement::descriptionKeys()
{
    QTest::addColumn<QString>("key");
    for (const descriptions::DescriptionEntry &entry : descriptions::descriptionEntries())
        QTest::newRow(entry.key.toUtf8().constData()) << entry.key.toString();
}

// A call that a description writes is read like an example line: each value within the range of
// its row, a list only to a list argument. The text may write an argument's name for its value.
void TestArgumentAgreement::descriptionCallsFitTheirRows()
{
    QFETCH(QString, key);
    QStringList problems;
    for (const WrittenCall &written : writtenCalls(readableDescription(key))) {
        const QString place = u"the %1 description writes %2"_s.arg(key, written.phrase);
        if (!written.call)
            problems.append(place + u", which is not closed"_s);
        else
            checkCall(*written.call, place, true, problems);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

// "the 2nd argument nodeWidth" (also "the 4th and 5th arguments startAngle and arcAngle") names
// the header's argument at that position: of the function that follows as "of Name()", else of
// the function described; or the word the text uses for that argument instead.
void TestArgumentAgreement::ordinalsNameTheHeadersArguments()
{
    QFETCH(QString, key);
    static const QString ordinal = u"(\\d+)(?:st|nd|rd|th)"_s;
    static const QString name = u"\"?([A-Za-z][A-Za-z0-9]*)\"?"_s;
    static const QString of = u"(?: of (?:the function )?([A-Z][A-Za-z0-9]*)\\(\\))?"_s;
    static const QRegularExpression single(u"(?<![A-Za-z])[Tt]he "_s + ordinal +
                                           u" argument(?:, here called)? "_s + name + of);
    static const QRegularExpression pair(u"(?<![A-Za-z])[Tt]he "_s + ordinal + u" and "_s + ordinal +
                                         u" arguments "_s + name + u" and "_s + name + of);
    const QString text = readableDescription(key);
    QStringList problems;
    auto check = [&](const QRegularExpressionMatch &match, int position, const QString &word,
                     const QString &ofFunction) {
        if (!isArgumentLike(key, word))
            return; // the phrase names no argument
        const QString function = ofFunction.isEmpty() ? key : ofFunction;
        const signatures::FunctionHeader *header = signatures::findFunctionHeader(function);
        const QStringList arguments = header ? headerArguments(*header) : QStringList{};
        const QString actual = position >= 1 && position <= arguments.size() ? arguments[position - 1]
                                                                              : QString();
        if (word == actual || (!actual.isEmpty() && isOwnNameOf(key, word, function, actual)))
            return;
        problems.append(u"the %1 description says \"%2\": argument %3 of %4 is %5, not %6"_s.arg(
            key, match.captured(0), QString::number(position), function,
            actual.isEmpty() ? u"missing"_s : actual, word));
    };
    for (auto it = single.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        check(m, m.captured(1).toInt(), m.captured(2), m.captured(3));
    }
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        check(m, m.captured(1).toInt(), m.captured(3), m.captured(5));
        check(m, m.captured(2).toInt(), m.captured(4), m.captured(5));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

// Every argument-like word of a description (lower camel case) is the name of an argument in
// some header or row, a constant of the Constants page, or a word of the texts' own.
void TestArgumentAgreement::argumentWordsAreKnown()
{
    QFETCH(QString, key);
    static const QRegularExpression word(u"(?<![A-Za-z0-9_#])[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*"_s);
    const QString text = readableDescription(key);
    QStringList problems;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString found = m.captured(0);
        if (knownNames().contains(found) || isOwnWord(key, found))
            continue;
        const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 30);
        problems.append(u"the %1 description says \"%2\": %3 is no argument, constant or word of "
                        u"its own"_s.arg(key, text.mid(from, m.capturedEnd() - from).simplified(), found));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
}

QTEST_GUILESS_MAIN(TestArgumentAgreement)
#include "tst_argument_agreement.moc"
