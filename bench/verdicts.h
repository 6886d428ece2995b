#pragma once

// The figures of a run's samples and the verdicts on its goals: a goal
// applies to the median of the rounds' ratios, and a verdict is given only
// when the range that holds that median with 99% confidence lies on one
// side of the goal; else it is "inconclusive".

#include <string>
#include <vector>

namespace bench {

// A verdict needs the range that holds that median with this confidence
// to lie on one side of the goal. A busy machine's load changes from one
// run to the next more than the rounds of one run show: the range is kept
// wide, so that the next run does not overturn a verdict.
constexpr double verdictConfidence = 0.99;

double median(std::vector<double> values);
double maximum(const std::vector<double> &values);

struct Spread {
    double min, q1, median, q3, max;
};

// Minimum, quartiles, median and maximum.
Spread spreadOf(std::vector<double> values);

// The range that holds the median of what was sampled, with the confidence
// given, by order alone (whatever the spread's shape): from the k-th
// smallest to the k-th largest sample, k as large as the confidence allows.
// Too few samples for it give the whole range, at the confidence it has.
struct MedianRange {
    double low = 0, high = 0;
    double confidence = 0;
};

MedianRange medianRange(std::vector<double> values, double wanted);

// A goal's verdict: settled only when the whole range lies on one side,
// and never on fewer samples than can give the confidence wanted.
const char *verdict(const MedianRange &range, double goal);

// The range as printed beside a goal, "low-high": each bound with two
// decimals, or as many more as it takes to lie on the same side of the goal
// as the bound itself, so that the verdict can be read from it (1.1003, not
// 1.10, against a goal of 1.10).
std::string rangeText(const MedianRange &range, double goal);

} // namespace bench
