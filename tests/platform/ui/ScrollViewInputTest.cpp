/*
 * Sends wheel and mouse events through whole world frames to a scroll view loaded from scene text,
 * then reads where its content ends up. SetUp parents the view to a canvas and steps the world
 * once before the first event. The content is 200 taller than the view, so its offset runs from 0
 * at the top to 200 at the bottom.
 */
#include <gtest/gtest.h>

#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/controls/ScrollRect.h"
#include "tests/platform/ui/UiScene.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// A 100 x 100 scroll view (an image, so the pointer finds it) centred at (300, 300), whose 300 high content
// hangs from its top edge, as a scene file gives it.
constexpr const char* kScrollViewScene = R"({"objects": [
    {"id": 1, "name": "Scroll View", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
            "sizeDelta": {"x": 100, "y": 100}, "anchoredPosition": {"x": 300, "y": 300}}},
        {"type": "Image"},
        {"type": "ScrollRect", "fields": {"content": {"object": 2, "component": "RectTransform"},
            "horizontal": false, "scrollSensitivity": 20}}]},
    {"id": 2, "name": "Content", "parent": 1, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": {"x": 0.5, "y": 1}, "anchorMax": {"x": 0.5, "y": 1},
            "pivot": {"x": 0.5, "y": 1}, "sizeDelta": {"x": 100, "y": 300}}}]}]})";

class ScrollViewInputTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
        MakeEventSystem();
        auto view = engine::SceneFileReader::LoadText(kScrollViewScene, "ScrollView.scene.json").front();
        view->transform().SetParent(&canvas->transform(), false);
        scroll = view->GetComponent<engine::ScrollRect>();
        world.Step();
    }
    float ContentY() const { return scroll->content()->anchoredPosition().y; }
    // One wheel notch is 120 units of scroll, so at sensitivity 20 two notches down move the
    // content 2 * 20 = 40.
    void Wheel(float notchesUp) { Frame({InputEvent::MouseScroll({0, notchesUp * 120.0f})}); }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::ScrollRect> scroll;
};

TEST_F(ScrollViewInputTest, TheWheelOverTheViewScrollsBySensitivityAndStopsAtTheEnds) {
    MoveMouse({300, 300});
    Wheel(-2);
    EXPECT_FLOAT_EQ(ContentY(), 40.0f) << "two notches down show what is below";
    Wheel(1);
    EXPECT_FLOAT_EQ(ContentY(), 20.0f);
    // Fifty notches ask for 1000 more, but the offset stops at 300 - 100 = 200.
    Wheel(-50);
    EXPECT_FLOAT_EQ(ContentY(), 200.0f) << "the content's bottom stops at the viewport's";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    Wheel(50);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);

    // The view covers 250 to 350 on both axes, so this point lies outside it.
    MoveMouse({600, 600});
    Wheel(-2);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "the wheel elsewhere leaves the view alone";
}

TEST_F(ScrollViewInputTest, ADragMovesTheContentWithThePointerOnTheVerticalAxisOnly) {
    MoveMouse({300, 280});
    PressMouse();
    MoveMouse({300, 300});
    // The drag begins at the previous move, to y 300, and not at the press at y 280: 340 - 300
    // gives 40, where the press point would give 60.
    MoveMouse({330, 340});
    EXPECT_FLOAT_EQ(ContentY(), 40.0f) << "from where the drag began, past the threshold";
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, 0.0f) << "the view does not scroll sideways";
    MoveMouse({330, 900});
    EXPECT_FLOAT_EQ(ContentY(), 200.0f) << "dragged past the end";
    ReleaseMouse();
    // Were the button still held, this move would pull the content back down.
    MoveMouse({300, 100});
    EXPECT_FLOAT_EQ(ContentY(), 200.0f) << "the content stays after the release";
}

}  // namespace
