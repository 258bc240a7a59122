#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gtest_report {

// Turns one test's result in its program's reports into an exit status ctest understands.
class ResultCheck {
public:
    ResultCheck(std::string testName, std::vector<std::filesystem::path> reports);

    // 0 for a pass, kSkippedStatus for a skipped or disabled test, 1 for a failure or a missing result.
    int Execute() const;

    static constexpr int kSkippedStatus = BRENLOCH_TEST_SKIPPED_STATUS;

private:
    std::string testName_;
    std::vector<std::filesystem::path> reports_;
};

}  // namespace gtest_report
