/*
 * Passes numbered animation events on to their subscribers. Each of the eight named methods hands
 * its number to Raise, which filters it and invokes the matching event. Start must have fetched
 * the animator before a footstep is raised.
 */
#include "src/player/body/AnimationEventRelay.h"

#include <stdexcept>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/AnimatorRelay.h"

namespace brenloch {

void AnimationEventRelay::Start() {
    animator_ = GetComponent<engine::Animator>();
}

engine::MulticastEvent<>& AnimationEventRelay::event(int number) {
    if (number < 1 || number > kEventCount) {
        throw std::out_of_range("animation event " + std::to_string(number) + " does not exist (1 to " +
                                std::to_string(kEventCount) + ")");
    }
    // Numbers start at 1 but slots at 0, so event 3 is in slot 2.
    return events_[static_cast<std::size_t>(number - 1)];
}

void AnimationEventRelay::Raise(int number) {
    // Looked up before the activity check, so a wrong number throws even on an inactive model.
    auto& raised = event(number);
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    // The number is tested first, so other events do not touch the animator. AnimatorRelay writes
    // this parameter with damping, so it can lag behind the requested speed.
    if (IsFootstep(number) && animator_->GetFloat(AnimatorRelay::kSpeedName) < kFootstepMinimumSpeed) {
        return;
    }
    raised.Invoke();
}

bool AnimationEventRelay::IsFootstep(int number) {
    return number == kSecondaryFootstepEvent || number == kPrimaryFootstepEvent;
}

void AnimationEventRelay::Reflect(engine::TypeBuilder<AnimationEventRelay>& type) {
    type.Method("Event1", &AnimationEventRelay::Event1)
        .Method("Event2", &AnimationEventRelay::Event2)
        .Method("Event3", &AnimationEventRelay::Event3)
        .Method("Event4", &AnimationEventRelay::Event4)
        .Method("Event5", &AnimationEventRelay::Event5)
        .Method("Event6", &AnimationEventRelay::Event6)
        .Method("Event7", &AnimationEventRelay::Event7)
        .Method("Event8", &AnimationEventRelay::Event8);
}
ENGINE_REFLECTION(AnimationEventRelay);

}  // namespace brenloch
