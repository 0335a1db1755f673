#pragma once
// A console reporter that also holds the paint figures against their goals:
// ratios of a benchmark's median to its baseline's median from the same run,
// and limits on a median or on the worst value seen.
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RatioGoal {
    const char* what;
    const char* measured; // benchmark function names
    const char* baseline;
    double goal; // the largest ratio allowed
    // When set, its median is added to the baseline's: a floor that must do
    // one more thing the measured step does, measured on its own.
    const char* alsoBaseline = nullptr;
};

struct LimitGoal {
    const char* what;
    const char* benchmark;
    const char* counter; // nullptr: the wall time per iteration
    bool worst;          // the largest value of all repetitions, else the median
    double goal;         // the largest value allowed, in the benchmark's unit
};

// The command line with ten repetitions in random order added, unless it asks
// for repetitions itself: the machines are shared, and a change of load must hit
// a figure and its baseline alike.
std::vector<char*> fRepeatedArguments(int argc, char** argv);

class VerdictReporter : public benchmark::ConsoleReporter {
public:
    VerdictReporter(std::vector<RatioGoal> ratios, std::vector<LimitGoal> limits);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<double> values(const char* benchmark, const char* counter, bool wall) const;

    std::vector<RatioGoal> m_ratios;
    std::vector<LimitGoal> m_limits;
    std::map<std::string, std::vector<Run>> m_runs; // repetitions by function name
};

} // namespace bench
