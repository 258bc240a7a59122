#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/gtest_report/RunningTest.h"

namespace gtest_report {

// Runs a test program once, its output passed on to ours, with its JSON report written to a file. When
// the program crashes, it names the test that was running and how to run that one alone.
class ProgramRun {
public:
    ProgramRun(std::filesystem::path report, std::vector<std::string> command);

    // 0 when the program finished and reported every test, even failing ones (their checks name them);
    // 1 when it crashed, was stopped, wrote no report or failed outside its tests.
    int Execute();

private:
    int Launch();
    void PassOutputOn(int output);
    int Verdict(int waitStatus);
    int VerdictOfProgram(int waitStatus) const;

    std::filesystem::path report_;
    std::vector<std::string> command_;
    RunningTest running_;
};

}  // namespace gtest_report
