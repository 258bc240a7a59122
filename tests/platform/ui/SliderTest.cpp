/*
 * Tests a slider on two levels: its value rules with no screen, and its layout and pointer
 * handling on a canvas. Both fixtures append each reported value to a list of changes, so a test
 * can check which changes were announced as well as where the value ended. On the screen, a value
 * becomes anchors for the fill and handle, and a pointer position becomes a value again. Most
 * cases come from tables whose rows run one after another on the same slider, so state carries
 * over from row to row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Slider.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/EngineWorld.h"

namespace {

class SliderTest : public ::testing::Test {
protected:
    // The slider keeps its default limits here, and tests that need others set them.
    void SetUp() override {
        slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
        slider->onValueChanged().AddListener(brenloch::test::CallbackOwner(),
                                             [this](float value) { changes.push_back(value); });
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::Slider> slider;
    std::vector<float> changes;
};

struct ValueCase {
    const char* name;
    float min, max;
    bool wholeNumbers;
    float requested, expected;
};

const ValueCase kValueCases[] = {
    {"inside the range", 0, 1, false, 0.25f, 0.25f},
    {"below the minimum", 2, 8, false, -3, 2},
    {"above the maximum", 2, 8, false, 11, 8},
    {"whole numbers round", 0, 10, true, 3.6f, 4},
    {"whole numbers round halves to even", 0, 10, true, 2.5f, 2},
    {"whole numbers clamp first", 0, 10, true, 12.7f, 10},
};

}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndRoundedToTheRange) {
    for (const ValueCase& expected : kValueCases) {
        SCOPED_TRACE(expected.name);
        // Widens the range before setting the row's own limits, so that the minimum does not pass
        // the maximum on the way. Going straight from 0..1 to 2..8 would set a minimum of 2 while
        // the maximum was still 1.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(-100);
        slider->SetMaxValue(100);
        slider->SetMinValue(expected.min);
        slider->SetMaxValue(expected.max);
        slider->SetWholeNumbers(expected.wholeNumbers);
        slider->SetValue(expected.requested);
        EXPECT_FLOAT_EQ(slider->value(), expected.expected);
    }
}

TEST_F(SliderTest, ValueChangedIsRaisedOnlyWhenTheValueChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3.0f);  // clamps to 1
    slider->SetValue(2.0f);  // clamps to 1 again: no change
    // Moves the value without adding to the list, so 1 stays the last recorded change.
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, ChangingTheLimitsMovesTheValueAndTellsListeners) {
    slider->SetMaxValue(10);
    slider->SetValue(7.4f);
    // Forgets the changes made while setting up, so that only those caused by the limits are
    // counted.
    changes.clear();

    // Pulls 7.4 down to 5 and reports it. The two calls after it leave 5 as it is, so they report
    // nothing.
    slider->SetMaxValue(5);
    slider->SetWholeNumbers(true);
    slider->SetMinValue(1);  // 5 stays inside
    EXPECT_EQ(changes, (std::vector<float>{5.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    // Half way between 1 and 5 is 1 + 0.5 * 4 = 3, already a whole number.
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

namespace {

using engine::Slider;
using engine::Vector2;

// On the screen, a slider 200 x 40 pixels from (400, 280) to (600, 320), whose fill and handle (10 x 10
// beyond its anchors) are its own children.
class SliderOnScreen : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        MakeEventSystem();
        auto canvas = MakeCanvas("Canvas");
        auto sliderObject = MakeImage("Slider", *canvas, {500, 300}, {200, 40});
        fill = MakeElement("Fill", *sliderObject, Vector2::zero(), Vector2::zero());
        handle = MakeElement("Handle", *sliderObject, Vector2::zero(), {10, 10});
        // Fill and handle are not connected yet, so a test can set values first and see what
        // attaching does.
        slider = sliderObject->AddComponent<Slider>();
        slider->onValueChanged().AddListener(brenloch::test::CallbackOwner(),
                                             [this](float value) { changes.push_back(value); });
    }

    static engine::Rect ScreenRect(engine::GameObject& object) {
        // Corner 0 is the lower left and corner 2 the upper right, which is enough for a rectangle
        // that is not rotated.
        const auto corners = engine::RectTransform::Require(object).GetWorldCorners();
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    void ExpectRect(engine::GameObject& object, const engine::Rect& expected) {
        SCOPED_TRACE(object.name());
        const engine::Rect shown = ScreenRect(object);
        EXPECT_NEAR(shown.xMin(), expected.xMin(), 0.01f);
        EXPECT_NEAR(shown.yMin(), expected.yMin(), 0.01f);
        EXPECT_NEAR(shown.xMax(), expected.xMax(), 0.01f);
        EXPECT_NEAR(shown.yMax(), expected.yMax(), 0.01f);
    }

    void Attach() {
        slider->SetFillRect(&engine::RectTransform::Require(*fill));
        slider->SetHandleRect(&engine::RectTransform::Require(*handle));
    }

    engine::Ref<engine::GameObject> fill;
    engine::Ref<engine::GameObject> handle;
    engine::Ref<Slider> slider;
    std::vector<float> changes;
};

// The expected rectangles are in screen pixels, as ScreenRect returns them.
struct PlacementCase {
    const char* name;
    Slider::Direction direction;
    float value;  // between 10 and 20
    engine::Rect fill, handle;
};

// A value of 12.5 is a quarter of the range 10 to 20. From left to right the fill ends at 400 +
// 0.25 * 200 = 450, and the handle, 10 wide, spans 445 to 455. Across the slider the handle adds 5
// on each side, giving 275 to 325. The reversed directions measure from the opposite end: from
// right to left the fill starts at 600 - 50 = 550.
const PlacementCase kPlacementCases[] = {
    {"left to right, a quarter", Slider::Direction::LeftToRight, 12.5f,
     engine::Rect::MinMaxRect(400, 280, 450, 320), engine::Rect::MinMaxRect(445, 275, 455, 325)},
    {"right to left, a quarter", Slider::Direction::RightToLeft, 12.5f,
     engine::Rect::MinMaxRect(550, 280, 600, 320), engine::Rect::MinMaxRect(545, 275, 555, 325)},
    {"bottom to top, a quarter", Slider::Direction::BottomToTop, 12.5f,
     engine::Rect::MinMaxRect(400, 280, 600, 290), engine::Rect::MinMaxRect(395, 285, 605, 295)},
    {"top to bottom, a quarter", Slider::Direction::TopToBottom, 12.5f,
     engine::Rect::MinMaxRect(400, 310, 600, 320), engine::Rect::MinMaxRect(395, 305, 605, 315)},
    {"left to right, the minimum", Slider::Direction::LeftToRight, 10,
     engine::Rect::MinMaxRect(400, 280, 400, 320), engine::Rect::MinMaxRect(395, 275, 405, 325)},
    {"right to left, the maximum", Slider::Direction::RightToLeft, 20,
     engine::Rect::MinMaxRect(400, 280, 600, 320), engine::Rect::MinMaxRect(395, 275, 405, 325)},
    {"top to bottom, the maximum", Slider::Direction::TopToBottom, 20,
     engine::Rect::MinMaxRect(400, 280, 600, 320), engine::Rect::MinMaxRect(395, 275, 605, 285)},
};

// For x 550 the fraction is (550 - 400) / 200 = 0.75, and for y 310 it is (310 - 280) / 40 = 0.75.
// A reversed direction expects one minus that, 0.25.
struct PointerCase {
    const char* name;
    Slider::Direction direction;
    Vector2 click;
    float expected;
};

// Each click is three quarters of the way along the slider from its left or bottom end.
const PointerCase kPointerCases[] = {
    {"left to right", Slider::Direction::LeftToRight, {550, 300}, 0.75f},
    {"right to left", Slider::Direction::RightToLeft, {550, 300}, 0.25f},
    {"bottom to top", Slider::Direction::BottomToTop, {500, 310}, 0.75f},
    {"top to bottom", Slider::Direction::TopToBottom, {500, 310}, 0.25f},
};

}  // namespace

TEST_F(SliderOnScreen, FillAndHandleFollowTheValueInEveryDirection) {
    Attach();
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    for (const PlacementCase& expected : kPlacementCases) {
        SCOPED_TRACE(expected.name);
        // The direction changes on a slider already laid out by the row before, so no anchors from
        // the other axis may be left behind.
        slider->SetDirection(expected.direction);
        slider->SetValue(expected.value);
        ExpectRect(*fill, expected.fill);
        ExpectRect(*handle, expected.handle);
    }
}

TEST_F(SliderOnScreen, FillTakesTheValueWhenAttachedAndFollowsTheLimits) {
    slider->SetMaxValue(20);
    slider->SetValue(10);
    Attach();
    // The value was set before attaching: 10 of 20 is half, so the fill ends at 500.
    ExpectRect(*fill, engine::Rect::MinMaxRect(400, 280, 500, 320));

    slider->SetMaxValue(40);  // the value stays 10, now a quarter of the range
    ExpectRect(*fill, engine::Rect::MinMaxRect(400, 280, 450, 320));
    ExpectRect(*handle, engine::Rect::MinMaxRect(445, 275, 455, 325));
}

TEST_F(SliderOnScreen, AClickSetsTheValueFromThePointersPlaceAlongTheSlider) {
    Attach();
    for (const PointerCase& expected : kPointerCases) {
        SCOPED_TRACE(expected.name);
        slider->SetDirection(expected.direction);
        // Gives each row the same start and keeps the handle around the middle, away from the
        // clicked point, so the click counts as a press on the slider and not on the handle.
        slider->SetValueWithoutNotify(0.5f);
        const auto outcome = brenloch::test::ClickAt(world, expected.click);
        // Fill and handle carry no image, so the slider's own image is what the pointer hits.
        EXPECT_EQ(outcome.reached, "Slider");
        EXPECT_NEAR(slider->value(), expected.expected, 0.01f);
    }
}

TEST_F(SliderOnScreen, DraggingMovesTheValueAndTellsListeners) {
    Attach();
    MoveMouse({450, 300});
    PressMouse();
    // The handle starts at the left end, so this press misses it and the value jumps to (450 -
    // 400) / 200 = 0.25. That is the first of the four changes counted below.
    EXPECT_NEAR(slider->value(), 0.25f, 0.001f);
    MoveMouse({470, 300});
    MoveMouse({550, 300});
    MoveMouse({700, 300});  // past the end: the maximum
    ReleaseMouse();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_NEAR(changes[1], 0.35f, 0.001f);
    EXPECT_NEAR(changes[2], 0.75f, 0.001f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderOnScreen, APressOnTheHandleKeepsItsOffsetFromThePointer) {
    Attach();
    slider->SetValue(0.5f);  // the handle spans 495 to 505
    MoveMouse({503, 300});
    PressMouse();
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    MoveMouse({523, 300});
    // The pointer took the handle 3 pixels right of its centre, so the centre is now at 520 and
    // the value is 120 / 200 = 0.6. Without the offset it would be 0.615.
    EXPECT_NEAR(slider->value(), 0.6f, 0.001f);
    ReleaseMouse();
}

TEST_F(SliderOnScreen, ASliderThatIsNotInteractableIgnoresThePointer) {
    Attach();
    slider->SetInteractable(false);
    brenloch::test::ClickAt(world, {550, 300});
    // On an interactable slider the same click would give 0.75.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}
