/*
 * Tests the nesting limit of the JSON reader and how it reports errors. TryParse hands back a
 * value or an error text, while Parse throws an error that names the source.
 */
#include <gtest/gtest.h>

#include "platform/core/assets/JsonText.h"

namespace brenloch::test {
namespace {

using engine::JsonText;

// Nested(2) gives "[[]]", which is valid JSON at any depth above zero.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonTextTest, ParsesTextsUpToTheNestingLimit) {
    const auto result = JsonText::TryParse(Nested(JsonText::kNestingLimit));
    ASSERT_TRUE(result.value) << result.error;
    EXPECT_TRUE(result.error.empty());
}

TEST(JsonTextTest, RefusesDeeperTextsWithoutRecursing) {
    for (const int levels : {JsonText::kNestingLimit + 1, 100000}) {
        // The object around the brackets adds a level, so the first text is two levels over the
        // limit, not one.
        const auto result = JsonText::TryParse("{\"version\":" + Nested(levels) + "}");
        EXPECT_FALSE(result.value);
        EXPECT_NE(result.error.find("nested deeper than"), std::string::npos) << result.error;
    }
}

TEST(JsonTextTest, CountsOnlyBracketsOutsideStrings) {
    // In the second text the escaped quote keeps the string open, so its brackets do not count;
    // array, object and inner array make 3. In the third the backslash is itself escaped, so the
    // next quote closes the string.
    const struct {
        std::string text;
        int depth;
    } cases[] = {
        {R"("[[[[")", 0},
        {R"(["a\"[[", {"b": []}])", 3},
        {R"({"k": "\\"})", 1},
        {"42", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonText::NestingDepth(c.text), c.depth) << c.text;
}

TEST(JsonTextTest, ParseNamesTheSourceOfARefusedText) {
    try {
        JsonText::Parse("{\"a\": ", "content/settings.json");
        FAIL() << "a truncated text was accepted";
    } catch (const engine::JsonTextError& error) {
        EXPECT_NE(std::string(error.what()).find("content/settings.json: not valid JSON"), std::string::npos);
    }
}

}  // namespace
}  // namespace brenloch::test
