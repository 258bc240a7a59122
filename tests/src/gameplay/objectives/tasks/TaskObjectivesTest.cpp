/*
 * Checks two objectives that finish when task zones are done: one asks the level task manager
 * about its zones, the other looks at a list of its own. Zones become done through task records in
 * the save store, followed by a change event that the objectives listen to. The tests vary when
 * the records arrive: before the begin, while another objective is current, while the check is
 * current, or while it is disabled. Trace and log show when a check ran and finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneManager.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/objectives/tasks/AllTasksDoneObjective.h"
#include "src/gameplay/objectives/tasks/ZoneTasksDoneObjective.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"

namespace brenloch {
namespace {

// A level task manager over three zones; a zone is done once a task record under its key is saved.
class TaskObjectivesTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    TaskObjectivesTest() {
        for (int i = 0; i < 3; ++i)
            zones.push_back(test::window_scene::MakeComponent<TaskZone>("Zone" + std::to_string(i)));
        tasks = test::window_scene::MakeComponent<LevelTaskManager>(
            "Tasks", [this](LevelTaskManager& made) { made.zones = zones; });
    }

    // Saves records for the zones and announces the change, as the save store does after an upload.
    static void SaveZonesDone(const std::vector<int>& indices) {
        // The level number comes from the active scene's name, and together with the zone index it
        // forms the key under which the record is saved.
        const int level = SceneLoader::ParseLevelNumber(engine::SceneManager::GetActiveScene().name());
        // Starts from the records already stored, so calls add up: saving 0 and 2 and later 1
        // leaves all three zones done.
        std::vector<TaskRecord> records = SaveStore::GetTaskRecords();
        for (int index : indices)
            records.push_back(TaskRecord{.id = LevelTaskManager::BuildTaskKey(level, index), .score = 1});
        SaveStore::StoreTaskRecords(records);
        // Raised only after the records are stored, because listeners that look them up in
        // response would otherwise still see the old ones.
        SaveStore::TaskRecordsChanged.Invoke();
    }

    std::vector<engine::Ref<TaskZone>> zones;
    engine::Ref<LevelTaskManager> tasks;
};

TEST_F(TaskObjectivesTest, EveryZoneAlreadyDoneCompletesInTheBeginWithItsLogLines) {
    SaveZonesDone({0, 1, 2});
    AddObjective<AllTasksDoneObjective>();
    AddObjective();
    StartSequence();
    world.Step();
    EXPECT_EQ(trace, "b0f0b1");
    // Objective 0 finishes inside its own begin, so objective 1 begins while that call is still
    // running. The window must not be left with, or set back to, the text of objective 0.
    EXPECT_EQ(window->textLabel->text(), "Text 1") << "the window shows the objective that is current";
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, AllTasksDoneObjective::kCheckingText));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, AllTasksDoneObjective::kAllDoneText));
}

TEST_F(TaskObjectivesTest, ZonesDoneBeforeTheAllDoneCheckIsCurrentCompleteItOnlyWhenItBegins) {
    AddObjective();
    AddObjective<AllTasksDoneObjective>();
    AddObjective();
    StartSequence();
    world.Step();
    // The change event arrives while objective 0 is current. The check neither finishes nor moves
    // the sequence on; it finds the same records when it begins later.
    SaveZonesDone({0, 1, 2});
    EXPECT_EQ(trace, "b0");
    sequence->currentObjective()->CompleteStep();
    EXPECT_EQ(trace, "b0f0b1f1b2");
}

TEST_F(TaskObjectivesTest, WhileCurrentTheAllDoneCheckCompletesWithTheLastZone) {
    AddObjective<AllTasksDoneObjective>();
    AddObjective();
    StartSequence();
    world.Step();
    SaveZonesDone({0, 2});
    EXPECT_EQ(trace, "b0") << "the middle zone is not done";
    // The begin and the first save may already have logged these lines. Clearing the log makes the
    // checks below speak for the second save alone.
    world.log().Clear();
    SaveZonesDone({1});
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, AllTasksDoneObjective::kCheckingText));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, AllTasksDoneObjective::kAllDoneText));
}

TEST_F(TaskObjectivesTest, WithoutATaskManagerTheAllDoneCheckLogsAndWaits) {
    // The manager is destroyed before the sequence starts, so the check finds none when it begins;
    // it logs an error and stays open instead of treating the tasks as done.
    engine::Object::DestroyImmediate(tasks.get());
    AddObjective<AllTasksDoneObjective>();
    StartSequence();
    world.Step();
    EXPECT_EQ(trace, "b0");
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "found no level task manager"));
}

TEST_F(TaskObjectivesTest, TheZoneCheckLooksOnlyAtItsOwnZonesAndLogsNothing) {
    auto zoneCheck = AddObjective<ZoneTasksDoneObjective>();
    AddObjective();
    // The list leaves out zone 1, so records for 0 and 2 are enough even though the level as a
    // whole is not finished.
    zoneCheck->taskZones = {zones[0], zones[2]};
    StartSequence();
    world.Step();
    EXPECT_EQ(trace, "b0");
    SaveZonesDone({0});
    EXPECT_EQ(trace, "b0");
    SaveZonesDone({2});
    EXPECT_EQ(trace, "b0f0b1") << "the middle zone is not one of its own";
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Info, AllTasksDoneObjective::kCheckingText));
}

TEST_F(TaskObjectivesTest, ADisabledZoneCheckDoesNotListen) {
    auto zoneCheck = AddObjective<ZoneTasksDoneObjective>();
    AddObjective();
    zoneCheck->taskZones = {zones[1]};
    StartSequence();
    world.Step();
    zoneCheck->SetEnabled(false);
    // The record is stored and the event raised while the check is disabled, so nothing reacts
    // even though its only zone is now done.
    SaveZonesDone({1});
    EXPECT_EQ(trace, "b0");
    zoneCheck->SetEnabled(true);
    // An empty list adds no record and just raises the event again, giving the enabled check a
    // chance to see the record saved earlier.
    SaveZonesDone({});
    EXPECT_EQ(trace, "b0f0b1");
}

}  // namespace
}  // namespace brenloch
