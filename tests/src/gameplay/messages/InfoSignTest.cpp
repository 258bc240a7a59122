/*
 * Checks that a key press opens an InfoSign's text in the information window only while the player
 * is inside its trigger. The fixture wires a window, its manager and a hidden prompt object to the
 * sign. The tests enter and leave by calling the trigger handlers and press the key through
 * simulated input frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/messages/InfoSign.h"
#include "src/ui/windows/InfoWindow.h"
#include "tests/src/gameplay/messages/LevelHudFixture.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;

class InfoSignTest : public test::messages::LevelHudFixture {
protected:
    InfoSignTest() {
        window = test::window_scene::MakeWindow<InfoWindow>("InfoWindow", [](InfoWindow& made) {
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        });
        manager = MakeWindowManager({window});
        prompt->SetActive(false);
        sign = test::window_scene::MakeComponent<InfoSign>("Sign", [this](InfoSign& made) {
            made.text = "Mind the gap";
            made.promptObject = prompt;
        });
        world.Step();
    }
    void PressInteract() {
        // Press and release take a frame each, so the key is up again and the next call counts as
        // a new press.
        Frame({InputEvent::KeyDown(Key::F)});
        Frame({InputEvent::KeyUp(Key::F)});
    }

    engine::Ref<InfoWindow> window;
    engine::Ref<WindowManager> manager;
    engine::Ref<engine::GameObject> prompt = engine::GameObject::Create("SignPrompt");
    engine::Ref<InfoSign> sign;
};

TEST_F(InfoSignTest, InsideAPressOpensTheTextAgainAndAgain) {
    // Pressed before entering, to show that the key alone does nothing.
    PressInteract();
    EXPECT_FALSE(window->isOpen);
    sign->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_TRUE(PromptShown());
    PressInteract();
    ASSERT_TRUE(window->isOpen);
    EXPECT_EQ(window->textLabel->text(), "Mind the gap");
    window->Close();
    PressInteract();
    EXPECT_TRUE(window->isOpen);
    // Closed here so that the last check can tell a new opening from one left over.
    window->Close();
    sign->OnTriggerExit(PlayerCollider());
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(PromptShown());
    PressInteract();
    EXPECT_FALSE(window->isOpen);
}

TEST_F(InfoSignTest, WithoutAnInformationWindowOneErrorAndNothingOpens) {
    // Emptied before the second sign is made, so that sign has no window to find by name at any
    // time.
    manager->windowsByName.clear();
    world.log().Clear();
    auto lost = test::window_scene::MakeComponent<InfoSign>(
        "LostSign", [this](InfoSign& made) { made.promptObject = prompt; });
    world.Step();
    lost->OnTriggerEnter(PlayerCollider());
    PressInteract();
    const auto& entries = world.log().entries();
    // Counts entries of every level whose context is this sign: entering and pressing must not add
    // a second one.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& entry) { return entry.context == "LostSign"; }),
              1);
    EXPECT_FALSE(window->isOpen);
}

}  // namespace
}  // namespace brenloch
