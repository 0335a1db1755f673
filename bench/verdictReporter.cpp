/*
 * Sorts the runs Google Benchmark reports as it goes, shows only their summaries on the console,
 * and at the end checks the kept figures against the goals. fRepeatedArguments must shape the
 * command line before the library parses it, so that each benchmark yields several repetitions.
 * ReportRuns stores every repetition that measured something under its function name in m_runs.
 * Finalize reads medians or maxima back through values() and prints "met" or "MISSED" for each
 * goal.
 */
#include "verdictReporter.h"

#include "benchStats.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace bench {

namespace {

// Google Benchmark 1.8 folded error_occurred into skipped (an error is one kind
// of skip); a run that was skipped for either reason measured nothing.
template <class BenchmarkRun> bool fRunMeasuredNothing(const BenchmarkRun& run) {
    // The requires-expression picks whichever member this library version has; any skipped value
    // other than its value-initialised one counts as not measured.
    if constexpr (requires { run.skipped; }) {
        return run.skipped != decltype(run.skipped){};
    } else {
        return run.error_occurred;
    }
}

} // namespace

std::vector<char*> fRepeatedArguments(int argc, char** argv) {
    // Static, because the returned vector points into these arrays after the call, and the
    // library's argv takes writable char*.
    static char repetitions[] = "--benchmark_repetitions=10";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    // Any argument with this prefix counts, so an explicit repetitions flag, even "=1", also
    // suppresses the added interleaving.
    const bool told = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::string_view(a).starts_with("--benchmark_repetitions");
    });
    if (!told) {
        args.push_back(repetitions);
        args.push_back(interleaving);
    }
    return args;
}

VerdictReporter::VerdictReporter(std::vector<RatioGoal> ratios, std::vector<LimitGoal> limits)
    : m_ratios(std::move(ratios)), m_limits(std::move(limits)) {}

void VerdictReporter::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        // Only raw repetitions are kept, not the library's aggregates, so Finalize computes its
        // own medians.
        if (run.run_type == Run::RT_Iteration && !fRunMeasuredNothing(run)) {
            m_runs[run.run_name.function_name].push_back(run);
        }
        // Repeated runs show their summaries only; a single run shows itself.
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) {
            shown.push_back(run);
        }
    }
    // A batch made only of hidden repetitions never reaches the console reporter.
    if (!shown.empty()) {
        ConsoleReporter::ReportRuns(shown);
    }
}

std::vector<double> VerdictReporter::values(const char* benchmark, const char* counter,
                                            bool wall) const {
    std::vector<double> out;
    // An unknown benchmark name gives an empty vector.
    const auto it = m_runs.find(benchmark);
    if (it == m_runs.end()) {
        return out;
    }
    for (const Run& run : it->second) {
        // With a counter, runs that lack it add nothing, so the vector can be shorter than the
        // repetitions; without one, the per-iteration real or CPU time is used.
        if (counter) {
            const auto c = run.counters.find(counter);
            if (c != run.counters.end()) {
                out.push_back(c->second.value);
            }
        } else {
            out.push_back(wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime());
        }
    }
    return out;
}

void VerdictReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nMedians of the repetitions, processor time of the whole process:\n");
    for (const RatioGoal& r : m_ratios) {
        // Ratios always use CPU time; the baseline is its median plus, when set, the median of
        // alsoBaseline.
        const double measured = fSummary(values(r.measured, nullptr, false)).median;
        const double baseline =
            fSummary(values(r.baseline, nullptr, false)).median +
            (r.alsoBaseline ? fSummary(values(r.alsoBaseline, nullptr, false)).median : 0.0);
        const double ratio = fRatio(measured, baseline);
        std::printf("  %-34s %9.1f / %9.1f = %.3f   goal <= %.2f   %s\n", r.what, measured,
                    baseline, ratio, r.goal, ratio > 0 && ratio <= r.goal ? "met" : "MISSED");
    }
    for (const LimitGoal& l : m_limits) {
        // Limits without a counter use real time; for counters, wall has no effect.
        const std::vector<double> v = values(l.benchmark, l.counter, true);
        if (v.empty()) {
            std::printf("  %-34s not measured\n", l.what);
            continue;
        }
        // For repetitions measuring 3, 5 and 9, worst gives 9.
        const double value = l.worst ? *std::max_element(v.begin(), v.end()) : fSummary(v).median;
        std::printf("  %-34s %9.1f   goal <= %.1f   %s\n", l.what, value, l.goal,
                    value <= l.goal ? "met" : "MISSED");
    }
}

} // namespace bench
