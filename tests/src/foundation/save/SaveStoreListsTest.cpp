/*
 * Checks the lists SaveStore keeps: which record a lookup picks when ids repeat, which checkpoint
 * becomes the current one, and when cached changes are written. Two views of the same data are
 * compared throughout: the Get and Find calls work on the cached lists, while Load and PlayerPrefs
 * show what has really been stored. A resource upsert changes just the cache, and the write
 * follows from a flush or from AutosaveTick once enough time has been added up. The sandbox in the
 * fixture gives each test its own store.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/NestedJson.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

// Every checkpoint made here is in the scene "Scene"; a test that needs another scene changes
// sceneName on the result.
CheckpointRecord Checkpoint(const char* id, int level, bool reached, bool current) {
    return CheckpointRecord{level, "Scene", id, {}, reached, current};
}

// One row of the selection table. The name also becomes the gtest case name, so it must be unique
// and made of letters and digits.
struct CurrentCheckpointCase {
    const char* name;
    std::vector<CheckpointRecord> list;
    const char* expectedId;  // nullptr: none
};

class CurrentCheckpointTest : public ::testing::TestWithParam<CurrentCheckpointCase> {};

TEST_P(CurrentCheckpointTest, SelectsByTheCurrentCheckpointRule) {
    const CheckpointRecord* selected = SaveStore::SelectCurrentCheckpoint(GetParam().list);
    if (GetParam().expectedId == nullptr) {
        EXPECT_EQ(selected, nullptr);
    } else {
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->id, GetParam().expectedId);
    }
}

// The rows spell out the rule. Among reached checkpoints the highest level wins; on a tie the one
// flagged current wins, otherwise the first. With a at level 2 and b and c at level 3, all
// reached, c is picked if it is flagged and b if nothing is. A reached level 1 beats an unreached
// level 5 even when that one is current. If none is reached, the last one flagged current is
// taken, and without such a flag the result is null.
INSTANTIATE_TEST_SUITE_P(
    Rule, CurrentCheckpointTest,
    ::testing::Values(
        CurrentCheckpointCase{"CurrentWinsTheTieOfTheHighestLevel",
                              {Checkpoint("a", 2, true, false), Checkpoint("b", 3, true, false),
                               Checkpoint("c", 3, true, true)},
                              "c"},
        CurrentCheckpointCase{"WithoutCurrentFlagTheFirstOfTheHighestLevel",
                              {Checkpoint("a", 2, true, false), Checkpoint("b", 3, true, false),
                               Checkpoint("c", 3, true, false)},
                              "b"},
        CurrentCheckpointCase{"ReachedBeatsAHigherUnreachedCurrent",
                              {Checkpoint("a", 1, true, false), Checkpoint("b", 5, false, true)},
                              "a"},
        CurrentCheckpointCase{"NoneReachedGivesTheLastCurrent",
                              {Checkpoint("a", 1, false, true), Checkpoint("b", 2, false, false),
                               Checkpoint("c", 1, false, true)},
                              "c"},
        CurrentCheckpointCase{"NoneReachedNoneCurrent", {Checkpoint("a", 1, false, false)}, nullptr},
        CurrentCheckpointCase{"EmptyList", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

class SaveStoreListsTest : public ::testing::Test {
protected:
    test::SaveStoreSandbox sandbox_;
};

TEST_F(SaveStoreListsTest, StoreCheckpointsFlagsOnlyTheSelectedOneCurrent) {
    // The flags passed in are not kept as they are: a and c arrive as current, yet b is selected
    // because level 4 is the highest reached, so b gains the flag and the others lose it.
    SaveStore::StoreCheckpoints(
        {Checkpoint("a", 1, true, true), Checkpoint("b", 4, true, false), Checkpoint("c", 2, true, true)});
    const auto stored = SaveStore::GetCheckpoints();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_FALSE(stored[0].current);
    EXPECT_TRUE(stored[1].current);
    EXPECT_FALSE(stored[2].current);
    EXPECT_EQ(SaveStore::GetCurrentCheckpoint()->id, "b");
}

TEST_F(SaveStoreListsTest, CheckpointsInSceneKeepTheStoredOrder) {
    auto other = Checkpoint("x", 1, true, false);
    other.sceneName = "Other";
    // The checkpoint of the other scene stands between the two matches, so the filter has to skip
    // over it and keep a ahead of b.
    SaveStore::StoreCheckpoints({Checkpoint("a", 1, true, false), other, Checkpoint("b", 2, false, false)});
    const auto inScene = SaveStore::GetCheckpointsInScene("Scene");
    ASSERT_EQ(inScene.size(), 2u);
    EXPECT_EQ(inScene[0].id, "a");
    EXPECT_EQ(inScene[1].id, "b");
    EXPECT_TRUE(SaveStore::GetCheckpointsInScene("Missing").empty());
}

TEST_F(SaveStoreListsTest, StoreTaskRecordsMarksEveryRecordSynced) {
    // One record arrives unsynced and one synced, and both must end up synced. A stored list is
    // taken as already known to the server, unlike a record from SaveTaskRecord, which starts
    // unsynced.
    SaveStore::StoreTaskRecords({{.id = "a"}, {.id = "b", .synced = true}});
    for (const TaskRecord& record : SaveStore::GetTaskRecords()) {
        EXPECT_TRUE(record.synced);
    }
}

TEST_F(SaveStoreListsTest, LookupsFindFirstOrLastAsEachListSays) {
    // Each list holds a repeated id, or level, with differing contents, so the value found tells
    // which one was picked. Progress entries and variants give the first match; resources, tasks
    // and level records give the last. Changing the direction of one search changes which
    // duplicate wins.
    SaveStore::StoreProgressEntries({{"p", false}, {"p", true}});
    SaveStore::StoreVariantRecords({{"v", true, false}, {"v", false, true}});
    SaveStore::StoreResourceRecords({{"coins", nullptr, 1.0f}, {"coins", nullptr, 2.0f}});
    SaveStore::StoreTaskRecords({{.id = "t", .score = 1}, {.id = "t", .score = 2}, {.score = 3}});
    SaveStore::StoreLevelRecords({{nullptr, "first", 3}, {nullptr, "second", 3}});
    EXPECT_FALSE(SaveStore::FindProgressEntry("p")->done);
    EXPECT_TRUE(SaveStore::FindVariantRecord("v")->owned);
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 2.0f);
    EXPECT_EQ(SaveStore::FindTaskRecord("t")->score, 2);
    // Three records give one entry: the two with id "t" share it, and the record without an id is
    // left out.
    EXPECT_EQ(SaveStore::GetTaskRecordsById().size(), 1u);
    EXPECT_EQ(SaveStore::FindLevelRecord(3)->value, "second");

    EXPECT_FALSE(SaveStore::FindProgressEntry("none"));
    EXPECT_FALSE(SaveStore::FindVariantRecord("none"));
    // The second argument is the fallback, returned when no record has the id; the other lookups
    // return an empty result instead.
    EXPECT_EQ(SaveStore::FindResourceRecord("none", {"none", nullptr, 9.0f}).amount, 9.0f);
    EXPECT_FALSE(SaveStore::FindTaskRecord("none"));
    EXPECT_FALSE(SaveStore::FindLevelRecord(4));
}

TEST_F(SaveStoreListsTest, CachedListIsSharedAndAnEmptyCacheIsLoadedAgain) {
    // The getter returns a reference to the cache, so a caller's change is seen by later lookups
    // without a store call.
    SaveStore::GetProgressEntries().push_back({"changed", true});
    EXPECT_TRUE(SaveStore::FindProgressEntry("changed"));
    // A cache emptied through the reference must not be mistaken for the real list: after the next
    // store the getter has to give the stored record.
    SaveStore::GetResourceRecords().clear();
    SaveStore::StoreResourceRecords({{"gems", nullptr, 3.0f}});
    EXPECT_EQ(SaveStore::GetResourceRecords().size(), 1u);
}

TEST_F(SaveStoreListsTest, UpsertReplacesTheLaterRecordOfAnIdAndWritesNothing) {
    SaveStore::StoreResourceRecords({{"coins", nullptr, 1.0f}, {"coins", nullptr, 2.0f}});
    // Starting from amounts 1 and 2 under the same id, the upsert changes the later one to 5 and
    // leaves the first alone. The unknown id "gems" is then appended, which makes three.
    SaveStore::UpsertResourceRecord({"coins", nullptr, 5.0f}, false);
    SaveStore::UpsertResourceRecord({"gems", nullptr, 1.0f}, false);
    const auto& cache = SaveStore::GetResourceRecords();
    ASSERT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache[0].amount, 1.0f);
    EXPECT_EQ(cache[1].amount, 5.0f);
    EXPECT_EQ(cache[2].id, "gems");
    // The stored list still has its two records, because these upserts touched nothing but the
    // cache. The flush below brings it to three.
    EXPECT_EQ(SaveStore::Load<std::vector<ResourceRecord>>(SaveKeys::kResources, {}).size(), 2u);
    SaveStore::FlushResourceRecords();
    EXPECT_EQ(SaveStore::Load<std::vector<ResourceRecord>>(SaveKeys::kResources, {}).size(), 3u);
}

TEST_F(SaveStoreListsTest, AutosaveStoresAtMostOncePerFiveSecondsOfFrameTime) {
    const auto storedAmount = [] {
        const auto stored = SaveStore::Load<std::vector<ResourceRecord>>(SaveKeys::kResources, {});
        // -1 stands for nothing stored yet. The amounts saved below run from 1 to 600, so the two
        // cannot be confused.
        return stored.empty() ? -1.0f : stored[0].amount;
    };
    std::vector<float> storedAt;
    float lastStored = -1.0f;
    for (int frame = 1; frame <= 600; ++frame) {
        // The amount is the frame number, so a stored amount also tells in which frame the write
        // took place. Upserting in every frame keeps a change pending all the time.
        SaveStore::UpsertResourceRecord({"coins", nullptr, static_cast<float>(frame)}, false);
        SaveStore::AutosaveTick(1.0f / 60.0f);
        if (storedAmount() != lastStored) {
            lastStored = storedAmount();
            storedAt.push_back(lastStored);
        }
    }
    // Ten seconds of frames: two writes, each after five seconds of accumulated time.
    ASSERT_EQ(storedAt.size(), 2u);
    // Five seconds at 60 frames per second are 300 frames. The tolerance of one frame allows for
    // rounding, since 1/60 has no exact float value and the sum may reach the period a frame early
    // or late.
    EXPECT_NEAR(storedAt[0], 300.0f, 1.0f);
    EXPECT_NEAR(storedAt[1], 600.0f, 1.0f);
}

TEST_F(SaveStoreListsTest, AutosaveTimerDoesNotRunWhileNothingChanged) {
    // With nothing to save, these 4.9 seconds must not count. If they did, the 0.2 seconds after
    // the upsert would make 5.1, pass the period and write the list.
    SaveStore::AutosaveTick(4.9f);
    SaveStore::UpsertResourceRecord({"coins", nullptr, 1.0f}, false);
    SaveStore::AutosaveTick(0.2f);
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(SaveKeys::kResources)));
}

TEST_F(SaveStoreListsTest, AutosaveAfterSaveAllDoesNotWriteOverTheNewList) {
    // Leaves an unsaved change in the cache before the whole profile is replaced.
    SaveStore::UpsertResourceRecord({"coins", nullptr, 1.0f}, false);
    ProfileRecord profile{.sessionToken = "t", .serverProfile = ServerProfile{}};
    profile.serverProfile->resourceRecords = std::vector<ResourceRecord>{{"gems", nullptr, 4.0f}};
    SaveStore::SaveAll(profile);
    // One tick of the full period is enough to write a pending change. If "coins" were still
    // cached and pending after SaveAll, this would put it over the stored "gems".
    SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
    const auto stored = SaveStore::Load<std::vector<ResourceRecord>>(SaveKeys::kResources, {});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, "gems");
}

TEST_F(SaveStoreListsTest, ALevelRecordTooDeepToReadBackIsRefusedAndTheListStaysUsable) {
    // In guest mode saves start no upload, so the test deals with the local list alone.
    SaveStore::SetGuestMode();
    const std::vector<LevelRecord> stored{{nullptr, "first", 1}};
    SaveStore::StoreLevelRecords(stored);
    const std::string before = PlayerPrefs::GetString(std::string(SaveKeys::kLevels));
    // The refusal must come before anything changes: the stored text is compared character by
    // character and the cached list record by record, so a half-done save shows in either.
    EXPECT_THROW(SaveStore::SaveLevelRecord(test::NestedArray(300), 2), std::invalid_argument);
    EXPECT_EQ(PlayerPrefs::GetString(std::string(SaveKeys::kLevels)), before);
    EXPECT_EQ(SaveStore::GetLevelRecords(), stored);
    // An ordinary save right afterwards shows that the failed one left nothing behind that blocks
    // the list.
    SaveStore::SaveLevelRecord("second", 2);
    EXPECT_EQ(SaveStore::GetLevelRecords().size(), 2u);
    EXPECT_EQ(SaveStore::FindLevelRecord(2)->value, "second");
}

TEST_F(SaveStoreListsTest, BuildFromTemplateUsesTheConfiguredTemplateOfTheLevel) {
    const std::string text = SaveStore::BuildFromTemplate(2, "31415926");
    // The built text is exactly as long as the level's template but differs from it. Level 9 has
    // no template and throws.
    EXPECT_EQ(text.size(), test::SaveStoreSandbox::CheckTemplate(2).size());
    EXPECT_NE(text, test::SaveStoreSandbox::CheckTemplate(2));
    EXPECT_THROW(SaveStore::BuildFromTemplate(9, "31415926"), std::invalid_argument);
}

}  // namespace
}  // namespace brenloch
