/*
 * Looks for a ledge under the sensor while the player falls, then climbs it in two tweens.
 * CanEnter stores the ray's hit in ledgeHit_, OnEnter picks the high or low climb from its
 * distance, and Run snaps the player to a grip point, then plays the animation and moves the
 * player onto the ledge. The tweens do not end the state; the climb end event does.
 */
#include "src/player/states/traversal/LedgeClimbState.h"

#include <algorithm>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/tween/TransformTweens.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

// The settings are brought into range as they load: the threshold within the drop, the drop within
// the ray.
void LedgeClimbState::Awake() {
    KeepSettingsInRange();
}

void LedgeClimbState::KeepSettingsInRange() {
    // std::clamp needs an upper bound no lower than the lower one, so a negative maxDrop counts as
    // 0 here.
    highThreshold = std::clamp(highThreshold, 0.0f, std::max(maxDrop, 0.0f));
    maxDrop = std::min(maxDrop, rayLength);
}

void LedgeClimbState::Start() {
    PlayerBodyState::Start();
    SubscribeToAnimationEvent(kClimbEndEvent, {*this, [this] { Deactivate(); }});
}

bool LedgeClimbState::CanEnter() {
    // A vertical velocity of exactly 0 is refused too, so the player cannot grab a ledge while
    // rising or at the top of a jump.
    if (isGrounded() || body_->linearVelocity().y >= 0.0f || input_->GetMoveY() < kStickThreshold)
        return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(sensor->position(), engine::Vector3::down(), hit, rayLength, ledgeLayers,
                                  engine::QueryTriggerInteraction::Ignore))
        return false;
    // The normal's y is 1 on flat ground and 0 on a wall, so surfaces that are too steep are
    // refused.
    if (hit.distance > maxDrop || hit.normal.y < kNormalThreshold)
        return false;
    // A second ray runs forward just above the ledge; a hit means that something stands in the way
    // there. The lift keeps the ray off the ledge's own surface.
    if (engine::Physics::Raycast(hit.point + engine::Vector3(0.0f, kClearanceLift, 0.0f),
                                 transform().forward(), kClearanceLength, ledgeLayers,
                                 engine::QueryTriggerInteraction::Ignore))
        return false;
    // Stored only once every test has passed, so a refused attempt leaves the last accepted hit in
    // place.
    ledgeHit_ = hit;
    return true;
}

void LedgeClimbState::OnEnter() {
    // A short distance means a ledge close under the sensor. With highThreshold 0.5 and maxDrop
    // 1.2, a hit at 0.3 climbs high and one at 0.9 climbs low.
    if (highThreshold >= ledgeHit_.distance)
        ClimbHigh();
    else if (ledgeHit_.distance <= maxDrop)
        ClimbLow();
    else
        Deactivate();
}

void LedgeClimbState::ClimbHigh() {
    Run({highUp, highForward, highClimbSound, &AnimatorRelay::PlayStateF, kHighClimbSeconds, highCurve});
}

void LedgeClimbState::ClimbLow() {
    Run({lowUp, lowForward, lowClimbSound, &AnimatorRelay::PlayStateE, kLowClimbSeconds, lowCurve});
}

// Forward is taken at each step, so a player turned during the snap climbs the way they face.
void LedgeClimbState::Run(const Climb& climb) {
    // The grip is an offset from the hit point: a hit at y 2 with an up of -0.5 holds the player
    // at y 1.5.
    const engine::Vector3 grip =
        ledgeHit_.point + engine::Vector3(0.0f, climb.up, 0.0f) + transform().forward() * climb.forward;
    // Copied out because the tween's callback runs after Run has returned, when the temporary that
    // climb refers to is gone.
    const auto playState = climb.playState;
    const float seconds = climb.seconds;
    const engine::AnimationCurve curve = climb.curve;
    engine::TransformTweens::Move(transform(), grip, kGripSeconds)
        .OnComplete({*this, [this, playState, seconds, curve] {
                         ((*relay_).*playState)();
                         engine::TransformTweens::Move(
                             transform(), ledgeHit_.point + transform().forward() * kLedgeDepth, seconds)
                             .SetEase(curve);
                     }});
    // Starts with the snap, so the sound comes before the climb animation.
    PlayPlayerSound(climb.sound, true);
}

void LedgeClimbState::Reflect(engine::TypeBuilder<LedgeClimbState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("sensor", &LedgeClimbState::sensor)
        .Field("ledgeLayers", &LedgeClimbState::ledgeLayers)
        .Field("rayLength", &LedgeClimbState::rayLength)
        .Field("maxDrop", &LedgeClimbState::maxDrop)
        .Field("lowUp", &LedgeClimbState::lowUp)
        .Field("lowForward", &LedgeClimbState::lowForward)
        .Field("lowCurve", &LedgeClimbState::lowCurve)
        .Field("highThreshold", &LedgeClimbState::highThreshold)
        .Field("highUp", &LedgeClimbState::highUp)
        .Field("highForward", &LedgeClimbState::highForward)
        .Field("highCurve", &LedgeClimbState::highCurve)
        .Field("highClimbSound", &LedgeClimbState::highClimbSound)
        .Field("lowClimbSound", &LedgeClimbState::lowClimbSound)
        .Method("ClimbHigh", &LedgeClimbState::ClimbHigh)
        .Method("ClimbLow", &LedgeClimbState::ClimbLow);
}
ENGINE_REFLECTION(LedgeClimbState);

}  // namespace brenloch
