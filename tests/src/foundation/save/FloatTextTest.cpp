/*
 * Checks the float writer used for saved records, first on chosen values and then against
 * std::to_chars over a sample of all bit patterns. Both helpers turn a value into a string so that
 * the two can be compared as text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "src/foundation/save/records/FloatText.h"

namespace brenloch {
namespace {

// The buffer has the longest size the writer declares, and the returned end, not a terminator,
// bounds the text.
std::string FloatTextOf(float value) {
    char text[FloatText::kLongest];
    return {text, FloatText::Write(value, text)};
}

std::string StandardTextOf(float value) {
    char text[64];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

TEST(FloatTextTest, WritesTheShortestTextInTheShorterNotation) {
    // The shorter of fixed and scientific wins: 100000 takes six characters against five for
    // 1e+05, while 10000 and 1e+04 both take five and stay fixed.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.5f, "1.5"},
        {-184.5f, "-184.5"},
        {0.1f, "0.1"},
        {0.001f, "0.001"},
        {0.0001f, "1e-04"},
        {123456.7f, "123456.7"},
        {10000.0f, "10000"},  // a tie: fixed
        {100000.0f, "1e+05"},
        {1e7f, "1e+07"},
        {12345000.0f, "12345000"},
        {123456790.0f, "123456792"},  // a whole number as the exact integer the float holds
        {1e-30f, "1e-30"},
        {3.4e38f, "3.4e+38"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {-std::numeric_limits<float>::min(), "-1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatTextOf(c.value), c.text) << c.text;
    }
}

TEST(FloatTextTest, MatchesTheStandardConversionAcrossTheWholeRange) {
    // Every 4099th bit pattern: each exponent, both signs, subnormals and many digit counts.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (std::isfinite(value)) {
            ASSERT_EQ(FloatTextOf(value), StandardTextOf(value)) << "bits " << bits;
        }
    }
}

}  // namespace
}  // namespace brenloch
