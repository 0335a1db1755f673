#pragma once
// Summaries of repeated measurements: noisy machines make the median the
// figure to compare, with the spread beside it.
#include <algorithm>
#include <vector>

namespace bench {

struct Summary {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Summary fSummary(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, values.front(), values.back()};
}

inline double fRatio(double value, double baseline) {
    return baseline > 0 ? value / baseline : 0.0;
}

} // namespace bench
