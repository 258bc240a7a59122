/*
 * Turns input actions into animator parameters and a timed raise of an object. Start enables all
 * three actions and subscribes to two of them, keeping the handles that OnDestroy needs to
 * unsubscribe; the third is polled in Update. One event sets a trigger directly, the other starts
 * the Sequence coroutine.
 */
#include "src/foundation/demos/AnimationInputDemo.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

// The header spells this name as its own literal, so a change on either side stops the build here
// instead of leaving the two names apart.
static_assert(AnimationInputDemo::kSequenceBoolName == UiWindow::kOpenTrigger);

void AnimationInputDemo::Start() {
    holdAction.RequireAction().Enable();
    sequenceAction.RequireAction().Enable();
    triggerAction.RequireAction().Enable();
    const engine::Ref<AnimationInputDemo> self(this);
    sequenceHandle_ = sequenceAction.RequireAction().started().Add(*this, [self](const auto& context) {
        if (self != nullptr)
            self->OnSequenceAction(context);
    });
    triggerHandle_ = triggerAction.RequireAction().started().Add(*this, [self](const auto& context) {
        if (self != nullptr)
            self->OnTriggerAction(context);
    });
}

void AnimationInputDemo::OnDestroy() {
    // Asks for the action with a null test rather than RequireAction, so teardown also gets
    // through when no action is there.
    if (engine::InputAction* action = sequenceAction.action())
        action->started().Remove(sequenceHandle_);
    if (engine::InputAction* action = triggerAction.action())
        action->started().Remove(triggerHandle_);
}

void AnimationInputDemo::Update() {
    // Written on every update, so the bool follows the release as well as the press.
    holdAnimator->SetBool(kHeldBoolName, holdAction.RequireAction().IsPressed());
}

void AnimationInputDemo::OnSequenceAction(const engine::InputActionCallbackContext&) {
    StartCoroutine(Sequence());
}

void AnimationInputDemo::OnTriggerAction(const engine::InputActionCallbackContext&) {
    triggerAnimator->SetTrigger(kTriggerName);
}

engine::Coroutine AnimationInputDemo::Sequence() {
    triggerAnimator->SetTrigger(kTriggerName);
    co_await engine::WaitForSeconds{kTriggerWait};
    sequenceAnimator->SetBool(kSequenceBoolName, true);
    // Counted from the start of the sequence, the bool is set after 0.6 s and the raise begins
    // after a further 0.8 s, at about 1.4 s.
    co_await engine::WaitForSeconds{kSequenceWait};
    engine::Transform& target = raisedTarget->transform();
    // The goal is relative to where the target stands now: a local y of 20 moves to 120, and a
    // later run starts from wherever the last one left it.
    engine::TransformTweens::LocalMove(target, target.localPosition() + engine::Vector3(0, kRaiseHeight, 0),
                                       kRaiseDuration);
}

void AnimationInputDemo::Reflect(engine::TypeBuilder<AnimationInputDemo>& type) {
    type.Field("holdAction", &AnimationInputDemo::holdAction)
        .Field("sequenceAction", &AnimationInputDemo::sequenceAction)
        .Field("triggerAction", &AnimationInputDemo::triggerAction)
        .Field("triggerAnimator", &AnimationInputDemo::triggerAnimator)
        .Field("holdAnimator", &AnimationInputDemo::holdAnimator)
        .Field("sequenceAnimator", &AnimationInputDemo::sequenceAnimator)
        .Field("raisedTarget", &AnimationInputDemo::raisedTarget);
}
ENGINE_REFLECTION(AnimationInputDemo);

}  // namespace brenloch
