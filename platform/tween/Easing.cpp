/*
 * Turns normalized time into an eased progress factor. The simple curves are written once as an
 * in-curve, and two adaptors derive the out and in-out forms from it by mirroring. Evaluate picks
 * the curve and hands the elastic, back, bounce and flash families to functions of their own,
 * where the overshoot argument takes a different meaning for each family that uses it. No state is
 * kept between calls, so a result depends on the arguments alone.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Mathf.h"

namespace engine {

namespace {

constexpr float halfPi = Mathf::PI * 0.5f;
constexpr float twoPi = Mathf::PI * 2.0f;

// Runs an in-curve forwards on the first half and mirrored on the second.
template <typename InCurve>
float InOut(float t, InCurve in) {
    // The halves meet at 0.5 because in(1) is 1. With the square curve, t = 0.25 gives 0.25 * 0.5
    // = 0.125 and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

// Mirrors an in-curve in both time and value, so a slow start becomes a slow end. With the square
// curve, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <typename InCurve>
float Out(float t, InCurve in) {
    return 1.0f - in(1.0f - t);
}

float Power(float t, int exponent) {
    // Starting from t leaves exponent - 1 multiplications; an exponent of 1 or less returns t.
    float result = t;
    for (int i = 1; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

// The exponent is a template argument so that each power is a function of t alone, which is the
// form Out and InOut call.
template <int Exponent>
float PowerIn(float t) {
    return Power(t, Exponent);
}

float SineIn(float t) {
    return 1.0f - std::cos(t * halfPi);
}

float ExpoIn(float t) {
    // The formula alone would give 2^-10, about 0.001, at t = 0, so 0 is returned outright to
    // begin exactly at the start value.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float CircIn(float t) {
    // The max keeps the root's argument from going negative when t lies slightly outside [0, 1],
    // which would give NaN.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return SineIn(t);
        case Ease::OutSine:
            return Out(t, SineIn);
        case Ease::InOutSine:
            return InOut(t, SineIn);
        case Ease::InQuad:
            return PowerIn<2>(t);
        case Ease::Unset:
        case Ease::Custom:  // a tween without its curve follows the default
        case Ease::OutQuad:
            return Out(t, PowerIn<2>);
        case Ease::InOutQuad:
            return InOut(t, PowerIn<2>);
        case Ease::InCubic:
            return PowerIn<3>(t);
        case Ease::OutCubic:
            return Out(t, PowerIn<3>);
        case Ease::InOutCubic:
            return InOut(t, PowerIn<3>);
        case Ease::InQuart:
            return PowerIn<4>(t);
        case Ease::OutQuart:
            return Out(t, PowerIn<4>);
        case Ease::InOutQuart:
            return InOut(t, PowerIn<4>);
        case Ease::InQuint:
            return PowerIn<5>(t);
        case Ease::OutQuint:
            return Out(t, PowerIn<5>);
        case Ease::InOutQuint:
            return InOut(t, PowerIn<5>);
        case Ease::InExpo:
            return ExpoIn(t);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : Out(t, ExpoIn);
        case Ease::InOutExpo:
            return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : InOut(t, ExpoIn);
        case Ease::InCirc:
            return CircIn(t);
        case Ease::OutCirc:
            return Out(t, CircIn);
        case Ease::InOutCirc:
            return InOut(t, CircIn);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, overshoot, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t, overshoot);
        case Ease::InBounce:
        case Ease::OutBounce:
        case Ease::InOutBounce:
            return Bounce(ease, t);
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return Flash(ease, t, overshoot);
        case Ease::Zero:
            return 0.0f;
    }
    // Reached when a number cast to Ease matches no enumerator; it then follows the same curve as
    // the default ease.
    return Out(t, PowerIn<2>);
}

Ease Easing::FromInt(int value) {
    // This test relies on the enumerators running without gaps from Unset to Custom; a value added
    // after Custom would be rejected here until the bound is moved.
    if (value < static_cast<int>(Ease::Unset) || value > static_cast<int>(Ease::Custom)) {
        Debug::LogWarning("Unknown ease " + std::to_string(value) + "; using the default ease");
        return defaultEase;
    }
    return static_cast<Ease>(value);
}

// The elastic curves oscillate with the given period (a fraction of the duration) and an amplitude
// of at least 1; the phase is chosen so that the curve still passes through 0 and 1 at its ends.
float Easing::Elastic(Ease ease, float t, float amplitude, float period) {
    // The ends are returned directly because the decaying wave is only close to 0 or 1 there, not
    // exactly on it.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    if (period == 0.0f) {
        period = ease == Ease::InOutElastic ? 0.45f : 0.3f;
    }
    // A quarter period is the phase for amplitude 1, where asin(1) is a quarter turn.
    float phase = period / 4.0f;
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
    } else {
        // This phase makes wave(0) equal -1 for any amplitude from 1 up, so the out-curve starts
        // at -1 + 1 = 0 and the in-curve ends at 1. The division is also why smaller amplitudes
        // are raised first: asin has no result above 1.
        phase = period / twoPi * std::asin(1.0f / amplitude);
    }
    auto wave = [&](float u) { return amplitude * std::sin((u - phase) * twoPi / period); };
    switch (ease) {
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * (t - 1.0f)) * wave(t - 1.0f);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * wave(t) + 1.0f;
        default: {
            // The in-out curve runs one in-curve over each half, each with half the period.
            float half = t * 2.0f - 1.0f;
            // At the middle, half is 0 and wave(0) is -1, so both branches give 0.5 and the curve
            // has no jump.
            return half < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * half) * wave(half)
                               : 0.5f * std::pow(2.0f, -10.0f * half) * wave(half) + 1.0f;
        }
    }
}

float Easing::Back(Ease ease, float t, float overshoot) {
    // Goes below 0 while u is less than s / (s + 1), then climbs to 1. With s = 1.70158, u = 0.5
    // gives 0.25 * (1.35079 - 1.70158), about -0.088.
    auto in = [](float u, float s) { return u * u * ((s + 1.0f) * u - s); };
    switch (ease) {
        case Ease::InBack:
            return in(t, overshoot);
        case Ease::OutBack:
            return 1.0f - in(1.0f - t, overshoot);
        default: {
            // InOut halves the in-curve and its dip with it, so the overshoot is enlarged to make
            // up for that. The default 1.70158 becomes about 2.595, and the dip stays near a tenth
            // of the change.
            float s = overshoot * 1.525f;
            return InOut(t, [&](float u) { return in(u, s); });
        }
    }
}

// Four parabolas with the same steepness: a first rise to 1, then three shrinking bounces that
// each start and end at 1. Since k is d * d, the pieces join without a gap. For t = 0.5 the second
// applies: t becomes -0.125 / 2.75, and the result is 0.015625 + 0.75 = 0.765625.
float Easing::OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return k * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float Easing::Bounce(Ease ease, float t) {
    // Here the out-curve is the one written out, so the in-curve is mirrored from it, the reverse
    // of the other families.
    auto in = [](float u) { return 1.0f - OutBounce(1.0f - u); };
    switch (ease) {
        case Ease::InBounce:
            return in(t);
        case Ease::OutBounce:
            return OutBounce(t);
        default:
            return InOut(t, in);
    }
}

// Flash curves go 0 -> 1 on even flashes and 1 -> 0 on odd ones; the In/Out/InOut forms shape each
// flash with the matching quadratic curve.
float Easing::Flash(Ease ease, float t, float count) {
    // Rounds to the nearest whole count, so the default overshoot of 1.70158 means two flashes and
    // ends back at 0.
    int flashes = std::max(1, static_cast<int>(std::lround(count)));
    float position = Mathf::Clamp01(t) * static_cast<float>(flashes);
    int index = std::min(static_cast<int>(position), flashes);
    float within = position - static_cast<float>(index);
    if (index == flashes) {  // t == 1: the end of the last flash
        index = flashes - 1;
        within = 1.0f;
    }
    // For three flashes at t = 0.6, position is 1.8, index 1 and within 0.8. Flash gives 1 - 0.8 =
    // 0.2; InFlash squares first and gives 1 - 0.64 = 0.36.
    float shaped = within;
    if (ease == Ease::InFlash) {
        shaped = PowerIn<2>(within);
    } else if (ease == Ease::OutFlash) {
        shaped = Out(within, PowerIn<2>);
    } else if (ease == Ease::InOutFlash) {
        shaped = InOut(within, PowerIn<2>);
    }
    return index % 2 == 0 ? shaped : 1.0f - shaped;
}

}  // namespace engine
