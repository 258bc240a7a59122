#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brenloch::bench {

// The name of the statistic that FastestOfRepetitions adds.
inline constexpr const char* kFastest = "fastest";

// Runs a benchmark seven times for a tenth of a second each, each run on its own set-up, and reports the
// fastest run's figures besides the usual statistics: what else a busy machine does only ever adds to a
// run. Read with the processor time (RunAndPrintFastestRatio), time spent waiting for a core is not
// counted at all.
inline void FastestOfRepetitions(benchmark::internal::Benchmark* benchmark) {
    benchmark->MinTime(0.1)->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
        kFastest, [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });
}

// Prints as usual and keeps the time per iteration of each benchmark, for the ratio of a measured
// benchmark to its baseline or to a time budget: each run or statistic under its benchmark's name, on
// the wall clock or on the processor clock where a loaded machine makes the wall clock too noisy, and
// for one run by FastestOfRepetitions also the processor time of its fastest run under its function's
// name.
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
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == kFastest)
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedCPUTime() * perUnit;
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
// With `interleaved`, the runs of the benchmarks take turns, so that a stretch of load falls on all of
// them.
template <class Report>
int RunAndReport(int argc, char** argv, Report&& report, RatioReporter::Clock clock = RatioReporter::Clock::kReal,
                 bool interleaved = false) {
    std::vector<char*> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (interleaved)
        arguments.insert(arguments.begin() + 1, interleaving);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter(clock);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

// Prints `line` (a format with one %.2f) with the ratio of `measured` to `baseline` when both ran.
inline void PrintRatio(const RatioReporter& reporter, const char* measured, const char* baseline,
                       const char* line) {
    if (reporter.Has(measured, baseline))
        std::printf(line, reporter.Ratio(measured, baseline));
}

// Runs the registered benchmarks and prints their ratio (see PrintRatio).
inline int RunAndPrintRatio(int argc, char** argv, const char* measured, const char* baseline,
                            const char* line) {
    return RunAndReport(argc, argv,
                        [&](const RatioReporter& reporter) { PrintRatio(reporter, measured, baseline, line); });
}

// As RunAndPrintRatio, for benchmarks run by FastestOfRepetitions: their runs interleaved, the ratio of
// their fastest runs' processor times.
inline int RunAndPrintFastestRatio(int argc, char** argv, const char* measured, const char* baseline,
                                   const char* line) {
    return RunAndReport(
        argc, argv, [&](const RatioReporter& reporter) { PrintRatio(reporter, measured, baseline, line); },
        RatioReporter::Clock::kReal, true);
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
