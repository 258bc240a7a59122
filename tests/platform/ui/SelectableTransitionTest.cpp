/*
 * Checks how a button shows its state on a separate graphic, by a colour tint or by a swapped
 * sprite. Load builds the scene text, places the button on a canvas and steps once; the tests then
 * move the pointer, let time pass and read the face's tint or override sprite. Each test runs
 * twice, with the button written before its image and after it, so the reference between them has
 * to resolve in either order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "tests/platform/ui/UiScene.h"

namespace {

using engine::Color;
using engine::Vector2;

// These two repeat the highlighted and pressed colours in the first test's scene text and must
// change together with them.
const Color kHover{0.0f, 1.0f, 0.0f, 1.0f};
const Color kPress{1.0f, 0.0f, 0.0f, 1.0f};

// A button whose image is its child, written before or after the button, with the colours an author
// sets (the rest at their defaults).
std::string ButtonScene(bool imageFirst, const std::string& buttonFields) {
    const std::string image = R"({"id": 2, "name": "Face", "parent": 1, "components": [{"type": "Image"}]})";
    // The caller's fields follow a comma, so buttonFields must hold at least one field for the
    // text to stay valid JSON.
    const std::string button = R"({"id": 1, "name": "Button", "components": [{"type": "RectTransform"},
        {"type": "Button", "fields": {"targetGraphic": {"object": 2, "component": "Image"}, )" +
                               buttonFields + "}}]}";
    return R"({"objects": [)" + (imageFirst ? image + "," + button : button + "," + image) + "]}";
}

class SelectableTransitionTest : public UiScene, public ::testing::WithParamInterface<bool> {
protected:
    engine::Ref<engine::GameObject> Load(const std::string& buttonFields) {
        canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        const auto objects =
            engine::SceneFileReader::LoadText(ButtonScene(GetParam(), buttonFields), "Button.scene.json");
        // The first loaded object is taken to be the button in both orders, even when the image is
        // written first; GetChild(0) below depends on that.
        auto root = objects.front();
        auto& area = engine::RectTransform::Require(*root);
        area.SetParent(&canvas->transform(), false);
        area.SetAnchorMin(Vector2::zero());
        area.SetAnchorMax(Vector2::zero());
        area.SetSizeDelta({100, 50});
        area.SetAnchoredPosition({200, 200});
        face = root->transform().GetChild(0).gameObject().GetComponent<engine::Image>();
        // The button object has no graphic of its own, so the pointer reaches it through this
        // child, which therefore gets the same area.
        engine::RectTransform::Require(face->gameObject()).SetSizeDelta({100, 50});
        button = root->GetComponent<engine::Button>();
        world.Step();
        return root;
    }
    Color Tint() const { return face->crossFadeTint(); }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Button> button;
};

TEST_P(SelectableTransitionTest, TheSceneColoursTintTheFaceAsThePointerMovesAtTimeScaleZero) {
    Load(R"("colors": {"highlightedColor": {"r": 0, "g": 1, "b": 0, "a": 1},
                      "pressedColor": {"r": 1, "g": 0, "b": 0, "a": 1}, "fadeDuration": 0.5})");
    // With scaled time stopped, the fades below can only advance on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Tint(), Color::white());

    MoveMouse({200, 200});
    // Half of the 0.5 second fade from white to green takes red from 1 to about 0.5.
    world.StepSeconds(0.25);
    EXPECT_NEAR(Tint().r, 0.5f, 0.1f) << "half way through the fade";
    world.StepSeconds(0.5);
    EXPECT_EQ(Tint(), kHover);
    PressMouse();
    // Each later wait of 0.6 seconds outlasts the 0.5 second fade, so the final colour can be
    // compared exactly.
    world.StepSeconds(0.6);
    EXPECT_EQ(Tint(), kPress);
    ReleaseMouse();
    MoveMouse({600, 600});
    world.StepSeconds(0.6);
    EXPECT_EQ(Tint(), Color::white()) << "the default normal colour";

    button->SetInteractable(false);
    world.StepSeconds(0.6);
    EXPECT_NEAR(Tint().a, 128.0f / 255.0f, 1e-3f) << "the default disabled colour";
    button->SetEnabled(false);
    // No frame runs after the button is disabled, so the tint has to be cleared at once.
    EXPECT_EQ(Tint(), Color::white()) << "a switched-off control leaves its graphic untinted";
}

TEST_P(SelectableTransitionTest, TheMultiplierBrightensAndNoTransitionLeavesTheFaceAlone) {
    Load(R"("colors": {"normalColor": {"r": 0.25, "g": 0.25, "b": 0.25, "a": 0.25}, "colorMultiplier": 2})");
    // The multiplier applies to alpha as well: 0.25 * 2 = 0.5 in all four channels.
    EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f, 0.5f)) << "an enabled control shows its normal colour at once";
    button->SetTransition(engine::SelectableTransition::None);
    MoveMouse({200, 200});
    world.StepSeconds(0.3);
    EXPECT_EQ(Tint(), Color::white());
}

TEST_P(SelectableTransitionTest, ASpriteSwapShowsTheStatesSpriteAndTheOwnSpriteWhereNoneIsSet) {
    Load(R"("transition": "SpriteSwap", "spriteState": {"pressedSprite": {"key": "UISprite"}})");
    auto own = engine::Sprite::Create("Own");
    face->SetSprite(own.get());
    MoveMouse({200, 200});
    // Only a pressed sprite is given, so hovering falls back to the face's own sprite.
    EXPECT_EQ(face->overrideSprite().get(), own.get()) << "no highlighted sprite";
    PressMouse();
    ASSERT_NE(face->overrideSprite().get(), nullptr);
    EXPECT_NE(face->overrideSprite().get(), own.get()) << "the pressed sprite";
    ReleaseMouse();
    EXPECT_EQ(face->overrideSprite().get(), own.get());
    EXPECT_EQ(Tint(), Color::white()) << "a sprite swap tints nothing";
}

// False writes the button first, so its targetGraphic names an object that comes later in the
// text.
INSTANTIATE_TEST_SUITE_P(ImageFirstOrButtonFirst, SelectableTransitionTest, ::testing::Values(false, true));

}  // namespace
