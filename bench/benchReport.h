#pragma once
// The lines every benchmark runner prints: a figure of planet beside its
// baseline, and a ratio held against its goal.
#include "benchStats.h"

#include <cstdio>

namespace bench {

inline void printPair(const char* what, const Summary& planet, const Summary& baseline) {
    std::printf("  %-28s planet %9.2f (%.2f .. %.2f)   floor %9.2f (%.2f .. %.2f)\n", what,
                planet.median, planet.low, planet.high, baseline.median, baseline.low,
                baseline.high);
}

// Prints value / baseline against the largest ratio allowed.
inline void printVerdict(const char* what, double value, double baseline, double goal) {
    const double ratio = fRatio(value, baseline);
    std::printf("  %-28s ratio %.3f   goal <= %.2f   %s\n", what, ratio, goal,
                ratio > 0 && ratio <= goal ? "met" : "MISSED");
}

} // namespace bench
