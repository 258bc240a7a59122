/*
 * Checks how the hold-progress widget formats a percentage, resets itself when shown and waits
 * before it appears. The fixture gives it a label, a percent text and a slider and leaves it
 * hidden, so visibility later in a test comes from a reveal. Show, Complete and Hide are then
 * called directly, with the world stepped to let the delay run.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "src/foundation/windows/HoldProgressWidget.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace {

using brenloch::HoldProgressWidget;

TEST(HoldProgressWidgetFormat, RoundsHalvesToEven) {
    // The eighths are exact in binary, so they are true ties: 12.5 goes down to 12, while 37.5
    // goes up to 38.
    const std::pair<float, const char*> cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"},
                                                   {0.0f, "0%"},    {1.0f, "100%"},  {0.333f, "33%"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(HoldProgressWidget::FormatPercent(value), text) << value;
}

class HoldProgressWidgetTest : public ::testing::Test {
protected:
    HoldProgressWidgetTest() {
        widget = brenloch::test::window_scene::MakeComponent<HoldProgressWidget>(
            "Hold", [](HoldProgressWidget& w) {
                w.label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
                w.percentText = engine::GameObject::Create("Percent")->AddComponent<engine::Text>();
                w.fill = engine::GameObject::Create("Fill")->AddComponent<engine::Slider>();
            });
        widget->Hide();
    }

    brenloch::test::EngineWorld world;
    engine::Ref<HoldProgressWidget> widget;
};

TEST_F(HoldProgressWidgetTest, ShowResetsAndRevealsAfterTheDelayInRealTime) {
    // Half progress beforehand makes the later 0% and empty slider proof of a reset.
    widget->SetProgress(0.5f);
    // With game time stopped, the reveal can come only if the delay counts real time.
    engine::Time::SetTimeScale(0.0f);
    widget->Show();
    EXPECT_EQ(widget->label->text(), HoldProgressWidget::kStartText);
    EXPECT_EQ(widget->percentText->text(), "0%");
    EXPECT_FLOAT_EQ(widget->fill->value(), 0.0f);
    EXPECT_TRUE(widget->fill->gameObject().activeSelf());

    world.StepSeconds(0.8);
    EXPECT_FALSE(widget->gameObject().activeSelf());
    // This makes 1.1 seconds in total, so the default delay ends between 0.8 and 1.1 seconds.
    world.StepSeconds(0.3);
    EXPECT_TRUE(widget->gameObject().activeSelf());
}

TEST_F(HoldProgressWidgetTest, CompleteHidesThePartsAndHideStopsTheReveal) {
    widget->Complete();
    EXPECT_EQ(widget->label->text(), HoldProgressWidget::kDoneText);
    EXPECT_FALSE(widget->percentText->gameObject().activeSelf());
    EXPECT_FALSE(widget->fill->gameObject().activeSelf());

    widget->Hide();
    world.StepSeconds(2.0);
    EXPECT_FALSE(widget->gameObject().activeSelf());
}

}  // namespace
