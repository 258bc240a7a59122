/*
 * Checks how Settings::GetPositive treats usable and unusable values. Each case puts at most one
 * key into a JSON text, parses it, and compares both the number returned and whether a warning was
 * logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Settings.h"
#include "tests/support/ScopedEnvironmentVariable.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Settings;

namespace {

struct PositiveCase {
    const char* name;
    std::optional<nlohmann::json> value;  // none: the key is missing
    std::int64_t expected;
    bool warned;
};

constexpr std::int64_t kFallback = 30;
constexpr std::int64_t kLargest = 1000;

class PositiveSettingTest : public ::testing::TestWithParam<PositiveCase> {
protected:
    // Keeps the variable unset during the test, since it would override the value from the JSON
    // text.
    brenloch::test::ScopedEnvironmentVariable noVariable_{"BRENLOCH_TEST_LIMIT", nullptr};
};

TEST_P(PositiveSettingTest, ReadsAWholeNumberAboveZeroAndOtherwiseWarnsAndFallsBack) {
    const PositiveCase& positive = GetParam();
    // A default json value would dump as "null"; the Missing case needs an empty object.
    nlohmann::json file = nlohmann::json::object();
    if (positive.value)
        file["test_limit"] = *positive.value;
    const Settings settings = Settings::Parse(file.dump(), "test settings");
    LogCapture log;

    EXPECT_EQ(settings.GetPositive("test_limit", kFallback, kLargest), positive.expected);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Setting 'test_limit' must be a whole number above 0"),
              positive.warned);
}

// Too large a number is lowered to the largest without a warning, even one beyond 64 bits, while
// the same digits with a minus sign warn and give 30. Text must be a number to its end, so "10s"
// is not read as 10, and 1.5 is not rounded. A missing key falls back silently.
INSTANTIATE_TEST_SUITE_P(
    Values, PositiveSettingTest,
    ::testing::Values(PositiveCase{"Missing", std::nullopt, kFallback, false},
                      PositiveCase{"Number", 250, 250, false}, PositiveCase{"Text", "7", 7, false},
                      PositiveCase{"AboveTheLargest", 5000, kLargest, false},
                      PositiveCase{"BeyondEveryInteger", "99999999999999999999999", kLargest, false},
                      PositiveCase{"Zero", 0, kFallback, true}, PositiveCase{"Negative", -5, kFallback, true},
                      PositiveCase{"Fraction", 1.5, kFallback, true},
                      PositiveCase{"Word", "soon", kFallback, true},
                      PositiveCase{"TrailingText", "10s", kFallback, true},
                      PositiveCase{"HugeNegative", "-99999999999999999999999", kFallback, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
