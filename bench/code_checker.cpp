// Checking a 1,000-line program with each checker, in nanoseconds per line and as a ratio against
// the plain baseline: one JIT match of HeaderPattern per line; and the stand-alone checker on the
// largest program file it accepts. Each figure is printed with its target; none fails the run.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "src/coding/checker/BlockValidator.h"
#include "src/coding/checker/CodeChecker.h"
#include "src/coding/checker/DefaultCheckerSet.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace {

using namespace brenloch;

constexpr int ProgramLines = 1000;

// One counted block whose body repeats every statement kind (a closed block level may not be reused,
// so one block holds them all).
std::vector<std::string> ProgramLinesList() {
    const std::vector<std::string> body = {"    step 2",
                                           "    compute 2 * (3 + 4)",
                                           "    robot.say hello there",
                                           "    set true",
                                           "    jump()",
                                           "    frog.set 10 / 4",
                                           "    say done",
                                           "",
                                           "    robot.compute 7"};
    std::vector<std::string> lines = {"repeat 3 times:"};
    while (lines.size() < ProgramLines) {
        lines.insert(lines.end(), body.begin(), body.end());
    }
    lines.resize(ProgramLines);
    return lines;
}

std::string ProgramText() {
    return TextRules::Join(ProgramLinesList(), "\n");
}

// A benchmark of a program that fails would time the first failing line only.
bool Passes(benchmark::State& state, const ValidationResult& result) {
    if (!result.ok) {
        state.SkipWithError(("line " + std::to_string(result.line) + ": " + result.message).c_str());
    }
    return result.ok;
}

void HeaderMatchPerLine(benchmark::State& state) {
    const engine::Regex& header = LanguagePatterns::Get(LanguagePatterns::Id::Header);
    std::vector<std::string> lines = ProgramLinesList();
    for (auto _ : state) {
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(header.IsMatch(line));
        }
    }
    state.SetItemsProcessed(state.iterations() * ProgramLines);
}

void CodeCheckerProgram(benchmark::State& state) {
    CodeChecker checker = DefaultCheckerSet::MakeCodeChecker();
    checker.SetCode(ProgramText());
    if (!Passes(state, checker.Check(true))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.Check(true));
    }
    state.SetItemsProcessed(state.iterations() * ProgramLines);
}

void BlockValidatorProgram(benchmark::State& state) {
    BlockValidator validator;
    std::vector<std::string> lines = ProgramLinesList();
    if (!Passes(state, validator.Validate(lines, true))) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(validator.Validate(lines, true));
    }
    state.SetItemsProcessed(state.iterations() * ProgramLines);
}

// The worst programs the stand-alone checker reads: a file at its size limit of blank lines only,
// and of one long word. Timed per program, not per line.
void CheckLimitSized(benchmark::State& state, const std::vector<std::string>& lines) {
    BlockValidator validator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(validator.Validate(lines, true));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BlockValidator::ProgramFileLimit));
}

void LimitSizedBlankLines(benchmark::State& state) {
    std::vector<std::string> lines(BlockValidator::ProgramFileLimit - 1);
    lines.emplace_back("say done");
    CheckLimitSized(state, lines);
}

void LimitSizedOneWord(benchmark::State& state) {
    CheckLimitSized(state, {std::string(BlockValidator::ProgramFileLimit, 'x')});
}

BENCHMARK(HeaderMatchPerLine);
BENCHMARK(CodeCheckerProgram);
BENCHMARK(BlockValidatorProgram);
BENCHMARK(LimitSizedBlankLines)->Unit(benchmark::kMillisecond);
BENCHMARK(LimitSizedOneWord)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per line, or per program for the limit-sized ones, to print the figures
// against their targets after the usual table.
class PerLineReporter : public benchmark::ConsoleReporter {
public:
    static constexpr double TargetNanosecondsPerLine = 400;
    static constexpr double TargetRatio = 15;
    static constexpr double TargetSecondsPerLimitSizedProgram = 0.2;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.benchmark_name().starts_with("LimitSized")) {
                secondsPerProgram_[run.benchmark_name()] = seconds;
            } else {
                nanosecondsPerLine_[run.benchmark_name()] = seconds * 1e9 / ProgramLines;
            }
        }
    }

    void PrintFigures() const {
        auto baselineRun = nanosecondsPerLine_.find("HeaderMatchPerLine");
        for (const auto& [name, nanoseconds] : nanosecondsPerLine_) {
            if (baselineRun == nanosecondsPerLine_.end() || name == baselineRun->first) {
                continue;
            }
            std::cout << name << ": " << nanoseconds << " ns per line (target <= " << TargetNanosecondsPerLine
                      << "), " << nanoseconds / baselineRun->second
                      << " x one JIT match of HeaderPattern (target <= " << TargetRatio << ")\n";
        }
        for (const auto& [name, seconds] : secondsPerProgram_) {
            std::cout << name << ": " << seconds
                      << " s for a program at the file limit (target <= " << TargetSecondsPerLimitSizedProgram
                      << " s)\n";
        }
    }

private:
    std::map<std::string, double> nanosecondsPerLine_;
    std::map<std::string, double> secondsPerProgram_;
};

}  // namespace

int main(int argc, char** argv) {
    // The checkers log as they go; the figures should measure checking, not the terminal.
    engine::Debug::Log("benchmarking the code checkers");
    spdlog::get("engine")->set_level(spdlog::level::off);
    benchmark::Initialize(&argc, argv);
    PerLineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintFigures();
    benchmark::Shutdown();
    return 0;
}
