/*
 * Checks that an ObjectiveWindow takes its text while closed and still shows it once opened, that
 * a WindowManager returns it for WindowNames::kObjective, and that text set without a label goes
 * to the error log. The fixture supplies textLabel, the one field these tests read or clear, and
 * the window starts out closed.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas/Text.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/ui/hud/ObjectiveWindow.h"
#include "src/ui/windows/WindowNames.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

class ObjectiveWindowTest : public ::testing::Test {
protected:
    test::EngineWorld world;
    engine::Ref<ObjectiveWindow> window =
        test::window_scene::MakeWindow<ObjectiveWindow>("Objective", [](ObjectiveWindow& made) {
            made.textLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        });
};

TEST_F(ObjectiveWindowTest, TextSetWhileClosedIsThereOnceTheWindowOpens) {
    window->SetText("Find the key");
    EXPECT_FALSE(window->isOpen);
    EXPECT_EQ(window->textLabel->text(), "Find the key");
    // Sending the same text a second time must leave the label as it is.
    window->SetText("Find the key");
    EXPECT_EQ(window->textLabel->text(), "Find the key");
    window->Open();
    world.StepSeconds(0.5);
    EXPECT_TRUE(window->isOpen);
    EXPECT_TRUE(window->gameObject().activeInHierarchy());
    EXPECT_EQ(window->textLabel->text(), "Find the key");
}

TEST_F(ObjectiveWindowTest, TheManagerFindsItByItsName) {
    auto manager = test::window_scene::MakeComponent<WindowManager>(
        "Windows", [this](WindowManager& made) { made.windows = {window}; });
    EXPECT_EQ(manager->GetWindow(WindowNames::kObjective), window.get());
}

TEST_F(ObjectiveWindowTest, WithoutALabelSetTextIsAnError) {
    window->textLabel = nullptr;
    window->SetText("Lost text");
    // The entry has to carry the text itself, so the lost message can still be read in the log.
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Lost text"));
}

}  // namespace
}  // namespace brenloch
