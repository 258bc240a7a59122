#include <gtest/gtest.h>

#include "src/foundation/backend/EmptyPayload.h"
#include "src/foundation/backend/UploadEnvelope.h"
#include "src/foundation/save/records/CheckpointRecord.h"
#include "src/foundation/save/records/JsonRecord.h"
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
    const auto record = ParseJson<CheckpointRecord>(R"({"level":2,"position":null,"extra":5})");
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.position, SavedPosition{});
    EXPECT_FALSE(record.id.has_value());
}

TEST(JsonRecordTest, ATextThatIsNotAnObjectIsAnError) {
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
    profile.sessionToken = "quote\" slash\\ tab\t \x01 caf\xc3\xa9";
    profile.secondValue = Json{{"f", 0.1}, {"list", {1, nullptr}}};
    profile.serverProfile.emplace();
    profile.serverProfile->resourceRecords = std::vector<ResourceRecord>{{"coins", nullptr, 0.1f}};
    EXPECT_EQ(ParseJson<ProfileRecord>(ToJsonText(profile)), profile);
    EXPECT_ANY_THROW(ToJsonText(ProgressEntry{"\xff\xfe", true}));
}

TEST(JsonRecordTest, IndentedTextIsUsedForRequestBodies) {
    const UploadEnvelope<int> envelope{"ticket", 5};
    EXPECT_EQ(ToIndentedJsonText(envelope), "{\n  \"ticket\": \"ticket\",\n  \"item\": 5\n}");
}

}  // namespace
}  // namespace brenloch
