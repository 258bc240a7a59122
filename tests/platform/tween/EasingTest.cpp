/*
 * Checks the easing functions that tweens use and the keyed curves of AnimationCurve.
 * Easing::Evaluate is compared with values from the formulas inside the range and then at both
 * ends for a whole run of eases. The curve tests cover interpolation between keys, the values held
 * outside them and the order in which keys are stored. Nothing here needs an engine world, since
 * the calls depend on their arguments alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/math/AnimationCurve.h"
#include "platform/tween/Easing.h"

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;

namespace {

// t is progress from 0 to 1, and expected is the eased value at the default overshoot. The in-out
// eases are sampled away from 0.5, their point of symmetry, where a wrong half would go unnoticed.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Reference values worked out by hand from each curve's formula.
const std::vector<EasePoint> easePoints = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 1.0f - std::cos(0.25f * 3.14159265f)},
    {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
    {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(0.25f * 3.14159265f))},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, 0.5f * (1.0f - std::sqrt(0.75f))},
    // Back with the default overshoot s = 1.70158: t^2 ((s + 1) t - s).
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1.0f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::InOutBack, 0.25f, 0.5f * 0.25f * ((2.5949095f + 1.0f) * 0.5f - 2.5949095f)},
    {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
    {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
    {Ease::OutBounce, 0.8f, 7.5625f * (0.8f - 2.25f / 2.75f) * (0.8f - 2.25f / 2.75f) + 0.9375f},
    {Ease::InBounce, 0.8f, 1.0f - 7.5625f * 0.04f},
    {Ease::InOutBounce, 0.75f,
     0.5f + 0.5f * (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
    // Elastic, amplitude 1.70158 and period 0.3: phase s = p / 2pi * asin(1 / a).
    {Ease::OutElastic, 0.1f,
     1.0f + 0.5f * 1.70158f *
                std::sin((0.1f - 0.3f / 6.2831853f * std::asin(1.0f / 1.70158f)) * 6.2831853f / 0.3f)},
    {Ease::InElastic, 0.9f,
     -0.5f * 1.70158f *
         std::sin((-0.1f - 0.3f / 6.2831853f * std::asin(1.0f / 1.70158f)) * 6.2831853f / 0.3f)},
    {Ease::Flash, 0.5f, 1.0f},
    {Ease::Zero, 0.7f, 0.0f},
    {Ease::Unset, 0.5f, 0.75f},
};

TEST(EasingTest, EachEaseAtKnownPoints) {
    for (const EasePoint& point : easePoints) {
        EXPECT_NEAR(Easing::Evaluate(point.ease, point.t), point.expected, 1e-4f)
            << "ease " << static_cast<int>(point.ease) << " at " << point.t;
    }
}

// Walks the enum by number, so an ease added between Linear and Custom is covered without a change
// here. Custom is evaluated with no curve supplied and must still run from 0 to 1.
TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int value = static_cast<int>(Ease::Linear); value <= static_cast<int>(Ease::Custom); ++value) {
        Ease ease = static_cast<Ease>(value);
        // Zero stays at 0 throughout, so it can't end at 1.
        if (ease == Ease::Zero) {
            continue;
        }
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << "ease " << value;
        // Flash with the default count (rounded to 2) ends back at the start; with 3 it ends at 1.
        float overshoot =
            value >= static_cast<int>(Ease::Flash) && value <= static_cast<int>(Ease::InOutFlash)
                ? 3.0f
                : Easing::defaultOvershoot;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f, overshoot), 1.0f, 1e-5f) << "ease " << value;
    }
}

// These numbers may be stored in data as plain integers, so reordering the enum would change their
// meaning. A number outside it, such as 99 or -3, falls back to the default ease.
TEST(EasingTest, IntegerEasesKeepTheirCustomaryNumbers) {
    EXPECT_EQ(Easing::FromInt(30), Ease::OutBounce);
    EXPECT_EQ(Easing::FromInt(1), Ease::Linear);
    EXPECT_EQ(Easing::FromInt(6), Ease::OutQuad);
    EXPECT_EQ(Easing::FromInt(27), Ease::OutBack);
    EXPECT_EQ(Easing::FromInt(99), Easing::defaultEase);
    EXPECT_EQ(Easing::FromInt(-3), Easing::defaultEase);
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsOutside) {
    // A line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1. Times before the first key or
    // after the last hold that key's value instead of extending the slope.
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(-1.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(3.0f), 4.0f, 1e-5f);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3t^2 - 2t^3
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);

    // An infinite outgoing tangent makes the segment a step: at 0.9 the value is still 1, and 5
    // comes only at the next key. Put into the Hermite formula as it is, the infinity would spoil
    // the result.
    AnimationCurve stepped({Keyframe(0.0f, 1.0f, 0.0f, INFINITY), Keyframe(1.0f, 5.0f)});
    EXPECT_NEAR(stepped.Evaluate(0.9f), 1.0f, 1e-5f);
    // A curve without keys gives 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

// AddKey returns the index the new key ends up at. Adding time 0 after time 1 returns 0 and moves
// the earlier key to 1. A second key at time 1 returns -1 and leaves the stored value at 2.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 2.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), -1);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[1].value, 2.0f);
}

}  // namespace
