/*
 * Loads the reports afresh, looks one test up by its full name and turns its outcome into printed
 * text and an exit status. Every outcome found in a report returns from inside the switch; only a
 * missing result reaches the code after it, which also prints what went wrong while reading the
 * reports.
 */
#include "tests/tools/gtest_report/ResultCheck.h"

#include <iostream>

#include "tests/tools/gtest_report/TestReport.h"

namespace gtest_report {

ResultCheck::ResultCheck(std::string testName, std::vector<std::filesystem::path> reports)
    : testName_(std::move(testName)), reports_(std::move(reports)) {}

int ResultCheck::Execute() const {
    const TestReport report = TestReport::Load(reports_);
    const TestResult result = report.Find(testName_);
    switch (result.outcome) {
        case TestOutcome::Passed:
            std::cout << testName_ << " passed\n";
            return 0;
        case TestOutcome::Skipped:
            std::cout << testName_ << " was skipped; the reason is in the run test's output\n";
            return kSkippedStatus;
        case TestOutcome::Disabled:
            std::cout << testName_ << " is disabled\n";
            return kSkippedStatus;
        case TestOutcome::Failed:
            std::cout << testName_ << " failed:\n";
            for (const auto& failure : result.failures) {
                std::cout << failure << "\n\n";
            }
            std::cout << "The program's whole output is in its run test's output.\n";
            return 1;
        case TestOutcome::Missing:
            break;
    }
    std::cout
        << testName_
        << " not run: the program crashed or stopped before writing its report; see the run test's output\n";
    // Printed only when the test was not found: a pass in one report returns 0 even if another
    // could not be read.
    for (const auto& problem : report.problems()) {
        std::cout << "  " << problem << '\n';
    }
    return 1;
}

}  // namespace gtest_report
