// Runs a GoogleTest program once and answers, test by test, from its JSON reports, so that ctest
// names every test without starting the program for each one.
#include <iostream>
#include <string>
#include <vector>

#include "tests/tools/gtest_report/ProgramRun.h"
#include "tests/tools/gtest_report/ResultCheck.h"

namespace {

constexpr const char* kUsage =
    "usage: brenloch_gtest_report run <report.json> <program> [arguments...]\n"
    "       brenloch_gtest_report check <Suite.Test> <report.json>...\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 3 && arguments[0] == "run") {
        return gtest_report::ProgramRun(arguments[1], {arguments.begin() + 2, arguments.end()}).Execute();
    }
    if (arguments.size() >= 3 && arguments[0] == "check") {
        return gtest_report::ResultCheck(arguments[1], {arguments.begin() + 2, arguments.end()}).Execute();
    }
    std::cerr << kUsage;
    return 2;
}
