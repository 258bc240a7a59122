/*
 * Checks how records saved through SaveStore are kept locally and sent to the backend. The fixture
 * installs a FakeBackend and stores a profile that carries this backend's session token. A test
 * then saves something, runs frames on world_ until a condition holds, and compares the store with
 * what the backend received. Nothing is awaited without frames, so checks placed before the first
 * frame run see the purely local state. For task records the end of an upload attempt shows as
 * TaskRecordsChanged, raised on success and on failure alike, so the tests read `synced`
 * afterwards to tell the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/LevelUploadPayload.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/CheckTextRule.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;

class ProgressUploadTest : public ::testing::Test {
protected:
    // gtest calls this before the fixture's members are destroyed, so world_ can still run frames
    // and backend_ still exists while the requests are drained.
    void TearDown() override { test::DrainWebRequests(world_); }

    void SetUp() override {
        backend_.Install();
        // The token has to be the backend's own. The server profile is present but empty, so every
        // test starts without records from the server.
        SaveStore::SaveAll(
            ProfileRecord{.sessionToken = backend_.sessionToken(), .serverProfile = ServerProfile{}});
    }

    // Waits until the backend accepted `count` items on the path.
    std::vector<Json> AcceptedOn(std::string_view path, std::size_t count = 1) {
        // Uses >= because more items than asked for may have arrived by the time the condition is
        // checked. A timeout is a non-fatal failure here: the function still returns, and the list
        // may then be shorter than `count`.
        EXPECT_TRUE(
            test::RunFramesUntil(world_, [&] { return backend_.AcceptedItems(path).size() >= count; }));
        return backend_.AcceptedItems(path);
    }

    // Members are destroyed in reverse order, so the backend goes first, then the sandbox, and the
    // world last.
    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
};

TEST_F(ProgressUploadTest, ProgressEntryReplacesEveryOccurrenceAndIsUploaded) {
    // Two entries share the id "goal" with another between them, so replacing just the first or
    // just the last match would fail the checks on index 0 or 2.
    SaveStore::StoreProgressEntries({{"goal", false}, {"other", false}, {"goal", false}});
    SaveStore::SaveProgressEntry({"goal", true});
    const auto& list = SaveStore::GetProgressEntries();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].done);
    EXPECT_TRUE(list[2].done);
    // GetProgressEntries hands out the cached list; Load reads the stored one, which shows that
    // the change was written as well.
    EXPECT_TRUE(SaveStore::Load<std::vector<ProgressEntry>>(SaveKeys::kProgress, {})[2].done);
    EXPECT_EQ(AcceptedOn(P::kProgressPath)[0], Json(ProgressEntry{"goal", true}));
    // The ticket request for a progress entry has the JSON text null as its body, whereas the
    // variant ticket further down carries the record's id.
    EXPECT_EQ(backend_.Received(P::kProgressTicketPath)[0].body, "null");
}

TEST_F(ProgressUploadTest, LevelRecordIsAppendedAndItsCheckTextPassesTheBackend) {
    SaveStore::SaveLevelRecord("best", 3);
    EXPECT_EQ(SaveStore::FindLevelRecord(3)->value, "best");
    const auto item = AcceptedOn(P::kLevelPath)[0].get<LevelUploadPayload>();
    EXPECT_EQ(item.level, 3);
    EXPECT_TRUE(backend_.Rejections().empty());
}

TEST_F(ProgressUploadTest, LevelOutsideTheTemplatesStopsTheUploadButKeepsTheRecord) {
    engine::LogCapture log;
    // The sandbox has templates for levels 1 to 8, so 9 is the first level above that range. The
    // record itself is still saved and can be found by its level.
    SaveStore::SaveLevelRecord("best", 9);
    // Waiting for the logged exception makes the empty upload path below meaningful: without it
    // the check could run before the upload had been tried.
    test::RunFramesUntil(world_, [&] { return log.Count(engine::LogLevel::Exception) > 0; });
    EXPECT_TRUE(SaveStore::FindLevelRecord(9));
    EXPECT_TRUE(backend_.Received(P::kLevelPath).empty());
}

TEST_F(ProgressUploadTest, SavingCheckpointBOfALevelTakesTheFlagsFromA) {
    SaveStore::SaveCheckpoint({3, "Forest", "A", {}, false, false});
    // Both checkpoints are passed in with false flags, so the true values on B can come only from
    // the save. The same save must leave A, of the same level, with both flags false.
    SaveStore::SaveCheckpoint({3, "Forest", "B", {1, 2, 3}, false, false});
    const auto list = SaveStore::GetCheckpoints();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].reached);
    EXPECT_FALSE(list[0].current);
    EXPECT_TRUE(list[1].reached);
    EXPECT_TRUE(list[1].current);
    // The two uploads run side by side, so the backend may accept them in either order.
    const auto accepted = AcceptedOn(P::kCheckpointPath, 2);
    EXPECT_TRUE(
        std::any_of(accepted.begin(), accepted.end(), [](const Json& item) { return item.at("id") == "B"; }));
}

TEST_F(ProgressUploadTest, VariantTaskCompletesAfterItsUpload) {
    auto task = SaveStore::SaveVariantRecord({"red", true, true});
    // No frame has run yet, so the record must be findable before the upload finishes; the
    // returned task tracks the upload, not the local save.
    EXPECT_TRUE(SaveStore::FindVariantRecord("red"));
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return task.IsCompleted(); }));
    EXPECT_EQ(backend_.AcceptedItems(P::kVariantPath).size(), 1u);
    EXPECT_EQ(Json::parse(backend_.Received(P::kVariantTicketPath)[0].body).at("id"), "red");
}

TEST_F(ProgressUploadTest, TaskRecordIsStoredUnsyncedAtOnceThenSyncedWithTheServerNumber) {
    int raised = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
    SaveStore::SaveTaskRecord("quest", {.id = "quest", .score = 7});
    ASSERT_TRUE(SaveStore::FindTaskRecord("quest"));
    // Still ahead of the first frame: the record is already in the store, but unsynced, since no
    // reply can have been handled.
    EXPECT_FALSE(SaveStore::FindTaskRecord("quest")->synced);
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
    const auto stored = SaveStore::FindTaskRecord("quest");
    EXPECT_TRUE(stored->synced);
    EXPECT_EQ(stored->serverNumber, test::FakeBackend::kTicketNumber);
    // The synced version replaces the unsynced one under the same id. Appending it would give a
    // size of 2.
    EXPECT_EQ(SaveStore::GetTaskRecords().size(), 1u);
    // Another half second of frames gives a second notification the chance to show up; stopping at
    // the first one would not prove that it is raised once.
    test::RunFramesFor(world_, 0.5);
    EXPECT_EQ(raised, 1);
    handler.Reset();
}

TEST_F(ProgressUploadTest, ATaskSaveLogsTheCountAndTheNewRecordOnce) {
    // Seeded before the capture starts, so anything this call logs stays out of the comparison.
    SaveStore::StoreTaskRecords({{.id = "earlier"}});
    engine::LogCapture log;
    int raised = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
    SaveStore::SaveTaskRecord("quest", {.id = "quest", .score = 7});
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
    std::vector<std::string> told;
    for (const engine::LogEntry& entry : log.entries()) {
        if (entry.message.starts_with("Task records") || entry.message.starts_with("New task record"))
            told.push_back(entry.message);
    }
    // Comparing the whole vector fixes the order of the two lines and that neither is repeated
    // when the record goes from unsynced to synced.
    EXPECT_EQ(told, (std::vector<std::string>{"Task records stored: 1", "New task record with score 7"}));
    handler.Reset();
}

TEST_F(ProgressUploadTest, TaskRecordSavedWhileTheBackendIsUnreachableIsStoredUnsynced) {
    backend_.Stop();
    int raised = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
    SaveStore::SaveTaskRecord("quest", {.id = "quest", .score = 7});
    // The event is raised even though the upload cannot succeed, so listeners learn of the new
    // record when offline too.
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
    ASSERT_TRUE(SaveStore::FindTaskRecord("quest"));
    EXPECT_FALSE(SaveStore::FindTaskRecord("quest")->synced);
    handler.Reset();
}

TEST_F(ProgressUploadTest, TaskRecordWithABadTicketReplyStaysStoredUnsynced) {
    // Status 200 alone is not enough: the body cannot be parsed as JSON, so the upload counts as
    // failed and the record remains unsynced.
    backend_.SetScript(P::kTaskTicketPath, {200, "[garbage"});
    int raised = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
    SaveStore::SaveTaskRecord("quest", {.id = "quest"});
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
    ASSERT_TRUE(SaveStore::FindTaskRecord("quest"));
    EXPECT_FALSE(SaveStore::FindTaskRecord("quest")->synced);
    handler.Reset();
}

TEST_F(ProgressUploadTest, TaskRecordWhoseUploadReplyDidNotArriveWholeStaysStoredUnsynced) {
    // Both replies have status 200 and fail because of the body. The second is one byte longer
    // than kReplyMaxBytes, the smallest size that exceeds the limit.
    const struct {
        const char* name;
        test::FakeBackend::Script script;
    } cases[] = {
        {"cut off", {200, R"({"accepted":true,"padding":"0123456789"})", {}, 4}},
        {"beyond the reply limit", {200, std::string(test::SaveStoreSandbox::kReplyMaxBytes + 1, ' ')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the upload path is scripted, so the ticket request before it gets its normal
        // answer. That is why the record below has the ticket's serverNumber although it is not
        // synced.
        backend_.SetScript(P::kTaskPath, c.script);
        int raised = 0;
        // Counter and subscription are new in each round, so the second case waits for its own
        // event and not for the one already counted.
        const auto counting = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
        SaveStore::SaveTaskRecord(c.name, {.id = c.name, .score = 7});
        EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
        ASSERT_TRUE(SaveStore::FindTaskRecord(c.name));
        EXPECT_FALSE(SaveStore::FindTaskRecord(c.name)->synced);
        EXPECT_EQ(SaveStore::FindTaskRecord(c.name)->serverNumber, test::FakeBackend::kTicketNumber);
    }
}

TEST_F(ProgressUploadTest, GuestModeUploadsNothing) {
    // Replaces the profile from SetUp with one that has no session token.
    SaveStore::SaveAll(ProfileRecord{.serverProfile = ServerProfile{}});
    SaveStore::SetGuestMode();
    int raised = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&raised] { ++raised; });
    SaveStore::SaveProgressEntry({"goal", true});
    SaveStore::SaveTaskRecord("quest", {.id = "quest"});
    // The task save raises its event in guest mode too. The extra frames after it leave time for a
    // request from the progress save, which has no event to wait for.
    EXPECT_TRUE(test::RunFramesUntil(world_, [&] { return raised > 0; }));
    test::RunFramesFor(world_, 0.2);
    EXPECT_TRUE(backend_.ReceivedAll().empty());
    handler.Reset();
}

}  // namespace
}  // namespace brenloch
