#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brenloch::bench {

// Prints as usual and keeps the time per iteration of each benchmark, for the ratio of a measured
// benchmark to its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    bool Has(const std::string& measured, const std::string& baseline) const {
        return nanoseconds_.count(measured) && nanoseconds_.count(baseline);
    }
    double Ratio(const std::string& measured, const std::string& baseline) const {
        return nanoseconds_.at(measured) / nanoseconds_.at(baseline);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

// Runs the registered benchmarks and prints `line` (a format with one %.2f) with the ratio of
// `measured` to `baseline` when both ran.
inline int RunAndPrintRatio(int argc, char** argv, const char* measured, const char* baseline,
                            const char* line) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.Has(measured, baseline))
        std::printf(line, reporter.Ratio(measured, baseline));
    benchmark::Shutdown();
    return 0;
}

}  // namespace brenloch::bench
