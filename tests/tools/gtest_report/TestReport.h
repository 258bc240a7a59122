#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gtest_report {

enum class TestOutcome { Passed, Failed, Skipped, Disabled, Missing };

struct TestResult {
    TestOutcome outcome = TestOutcome::Missing;
    std::vector<std::string> failures;
};

// The results of one test program's GoogleTest JSON reports (one per shard), by "Suite.Test" name.
class TestReport {
public:
    // A file that is missing or unreadable adds a line to problems() and no results.
    static TestReport Load(const std::vector<std::filesystem::path>& files);

    TestResult Find(const std::string& fullName) const;
    bool AnyTestFailed() const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Read(const std::filesystem::path& file);

    std::map<std::string, TestResult> results_;
    std::vector<std::string> problems_;
};

}  // namespace gtest_report
