/*
 * Checks a flag that records its level as done when the player first touches it and then hides.
 * The level number comes from the name of the active scene, so a test opens a scene first, makes
 * the flag second and moves the player last. The results are read from the flag's active state,
 * the save store and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/scene/SceneManager.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/switches/LevelDoneFlag.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/support/EmptyScenes.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

// The player away from a flag at the origin, in an empty scene of the given name made the active one.
class LevelDoneFlagTest : public test::PlayerFixture {
protected:
    LevelDoneFlagTest() {
        // Placed out of reach before waking, so the flag is not entered before the test asks for
        // it.
        player->transform().SetPosition(test::kFarAway);
        Wake();
        // A kinematic body ignores gravity and pushes, so the player stays where the tests put it.
        rigidbody->SetIsKinematic(true);
        // Opening a scene would otherwise destroy the player and the camera that the fixture still
        // uses.
        for (const auto& object : {player, cameraObject})
            engine::Object::DontDestroyOnLoad(object.get());
    }
    void OpenScene(const std::string& name) { ASSERT_TRUE(scenes.Open(name)); }
    engine::Ref<LevelDoneFlag> MakeFlag() {
        auto flag = test::MakeTriggerBox("Flag", engine::Vector3::zero())->AddComponent<LevelDoneFlag>();
        // Lets the flag start, which is when it hides if its level already has a record.
        world.Step();
        return flag;
    }
    void WalkIn() {
        player->transform().SetPosition({0.0f, 0.5f, 0.0f});
        // Gives physics the steps it needs to notice the overlap and report the entry.
        world.Step(3);
    }

    test::EmptyScenes scenes;
};

struct LevelSceneCase {
    std::string name;
    std::string scene;
    // Expected level, -1 when the scene name gives no usable number. 99999999999 does not fit in
    // an int, so it also ends as -1, but with an error logged.
    int level;
    bool error;
};

class LevelDoneFlagSceneTest : public LevelDoneFlagTest,
                               public testing::WithParamInterface<LevelSceneCase> {};

TEST_P(LevelDoneFlagSceneTest, ThePlayersFirstEntrySavesTheLevelOfTheSceneAndHidesTheFlag) {
    const auto& c = GetParam();
    OpenScene(c.scene);
    auto flag = MakeFlag();
    EXPECT_EQ(flag->level(), c.level);
    EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "too large"), c.error);
    EXPECT_TRUE(flag->gameObject().activeSelf());

    WalkIn();
    EXPECT_FALSE(flag->gameObject().activeSelf());
    // The record is saved under -1 too, so a scene without a number still hides its flag and
    // leaves a record.
    const auto record = SaveStore::FindLevelRecord(c.level);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->value, Json(LevelDoneFlag::kDefaultRecordText));
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelDoneFlagSceneTest,
                         testing::Values(LevelSceneCase{"numbered", "Level3", 3, false},
                                         LevelSceneCase{"noNumber", "Corridor", -1, false},
                                         LevelSceneCase{"numberTooLong", "Level99999999999", -1, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelDoneFlagTest, AFlagOfALevelWithARecordHidesAtStartAndOthersStay) {
    OpenScene("Level4");
    SaveStore::SaveLevelRecord(Json("earlier"), 4);
    EXPECT_FALSE(MakeFlag()->gameObject().activeSelf());

    // Empties the store, so that the second flag finds a record for level 5 but none for its own
    // level 4.
    SaveStore::StoreLevelRecords({});
    SaveStore::SaveLevelRecord(Json("other"), 5);
    EXPECT_TRUE(MakeFlag()->gameObject().activeSelf());
}

TEST_F(LevelDoneFlagTest, OtherCollidersLeaveTheFlagAndMarkDoneRecordsItsOwnText) {
    OpenScene("Level2");
    auto flag = MakeFlag();
    flag->recordText = "reached the gate";
    // The second argument is the tag. Carrying the player's tag is not enough: the flag reacts to
    // the player itself.
    test::MakeTriggerVisitor("Crate", "Player", {0.0f, 0.5f, 0.0f});
    world.Step(2);
    EXPECT_TRUE(flag->gameObject().activeSelf());
    EXPECT_FALSE(SaveStore::FindLevelRecord(2).has_value());

    // Called directly, without an entry, and it uses the text set after the flag had started.
    flag->MarkDone();
    EXPECT_FALSE(flag->gameObject().activeSelf());
    EXPECT_EQ(SaveStore::FindLevelRecord(2)->value, Json("reached the gate"));
}

}  // namespace
}  // namespace brenloch
