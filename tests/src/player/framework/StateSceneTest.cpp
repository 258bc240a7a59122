/*
 * Loads small scenes from JSON text and checks what their components hold afterwards. Type names
 * are registered first, because the reader creates components by the names in the text; then the
 * roots are loaded and the components looked up on the hero. One test follows written values and
 * references into a selector's states and actions, the other covers fields that are left out.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/states/jumping/JumpState.h"
#include "src/player/states/movement/ForwardMoveState.h"
#include "tests/src/player/framework/ScriptedAction.h"
#include "tests/src/player/framework/ScriptedState.h"
#include "tests/support/EngineWorld.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch::test {
namespace {

// References name an object id and a component type, so the state's animator and the action's
// allowed state both point back into object 1.
constexpr const char* kHeroScene = R"({"objects": [{"id": 1, "name": "Hero", "components": [
    {"type": "Animator"},
    {"type": "ScriptedState", "fields": {"priority": 4, "stateId": 12,
                                         "animator": {"object": 1, "component": "Animator"}}},
    {"type": "ScriptedAction", "fields": {"allowedStates": [{"object": 1, "component": "ScriptedState"}]}},
    {"type": "StateSelector"}]}]})";

TEST(StateScene, ScenesConfigureStatesAndActionsThroughTheRegisteredFields) {
    brenloch::test::EngineWorld world;
    BrenlochRegisterTypes();
    // The scripted types exist for tests, so the test registers them itself, under the same names
    // the scene uses.
    engine::RegisterType<engine::Animator>("Animator");
    engine::RegisterType<ScriptedState>("ScriptedState");
    engine::RegisterType<ScriptedAction>("ScriptedAction");

    const auto roots = engine::SceneFileReader::LoadText(kHeroScene, "hero.scene.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    auto selector = roots[0]->GetComponent<StateSelector>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->states().size(), 1u);
    ASSERT_EQ(selector->actions().size(), 1u);
    const auto& state = selector->states()[0];
    EXPECT_EQ(state->priority(), 4);
    EXPECT_EQ(state->stateId(), 12);
    EXPECT_EQ(state->animator(), roots[0]->GetComponent<engine::Animator>());
    ASSERT_EQ(selector->actions()[0]->allowedStates().size(), 1u);
    // The reference in the scene has to resolve to the same component that the selector collected
    // from the object.
    EXPECT_EQ(selector->actions()[0]->allowedStates()[0], state);
}

// Fields a scene leaves out keep the engine's zero values: no reach, no push, no speed.
TEST(StateScene, FieldsAGroundCheckJumpOrWalkLeavesOutAreZero) {
    brenloch::test::EngineWorld world;
    BrenlochRegisterTypes();
    // None of the three components has a fields entry, so the values checked below are defaults
    // and not scene data.
    const auto roots = engine::SceneFileReader::LoadText(
        R"({"objects": [{"id": 1, "name": "Hero", "components": [
            {"type": "GroundCheck"}, {"type": "JumpState"}, {"type": "ForwardMoveState"}]}]})",
        "hero.scene.json");
    ASSERT_EQ(roots.size(), 1u);
    const auto check = roots[0]->GetComponent<GroundCheck>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->distance, 0.0f);
    EXPECT_EQ(check->radius, 0.0f);
    EXPECT_EQ(check->triggerHandling, engine::QueryTriggerInteraction::UseGlobal);
    EXPECT_EQ(roots[0]->GetComponent<JumpState>()->jumpForce, 0.0f);
    EXPECT_EQ(roots[0]->GetComponent<ForwardMoveState>()->speed, 0.0f);
}

}  // namespace
}  // namespace brenloch::test
