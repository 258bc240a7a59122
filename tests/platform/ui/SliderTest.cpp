#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/controls/Slider.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace {

class SliderTest : public ::testing::Test {
protected:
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
    slider->SetValueWithoutNotify(0.2f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, ChangingTheLimitsMovesTheValueAndTellsListeners) {
    slider->SetMaxValue(10);
    slider->SetValue(7.4f);
    changes.clear();

    slider->SetMaxValue(5);
    slider->SetWholeNumbers(true);
    slider->SetMinValue(1);  // 5 stays inside
    EXPECT_EQ(changes, (std::vector<float>{5.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}
