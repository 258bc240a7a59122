#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brenloch::bench {

// Prints as usual and keeps the time per iteration of each benchmark, for the ratio of a measured
// benchmark to its baseline or to a time budget: wall-clock time, or CPU time where a loaded machine
// makes the wall clock too noisy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { kReal, kCpu };

    explicit RatioReporter(Clock clock = Clock::kReal) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double perUnit = 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            realNanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime() * perUnit;
            nanoseconds_[run.benchmark_name()] =
                (clock_ == Clock::kCpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime()) * perUnit;
        }
    }
    bool Has(const std::string& name) const { return nanoseconds_.count(name) != 0; }
    bool Has(const std::string& measured, const std::string& baseline) const {
        return Has(measured) && Has(baseline);
    }
    // On the reporter's clock.
    double Nanoseconds(const std::string& name) const { return nanoseconds_.at(name); }
    // On the wall clock, whichever the reporter's is.
    double RealNanoseconds(const std::string& name) const { return realNanoseconds_.at(name); }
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
    Clock clock_;
    std::map<std::string, double> nanoseconds_;
    std::map<std::string, double> realNanoseconds_;
};

// Runs the registered benchmarks with a RatioReporter on `clock` and hands it to `report` afterwards.
template <class Report>
int RunAndReport(int argc, char** argv, Report&& report, RatioReporter::Clock clock = RatioReporter::Clock::kReal) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(clock);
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
