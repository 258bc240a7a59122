/*
 * Wires a JoystickSettingsExample to a switchable joystick, a background image, three axis sprites
 * and a label, then checks both directions of flow. The stick's direction reaches the label after
 * a frame, and the numbers and switches given to the setters reach the stick and the background.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "src/player/joystick/JoystickSettingsExample.h"
#include "src/player/joystick/SwitchableJoystick.h"
#include "tests/src/player/joystick/JoystickScene.h"

namespace brenloch {
namespace {

class JoystickSettingsExampleTest : public test::JoystickScene {
protected:
    void SetUp() override {
        JoystickScene::SetUp();
        stick_ = MakeStick<SwitchableJoystick>();
        auto panel = engine::GameObject::Create("Settings");
        settings_ = panel->AddComponent<JoystickSettingsExample>();
        settings_->joystick = stick_;
        settings_->background = stick_->background->GetComponent<engine::Image>();
        // The settings get raw pointers, so sprites_ keeps the sprites alive for the whole test.
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            sprites_[i] = engine::Sprite::Create("axes " + std::to_string(i));
            settings_->axisSprites[i] = sprites_[i].get();
        }
        settings_->label = panel->AddComponent<engine::Text>();
        // The first frame runs after the references are filled in, so the components start with
        // them set.
        world.Step();
    }

    engine::Ref<SwitchableJoystick> stick_;
    engine::Ref<JoystickSettingsExample> settings_;
    std::array<std::shared_ptr<engine::Sprite>, 3> sprites_;
};

TEST_F(JoystickSettingsExampleTest, TheLabelShowsTheDirectionWithTwoDecimals) {
    auto press = PointerAt({0.5f, -0.25f});
    stick_->OnPointerDown(press);
    world.Step();
    EXPECT_EQ(settings_->label->text(), "Direction: (0.50, -0.25)");
}

TEST_F(JoystickSettingsExampleTest, TheSettersReachTheJoystick) {
    settings_->SetMode(2);
    EXPECT_EQ(stick_->mode, JoystickMode::Dynamic);
    // The number picks both the axis option and the sprite with the same index.
    settings_->SetAxisOptions(1);
    EXPECT_EQ(stick_->axisOptions, AxisOptions::Horizontal);
    EXPECT_EQ(settings_->background->sprite(), sprites_[1].get());
    settings_->SetSnapX(true);
    settings_->SetSnapY(true);
    EXPECT_TRUE(stick_->snapX);
    EXPECT_TRUE(stick_->snapY);
}

TEST_F(JoystickSettingsExampleTest, ANumberOutOfRangeIsLoggedAndChangesNothing) {
    // With three modes and three axis options the valid numbers are 0 to 2, so 3 is just above the
    // range and -1 just below. Each call logs one error and leaves the default in place.
    settings_->SetMode(3);
    settings_->SetAxisOptions(-1);
    EXPECT_EQ(stick_->mode, JoystickMode::Fixed);
    EXPECT_EQ(stick_->axisOptions, AxisOptions::Both);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace brenloch
