/*
 * Checks how a level's task manager turns saved records into zone states, and how zones, prompts
 * and the payment window react to the player. Records are put in the store first, the manager then
 * reads them when it is made, and the tests compare the states and the objects each zone switches
 * on or off. A record saved later reaches the manager through the store's change event, which ends
 * with a disable. Record keys depend on the active scene, so tests build them with the same
 * function as the manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

// Takes the level number from the active scene's name and a zone index that starts at 0. The key
// itself counts from 1, so index 0 on level 4 gives "task.4.1".
std::string TaskZonesKeyOf(int index) {
    const int level = SceneLoader::ParseLevelNumber(engine::SceneManager::GetActiveScene().name());
    return LevelTaskManager::BuildTaskKey(level, index);
}

// Zones with a next marker and a locked object each, a manager over them, and the payment window.
class TaskZonesTest : public testing::Test {
protected:
    TaskZonesTest() {
        payment = MakeWindow<UiWindow>(
            "Payment", [](UiWindow& w) { w.windowName = std::string(LevelTaskManager::kPaymentWindowName); });
        MakeComponent<WindowManager>("Windows", [this](WindowManager& manager) {
            manager.windows = {payment};
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud");
        });
    }

    // Each score is a stored record of that zone; none is a zone without one.
    static void StoreRecords(const std::vector<std::optional<int>>& scores) {
        std::vector<TaskRecord> records;
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // An empty entry is skipped instead of being stored with a score of 0, because a zone
            // without a record differs from one with a low score.
            if (scores[i])
                records.push_back(TaskRecord{.id = TaskZonesKeyOf(static_cast<int>(i)), .score = *scores[i]});
        }
        // Has to run before MakeManager, since the manager works out its first states from what
        // the store holds at that moment.
        SaveStore::StoreTaskRecords(records);
    }

    // Gives each zone its own marker and lock objects, so that a wrong switch shows up at the
    // exact zone. The zones are finished before the manager receives them, in the order that
    // decides their index and key.
    void MakeManager(std::size_t zoneCount, bool firstZoneStartsNext = true) {
        for (std::size_t i = 0; i < zoneCount; ++i) {
            zones.push_back(MakeComponent<TaskZone>("Zone" + std::to_string(i), [](TaskZone& zone) {
                zone.nextMarker =
                    engine::Ref<engine::Component>(engine::GameObject::Create("Next")->transform());
                zone.lockedObjects = {engine::GameObject::Create("Lock")};
                zone.markerObject = engine::GameObject::Create("Marker");
                zone.completedEvent.AddListener([] {});
            }));
        }
        manager = MakeComponent<LevelTaskManager>("Tasks", [&](LevelTaskManager& m) {
            m.zones = zones;
            m.firstZoneStartsNext = firstZoneStartsNext;
            m.allDoneObject = allDone;
        });
    }

    std::vector<int> States() const {
        std::vector<int> states;
        for (const auto& zone : zones)
            states.push_back(zone->state());
        return states;
    }

    // Saves a record as the game does and steps until the store reports it (its upload fails fast).
    void SaveRecordAndWait(int index, int score) {
        // The subscription is made before the save, so that an immediate notification is counted
        // as well.
        int changes = 0;
        auto handler = SaveStore::TaskRecordsChanged.Subscribe([&changes] { ++changes; });
        SaveStore::SaveTaskRecord(TaskZonesKeyOf(index),
                                  TaskRecord{.id = TaskZonesKeyOf(index), .score = score});
        EXPECT_TRUE(world.StepUntil([&] { return changes > 0; }));
        // The handler captures the local `changes` by reference, so it has to be gone before this
        // function returns.
        handler.Reset();
    }

    test::EngineWorld world{0.1};
    test::SaveStoreSandbox sandbox;
    engine::Ref<UiWindow> payment;
    // Its initializer creates a game object, so this member must stay below `world`.
    engine::Ref<engine::GameObject> allDone = engine::GameObject::Create("AllDone");
    std::vector<engine::Ref<TaskZone>> zones;
    engine::Ref<LevelTaskManager> manager;
};

struct RefreshCase {
    // Becomes part of the test's name, so it may hold only characters that GoogleTest accepts
    // there, such as letters and digits.
    const char* name;
    std::vector<std::optional<int>> scores;
    bool firstZoneStartsNext;
    // One expected state for each score: 0 for a locked zone, 1 for the next one and 2 for a zone
    // with a record.
    std::vector<int> states;
    bool allDone;
};

class TaskZonesRefreshTest : public TaskZonesTest, public testing::WithParamInterface<RefreshCase> {};

TEST_P(TaskZonesRefreshTest, StatesFollowTheSavedRecords) {
    const RefreshCase& c = GetParam();
    StoreRecords(c.scores);
    MakeManager(c.scores.size(), c.firstZoneStartsNext);
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(allDone->activeSelf(), c.allDone);
    for (std::size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zones[i]->key(), TaskZonesKeyOf(static_cast<int>(i)));
        // A zone that stays locked keeps its scene's marker.
        if (c.states[i] != TaskZone::kLocked) {
            EXPECT_EQ(zones[i]->nextMarker->gameObject().activeSelf(), c.states[i] == TaskZone::kNext);
        }
        // Checked for all states, unlike the marker: the lock object is active exactly while the
        // zone is locked.
        EXPECT_EQ(zones[i]->lockedObjects[0]->activeSelf(), c.states[i] == TaskZone::kLocked);
    }
}

constexpr std::optional<int> kTaskZonesMissing = std::nullopt;

// In the first row zones 0 and 3 have records and get 2, zones 1 and 4 directly follow a recorded
// zone and get 1, and zone 2 follows an open one and stays at 0. Without records only the first
// zone can be next, and only if the flag allows it. The flag doesn't matter once that zone has a
// record, as {3, none} gives {2, 1} with the flag off. The last two rows differ in one score: a 2
// still makes its zone done, but the all-done object needs full scores.
INSTANTIATE_TEST_SUITE_P(
    Rows, TaskZonesRefreshTest,
    testing::Values(
        RefreshCase{"gapsAfterDone",
                    {3, kTaskZonesMissing, kTaskZonesMissing, 3, kTaskZonesMissing},
                    true,
                    {2, 1, 0, 2, 1},
                    false},
        RefreshCase{
            "noRecords", {kTaskZonesMissing, kTaskZonesMissing, kTaskZonesMissing}, true, {1, 0, 0}, false},
        RefreshCase{"noRecordsFirstLocked",
                    {kTaskZonesMissing, kTaskZonesMissing, kTaskZonesMissing},
                    false,
                    {0, 0, 0},
                    false},
        RefreshCase{"firstLockedOnlyWithoutItsRecord", {3, kTaskZonesMissing}, false, {2, 1}, false},
        RefreshCase{"allDoneOneScoreTwo", {3, 2, 3}, true, {2, 2, 2}, false},
        RefreshCase{"allDoneFullScores", {3, 3, 3}, true, {2, 2, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskZonesTest, ASavedRecordRefreshesAndAnnouncesUntilADisableAndEnableWhichRefreshesOnlyOnEnable) {
    MakeManager(3);
    int completed = 0;
    // The subscription must stay in a named variable; its lifetime decides how long the counter is
    // attached.
    const auto subscription = zones[0]->completedEvent.SubscribeListener([&completed] { ++completed; });
    SaveRecordAndWait(0, 3);
    // The new record makes zone 0 done and moves "next" on to zone 1, without any call to the
    // manager.
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(completed, 1);

    // Disabling drops the subscription to record changes and enabling does not renew it, so the
    // save below changes the store but not the zones.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    SaveRecordAndWait(1, 3);
    EXPECT_EQ(States(), (std::vector<int>{2, 1, 0})) << "no longer subscribed to record changes";
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_EQ(States(), (std::vector<int>{2, 2, 1})) << "refreshed on enable";
}

TEST_F(TaskZonesTest, EnteringALockedZoneDoesNothingAndADoneZoneShowsItsMarker) {
    // Only the third zone has a record, so the states are {1, 0, 2}: zone 1 is locked and zone 2
    // is done.
    StoreRecords({kTaskZonesMissing, kTaskZonesMissing, 3});
    MakeManager(3);
    // Both markers are switched off first, so that one found active later must have been switched
    // on by the entry.
    zones[2]->markerObject->SetActive(false);
    zones[1]->markerObject->SetActive(false);
    manager->OnZoneEntered(*zones[1]);
    EXPECT_EQ(manager->currentZone(), nullptr);
    EXPECT_FALSE(zones[1]->markerObject->activeSelf());
    manager->OnZoneEntered(*zones[2]);
    EXPECT_EQ(manager->currentZone(), zones[2].get());
    EXPECT_TRUE(manager->promptsShown());
    EXPECT_TRUE(zones[2]->markerObject->activeSelf());

    manager->OpenTaskWindow();
    EXPECT_TRUE(payment->isOpen);
    // One exit has to undo everything the entry and the opened window set up: prompts, marker,
    // payment window and current zone.
    manager->OnZoneExited(*zones[2]);
    EXPECT_FALSE(manager->promptsShown());
    EXPECT_FALSE(zones[2]->markerObject->activeSelf());
    EXPECT_FALSE(payment->isOpen);
    EXPECT_EQ(manager->currentZone(), nullptr);
}

TEST_F(TaskZonesTest, PromptsWithoutACurrentZone) {
    MakeManager(2);
    manager->SetPromptsActive(true);
    EXPECT_FALSE(manager->promptsShown()) << "nothing to offer";
    // Without a current zone this call must leave the payment window closed, which is checked
    // after the prompts are switched off too.
    manager->OpenTaskWindow();
    manager->SetPromptsActive(false);
    EXPECT_FALSE(payment->isOpen);
    EXPECT_FALSE(manager->TryPay()) << "no zone to pay for";
}

TEST_F(TaskZonesTest, KeysAndLookups) {
    EXPECT_EQ(LevelTaskManager::BuildTaskKey(4, 0), "task.4.1");
    // A negative level goes into the key unchanged, while the index still moves up by one, from 9
    // to 10.
    EXPECT_EQ(LevelTaskManager::BuildTaskKey(-1, 9), "task.-1.10");
    MakeManager(2);
    EXPECT_EQ(manager->FindZoneByKey(TaskZonesKeyOf(1)), zones[1].get());
    EXPECT_EQ(manager->FindZoneByKey("task.none"), nullptr);
    int completed = 0;
    const auto subscription = zones[1]->completedEvent.SubscribeListener([&completed] { ++completed; });
    // The first call changes the state to done and raises the event; the second finds it already
    // set and must not raise it again.
    manager->SetZoneState(*zones[1], TaskZone::kDone);
    manager->SetZoneState(*zones[1], TaskZone::kDone);
    EXPECT_EQ(completed, 1) << "setting the same state again does nothing";
}

}  // namespace
}  // namespace brenloch
