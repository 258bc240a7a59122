/*
 * Checks a boolean reader that accepts numbers and texts as well as true and false, first on
 * single JSON values and then through a ProgressEntry member that uses it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/JsonTextWriter.h"
#include "src/foundation/save/records/LooseBoolConverter.h"
#include "src/foundation/save/records/ProgressEntry.h"

namespace brenloch {
namespace {

// The token is JSON text, so a string value carries its own escaped quotes.
struct LooseBoolCase {
    const char* token;
    bool expected;
};

class LooseBoolConverterTest : public testing::TestWithParam<LooseBoolCase> {};

TEST_P(LooseBoolConverterTest, ReadsTheToken) {
    EXPECT_EQ(LooseBoolConverter::Read(Json::parse(GetParam().token)), GetParam().expected)
        << GetParam().token;
}

// A number is true unless it is zero, up to the largest unsigned 64-bit value. A text is trimmed
// and may be true or false in any case, or a whole number; "1.5" and "yes" are neither and give
// false, although the bare number 0.25 gives true. Null, lists and objects give false.
INSTANTIATE_TEST_SUITE_P(Tokens, LooseBoolConverterTest,
                         testing::Values(LooseBoolCase{"true", true}, LooseBoolCase{"false", false},
                                         LooseBoolCase{"0", false}, LooseBoolCase{"-3", true},
                                         LooseBoolCase{"18446744073709551615", true},
                                         LooseBoolCase{"0.0", false}, LooseBoolCase{"0.25", true},
                                         LooseBoolCase{"\" TRUE \"", true}, LooseBoolCase{"\"False\"", false},
                                         LooseBoolCase{"\"7\"", true}, LooseBoolCase{"\" -1 \"", true},
                                         LooseBoolCase{"\"0\"", false}, LooseBoolCase{"\"yes\"", false},
                                         LooseBoolCase{"\"1.5\"", false}, LooseBoolCase{"\"\"", false},
                                         LooseBoolCase{"null", false}, LooseBoolCase{"[1]", false},
                                         LooseBoolCase{"{}", false}));

TEST(LooseBoolConverterNanTest, NanCountsAsTrue) {
    // Built in memory because JSON text has no way to write NaN.
    EXPECT_TRUE(LooseBoolConverter::Read(Json(std::numeric_limits<double>::quiet_NaN())));
}

TEST(LooseBoolMemberTest, RecordReadsLooselyAndWritesABoolean) {
    const auto entry = ParseJson<ProgressEntry>(R"({"id":"a","done":"1"})");
    EXPECT_TRUE(entry.done);
    // The loose form is for reading; the text "1" goes back out as a plain true.
    EXPECT_EQ(ToJsonText(entry), R"({"id":"a","done":true})");
}

}  // namespace
}  // namespace brenloch
