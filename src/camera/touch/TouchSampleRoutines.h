#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

// Small timed routines and list tests for the touch camera samples and the picking controller.
class TouchSampleRoutines {
public:
    TouchSampleRoutines() = delete;

    static constexpr float kPulseSeconds = 0.25f;
    static constexpr float kPulseHeight = 0.2f;

    // One bump of the uniform scale up to 1.2 and back over 0.25 s of game time, ending at (1, 1, 1).
    static engine::Coroutine ScalePulse(engine::Ref<engine::Transform> target);
    // Disables the behaviour after `seconds` of game time, if it still exists.
    static engine::Coroutine DisableAfter(engine::Ref<engine::Behaviour> behaviour, float seconds);
    // Whether the item's component is the captured object.
    static bool Matches(const engine::Component* item, const engine::Object* captured) {
        return item == captured;
    }
};

}  // namespace brenloch
