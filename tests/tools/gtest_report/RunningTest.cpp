#include "tests/tools/gtest_report/RunningTest.h"

#include <array>

namespace gtest_report {
namespace {

constexpr std::string_view kStarted = "[ RUN      ] ";
// A finished test's line carries its name, then its time in parentheses.
constexpr std::array<std::string_view, 3> kFinished = {"[       OK ] ", "[  FAILED  ] ", "[  SKIPPED ] "};

}  // namespace

void RunningTest::Observe(std::string_view line) {
    if (line.starts_with(kStarted)) {
        name_ = line.substr(kStarted.size());
        return;
    }
    for (const std::string_view finished : kFinished) {
        if (line.starts_with(finished) && !name_.empty() && line.substr(finished.size()).starts_with(name_)) {
            name_.clear();
            return;
        }
    }
}

}  // namespace gtest_report
