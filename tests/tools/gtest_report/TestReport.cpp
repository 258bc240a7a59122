/*
 * Builds one map from "Suite.Test" names to results out of GoogleTest JSON files. Load reads the
 * files in turn, and Read records a file it cannot use as a problem line and returns, so the
 * remaining files are still read. Find and AnyTestFailed then only query the map.
 */
#include "tests/tools/gtest_report/TestReport.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gtest_report {
namespace {

TestResult ResultOf(const nlohmann::json& test) {
    TestResult result;
    for (const auto& failure : test.value("failures", nlohmann::json::array())) {
        result.failures.push_back(failure.value("failure", ""));
    }
    // Failures come first, so a test that recorded a failure and was then skipped counts as
    // Failed.
    if (!result.failures.empty()) {
        result.outcome = TestOutcome::Failed;
    } else if (test.value("status", "") == "NOTRUN") {
        result.outcome = TestOutcome::Disabled;
    } else if (test.value("result", "") == "SKIPPED") {
        result.outcome = TestOutcome::Skipped;
    } else {
        result.outcome = TestOutcome::Passed;
    }
    return result;
}

}  // namespace

TestReport TestReport::Load(const std::vector<std::filesystem::path>& files) {
    TestReport report;
    for (const auto& file : files) {
        report.Read(file);
    }
    return report;
}

void TestReport::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        problems_.push_back("no report at " + file.string());
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        problems_.push_back("the report " + file.string() + " is not valid JSON");
        return;
    }
    // value() throws on anything but an object, so a report holding just [] ends in the catch;
    // results stored before a throw stay.
    try {
        for (const auto& suite : json.value("testsuites", nlohmann::json::array())) {
            const std::string suiteName = suite.value("name", "");
            for (const auto& test : suite.value("testsuite", nlohmann::json::array())) {
                results_[suiteName + "." + test.value("name", "")] = ResultOf(test);
            }
        }
    } catch (const nlohmann::json::exception& error) {
        problems_.push_back("the report " + file.string() + " has an unexpected shape: " + error.what());
    }
}

TestResult TestReport::Find(const std::string& fullName) const {
    const auto found = results_.find(fullName);
    // An unknown name gives a default TestResult, whose outcome is Missing.
    return found == results_.end() ? TestResult{} : found->second;
}

bool TestReport::AnyTestFailed() const {
    return std::any_of(results_.begin(), results_.end(),
                       [](const auto& entry) { return entry.second.outcome == TestOutcome::Failed; });
}

}  // namespace gtest_report
