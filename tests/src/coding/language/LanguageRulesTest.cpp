/*
 * Holds the text rules of the coding language to fixed answers: how indentation is measured, which
 * keyword a misspelling leads to, how case and white space are treated and what the patterns
 * accept. Most tests compare a call with a literal result. Two check relations instead: keywords
 * are compared pair by pair, and each pattern is asked both through its shortcut and through its
 * compiled regex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/regex/PatternLimitError.h"
#include "platform/regex/Regex.h"
#include "src/coding/checker/BlockValidator.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/LanguagePatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

struct IndentCase {
    std::string line;
    int width;
};

void PrintTo(const IndentCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class IndentTable : public testing::TestWithParam<IndentCase> {};

TEST_P(IndentTable, CountsSpacesAsOneAndTabsAsFour) {
    EXPECT_EQ(BlockValidator::CountIndent(GetParam().line), GetParam().width) << GetParam().line;
}

// A tab adds a flat four rather than moving to the next tab stop: a space and a tab give 5, where
// stops every four columns would give 4. Counting ends at the first other character, and a
// no-break space is one. Its literal is split because the letter a would otherwise be read as part
// of the hex escape.
INSTANTIATE_TEST_SUITE_P(Lines, IndentTable,
                         testing::Values(IndentCase{"\t", 4}, IndentCase{"\t  a", 6}, IndentCase{" \ta", 5},
                                         IndentCase{"\xC2\xA0"
                                                    "a",
                                                    0},
                                         IndentCase{"", 0}, IndentCase{"   ", 3}, IndentCase{"a  ", 0}));

TEST(LanguageRulesTest, ClosestNameKeepsTheEarliestKeywordWithinDistanceTwo) {
    BlockValidator validator;
    EXPECT_EQ(validator.ClosestName("sat"), "set");  // distance 1 from set and from say; set comes first
    // EditDistance alone would count six changes here, so ClosestName has to ignore case itself.
    EXPECT_EQ(validator.ClosestName("REPEAT"), "repeat");
    // Levenshtein distance knows no swap, so the two exchanged letters cost 2, the largest
    // distance still accepted.
    EXPECT_EQ(validator.ClosestName("comptue"), "compute");
    EXPECT_EQ(validator.ClosestName("xyzzy"), std::nullopt);
    EXPECT_EQ(validator.ClosestName(""), std::nullopt);
}

TEST(LanguageRulesTest, EditDistanceIsLevenshteinWithoutCaseFolding) {
    EXPECT_EQ(BlockValidator::EditDistance("", "abc"), 3);
    EXPECT_EQ(BlockValidator::EditDistance("abc", ""), 3);
    // Three edits: k becomes s, e becomes i, and a g is added.
    EXPECT_EQ(BlockValidator::EditDistance("kitten", "sitting"), 3);
    EXPECT_EQ(BlockValidator::EditDistance("Say", "say"), 1);
    EXPECT_EQ(BlockValidator::EditDistance("s\xC3\xA4y", "say"), 1);  // one character, two bytes
}

TEST(LanguageRulesTest, VocabularyKeepsItsShape) {
    const std::vector<std::pair<std::string_view, std::string_view>> spaced = {
        {lang::ExprKeyword, lang::ExprKeywordSpaced},
        {lang::ValueKeyword, lang::ValueKeywordSpaced},
        {lang::TextKeyword, lang::TextKeywordSpaced}};
    for (auto [keyword, form] : spaced) {
        EXPECT_EQ(std::string(keyword) + " ", form);
    }
    const std::vector<std::string_view> keywords = {
        lang::ExprKeyword,         lang::CallKeyword,         lang::ValueKeyword,  lang::TextKeyword,
        lang::CountKeyword,        lang::CountKeywordVariant, lang::BlockKeyword,  lang::ContinuationPrefixA,
        lang::ContinuationPrefixB, lang::ConstantWordA,       lang::ConstantWordB, lang::ArgKeyword,
        lang::ArgKeywordVariant};
    for (std::string_view a : keywords) {
        EXPECT_EQ(TextRules::ToLower(a), a);
        // No keyword may begin a different one, or a check for a leading keyword would also accept
        // the longer word. The a == b part lets a word meet itself in the inner loop.
        for (std::string_view b : keywords) {
            EXPECT_TRUE(a == b || !b.starts_with(a)) << a << " is a prefix of " << b;
        }
    }
    EXPECT_TRUE(TextRules::Contains(lang::MemberSeparator, "."));
    // Group 1 is the count as written. The HeaderCount pattern lets a fraction through, and
    // ParsesAsInt32 is what refuses 3.5.
    EXPECT_EQ(LanguagePatterns::Get(LanguagePatterns::Id::Header).Capture("repeat 12 times:", 1), "12");
    EXPECT_EQ(LanguagePatterns::Get(LanguagePatterns::Id::HeaderCount).Capture("repeat 3.5 times:", 1),
              "3.5");
}

TEST(LanguageRulesTest, TrimAndLowerCaseFollowFixedRules) {
    // Trim removes Unicode white space as well, here an ideographic space in front and a no-break
    // space at the end, though CountIndent counts the latter as text.
    EXPECT_EQ(TextRules::Trim("\xE3\x80\x80 say hi\t\r\xC2\xA0"), "say hi");
    EXPECT_EQ(TextRules::Trim(" \xFF "), "\xFF");  // an invalid byte is kept, never a crash
    EXPECT_EQ(TextRules::ToLower("ROBOT \xC3\x84\xC3\x96 \xD0\x9B I"), "robot \xC3\xA4\xC3\xB6 \xD0\xBB i");
    EXPECT_TRUE(TextRules::EqualsIgnoringCase("R\xC3\x84T", "r\xC3\xA4t"));
    EXPECT_FALSE(TextRules::EqualsIgnoringCase("robot", "robots"));
    // Outer blanks, a single sign and leading zeros are accepted. 2147483648 is one past the
    // largest 32-bit value.
    EXPECT_TRUE(TextRules::ParsesAsInt32(" +007 "));
    EXPECT_TRUE(TextRules::ParsesAsInt32("-2147483648"));
    EXPECT_FALSE(TextRules::ParsesAsInt32("2147483648"));
    EXPECT_FALSE(TextRules::ParsesAsInt32("3.5"));
    EXPECT_FALSE(TextRules::ParsesAsInt32("+-3"));
}

// Matches and Capture turn texts away before PCRE2 runs; that must never change an answer.
TEST(LanguageRulesTest, EveryPatternAnswersAsItsCompiledRegex) {
    // The texts sit where an early refusal could go wrong: a letter, digit or underscore right
    // after a keyword, a leading blank or capital, a final newline, which $ may still match
    // before, and bytes that are not valid UTF-8.
    const std::vector<std::string> texts = {"",
                                            "repeat",
                                            "repeat 3 times:",
                                            "repeat\t-1 times:",
                                            "repeat0",
                                            "repeated 3 times:",
                                            "Repeat 3 times:",
                                            " repeat 3 times:",
                                            "compute",
                                            "compute 2 * (3 + 4)",
                                            "computeX 1",
                                            "compute_ 1",
                                            "set 10 / 4",
                                            "setting",
                                            "say hi",
                                            "sayhi",
                                            "step 2",
                                            "steps",
                                            "step9",
                                            "2 * (3 + 4)",
                                            " 7",
                                            "-.5",
                                            "(1)",
                                            "1 / 0",
                                            "1/0",
                                            "2/(-0.0)",
                                            "7",
                                            "-7",
                                            "5.",
                                            ".",
                                            "-",
                                            "--5",
                                            "5.5.5",
                                            "5\n",
                                            "4-",
                                            "4-\n",
                                            "4(",
                                            "1\t2",
                                            "3*",
                                            "1-2",
                                            "robot",
                                            "_name1",
                                            "9lives",
                                            "\xD9\xA3",
                                            "\xFF"};
    // UnicodeDigit has to stay the last enumerator, with the ids running from 0 without gaps; a
    // pattern added after it would not be tested here.
    const int patternCount = static_cast<int>(LanguagePatterns::Id::UnicodeDigit) + 1;
    for (int i = 0; i < patternCount; ++i) {
        const auto id = static_cast<LanguagePatterns::Id>(i);
        const engine::Regex& compiled = LanguagePatterns::Get(id);
        for (const std::string& text : texts) {
            EXPECT_EQ(LanguagePatterns::Matches(id, text), compiled.IsMatch(text)) << i << ": " << text;
            EXPECT_EQ(LanguagePatterns::Capture(id, text, 1), compiled.Capture(text, 1)) << i << ": " << text;
        }
    }
}

TEST(LanguageRulesTest, RunawayMatchStopsAtTheLimit) {
    // Forty letters can be split into groups in 2^39 ways and the final b makes each of them fail,
    // so backtracking has to end in an exception rather than in a plain false.
    engine::Regex nested("^(a+)+$");
    EXPECT_THROW(nested.IsMatch(std::string(40, 'a') + "b"), engine::PatternLimitError);
    EXPECT_TRUE(nested.IsMatch("aaaa"));
}

}  // namespace
}  // namespace brenloch
