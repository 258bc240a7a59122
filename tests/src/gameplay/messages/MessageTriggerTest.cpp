/*
 * Checks how a message trigger, its window and the HUD change together while the player enters,
 * presses and reads. The fixture puts one window into a manager and adds one trigger with two
 * lines; the tests call the trigger callbacks directly and feed key events frame by frame.
 * Entering shows the indicator and the action prompt, a press opens the window and hides both
 * along with the main HUD, and advancing past the last line brings the main HUD back. A press
 * opens a message only after the trigger was entered, so the order of Enter and the press matters
 * in each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/messages/MessageTrigger.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/src/gameplay/messages/LevelHudFixture.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

// A message window in the scene's window manager and a trigger with two lines and an indicator.
class MessageTriggerTest : public test::messages::LevelHudFixture {
protected:
    MessageTriggerTest() {
        window = test::window_scene::MakeWindow<MessageWindow>("MessageWindow", [this](MessageWindow& made) {
            made.advanceAction = WindowAction("Advance");
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        });
        manager = MakeWindowManager({window});
        trigger = AddTrigger("Trigger");
    }

    engine::Ref<MessageTrigger> AddTrigger(const std::string& name) {
        auto indicator = engine::GameObject::Create(name + "Indicator");
        // Inactive at the start, so a later IndicatorShown() proves that the trigger switched it
        // on.
        indicator->SetActive(false);
        auto made = test::window_scene::MakeComponent<MessageTrigger>(name, [&](MessageTrigger& trigger) {
            trigger.interactAction = PlayerAction("Player/Interact");
            trigger.lines = {MessageLine{{}, {}, name + " one"}, MessageLine{{}, {}, name + " two"}};
            trigger.playerAnchor = &spot->transform();
            trigger.indicator = indicator;
        });
        // Every trigger made here adds to the same two counters, so with a second trigger they
        // hold sums.
        made->shownEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++shownCount; });
        made->finishedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++finishedCount; });
        // Gives the new trigger a frame before a test uses it. Settings a test changes afterwards
        // are therefore changed on a trigger that already runs.
        world.Step();
        return made;
    }

    // No physics contact is simulated: the player counts as inside from this call until Exit(),
    // wherever the objects stand.
    void Enter(MessageTrigger& into) { into.OnTriggerEnter(PlayerCollider()); }
    void Exit(MessageTrigger& from) { from.OnTriggerExit(PlayerCollider()); }
    void PressInteract() {
        // Key down and key up get a frame each, so that the next call is a fresh press and not a
        // key still held.
        Frame({InputEvent::KeyDown(Key::F)});
        Frame({InputEvent::KeyUp(Key::F)});
    }
    void PressAdvance() {
        // Waits 0.05 s longer than the window's advance delay, so that the key press does not fall
        // within it.
        world.StepSeconds(MessageWindow::kAdvanceDelaySeconds + 0.05);
        Frame({InputEvent::KeyDown(Key::Enter)});
        Frame({InputEvent::KeyUp(Key::Enter)});
    }
    // Reads the first trigger's indicator, even in a test that adds another trigger.
    bool IndicatorShown() const { return trigger->indicator->activeSelf(); }

    engine::Ref<MessageWindow> window;
    engine::Ref<WindowManager> manager;
    engine::Ref<engine::GameObject> spot = engine::GameObject::Create("Spot");
    engine::Ref<MessageTrigger> trigger;
    int shownCount = 0;
    int finishedCount = 0;
};

TEST_F(MessageTriggerTest, InteractInsideOpensTheMessageAndItsEndRestoresTheHud) {
    Enter(*trigger);
    EXPECT_TRUE(IndicatorShown());
    EXPECT_TRUE(PromptShown());
    PressInteract();
    ASSERT_TRUE(window->isOpen);
    EXPECT_EQ(window->textLabel->text(), "Trigger one");
    EXPECT_TRUE(trigger->shown());
    EXPECT_EQ(shownCount, 1);
    EXPECT_FALSE(IndicatorShown());
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(MainHudShown());
    PressAdvance();
    EXPECT_EQ(window->textLabel->text(), "Trigger two");
    // The first advance only moves on to the second line; the finished event waits for the advance
    // after it.
    EXPECT_EQ(finishedCount, 0);
    PressAdvance();
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(MainHudShown());
    // Shown once per scene load: inside again, the prompt comes back but nothing opens.
    Exit(*trigger);
    Enter(*trigger);
    EXPECT_TRUE(PromptShown());
    EXPECT_FALSE(IndicatorShown());
    PressInteract();
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(shownCount, 1);
}

TEST_F(MessageTriggerTest, TheHudActionButtonOpensItLikeInteract) {
    Enter(*trigger);
    PressActionButton();
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(shownCount, 1);
}

TEST_F(MessageTriggerTest, OutsideTheTriggerPressesOpenNothing) {
    PressInteract();
    PressActionButton();
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(trigger->shown());
}

TEST_F(MessageTriggerTest, OpenOnEnterOpensAtOnceAndIgnoresThePresses) {
    trigger->openOnEnter = true;
    Enter(*trigger);
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(shownCount, 1);
    EXPECT_FALSE(PromptShown());
}

// The first message has two lines, so two advances close it. The player is still inside the second
// trigger then, and the next press opens it without a new Enter. The first trigger, also still
// entered, stays silent because it was already shown.
TEST_F(MessageTriggerTest, ASecondTriggerEnteredWhileAMessageRunsStaysUnshownUntilLater) {
    auto second = AddTrigger("Second");
    Enter(*trigger);
    PressInteract();
    Enter(*second);
    PressInteract();
    EXPECT_FALSE(second->shown());
    EXPECT_EQ(window->textLabel->text(), "Trigger one");
    PressAdvance();
    PressAdvance();
    ASSERT_FALSE(window->isOpen);
    PressInteract();
    EXPECT_TRUE(second->shown());
    EXPECT_EQ(window->textLabel->text(), "Second one");
}

// The null anchor makes the window turn the message down. The trigger must not mark itself shown
// in that case, or the second press, made with the anchor restored and without entering again,
// could not open it.
TEST_F(MessageTriggerTest, AWindowThatRefusesTheMessageLeavesItUnshownAndTheHudAsItWas) {
    trigger->playerAnchor = nullptr;
    Enter(*trigger);
    PressInteract();
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(trigger->shown());
    EXPECT_EQ(shownCount, 0);
    EXPECT_TRUE(MainHudShown());
    EXPECT_TRUE(IndicatorShown());
    trigger->playerAnchor = &spot->transform();
    PressInteract();
    EXPECT_TRUE(trigger->shown());
}

TEST_F(MessageTriggerTest, WithoutAMessageWindowOneErrorAndNothingOpens) {
    // Empties the manager's lookup by name but keeps the window object, whose isOpen can still be
    // checked.
    manager->windowsByName.clear();
    Enter(*trigger);
    // Cleared after entering, so that the count below covers nothing but Show().
    world.log().Clear();
    trigger->Show();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, std::string(WindowNames::kMessage)));
    EXPECT_FALSE(window->isOpen);
    EXPECT_FALSE(trigger->shown());
    EXPECT_TRUE(MainHudShown());
}

// With no line to wait for, one press both shows and finishes the message, without any advance.
TEST_F(MessageTriggerTest, AMessageWithoutLinesEndsAtOnceAndKeepsTheHud) {
    trigger->lines.clear();
    Enter(*trigger);
    PressInteract();
    EXPECT_TRUE(trigger->shown());
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(MainHudShown());
}

}  // namespace
}  // namespace brenloch
