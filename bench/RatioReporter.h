#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brenloch::bench {

// Prints as usual and keeps the time per iteration of each benchmark, for the ratio of a measured
// benchmark to its baseline or to a time budget.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            nanoseconds_[run.benchmark_name()] =
                run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    bool Has(const std::string& name) const { return nanoseconds_.count(name) != 0; }
    bool Has(const std::string& measured, const std::string& baseline) const {
        return Has(measured) && Has(baseline);
    }
    double Nanoseconds(const std::string& name) const { return nanoseconds_.at(name); }
    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const auto& entry : nanoseconds_)
            names.push_back(entry.first);
        return names;
    }
    double Ratio(const std::string& measured, const std::string& baseline) const {
        return Nanoseconds(measured) / Nanoseconds(baseline);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

// Runs the registered benchmarks with a RatioReporter and hands it to `report` afterwards.
template <class Report>
int RunAndReport(int argc, char** argv, Report&& report) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

// Runs the registered benchmarks and prints `line` (a format with one %.2f) with the ratio of
// `measured` to `baseline` when both ran.
inline int RunAndPrintRatio(int argc, char** argv, const char* measured, const char* baseline,
                            const char* line) {
    return RunAndReport(argc, argv, [&](const RatioReporter& reporter) {
        if (reporter.Has(measured, baseline))
            std::printf(line, reporter.Ratio(measured, baseline));
    });
}

// Runs the registered benchmarks and prints `line` (a format with one %.3f) with the time per
// iteration of `measured` as a share of `budgetNanoseconds` when it ran.
inline int RunAndPrintShareOfBudget(int argc, char** argv, const char* measured, double budgetNanoseconds,
                                    const char* line) {
    return RunAndReport(argc, argv, [&](const RatioReporter& reporter) {
        if (reporter.Has(measured))
            std::printf(line, reporter.Nanoseconds(measured) / budgetNanoseconds);
    });
}

}  // namespace brenloch::bench
