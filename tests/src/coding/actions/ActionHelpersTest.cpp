/*
 * Checks how a machine is looked up on an object that carries several, or none, and which lookups
 * leave a warning in the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "src/coding/actions/ActionHelpers.h"
#include "tests/support/EngineWorld.h"

using brenloch::ActionHelpers;

namespace {

class GetGameObjectFsmTest : public testing::Test {
protected:
    // Walk is added first, which makes it the machine that the fallback rows expect.
    GetGameObjectFsmTest() : object(engine::GameObject::Create("Robot")) {
        for (const char* name : {"Walk", "Talk"})
            object->AddComponent<engine::FsmComponent>()->fsm().SetName(name);
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::GameObject> object;
};

TEST_F(GetGameObjectFsmTest, FindsTheNamedMachineOrFallsBackToTheFirst) {
    struct Row {
        const char* asked;
        const char* found;
        bool warns;
    };
    // An empty name takes the first machine quietly. "talk" differs from "Talk" only in case, yet
    // it falls back to Walk with a warning, so names have to match exactly.
    const Row rows[] = {
        {"", "Walk", false},    {"Talk", "Talk", false}, {"Walk", "Walk", false},
        {"talk", "Walk", true}, {"Sing", "Walk", true},
    };
    // The warning names the machine asked for and the object.
    for (const Row& row : rows) {
        // The log keeps growing across rows, so only entries added after this point count for the
        // row.
        const std::size_t logged = world.log().entries().size();
        const auto machine = ActionHelpers::GetGameObjectFsm(object, row.asked);
        ASSERT_NE(machine, nullptr) << row.asked;
        EXPECT_EQ(machine->fsmName(), row.found) << row.asked;
        EXPECT_EQ(world.log().entries().size() > logged, row.warns) << row.asked;
    }
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "'Sing' on 'Robot'"));
}

TEST_F(GetGameObjectFsmTest, NoObjectOrNoMachineGivesNone) {
    EXPECT_EQ(ActionHelpers::GetGameObjectFsm(nullptr, "Walk"), nullptr);
    // With no machine to fall back to, even the empty name gives null.
    const auto bare = engine::GameObject::Create("Bare");
    EXPECT_EQ(ActionHelpers::GetGameObjectFsm(bare, ""), nullptr);
    EXPECT_EQ(ActionHelpers::GetGameObjectFsm(bare, "Walk"), nullptr);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "Bare"));
}

}  // namespace
