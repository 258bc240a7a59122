#pragma once

#include "platform/tween/Ease.h"

namespace engine {

// The easing functions: each maps normalized time t in [0, 1] to a progress factor that is 0 at t = 0
// and 1 at t = 1 (Back and Elastic overshoot in between). The overshoot parameter is the Back
// overshoot, the Elastic amplitude and the Flash count; period is the Elastic period (0 = the curve's
// own default). A Flash ease runs the value back and forth round(overshoot) times (at least once) and
// ends at the end value when that count is odd.
class Easing {
public:
    static constexpr float defaultOvershoot = 1.70158f;
    static constexpr Ease defaultEase = Ease::OutQuad;

    static float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot, float period = 0.0f);

    // An ease given as an integer (authored data); values outside the enumeration fall back to the
    // default ease with a warning.
    static Ease FromInt(int value);

private:
    static float Elastic(Ease ease, float t, float amplitude, float period);
    static float Back(Ease ease, float t, float overshoot);
    static float Bounce(Ease ease, float t);
    static float Flash(Ease ease, float t, float count);
    static float OutBounce(float t);
};

}  // namespace engine
