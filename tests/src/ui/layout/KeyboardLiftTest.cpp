/*
 * Checks two components that move a panel for the on-screen keyboard: KeyboardLift, which raises
 * it until the focused field clears the keyboard, and KeyboardAwarePanel, which eases it down
 * while the keyboard shows. The lift tests build a canvas, panel and field with MakePanel, change
 * focus, keyboard or screen size, then read how far the panel stands from its home at y 150.
 * Screen and keyboard state is global, so the fixture resets the screen around each test and the
 * case loop undoes its own changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"
#include "src/ui/layout/KeyboardAwarePanel.h"
#include "src/ui/layout/KeyboardLift.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::KeyboardLift;
using engine::RectTransform;
using engine::Vector2;

// On a 1920 x 1080 overlay canvas (one unit a pixel): a 400 x 300 panel whose lower edge is the
// screen's, at anchored y 150, holding a 200 x 40 field whose lower edge is `fieldBottom` pixels up.
class KeyboardLiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::ResetState();
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    }
    void TearDown() override { engine::Screen::ResetState(); }

    // Both anchors sit in the parent's lower left corner, so `center` counts from there and a
    // change of screen height does not move the area.
    static engine::Ref<RectTransform> PlaceLowerLeft(const std::string& name, engine::Transform& parent,
                                                     Vector2 center, Vector2 size) {
        auto object = engine::GameObject::Create(name);
        auto& area = RectTransform::Require(*object);
        area.SetParent(&parent, false);
        area.SetAnchorMin(Vector2::zero());
        area.SetAnchorMax(Vector2::zero());
        area.SetSizeDelta(size);
        area.SetAnchoredPosition(center);
        return area;
    }

    void MakePanel(float keyboardHeight, float fieldBottom) {
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        panel = PlaceLowerLeft("Panel", canvasObject->transform(), {200, 150}, {400, 300});
        // The field is 40 high, so its centre lies 20 above its lower edge: a fieldBottom of 10
        // gives a centre at 30 and a field from 10 to 50.
        auto fieldRect = PlaceLowerLeft("Field", *panel, {200, fieldBottom + 20}, {200, 40});
        field = fieldRect->gameObject().AddComponent<engine::TMP_InputField>();
        // The panel is inactive while the lift is added, so the keyboard height is already set
        // when the lift becomes active.
        panel->gameObject().SetActive(false);
        lift = panel->gameObject().AddComponent<KeyboardLift>();
        lift->SetKeyboardHeight(keyboardHeight);
        panel->gameObject().SetActive(true);
        world.Step();
    }

    // The lift is eased, so two seconds pass before it is read, and callers compare with a small
    // tolerance.
    float LiftAfterSettling() {
        world.StepSeconds(2.0);
        return panel->anchoredPosition().y - 150.0f;
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<RectTransform> panel;
    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<KeyboardLift> lift;
};

TEST_F(KeyboardLiftTest, TheFocusedFieldIsLiftedToClearTheKeyboardByTheMargin) {
    struct Case {
        std::string label;
        float keyboardHeight;
        float fieldBottom;
        int screenHeightWithKeyboard;  // the screen as the keyboard shows (1080: not resized)
        int screenHeightBefore;        // a resize after start-up, before the keyboard shows
        float lift;
    };
    // need = margin 24 + (keyboard height - what the screen gave way) - field bottom.
    const std::vector<Case> cases = {
        {"low field", 24, 10, 1080, 1080, 38},
        {"lifting off", 0, 10, 1080, 1080, 0},
        {"field already high enough", 24, 100, 1080, 1080, 0},
        {"screen shrank by more than the keyboard", 24, 10, 1050, 1080, 14},
        {"screen shrank by part of it", 100, 10, 1050, 1080, 84},
        {"resized before the keyboard showed", 24, 10, 900, 900, 38},
    };
    for (const Case& c : cases) {
        MakePanel(c.keyboardHeight, c.fieldBottom);
        engine::Screen::SetResolution(1920, c.screenHeightBefore, engine::FullScreenMode::Windowed);
        // These frames let the lift take in the new height before the keyboard shows. In the last
        // case the 180 pixels lost here must not count as room made for the keyboard, or the lift
        // would be 14 instead of 38.
        world.Step(2);
        engine::TouchScreenKeyboard::SetVisible(true);
        engine::Screen::SetResolution(1920, c.screenHeightWithKeyboard, engine::FullScreenMode::Windowed);
        field->ActivateInputField();
        EXPECT_NEAR(LiftAfterSettling(), c.lift, 0.05f) << c.label;

        field->DeactivateInputField();
        engine::TouchScreenKeyboard::SetVisible(false);
        engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
        // The next case builds a new canvas, so this one is switched off with its panel and field.
        canvasObject->SetActive(false);
    }
}

TEST_F(KeyboardLiftTest, LosingFocusLowersThePanelSmoothlyAndDisablingPutsItHomeAtOnce) {
    MakePanel(24, 10);
    field->ActivateInputField();
    ASSERT_NEAR(LiftAfterSettling(), 38.0f, 0.05f);

    field->DeactivateInputField();
    world.Step();
    const float oneFrameLater = panel->anchoredPosition().y - 150.0f;
    EXPECT_GT(oneFrameLater, 0.0f);
    EXPECT_LT(oneFrameLater, 38.0f);

    field->ActivateInputField();
    world.StepSeconds(0.5);
    // Disabling skips the easing: no frame runs before the check, and the panel must be exactly at
    // home.
    lift->SetEnabled(false);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 150.0f);
}

TEST_F(KeyboardLiftTest, WithoutACanvasTheLiftSwitchesItselfOffWithAnError) {
    auto loose = engine::GameObject::Create("Loose Panel");
    RectTransform::Require(*loose);
    // The object is active, so the lift starts up as it is added and has switched itself off
    // before any frame runs.
    auto stray = loose->AddComponent<KeyboardLift>();
    EXPECT_FALSE(stray->enabled());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "on no canvas"));
}

TEST(KeyboardAwarePanelTest, ThePanelEasesDownWhileTheKeyboardShowsWithoutOvershootingOnALongFrame) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Panel");
    auto& area = RectTransform::Require(*object);
    area.SetAnchoredPosition({30, 200});
    object->AddComponent<brenloch::KeyboardAwarePanel>();
    world.Step();

    engine::TouchScreenKeyboard::SetVisible(true);
    world.StepFrameOf(0.25);
    EXPECT_NEAR(area.anchoredPosition().y, 150.0f, 1e-3f) << "a quarter of the way in a quarter second";
    // A frame's game time is capped at a third of a second, or at the fixed step when that is longer: with
    // steps of two seconds and time sped up four times, a third of a second is a frame of 1.33 s.
    engine::Time::SetFixedDeltaTime(2.0f);
    engine::Time::SetTimeScale(4.0f);
    // The frame lasts 1.33 s of game time. Moving 1.33 times the remaining distance from 150 would
    // end at -50, so the step has to stop at the whole distance.
    world.StepFrameOf(1.0 / 3.0);
    EXPECT_NEAR(area.anchoredPosition().y, 0.0f, 1e-3f) << "a frame over a second lands on the target";
    EXPECT_FLOAT_EQ(area.anchoredPosition().x, 30.0f);

    engine::TouchScreenKeyboard::SetVisible(false);
    world.StepFrameOf(1.0 / 3.0);
    EXPECT_NEAR(area.anchoredPosition().y, 200.0f, 1e-3f) << "and back home once the keyboard is gone";
}

}  // namespace
