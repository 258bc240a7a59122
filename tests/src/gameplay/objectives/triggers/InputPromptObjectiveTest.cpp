/*
 * Walks an exit objective through its whole course: begun, entered, confirmed by a press, then the
 * ride, the fade and the level load. The base fixture brings the player, the HUD and the world;
 * the constructor adds the ride, the prompt, a glowing renderer and a loader that reports to a
 * recorder of scene loads. Tests call the trigger methods directly and step the world, so each
 * check belongs to one moment of the sequence. Without Begin, neither entering nor pressing has
 * any effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "src/foundation/loading/startup/SceneKeyResolver.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/gameplay/objectives/triggers/InputPromptObjective.h"
#include "tests/src/gameplay/messages/LevelHudFixture.h"
#include "tests/support/foundation/RecordingSceneLoads.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

class InputPromptObjectiveTest : public test::messages::LevelHudFixture {
protected:
    InputPromptObjectiveTest() {
        auto named = [](const char* name) {
            // The lambda keeps the bare pointer, which is fine for the string literals passed
            // below but would dangle for a temporary string.
            return test::window_scene::MakeWindow<UiWindow>(
                name, [name](UiWindow& made) { made.windowName = name; });
        };
        MakeWindowManager({named("Curtain"), named("Loading")});
        test::window_scene::MakeComponent<SceneLoader>("Loader")->loadingService = loads;
        body->visualObject = &playerModel->transform();
        // The ride, like the prompt further down, starts switched off, so a later check that it is
        // active shows that the objective switched it on.
        ride->SetActive(false);
        exitObjective = test::window_scene::MakeComponent<InputPromptObjective>("Exit", [this](auto& made) {
            made.inputAction = WindowAction("Advance");
            made.sceneName = "Level2";
            made.exitPoint = &exitPoint->transform();
            made.rideTarget = &rideTarget->transform();
            made.rideObject = &ride->transform();
            made.promptObject = prompt;
            made.fadeRenderers = {glow};
        });
        exitPoint->transform().SetPosition({6.0f, 1.0f, 0.0f});
        rideTarget->transform().SetPosition({0.0f, 3.0f, 8.0f});
        prompt->SetActive(false);
        world.Step();
    }

    static engine::Ref<engine::Renderer> MakeGlow() {
        // The material starts without a fade property. The exit test relies on this to tell a fade
        // that has not begun from one that stands at its starting value.
        auto renderer = engine::GameObject::Create("Glow")->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterials({engine::Material("Glow", engine::Color::white())});
        return renderer;
    }
    float Fade() { return glow->materials().front().GetFloat(InputPromptObjective::kFadeProperty); }

    void Enter() { exitObjective->OnTriggerEnter(PlayerCollider()); }
    // The action's key goes down in the same frame in which the HUD's action button reports a press.
    void PressBoth() {
        hud->actionButton->SetPressed(true);
        Frame({InputEvent::KeyDown(Key::Enter)});
        // Both inputs go up in a frame of their own, so the next call counts as a fresh press and
        // not as one still held.
        hud->actionButton->SetPressed(false);
        Frame({InputEvent::KeyUp(Key::Enter)});
    }

    // Shared by the loader and the test, which reads the recorded keys from it. These default
    // initializers run before the constructor body, which already wires the objects together.
    std::shared_ptr<test::RecordingSceneLoads> loads = std::make_shared<test::RecordingSceneLoads>();
    engine::Ref<engine::GameObject> exitPoint = engine::GameObject::Create("ExitPoint");
    engine::Ref<engine::GameObject> rideTarget = engine::GameObject::Create("RideTarget");
    engine::Ref<engine::GameObject> ride = engine::GameObject::Create("Ride");
    engine::Ref<engine::GameObject> prompt = engine::GameObject::Create("Prompt");
    engine::Ref<engine::Renderer> glow = MakeGlow();
    engine::Ref<InputPromptObjective> exitObjective;
};

TEST_F(InputPromptObjectiveTest, WhileInactiveEnteringShowsNothingAndPressesStartNothing) {
    Enter();
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(PromptShown());
    PressBoth();
    world.StepSeconds(6.0);
    EXPECT_FALSE(exitObjective->started());
    EXPECT_TRUE(loads->keys.empty());
}

TEST_F(InputPromptObjectiveTest, APressTogetherWithTheHudButtonStartsTheExitOnceAndLoadsByName) {
    exitObjective->Begin();
    Enter();
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_TRUE(PromptShown());
    PressBoth();
    EXPECT_TRUE(exitObjective->started());
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_TRUE(ride->activeSelf());
    EXPECT_FALSE(playerModel->activeSelf());
    EXPECT_TRUE(rigidbody->isKinematic());
    // Pressing again while the exit is under way must not start a second one; the single key
    // expected at the end would become two.
    PressBoth();
    world.StepSeconds(1.1);
    EXPECT_EQ(ride->transform().position(), rideTarget->transform().position());
    EXPECT_FALSE(glow->materials().front().HasProperty(InputPromptObjective::kFadeProperty))
        << "the fade follows the arrival";
    world.StepSeconds(4.1);
    EXPECT_GT(Fade(), InputPromptObjective::kFadeTo);
    EXPECT_LT(Fade(), InputPromptObjective::kFadeFrom);
    // About 1.1 + 4.1 + 1.0 = 6.2 seconds after the presses the fade has reached its end value,
    // yet the load is still to come within the next three.
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Fade(), InputPromptObjective::kFadeTo);
    EXPECT_TRUE(loads->keys.empty()) << "the exit move waits out the fade's four seconds";
    world.StepSeconds(3.0);
    EXPECT_EQ(loads->keys, (std::vector<std::string>{SceneKeyResolver().Resolve("Level2")}));
    EXPECT_EQ(player->transform().position(), exitPoint->transform().position());
}

TEST_F(InputPromptObjectiveTest, LeavingBeforeThePressHidesThePromptAgain) {
    exitObjective->Begin();
    Enter();
    exitObjective->OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(PromptShown());
    // The objective is still begun at this point, so it is the player's leaving that makes the
    // press useless.
    PressBoth();
    EXPECT_FALSE(exitObjective->started());
}

}  // namespace
}  // namespace brenloch
