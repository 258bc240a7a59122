#pragma once

#include <string>
#include <string_view>

namespace gtest_report {

// Follows a GoogleTest program's output line by line and knows which test has started and not yet
// finished: the one a crash happened in.
class RunningTest {
public:
    void Observe(std::string_view line);
    // Empty while no test runs.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace gtest_report
