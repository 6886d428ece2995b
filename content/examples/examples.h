#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The example scripts of the script functions: per function name, up to
// eleven lines as a user types them into a chart script.
namespace examples {

struct ExampleEntry {
    QStringView key;
    std::span<const QStringView> lines; // may be empty: an entry of no lines
};

// The content areas, each in its own source file.
std::span<const ExampleEntry> layoutDataOutputExamples();
std::span<const ExampleEntry> axisChartExamples();
std::span<const ExampleEntry> radialFlowChartExamples();
std::span<const ExampleEntry> tableTagExamples();
std::span<const ExampleEntry> chartElementExamples();
std::span<const ExampleEntry> styleExamples();
std::span<const ExampleEntry> primitiveBarcodeFormatExamples();

// The entry of a function name, compared whole and without regard to
// letter case; nullptr when the name has none.
const ExampleEntry *findExample(QStringView name);

// The example script of a function name: its lines joined by "\n"; empty
// for a name without an entry.
QString exampleOf(QStringView name);

// The content areas in catalogue order.
inline constexpr std::span<const ExampleEntry> (*const exampleAreas[])() = {
    layoutDataOutputExamples, axisChartExamples, radialFlowChartExamples, tableTagExamples,
    chartElementExamples, styleExamples, primitiveBarcodeFormatExamples};

template <typename F> void forEachExample(F &&visit)
{
    for (auto area : exampleAreas)
        for (const ExampleEntry &entry : area())
            visit(entry);
}

} // namespace examples
