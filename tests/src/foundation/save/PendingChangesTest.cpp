/*
 * Checks that a change the backend has not accepted stays pending for the account that made it,
 * survives a profile refresh and is sent again later. RecordKinds describes each kind of record by
 * functions, so the same scenario runs over all of them. A test signs in, scripts a refusal or a
 * delay in the fake backend, saves, and then looks at both the local store and the account's
 * profile on the backend. Uploads advance as frames run, so tests must settle them before claiming
 * that something was not sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;

// Bounds the frame loops, so an upload that does not end cannot hang the tests.
constexpr auto kSyncLimit = std::chrono::seconds(30);

bool HasProgress(const ServerProfile& profile, const std::string& id) {
    // value_or returns a copy, which the const reference keeps alive; a profile without the list
    // reads as an empty one.
    const auto& list = profile.progressEntries.value_or(std::vector<ProgressEntry>{});
    return std::ranges::any_of(list,
                               [&id](const ProgressEntry& entry) { return entry.id == id && entry.done; });
}

// Gives zero when there is no coins record as well, so the tests store a nonzero amount.
float CoinsIn(const ServerProfile& profile) {
    for (const ResourceRecord& record : profile.resourceRecords.value_or(std::vector<ResourceRecord>{})) {
        if (record.id == "coins")
            return record.amount;
    }
    return 0.0f;
}

// One record kind the store saves and uploads: how a player's change of it is saved, whether the local
// lists hold it, and whether the backend kept it for an account.
struct RecordKind {
    const char* name;
    std::string_view uploadPath;
    std::function<void()> save;
    std::function<bool()> heldLocally;
    std::function<bool(const ServerProfile&)> heldByBackend;
};

// Nothing here is tied to an account: a save goes to whoever is signed in when it is called, and
// the backend check gets its profile passed in.
std::vector<RecordKind> RecordKinds() {
    return {
        {"progress entry", P::kProgressPath,
         [] {
             SaveStore::SaveProgressEntry({"level1.door", true});
         },
         [] { return SaveStore::FindProgressEntry("level1.door").value_or(ProgressEntry{}).done; },
         [](const ServerProfile& profile) { return HasProgress(profile, "level1.door"); }},
        {"checkpoint", P::kCheckpointPath,
         [] {
             // The record is passed with its current flag false, yet the local check expects to
             // find it as the current checkpoint: saving makes it so.
             SaveStore::SaveCheckpoint({1, "Level1", "level1.descent", {0, 1, 32}, false, false});
         },
         [] { return SaveStore::GetCurrentCheckpoint().value_or(CheckpointRecord{}).id == "level1.descent"; },
         [](const ServerProfile& profile) {
             const auto& list = profile.checkpoints.value_or(std::vector<CheckpointRecord>{});
             return std::ranges::any_of(list,
                                        [](const auto& record) { return record.id == "level1.descent"; });
         }},
        {"level record", P::kLevelPath, [] { SaveStore::SaveLevelRecord("done", 1); },
         [] { return SaveStore::FindLevelRecord(1).has_value(); },
         [](const ServerProfile& profile) {
             const auto& list = profile.levelRecords.value_or(std::vector<LevelRecord>{});
             return std::ranges::any_of(list, [](const auto& record) { return record.level == 1; });
         }},
        {"variant", P::kVariantPath,
         [] {
             // The task is not awaited; the tests see its outcome in the store and the backend.
             SaveStore::SaveVariantRecord({"red", true, true}).Forget();
         },
         [] { return SaveStore::FindVariantRecord("red").value_or(VariantRecord{}).owned; },
         [](const ServerProfile& profile) {
             const auto& list = profile.variantRecords.value_or(std::vector<VariantRecord>{});
             return std::ranges::any_of(list, [](const auto& record) { return record.id == "red"; });
         }},
        {"task record", P::kTaskPath, [] { SaveStore::SaveTaskRecord("quest", {.id = "quest", .score = 7}); },
         [] { return SaveStore::FindTaskRecord("quest").has_value(); },
         [](const ServerProfile& profile) {
             const auto& list = profile.taskRecords.value_or(std::vector<TaskRecord>{});
             return std::ranges::any_of(list, [](const auto& record) { return record.id == "quest"; });
         }},
        {"resources", P::kResourcePath,
         [] {
             SaveStore::UpsertResourceRecord({"coins", nullptr, 3.0f}, true);
             // Passing a whole period in one call makes the autosave due at once, and the
             // resources are uploaded from there.
             SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
         },
         [] { return SaveStore::FindResourceRecord("coins", {}).amount == 3.0f; },
         [](const ServerProfile& profile) { return CoinsIn(profile) == 3.0f; }},
    };
}

// Accounts signed in on one data folder against the fake backend, which keeps each account's uploads.
class PendingChangesTest : public ::testing::Test {
protected:
    void SetUp() override { backend_.Install(); }
    void TearDown() override {
        // Lets running uploads end while the fake backend and the world still exist, so none
        // reaches into the next test.
        test::RunFramesUntil(
            world_, [] { return !ResourceSynchronisation::running(); }, kSyncLimit);
        test::DrainWebRequests(world_);
    }

    template <class T>
    T Await(engine::Task<T> task) {
        // The task needs frames to make progress, so waiting means running the world rather than
        // blocking.
        EXPECT_TRUE(test::RunFramesUntil(
            world_, [&] { return task.IsCompleted(); }, kSyncLimit));
        return task.Result();
    }
    void SignIn(const std::string& account) {
        const auto [status, reply] = Await(WebBackend::SignIn(account, "secret"));
        // A failed assertion leaves this helper but not the calling test, which continues to its
        // own checks.
        ASSERT_EQ(status, P::kSuccessStatus) << reply;
    }
    void Refresh() { ASSERT_TRUE(Await(WebBackend::RefreshProfile())); }
    // Until the uploads under way have ended, refused or not.
    void SettleUploads() {
        // The synchronisation is waited for first, since it can still start requests; draining
        // comes after.
        test::RunFramesUntil(
            world_, [] { return !ResourceSynchronisation::running(); }, kSyncLimit);
        test::DrainWebRequests(world_);
    }
    bool BackendKeepsFor(const std::string& account, const RecordKind& kind) {
        // Polls, because the upload arrives some frames later. False means it did not arrive
        // within the limit, so use this to expect a record, and SettleUploads before expecting
        // none.
        return test::RunFramesUntil(
            world_, [&] { return kind.heldByBackend(backend_.ProfileOf(account)); }, kSyncLimit);
    }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
};

TEST_F(PendingChangesTest, AChangeTheBackendRefusedOutlivesTheRefreshAndIsSentAgain) {
    for (const RecordKind& kind : RecordKinds()) {
        SCOPED_TRACE(kind.name);
        SignIn("pupil");
        // The 503 answers this kind's upload path alone, so signing in and refreshing still work
        // while the change is refused.
        backend_.SetScript(kind.uploadPath, {503, "busy"});
        kind.save();
        SettleUploads();
        // Without this the later checks could pass on a change that had been accepted straight
        // away.
        ASSERT_FALSE(kind.heldByBackend(backend_.ProfileOf("pupil")));

        // The profile that comes back lacks the change, so it stays in the store only if the
        // pending change is laid over it.
        Refresh();
        EXPECT_TRUE(kind.heldLocally()) << "the backend's older copy did not replace it";

        backend_.ClearScript(kind.uploadPath);
        Refresh();
        EXPECT_TRUE(kind.heldLocally());
        EXPECT_TRUE(BackendKeepsFor("pupil", kind)) << "the refresh sent it again";
        SettleUploads();

        // Counted after the accepted upload has settled; one more refresh must not raise the
        // number.
        const std::size_t sent = backend_.Received(kind.uploadPath).size();
        Refresh();
        SettleUploads();
        EXPECT_EQ(backend_.Received(kind.uploadPath).size(), sent) << "once accepted it is no longer pending";
        EXPECT_TRUE(kind.heldLocally());
        // Clears the store so that the next kind does not start with this one's records or
        // session.
        SaveStore::DeleteAll();
    }
}

TEST_F(PendingChangesTest, AnotherAccountSigningInLeavesTheFirstsChangesForItsOwnSession) {
    for (const RecordKind& kind : RecordKinds()) {
        SCOPED_TRACE(kind.name);
        SignIn("pupil");
        backend_.SetScript(kind.uploadPath, {503, "busy"});
        kind.save();
        SettleUploads();

        SignIn("other");
        // From here the backend would accept the change, so sending it under the wrong session
        // would show in the other account's profile below.
        backend_.ClearScript(kind.uploadPath);
        EXPECT_FALSE(kind.heldLocally()) << "the other account does not see the first one's change";
        Refresh();
        SettleUploads();
        EXPECT_FALSE(kind.heldByBackend(backend_.ProfileOf("other"))) << "nor is it sent under its session";

        SignIn("pupil");
        EXPECT_TRUE(kind.heldLocally()) << "the first account finds its change again";
        EXPECT_TRUE(BackendKeepsFor("pupil", kind)) << "and it goes out under its own session";
        SettleUploads();
        // Checked again because the change has gone out by now, and it must have reached one
        // account only.
        EXPECT_FALSE(kind.heldByBackend(backend_.ProfileOf("other")));
        SaveStore::DeleteAll();
    }
}

// The ticket's answer comes after the other account signed in: the second step must not go out under
// the session that is stored by then.
TEST_F(PendingChangesTest, AnUploadUnderWayWhenAnotherAccountSignsInIsNotSentUnderItsSession) {
    SignIn("pupil");
    // A progress upload takes two steps, a ticket and then the entry itself; this is the reply to
    // the first.
    const std::string slowTicket = R"({"ticket":"slow","firstNumber":1,"secondNumber":2,"changes":null})";
    backend_.SetScript(P::kProgressTicketPath, {200, slowTicket, std::chrono::milliseconds(300)});
    SaveStore::SaveProgressEntry({"level1.door", true});
    // Signs in during the 300 ms in which the ticket's answer is still outstanding.
    SignIn("other");
    SettleUploads();
    // Brings back the backend's normal ticket reply, which the later upload for the first account
    // needs.
    backend_.ClearScript(P::kProgressTicketPath);
    ASSERT_EQ(backend_.Received(P::kProgressTicketPath).size(), 1u) << "the ticket went out under pupil's";
    EXPECT_TRUE(backend_.Received(P::kProgressPath).empty());
    EXPECT_FALSE(HasProgress(backend_.ProfileOf("other"), "level1.door"));

    // The entry whose second step was dropped is still pending, and goes out when its owner
    // returns.
    SignIn("pupil");
    EXPECT_TRUE(test::RunFramesUntil(
        world_, [&] { return HasProgress(backend_.ProfileOf("pupil"), "level1.door"); }, kSyncLimit));
}

TEST_F(PendingChangesTest, ASignedInProfileLeavesNoGuestFlagBesideIt) {
    SaveStore::SetGuestMode();
    // A profile with a session token ends guest mode, both as the store reports it and as a key in
    // the preferences.
    SaveStore::SaveAll(
        ProfileRecord{.sessionToken = backend_.SessionTokenOf("pupil"), .serverProfile = ServerProfile{}});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(std::string(SaveKeys::kGuest)));
    EXPECT_FALSE(SaveStore::IsGuestMode());
}

// A data folder of the version that kept one list of resource snapshots for whoever was signed in.
TEST_F(PendingChangesTest, AnOlderDataFoldersPendingSnapshotsGoToTheAccountSignedInThen) {
    SignIn("pupil");
    // This key carries no account, unlike pending changes that belong to one, so the store has to
    // assign what it finds there.
    const std::string unmarked = std::string(SaveKeys::kResources) + std::string(SaveKeys::kPendingSuffix);
    // A list of snapshots, each one a list of records; here a single snapshot with 3 coins.
    SaveStore::Save(unmarked, std::vector<std::vector<ResourceRecord>>{{{"coins", nullptr, 3.0f}}});
    engine::PlayerPrefs::Save();
    // Makes the store begin again from the preferences, as after a restart with the older folder
    // in place.
    SaveStore::Reset();

    Refresh();
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 3.0f);
    EXPECT_TRUE(test::RunFramesUntil(
        world_, [&] { return CoinsIn(backend_.ProfileOf("pupil")) == 3.0f; }, kSyncLimit));
    // The old key has to go once its content is taken over, or a later start would find the same
    // snapshots again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(unmarked));
}

}  // namespace
}  // namespace brenloch
