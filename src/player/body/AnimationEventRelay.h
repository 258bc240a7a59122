#pragma once

#include <array>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
}

namespace brenloch {

// Sits on a player model and turns the animation events of its clips (Event1 to Event8, by name) into
// events that the abilities and the player body subscribe to. Nothing is raised while the model is
// inactive, and the two footstep events only while the model's speed parameter is at least
// kFootstepMinimumSpeed, so a model standing still makes no footsteps.
class AnimationEventRelay : public engine::MonoBehaviour {
public:
    static constexpr int kEventCount = 8;
    static constexpr int kSecondaryFootstepEvent = 2;
    static constexpr int kPrimaryFootstepEvent = 3;
    static constexpr float kFootstepMinimumSpeed = 0.1f;

    ENGINE_REFLECTED(AnimationEventRelay);

    void Start() override;

    // The event of that number, 1 to kEventCount; another number throws std::out_of_range.
    engine::MulticastEvent<>& event(int number);
    // Raises the event of that number when the relay's object is active (and, for a footstep, the model
    // moves fast enough).
    void Raise(int number);

    void Event1() { Raise(1); }
    void Event2() { Raise(2); }
    void Event3() { Raise(3); }
    void Event4() { Raise(4); }
    void Event5() { Raise(5); }
    void Event6() { Raise(6); }
    void Event7() { Raise(7); }
    void Event8() { Raise(8); }

private:
    static bool IsFootstep(int number);

    std::array<engine::MulticastEvent<>, kEventCount> events_;
    engine::Ref<engine::Animator> animator_;
};

}  // namespace brenloch
