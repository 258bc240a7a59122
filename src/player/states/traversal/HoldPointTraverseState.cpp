/*
 * Runs the traverse as a chain of callbacks, not in Tick. The trigger callbacks choose the hold
 * point, OnEnter puts the player at the first anchor and starts the animations, and the animation
 * event calls BeginTraverse. From there each finished tween starts the next leg until
 * FinishTraverse deactivates the state. These steps share holdPoint_, which the trigger callbacks
 * leave alone while the state is current and OnExit clears.
 */
#include "src/player/states/traversal/HoldPointTraverseState.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"
#include "src/player/states/traversal/HoldPoint.h"

namespace brenloch {
namespace {

// Front point, back point, second anchor.
constexpr int kTraverseLegs = 3;

}  // namespace

void HoldPointTraverseState::Start() {
    PlayerBodyState::Start();
    SubscribeToAnimationEvent(kTraverseStartEvent, {*this, [this] { BeginTraverse(); }});
}

void HoldPointTraverseState::OnTriggerEnter(engine::Collider& other) {
    if (isActive())
        return;
    if (engine::Ref<HoldPoint> point = other.GetComponent<HoldPoint>()) {
        holdPoint_ = point;
        holdPoint_->SetPromptVisible(true);
    }
}

void HoldPointTraverseState::OnTriggerExit(engine::Collider& other) {
    if (isActive())
        return;
    engine::Ref<HoldPoint> point = other.GetComponent<HoldPoint>();
    // Where two triggers overlap, the one entered last is remembered, and leaving the other must
    // not clear it.
    if (point == nullptr || point != holdPoint_)
        return;
    holdPoint_->SetPromptVisible(false);
    holdPoint_ = nullptr;
    if (engine::Ref<SceneReferences> hub = SceneReferences::Instance())
        hub->SetActionPromptVisible(false);
}

bool HoldPointTraverseState::CanEnter() {
    return unlocked() && holdPoint_ != nullptr && input_->WasInteractPressed();
}

void HoldPointTraverseState::OnEnter() {
    holdPoint_->SetPromptVisible(false);
    // Made kinematic before the player is placed, so gravity does not pull it off the anchor while
    // it waits for the start event.
    body_->SetIsKinematic(true);
    if (holdPoint_->anchorA != nullptr)
        transform().SetPositionAndRotation(holdPoint_->anchorA->position(), holdPoint_->anchorA->rotation());
    else
        engine::Debug::LogError("Hold point has no first anchor; the player stays where it is", this);
    relay_->PlayTraverseStateA();
    holdPoint_->PlayUseTrigger();
}

void HoldPointTraverseState::BeginTraverse() {
    // A traverse that is not current (or has ended) has no hold point to follow.
    if (!isActive() || holdPoint_ == nullptr)
        return;
    const engine::Vector3 angles = transform().eulerAngles();
    // The tilt is a tween of its own and runs alongside the first leg.
    engine::TransformTweens::Rotate(transform(), {kTiltDegrees, angles.y, angles.z}, kTiltSeconds);
    MoveLeg(0);
}

void HoldPointTraverseState::MoveLeg(int leg) {
    // Legs 0 to 2 move the player; the call with 3, made when the last leg completes, ends the
    // traverse.
    if (leg == kTraverseLegs || holdPoint_ == nullptr) {
        FinishTraverse();
        return;
    }
    const engine::Vector3 end = LegEnd(leg);
    // The duration is distance over speed, so linear easing keeps the pace even within a leg. The
    // callback holds its own Ref and tests it before it starts the next leg.
    engine::TransformTweens::Move(transform(), end, holdPoint_->LegSeconds(transform().position(), end))
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [self = engine::Ref<HoldPointTraverseState>(this), leg] {
                         if (self != nullptr)
                             self->MoveLeg(leg + 1);
                     }});
}

engine::Vector3 HoldPointTraverseState::LegEnd(int leg) const {
    switch (leg) {
        case 0:
            return holdPoint_->GetFrontPoint();
        case 1:
            return holdPoint_->GetBackPoint();
        // Without a second anchor the last leg ends where the one before it did, so the player
        // stays at the back point.
        default:
            return holdPoint_->anchorB != nullptr ? holdPoint_->anchorB->position()
                                                  : holdPoint_->GetBackPoint();
    }
}

void HoldPointTraverseState::FinishTraverse() {
    const engine::Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles({0.0f, angles.y, angles.z});
    relay_->PlayTraverseStateB();
    Deactivate();
}

void HoldPointTraverseState::OnExit() {
    // A traverse replaced halfway must not keep moving the player, now dynamic again.
    engine::TransformTweens::Kill(transform());
    body_->SetIsKinematic(false);
    if (holdPoint_ != nullptr)
        holdPoint_->SetPromptVisible(false);
    // Cleared here because OnTriggerExit ignores exits during a traverse; otherwise a hold point
    // already left behind could be used again.
    holdPoint_ = nullptr;
}

void HoldPointTraverseState::Reflect(engine::TypeBuilder<HoldPointTraverseState>& type) {
    type.Inherits<PlayerBodyState>().Method("BeginTraverse", &HoldPointTraverseState::BeginTraverse);
}
ENGINE_REFLECTION(HoldPointTraverseState);

}  // namespace brenloch
