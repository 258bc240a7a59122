/*
 * Adds each frame's time to a running total and keeps it as text, while two input actions drive an
 * animator flag and a turn of the target. Enabling restarts the count and subscribes to the press
 * action; disabling removes that subscription. The hold action is polled every frame instead, so
 * it needs no handler.
 */
#include "src/gameplay/utilities/timing/ElapsedClock.h"

#include <cmath>
#include <cstdio>

#include "platform/animation/Animator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void ElapsedClock::Reflect(engine::TypeBuilder<ElapsedClock>& type) {
    type.Field("holdAction", &ElapsedClock::holdAction)
        .Field("pressAction", &ElapsedClock::pressAction)
        .Field("target", &ElapsedClock::target)
        .Field("animator", &ElapsedClock::animator)
        .Required({"animator", "target"});
}
ENGINE_REFLECTION(ElapsedClock);

void ElapsedClock::OnEnable() {
    if (engine::InputAction* hold = holdAction.action())
        hold->Enable();
    if (engine::InputAction* press = pressAction.action()) {
        press->Enable();
        // The handle is kept so that OnDisable can remove this handler; otherwise each re-enabling
        // would add another and one press would call Turn several times.
        pressHandle_ = press->started().Add(*this, [self = engine::Ref<ElapsedClock>(this)](const auto&) {
            if (self != nullptr)
                self->Turn();
        });
    }
    elapsed_ = kStartSeconds;
}

void ElapsedClock::OnDisable() {
    if (engine::InputAction* press = pressAction.action())
        press->started().Remove(pressHandle_);
}

void ElapsedClock::Update() {
    elapsed_ += engine::Time::deltaTime();
    clockText_ = Format(elapsed_);
    // The text is already updated here, so the clock runs on without an animator.
    if (!HasRequiredReference(animator, *this, "animator"))
        return;
    const engine::InputAction* hold = holdAction.action();
    animator->SetBool(kHeldParameter, hold != nullptr && hold->IsPressed());
}

std::string ElapsedClock::Format(float seconds) {
    char text[32];
    // 132 seconds give 2.2 minutes, floored to 2, and a remainder of 12: "02:12". Minutes do not
    // roll over into hours, so 3600 seconds read "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(seconds / 60.0f)),
                  static_cast<int>(std::floor(std::fmod(seconds, 60.0f))));
    return text;
}

void ElapsedClock::Turn() {
    if (HasRequiredReference(target, *this, "target"))
        engine::TransformTweens::LocalRotateQuaternion(*target, kTurnedRotation, kTurnSeconds);
}

}  // namespace brenloch
