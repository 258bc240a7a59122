#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "platform/text/TextMeshProUGUI.h"
#include "tests/src/coding/actions/ActionMachine.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/VectorExpectations.h"

extern "C" void BrenlochRegisterTypes();

namespace {

using brenloch::test::ExpectNear;
using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;

// The bundled actions demo with the game's types on a 1920 x 1080 screen, seen by its orthographic
// camera 10 units above the origin looking down (108 pixels to a unit, right is +x, up is +z). Its
// level machine gathers the tagged pieces, compacts the slot row, waits for a tween's event, spawns
// the dropdown's choice, hands it through the object registry, lets the player drag a piece out of the
// right of the view and writes the dropdown's choice into the caption.
class ActionsDemoSceneTest : public testing::Test {
protected:
    static constexpr const char* kScene = "scenes/ActionsDemo.scene.json";

    ActionsDemoSceneTest() : world(1.0 / 60.0) {
        BrenlochRegisterTypes();
        engine::Screen::ResetState();
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        engine::ContentFolder::Use(brenloch::test::SourceDir() / "content");
        engine::InputSystem::Reset();
        engine::SceneFileReader::LoadText(engine::ContentFolder::Read(kScene), kScene);
    }
    ~ActionsDemoSceneTest() override {
        engine::ContentFolder::Use(previousContent_);
        engine::Screen::ResetState();
    }

    static engine::Fsm& Machine(const char* object) {
        return GameObject::Find(object)->GetComponent<engine::FsmComponent>()->fsm();
    }
    static engine::Ref<GameObject> Held(const char* slot) {
        return Machine(slot).variables().GetFsmGameObject("item").Value();
    }
    static Vector2 ScreenAbove(float x, float z) { return {960.0f + x * 108.0f, 540.0f + z * 108.0f}; }

    // One frame with these input events; the level's state is noted when it differs from the last.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
        const std::string& state = Machine("Level").activeStateName();
        if (statePath.empty() || statePath.back() != state)
            statePath.push_back(state);
    }
    void FramesUntil(const char* state, int frames = 120) {
        for (int i = 0; i < frames && Machine("Level").activeStateName() != state; ++i)
            Frame();
    }

    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    std::vector<std::string> statePath;

private:
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
};

TEST_F(ActionsDemoSceneTest, TheLevelMachineRunsEveryGroupOfActionsToItsFinalState) {
    FramesUntil("Pick");
    ASSERT_EQ(Machine("Level").activeStateName(), "Pick");
    engine::FsmVariables& level = Machine("Level").variables();
    EXPECT_THAT(brenloch::test::NamesOf(level.GetArray("targets")),
                testing::ElementsAre("Piece B", "Piece A"));
    EXPECT_EQ(Held("Slot 1"), GameObject::Find("Piece B")) << "the gap was closed";
    EXPECT_EQ(Held("Slot 2"), nullptr);
    ExpectNear(GameObject::Find("Piece B")->transform().position(), {-2, 0, -3});
    ExpectNear(GameObject::Find("Flag")->transform().position(), {-3, 0, 3});

    const engine::Ref<GameObject> gem = level.GetFsmGameObject("spawned").Value();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->name(), "Gem(Clone)") << "the dropdown's choice, from the resources folder";
    EXPECT_EQ(gem->transform().parent(), nullptr);
    ExpectNear(gem->transform().position(), {2, 0, -3});
    EXPECT_EQ(level.GetFsmGameObject("registered").Value(), gem) << "set and got through the registry";

    Frame({InputEvent::MouseMove(ScreenAbove(3, 2))});
    Frame({InputEvent::MouseButtonDown(engine::MouseButton::Left)});
    for (float x : {2.0f, 1.0f})
        Frame({InputEvent::MouseMove(ScreenAbove(x, 2))});
    EXPECT_EQ(Machine("Level").activeStateName(), "Pick") << "still in the right of the view";
    Frame({InputEvent::MouseMove(ScreenAbove(-2, 2))});
    Frame({InputEvent::MouseButtonUp(engine::MouseButton::Left)});

    ExpectNear(GameObject::Find("Piece A")->transform().position(), {-2, 0, 2});
    EXPECT_EQ(Machine("Level").activeStateName(), "Done");
    EXPECT_EQ(level.GetFsmInt("choiceIndex").Value(), 1);
    EXPECT_EQ(level.GetFsmString("choice").Value(), "Gem");
    EXPECT_EQ(GameObject::Find("Caption")->GetComponent<engine::TextMeshProUGUI>()->text(), "Gem");
    // The states that finish on entry pass within the frame that enters them.
    EXPECT_THAT(statePath, testing::ElementsAre("Tween", "Pick", "Done"));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
