/*
 * Checks the short, escaped quotations that LogExcerpt makes of a text. A parameterised test
 * compares them with the exact expected result, and a second test tries each byte value to keep
 * NeedsEscaping and Escaped in agreement.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/app/LogExcerpt.h"

using engine::LogExcerpt;

namespace {

struct ExcerptCase {
    const char* name;
    std::string text;
    std::string expected;
};

// The letters change exactly at the limit, so a single 'b' in the excerpt would show a cut made
// too late.
const std::string kLong = std::string(LogExcerpt::kMaxBytes, 'a') + std::string(5000, 'b');
// A two-byte character that straddles the cut.
const std::string kStraddling = std::string(LogExcerpt::kMaxBytes - 1, 'a') + "\xC3\xA9" + "tail";

class LogExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(LogExcerptTest, QuotesAShortOneLinePrefix) {
    EXPECT_EQ(LogExcerpt::Of(GetParam().text), GetParam().expected);
}

// The byte count in a cut excerpt is that of the whole text. In the straddling case a cut at
// kMaxBytes would keep \xC3 without \xA9, so the excerpt ends one byte earlier.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogExcerptTest,
    ::testing::Values(ExcerptCase{"ShortTextAsItIs", "not found", "not found"}, ExcerptCase{"Empty", "", ""},
                      ExcerptCase{"LineBreaksEscaped", "one\r\ntwo\tthree", "one\\r\\ntwo\\tthree"},
                      ExcerptCase{"ControlCharactersEscaped", std::string("a\0b\x1b", 4), "a\\x00b\\x1b"},
                      ExcerptCase{"LongTextCut", kLong,
                                  std::string(LogExcerpt::kMaxBytes, 'a') + "… (" +
                                      std::to_string(kLong.size()) + " bytes in all)"},
                      ExcerptCase{"CutKeepsCharactersWhole", kStraddling,
                                  std::string(LogExcerpt::kMaxBytes - 1, 'a') + "… (" +
                                      std::to_string(kStraddling.size()) + " bytes in all)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogExcerptEscapingTest, NeedsEscapingExactlyWhenEscapingChangesTheText) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text = "a" + std::string(1, static_cast<char>(byte));
        EXPECT_EQ(LogExcerpt::NeedsEscaping(text), LogExcerpt::Escaped(text) != text) << "byte " << byte;
    }
}

}  // namespace
