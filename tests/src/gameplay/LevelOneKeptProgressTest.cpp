/*
 * Plays the first level by replay against a fake backend and checks that the local save survives a
 * profile refresh from a backend copy without that progress. Each pass signs in, refuses uploads,
 * plays, resets the engine and the save store, and refreshes. It then accepts uploads, waits for
 * the backend to hold the visit and refreshes once more. Tasks and web requests advance only while
 * frames are run, so the waits here step the world up to a time limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/loop/Engine.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/LevelPartReplay.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;

constexpr const char* kLevelKey = "Scenes/Level1";
constexpr const char* kCheckpointId = "level1.descent";
// Level 1 reaches its checkpoint well within this many frames of the level being up.
constexpr int kLevelFrames = 2000;
// The player stops a second after the checkpoint is saved.
constexpr int kFramesAfterCheckpoint = 60;
constexpr auto kNetworkLimit = std::chrono::seconds(30);
// Both the local check and the wait on the backend use this list, the latter only for its length
// of eight.
const std::vector<std::string> kObjectivesBeforeTheCheckpoint{
    "level1.reach",        "level1.door",  "pickup.level1.coin1", "pickup.level1.coin2",
    "pickup.level1.coin3", "level1.coins", "level1.barrier",      "level1.checkpoint"};
const std::vector<std::string_view> kUploadPaths{P::kProgressPath, P::kCheckpointPath, P::kLevelPath,
                                                 P::kResourcePath, P::kTaskPath,       P::kVariantPath};

// A signed-in player plays level 1 with the road's replay while the backend refuses every upload, and
// stops after the coins and the checkpoint; the next signed-in start refreshes the profile from the
// backend's copy, which has none of it.
class LevelOneKeptProgressTest : public testing::Test {
protected:
    void SetUp() override { backend.Install(); }
    // The fixture's members are still alive at this point, so outstanding uploads can finish while
    // the world and the fake backend exist.
    void TearDown() override { SettleUploads(); }

    // Synchronisation has to stop first, as it can still issue requests; the drain then finishes
    // those in flight. Reaching the 30 s limit is not reported here.
    void SettleUploads() {
        test::RunFramesUntil(
            world, [] { return !ResourceSynchronisation::running(); }, kNetworkLimit);
        test::DrainWebRequests(world);
    }

    template <class T>
    T Await(engine::Task<T> task) {
        // An EXPECT is used because gtest's ASSERT macros return without a value and cannot stand
        // in a function that returns T.
        EXPECT_TRUE(test::RunFramesUntil(
            world, [&] { return task.IsCompleted(); }, kNetworkLimit));
        return task.Result();
    }
    // A path under a script answers 503 until the script is cleared, so the same call with false
    // lets the uploads through again.
    void RefuseUploads(bool refused) {
        for (std::string_view path : kUploadPaths) {
            if (refused)
                backend.SetScript(path, {503, "busy"});
            else
                backend.ClearScript(path);
        }
    }
    // Until the checkpoint is saved, then a second more.
    void PlayPastTheCheckpoint() {
        test::LevelPartReplay replay;
        auto handle = engine::Addressables::LoadSceneAsync(kLevelKey);
        ASSERT_TRUE(world.StepUntil([&] { return handle.isDone(); }));
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        // Replay times count from the moment the level is up, so a slow or quick load does not
        // shift the inputs against the level.
        const double levelUp = world.clock().Now();
        const auto play = [&] {
            // Input that has come due is queued before the step, so that the step runs with it.
            replay.QueueDue(world.clock().Now() - levelUp);
            world.Step();
        };
        // The loop ends on the saved checkpoint or after 2000 frames; the assertion below tells
        // the two apart.
        for (int frame = 0; frame < kLevelFrames && !CheckpointSaved(); ++frame)
            play();
        ASSERT_TRUE(CheckpointSaved()) << "the replay reaches the checkpoint";
        for (int frame = 0; frame < kFramesAfterCheckpoint; ++frame)
            play();
    }
    // Comparing the id as well keeps a different checkpoint from counting, and the optional is
    // tested before it is read.
    static bool CheckpointSaved() {
        const auto current = SaveStore::GetCurrentCheckpoint();
        return current && current->id == kCheckpointId;
    }
    // What a player finds of the visit: the coins, the objectives done and the checkpoint.
    static void ExpectTheVisitKept() {
        EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 3.0f);
        // An objective without an entry is read as a default ProgressEntry, which avoids
        // dereferencing an empty optional.
        for (const std::string& id : kObjectivesBeforeTheCheckpoint)
            EXPECT_TRUE(SaveStore::FindProgressEntry(id).value_or(ProgressEntry{}).done) << id;
        EXPECT_TRUE(CheckpointSaved());
    }

    // Members are built from top to bottom and destroyed in reverse, so the world outlives the
    // sandbox, the content and the backend.
    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    test::FakeBackend backend;
};

TEST_F(LevelOneKeptProgressTest, TheCoinsObjectivesAndCheckpointOutliveTheBackendsOlderCopy) {
    // Each way of stopping has its own account, so the second pass does not meet the first one's
    // profile on the backend.
    const struct {
        const char* account;
        bool quits;  // SIGTERM or a window close; otherwise killed
    } stops[] = {{"quitting-pupil", true}, {"killed-pupil", false}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.account);
        const auto [status, reply] = Await(WebBackend::SignIn(stop.account, "secret"));
        ASSERT_EQ(status, P::kSuccessStatus) << reply;
        RefuseUploads(true);
        PlayPastTheCheckpoint();
        if (stop.quits)
            engine::Engine::Get().SendApplicationQuit();
        // What is checked below has to come through both resets; the killed player gets no quit
        // message, so that visit must already have been stored during play.
        engine::Engine::Get().Reset();
        SaveStore::Reset();

        // Uploads are still refused, so the backend cannot have supplied the visit and the values
        // found must be the local ones.
        EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
        ExpectTheVisitKept();

        RefuseUploads(false);
        EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
        EXPECT_TRUE(test::RunFramesUntil(
            world,
            [&] {
                const ServerProfile kept = backend.ProfileOf(stop.account);
                // The optional parts are tested before they are read, and at least eight progress
                // entries are awaited; their ids are not compared here.
                return kept.resourceRecords && kept.progressEntries &&
                       kept.progressEntries->size() >= kObjectivesBeforeTheCheckpoint.size() &&
                       kept.checkpoints && !kept.checkpoints->empty();
            },
            kNetworkLimit))
            << "the visit reaches the backend once it takes uploads again";
        SettleUploads();
        // The backend's copy now holds the visit too, and the refresh must not add it to the local
        // one: the coins stay at 3 and do not become 6.
        EXPECT_TRUE(Await(WebBackend::RefreshProfile()));
        ExpectTheVisitKept();
        engine::Engine::Get().Reset();
        // The save is emptied so that the next account starts without this visit's coins and
        // checkpoint.
        SaveStore::DeleteAll();
    }
}

}  // namespace
}  // namespace brenloch
