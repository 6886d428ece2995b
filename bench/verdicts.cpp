#include "verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// The value below which a share q of the values lies, between the two
// nearest of the sorted values.
double quantile(const std::vector<double> &sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (at - double(below)) * (sorted[below + 1] - sorted[below]);
}

// A bound with two decimals, or more where the figure rounded to two would
// lie on the other side of the goal (at or below it, or above).
std::string boundText(double value, double goal)
{
    char text[40];
    for (int decimals = 2;; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (decimals == 15 || (std::strtod(text, nullptr) <= goal) == (value <= goal))
            return text;
    }
}

} // namespace

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return quantile(values, 0.5);
}

double maximum(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return {};
    return {values.front(), quantile(values, 0.25), quantile(values, 0.5), quantile(values, 0.75), values.back()};
}

MedianRange medianRange(std::vector<double> values, double wanted)
{
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    if (n == 0)
        return {};
    // Each sample lies below the median by even chances: the range from the
    // k-th to the k-th last misses it with twice the chance that fewer than
    // k of the n do.
    auto chanceOf = [n](int below) {
        return std::exp(std::lgamma(n + 1.0) - std::lgamma(below + 1.0) - std::lgamma(n - below + 1.0) -
                        n * std::log(2.0));
    };
    int k = 1;
    double fewer = chanceOf(0); // that fewer than k + 1 lie below
    double confidence = 1 - 2 * fewer;
    while (k + 1 <= (n + 1) / 2) {
        const double next = fewer + chanceOf(k);
        if (1 - 2 * next < wanted)
            break;
        fewer = next;
        confidence = 1 - 2 * next;
        ++k;
    }
    return {values[size_t(k - 1)], values[size_t(n - k)], std::max(0.0, confidence)};
}

const char *verdict(const MedianRange &range, double goal)
{
    if (range.confidence < verdictConfidence)
        return "inconclusive";
    if (range.high <= goal)
        return "met";
    if (range.low > goal)
        return "NOT met";
    return "inconclusive";
}

std::string rangeText(const MedianRange &range, double goal)
{
    return boundText(range.low, goal) + '-' + boundText(range.high, goal);
}

} // namespace bench
