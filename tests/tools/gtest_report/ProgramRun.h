#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gtest_report {

// Runs a test program once, its output going straight to ours, with its JSON report written to a file.
class ProgramRun {
public:
    ProgramRun(std::filesystem::path report, std::vector<std::string> command);

    // 0 when the program finished and reported every test, even failing ones (their checks name them);
    // 1 when it crashed, was stopped, wrote no report or failed outside its tests.
    int Execute() const;

private:
    int Launch() const;
    int Verdict(int waitStatus) const;

    std::filesystem::path report_;
    std::vector<std::string> command_;
};

}  // namespace gtest_report
