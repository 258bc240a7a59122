/*
 * Checks how an information window shows its text and what it takes from the game while open, with
 * and without a mode controller in the scene. Opening takes the player's input in both setups, but
 * pausing time and showing the cursor depend on the controller. The tests set time scale and
 * cursor to known values before opening, and in one case change them again before closing, so that
 * each side's effect is visible. The last case removes the player to show that the remaining steps
 * still run.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Cursor.h"
#include "platform/core/loop/Time.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/ui/windows/InfoWindow.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch {
namespace {

class InfoWindowTest : public test::windows::WindowsFixture {
protected:
    InfoWindowTest() {
        window = test::window_scene::MakeWindow<InfoWindow>("Information", [](InfoWindow& made) {
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        });
    }
    // Cursor visibility is static engine state that the tests change, so it is reset to keep it
    // from leaking into later tests.
    ~InfoWindowTest() override { engine::Cursor::ResetState(); }

    engine::Ref<InfoWindow> window;
};

TEST_F(InfoWindowTest, PausesWithAModeControllerAndOnlyTakesInputWithout) {
    for (const bool withController : {false, true}) {
        SCOPED_TRACE(withController);
        engine::Ref<UiModeController> controller;
        if (withController)
            controller = test::window_scene::MakeComponent<UiModeController>("Modes");
        // A hidden cursor and running time are the opposite of what the controller brings about,
        // so its effect on opening can't be mistaken for a leftover.
        engine::Cursor::SetVisible(false);
        engine::Time::SetTimeScale(1.0f);

        window->ShowText("Press E to use the lever.");
        EXPECT_TRUE(window->isOpen);
        EXPECT_EQ(window->textLabel->text(), "Press E to use the lever.");
        EXPECT_FALSE(PlayerInputEnabled());
        EXPECT_EQ(engine::Time::timeScale(), withController ? 0.0f : 1.0f);
        EXPECT_EQ(engine::Cursor::visible(), withController);

        // Something else changed the pause meanwhile; closing sets it back to running all the same.
        engine::Time::SetTimeScale(0.5f);
        // Both values now differ from what closing with a controller produces (scale 1, cursor
        // hidden). Without one, 0.5 and the visible cursor must survive, which proves the window
        // leaves them alone.
        engine::Cursor::SetVisible(true);
        window->Close();
        EXPECT_FALSE(window->isOpen);
        EXPECT_TRUE(PlayerInputEnabled());
        EXPECT_EQ(engine::Time::timeScale(), withController ? 1.0f : 0.5f);
        EXPECT_EQ(engine::Cursor::visible(), !withController);
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, InfoWindow::kClosedLine));
        if (controller != nullptr)
            engine::Object::DestroyImmediate(&controller->gameObject());
    }
}

TEST_F(InfoWindowTest, WithoutAPlayerOnlyTheInputStepIsSkipped) {
    test::window_scene::MakeComponent<UiModeController>("Modes");
    PlayerBody::SetInstance({});
    window->ShowText("A note");
    // The missing player costs one error on opening and one more on closing, hence the total of 2
    // below.
    EXPECT_EQ(Errors(), 1u);
    EXPECT_TRUE(window->isOpen);
    EXPECT_EQ(window->textLabel->text(), "A note");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Input was enabled before and stays so, because the step that would disable it had no player
    // to act on.
    EXPECT_TRUE(PlayerInputEnabled());
    window->Close();
    EXPECT_EQ(Errors(), 2u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace brenloch
