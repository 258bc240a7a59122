/*
 * Checks how records become JSON text and how they are read back, including defaults, escapes,
 * float notation, repeated members and very large objects. ToJsonText writes the compact form and
 * ToIndentedJsonText the form for request bodies, while ParseJson fills a record from text.
 * Several tests use a ProfileRecord because its second and third values hold free-form JSON, which
 * shows the order of members as it was read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/JsonTextWriter.h"
#include "src/foundation/save/records/ProfileRecord.h"

namespace brenloch {
namespace {

TEST(JsonRecordTest, MembersAreWrittenInDeclarationOrderAndAbsentTextsAsNull) {
    CheckpointRecord record;
    record.level = 3;
    record.id = "gate";
    record.position = {1.5f, 2.0f, -4.0f};
    record.reached = true;
    EXPECT_EQ(ToJsonText(record), R"({"level":3,"scene":null,"id":"gate","position":{"x":1.5,"y":2,"z":-4},)"
                                  R"("reached":true,"current":false})");
}

TEST(JsonRecordTest, MissingAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // A null counts as a missing member here, even for a position, which is not optional.
    const auto record = ParseJson<CheckpointRecord>(R"({"level":2,"position":null,"extra":5})");
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.position, SavedPosition{});
    EXPECT_FALSE(record.id.has_value());
}

TEST(JsonRecordTest, ATextThatIsNotAnObjectIsAnError) {
    // Three kinds of failure: an array in place of the object, a member of the wrong type, and a
    // text that ends too early.
    EXPECT_ANY_THROW(ParseJson<CheckpointRecord>("[1,2]"));
    EXPECT_ANY_THROW(ParseJson<CheckpointRecord>(R"({"level":"three"})"));
    EXPECT_ANY_THROW(ParseJson<CheckpointRecord>("{"));
}

TEST(JsonRecordTest, EmptyPayloadIsAnEmptyObjectAndNoneIsNull) {
    EXPECT_EQ(ToJsonText(EmptyPayload{}), "{}");
    EXPECT_EQ(ToJsonText(std::optional<EmptyPayload>{}), "null");
}

TEST(JsonRecordTest, ProfileWithReferenceValuesAndNestedListsRoundTrips) {
    ProfileRecord profile;
    profile.sessionToken = "token";
    profile.secondValue = Json{{"nested", {1, 2}}};
    profile.thirdValue = 7;
    profile.serverProfile.emplace();
    profile.serverProfile->name = "Ada";
    profile.serverProfile->eighth = "x";
    profile.serverProfile->taskRecords =
        std::vector<TaskRecord>{{.id = "t", .score = 4, .items = {{1, 2, "v"}}}};
    EXPECT_EQ(ParseJson<ProfileRecord>(ToJsonText(profile)), profile);
}

TEST(JsonRecordTest, CompactTextEscapesTextsAndRoundTrips) {
    ProfileRecord profile;
    // Covers a quote, a backslash, control characters and a two-byte UTF-8 letter in one text.
    profile.sessionToken = "quote\" slash\\ tab\t \x01 caf\xc3\xa9";
    profile.secondValue = Json{{"f", 0.1}, {"list", {1, nullptr}}};
    profile.serverProfile.emplace();
    profile.serverProfile->resourceRecords = std::vector<ResourceRecord>{{"coins", nullptr, 0.1f}};
    EXPECT_EQ(ParseJson<ProfileRecord>(ToJsonText(profile)), profile);
    // These two bytes are not valid UTF-8, so writing has to fail rather than produce JSON that no
    // reader accepts.
    EXPECT_ANY_THROW(ToJsonText(ProgressEntry{"\xff\xfe", true}));
}

TEST(JsonRecordTest, CompactTextEscapesQuotesBackslashesAndControlCharactersOnly) {
    EXPECT_EQ(ToJsonText(std::string("q\" b\\ t\t n\n \x01 \x1f \x7f /")),
              "\"q\\\" b\\\\ t\\u0009 n\\u000a \\u0001 \\u001f \x7f /\"");
    EXPECT_EQ(ToJsonText(std::string()), R"("")");
}

TEST(JsonRecordTest, CompactTextWritesAFloatShortestInTheShorterNotation) {
    // 123456790 has no float of its own and is stored as 123456792. 16777216 stays fixed because
    // its eight characters are fewer than any scientific form of it needs.
    EXPECT_EQ(ToJsonText(std::vector<float>{1e7f, 123456790.0f, 0.0001f, 1e-5f, -0.0f, 16777216.0f, 184.5f}),
              "[1e+07,123456792,1e-04,1e-05,-0,16777216,184.5]");
}

TEST(JsonRecordTest, IndentedTextIsUsedForRequestBodies) {
    const UploadEnvelope<int> envelope{"ticket", 5};
    EXPECT_EQ(ToIndentedJsonText(envelope), "{\n  \"ticket\": \"ticket\",\n  \"item\": 5\n}");
}

TEST(JsonRecordTest, AMemberNamedTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const auto record = ParseJson<ProfileRecord>(R"({"second":{"b":1,"a":2,"b":3},"third":[{"x":1,"x":2}]})");
    // The member b stays ahead of a, where it first appeared, but holds 3 from its second mention.
    // The same rule applies to objects inside lists.
    EXPECT_EQ(record.secondValue.dump(), R"({"b":3,"a":2})");
    EXPECT_EQ(record.thirdValue.dump(), R"([{"x":2}])");
}

// One object of `members` members m0, m1, ..., each holding its number, inside `before` and `after`.
std::string ManyMembers(std::size_t members, const std::string& before, const std::string& after) {
    std::string text = before + "{";
    // A member's number is its position, its name and its value at once, so a reader's result can
    // be checked without a second copy.
    for (std::size_t i = 0; i < members; ++i)
        text += (i > 0 ? ",\"m" : "\"m") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}" + after;
}

TEST(JsonRecordTest, AMemberNamedTwiceInALargeObjectKeepsItsFirstPlaceAndItsLastValue) {
    // Large enough that the reader finds members through its index rather than a search.
    std::string object = ManyMembers(100, "", "");
    // Goes in just before the closing brace. One repeat names an early member and one the last,
    // and m6 below shows that a neighbour stays untouched.
    object.insert(object.size() - 1, R"(,"m5":-1,"m99":-2)");
    const Json second = ParseJson<ProfileRecord>(R"({"second":)" + object + "}").secondValue;
    ASSERT_EQ(second.size(), 100u);
    const auto fifth = std::next(second.items().begin(), 5);
    EXPECT_EQ(fifth.key(), "m5");
    EXPECT_EQ(fifth.value(), -1);
    EXPECT_EQ(second.at("m99"), -2);
    EXPECT_EQ(second.at("m6"), 6);
}

struct LargeReply {
    const char* name;
    // What the reply is and how large its text is.
    const char* size;
    // A function, so the megabytes of text are built when the case runs and not when the cases are
    // registered.
    std::function<std::string()> text;
};

// GoogleTest calls this to print a parameter, so a failure shows the short description.
void PrintTo(const LargeReply& reply, std::ostream* out) {
    *out << reply.size;
}

class LargeReplyTest : public testing::TestWithParam<LargeReply> {};

// Read in time linear in the text; the members keep their order.
TEST_P(LargeReplyTest, IsReadWholeWithItsMembersInOrder) {
    const LargeReply& c = GetParam();
    const auto profile = ParseJson<ProfileRecord>(c.text());
    const Json& second = profile.secondValue;
    // One case puts the members straight into the second value, the other one level deeper under
    // "data".
    const Json& members = second.contains("data") ? second.at("data") : second;
    // With no members the final comparison would be 0 against 0 and pass.
    ASSERT_FALSE(members.empty()) << c.size;
    std::size_t inPlace = 0;
    // The count moves on only when the name and the value both match it, so a lost or misplaced
    // member leaves it short of the size.
    for (const auto& [key, value] : members.items()) {
        if (value.get<std::size_t>() == inPlace && key == "m" + std::to_string(inPlace))
            ++inPlace;
    }
    EXPECT_EQ(inPlace, members.size()) << c.size;
}

// The last argument names the cases; GoogleTest wants letters, digits and underscores there, so
// the name is kept apart from the free-form size text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeReplyTest,
    testing::Values(LargeReply{"OneObjectOf300000Members",
                               "a reply that is one object of 300,000 members (4.9 MB)",
                               [] { return ManyMembers(300'000, R"({"second":)", "}"); }},
                    LargeReply{"ANestedObjectOf150000Members",
                               "a profile holding an object of 150,000 members (2.3 MB)",
                               [] {
                                   return ManyMembers(150'000, R"({"sessionToken":"t","second":{"data":)",
                                                      R"(},"third":1})");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch
