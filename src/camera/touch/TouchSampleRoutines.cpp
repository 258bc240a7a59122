/*
 * Provides two coroutines that wait on game time and test their target again after each wait,
 * since it may be destroyed in between.
 */
#include "src/camera/touch/TouchSampleRoutines.h"

#include <cmath>

#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"

namespace brenloch {

engine::Coroutine TouchSampleRoutines::ScalePulse(engine::Ref<engine::Transform> target) {
    const float start = engine::Time::time();
    while (target != nullptr && engine::Time::time() - start < kPulseSeconds) {
        const float elapsed = engine::Time::time() - start;
        // Half a sine wave: at 0.125 s the angle is pi/2 and the scale 1.2, at 0.25 s it is pi and
        // the scale 1 again.
        const float scale = 1.0f + kPulseHeight * std::sin(4.0f * engine::Mathf::PI * elapsed);
        target->SetLocalScale(engine::Vector3::one() * scale);
        co_await engine::NextFrame{};
    }
    // Frames rarely land on exactly 0.25 s, so the end scale is set outright.
    if (target != nullptr)
        target->SetLocalScale(engine::Vector3::one());
}

engine::Coroutine TouchSampleRoutines::DisableAfter(engine::Ref<engine::Behaviour> behaviour, float seconds) {
    if (behaviour == nullptr)
        co_return;
    co_await engine::WaitForSeconds{seconds};
    if (behaviour != nullptr)
        behaviour->SetEnabled(false);
}

}  // namespace brenloch
