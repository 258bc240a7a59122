/*
 * Fades, recolours and fills canvas components through the frame loop, then checks their
 * properties after a known number of frames. The fixture puts a canvas group and an image on one
 * object and a text on another, so tests can tell tweens of one component from those of its
 * neighbour. Each test starts tweens on a component, steps the world in frames of 0.1 s and reads
 * the component back.
 */
#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Text.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

using namespace engine;

namespace {

void ExpectNear(const Color& actual, const Color& expected) {
    // Goes over the channels by member pointer, so that a failure is reported for each channel
    // that is off.
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        EXPECT_NEAR(actual.*channel, expected.*channel, 1e-3f);
    }
}

// Frames of 0.1 s; the frame loop's tween stage drives the tweens.
class UiTweenTest : public ::testing::Test {
protected:
    UiTweenTest()
        : world(0.1),
          object(GameObject::Create("Window")),
          group(object->AddComponent<CanvasGroup>()),
          image(object->AddComponent<Image>()),
          text(GameObject::Create("Label")->AddComponent<Text>()) {}

    // Keeps a test that changes the time scale from slowing or stopping the tweens of the next
    // one.
    ~UiTweenTest() override { Time::SetTimeScale(1.0f); }

    brenloch::test::EngineWorld world;
    Ref<GameObject> object;
    Ref<CanvasGroup> group;
    Ref<Image> image;
    Ref<Text> text;
};

TEST_F(UiTweenTest, CanvasGroupFadeRunsOnScaledTimeByDefault) {
    UiTweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(5);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    Time::SetTimeScale(0.0f);
    // A full second of frames at time scale 0 must not move the fade on from 0.5.
    world.Step(10);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);
    world.Step(6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiTweenTest, GraphicFadeChangesOnlyTheAlpha) {
    text->SetColor(Color::red());
    UiTweens::Fade(*text, 0.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(3);
    // Turns the text green in mid-fade while keeping its current alpha. A fade that stored the
    // whole colour at its start would bring the red back.
    text->SetColor({0.0f, 1.0f, 0.0f, text->color().a});
    world.Step(2);
    ExpectNear(text->color(), {0.0f, 1.0f, 0.0f, 0.5f});
    world.Step(6);
    ExpectNear(text->color(), {0.0f, 1.0f, 0.0f, 0.0f});
}

TEST_F(UiTweenTest, ColorAndFillAmountReachTheirEndValues) {
    image->SetColor(Color::white());
    UiTweens::Color(*image, Color::blue(), 1.0f).SetEase(Ease::Linear);
    UiTweens::FillAmount(*image, 0.2f, 0.5f).SetEase(Ease::Linear);
    world.Step(3);  // 0.3 s
    // Red and green fall from 1 to 0 and are at 0.7 after 0.3 s, while blue is already 1. The fill
    // is at 0.3 / 0.5 = 0.6 of its way from 1 to 0.2, which gives 0.52.
    ExpectNear(image->color(), {0.7f, 0.7f, 1.0f, 1.0f});
    EXPECT_NEAR(image->fillAmount(), 1.0f - 0.8f * 0.6f, 1e-3f);
    world.Step(8);
    ExpectNear(image->color(), Color::blue());
    EXPECT_NEAR(image->fillAmount(), 0.2f, 1e-6f);
}

TEST_F(UiTweenTest, StartValueIsReadWhenTheDelayIsOver) {
    UiTweens::Fade(*group, 1.0f, 1.0f).SetDelay(0.3f).SetEase(Ease::Linear);
    // Set after the tween was created but within its delay, so the fade must start from this 0.
    group->SetAlpha(0.0f);
    world.Step(8);  // 0.5 s into the fade from 0
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
}

TEST_F(UiTweenTest, KillByTargetStopsThatComponentsTweensOnly) {
    UiTweens::Color(*image, Color::black(), 1.0f);
    UiTweens::FillAmount(*image, 0.0f, 1.0f);
    UiTweens::Fade(*group, 0.0f, 1.0f);
    // The target is the component, not its object: the group's fade goes on although both
    // components share one object.
    EXPECT_EQ(TweenManager::Main().Kill(image.get()), 2);
    world.Step(3);
    ExpectNear(image->color(), Color::white());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_LT(group->alpha(), 1.0f);
}

TEST_F(UiTweenTest, DestroyedComponentEndsItsTweenSilently) {
    bool completed = false;
    Tween tween = UiTweens::Fade(*group, 0.0f, 1.0f).OnComplete({brenloch::test::CallbackOwner(), [&] {
                                                                     completed = true;
                                                                 }});
    world.Step(2);
    // Destroys the component alone and leaves its object, which must be enough to end the fade
    // without completing it or logging anything.
    Object::Destroy(group);
    world.Step(12);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(world.log().entries().empty());
}

}  // namespace
