/*
 * Finds a swing point for the player, hangs them from it and swings them until they let go.
 * Outside the state, Update keeps candidate_ fresh through a timed search and a validity test on
 * each call; CanEnter needs that candidate and OnEnter takes its pivot and visual from it. The
 * attach flight comes first, and its completion sets swinging_, which lets Tick turn the pivot
 * along a sine. OnExit undoes the parenting, the kinematic body and the rope.
 */
#include "src/player/states/traversal/RopeSwingState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/camera/GeometryUtility.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "src/level/targets/SwingPoint.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/input/InputReader.h"

namespace brenloch {
namespace {

constexpr float kShortestAway = 0.00001f;
const engine::Vector3 kAttachedAngles(90.0f, 0.0f, 0.0f);

// Tests the object's layer as one bit of the mask: layer 3 gives 1 << 3 = 8, so a mask of 12 (8 +
// 4) contains it and a mask of 4 does not.
bool OnLayers(const engine::GameObject& object, const engine::LayerMask& layers) {
    return (layers.value & (1 << object.layer())) != 0;
}

}  // namespace

void RopeSwingState::Update() {
    // The candidate stays fixed while swinging, since Tick goes on spinning it.
    if (isActive())
        return;
    if (candidate_ != nullptr && !IsCandidateValid()) {
        candidate_ = nullptr;
        candidateCollider_ = nullptr;
        // An expired timer makes the search below run in this same call, so a lost candidate is
        // replaced without waiting out the interval.
        searchTimer_ = 0.0f;
    }
    searchTimer_ -= engine::Time::deltaTime();
    if (searchTimer_ <= 0.0f) {
        searchTimer_ = searchInterval;
        FindSwingPoint();
    }
}

void RopeSwingState::RefillFrustum() {
    frustumPlanes_ = engine::GeometryUtility::CalculateFrustumPlanes(*camera_);
}

bool RopeSwingState::IsReachableShape(const engine::Collider& collider) {
    if (!OnLayers(collider.gameObject(), swingLayers))
        return false;
    if (collider.isTrigger() && !engine::Physics::queriesHitTriggers())
        return false;
    return engine::GeometryUtility::TestPlanesAABB(frustumPlanes_, collider.bounds());
}

// Nothing in the way, or only the point itself.
bool RopeSwingState::IsInSight(const SwingPoint& point) const {
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(playerPosition(), point.transform().position(), hit, sightLayers,
                                   engine::QueryTriggerInteraction::Ignore))
        return true;
    // The objects themselves are compared, so a hit on a collider belonging to a child object of
    // the point counts as an obstacle.
    return &hit.collider->gameObject() == &point.gameObject();
}

void RopeSwingState::FindSwingPoint() {
    const engine::Vector3 position = playerPosition();
    // IsReachableShape reads the stored planes, so they must be refreshed before the loop; one
    // refresh serves all the points.
    RefillFrustum();
    float best = std::numeric_limits<float>::max();
    engine::Ref<SwingPoint> chosen;
    // Distances are compared squared, which saves the square roots: with a radius of 10 the limit
    // is 100, and a collider box 8 away counts as 64.
    const float reach = searchRadius * searchRadius;
    for (const engine::Ref<SwingPoint>& point : SwingPoint::All()) {
        if (point == nullptr || point->collider() == nullptr || !IsReachableShape(*point->collider()))
            continue;
        const float distance = point->collider()->bounds().SqrDistance(position);
        // The linecast stands last, so it is spent only on points that are in reach and nearer
        // than the best so far. At equal distance the earlier point stays.
        if (distance > reach || distance >= best || !IsInSight(*point))
            continue;
        chosen = point;
        best = distance;
    }
    candidate_ = chosen;
    candidateCollider_ = chosen != nullptr ? chosen->collider() : nullptr;
}

// Applies the search's layer, view, reach and sight tests to the current candidate alone, with
// fresh camera planes. A point exactly at the search radius passes here as it does in the search.
bool RopeSwingState::IsCandidateValid() {
    if (candidate_ == nullptr || candidateCollider_ == nullptr ||
        !candidate_->gameObject().activeInHierarchy())
        return false;
    RefillFrustum();
    if (!IsReachableShape(*candidateCollider_))
        return false;
    return candidateCollider_->bounds().SqrDistance(playerPosition()) <= searchRadius * searchRadius &&
           IsInSight(*candidate_);
}

// OnEnter uses the candidate directly, so the null test here is its precondition.
bool RopeSwingState::CanEnter() {
    return unlocked() && candidate_ != nullptr && input_->IsSwingHeld();
}

void RopeSwingState::OnEnter() {
    relay_->PlaySwingState();
    body_->SetIsKinematic(true);
    pivot_ = candidate_->attachPoint;
    swingVisual_ = candidate_->visual;
    const engine::Vector3 offset = playerPosition() - pivot_->position();
    // An offset of almost no length gives no usable direction and becomes zero; the attach flight
    // then ends at the pivot itself.
    const engine::Vector3 away =
        offset.magnitude() <= kShortestAway ? engine::Vector3::zero() : offset.normalized();
    // Copied while the player still has the facing they arrived with; the local angles set below
    // change it.
    swingVisual_->SetRotation(transform().rotation());
    // The pivot is turned to look from the player towards itself before the player becomes its
    // child, because a later turn would swing the player around with it.
    pivot_->SetForward(away * -1.0f);
    transform().SetParent(pivot_.get());
    transform().SetLocalEulerAngles(kAttachedAngles);
    float pitch = pivot_->localEulerAngles().x;
    // Brings an angle from the 0 to 360 range into -180 to 180, so that 315 becomes -45 and can be
    // compared with the rest pitch.
    if (pitch > 180.0f)
        pitch -= 360.0f;
    // Inverts the sine used in Tick, so the swing starts at the pivot's present pitch. With a
    // pitch of -45 and a maximum of 90, (-45 + 90) / 90 = 0.5 gives a phase of about 0.52, and
    // Tick turns that back into 0.5 * 90 - 90 = -45. The clamp keeps steeper pitches inside the
    // domain of asin.
    phase_ = std::asin(std::clamp((pitch - kRestPitch) / maxSwingAngle, -1.0f, 1.0f));
    // The first hand point that is active wins. If there is none, handPoint_ is null and Tick
    // leaves the rope's first end alone.
    const auto hand =
        std::find_if(handPoints.begin(), handPoints.end(), [](const engine::Ref<engine::Transform>& point) {
            return point != nullptr && point->gameObject().activeInHierarchy();
        });
    handPoint_ = hand != handPoints.end() ? *hand : engine::Ref<engine::Transform>();
    rope_ = engine::Object::Instantiate(*ropePrefab);
    rope_->SetPositionCount(2);
    StartAttachFlight(away);
}

void RopeSwingState::StartAttachFlight(const engine::Vector3& away) {
    const engine::Vector3 target = pivot_->position() + away * hangDistance;
    // Dividing by the speed makes the flight equally fast from near and far: 7.5 units at a speed
    // of 15 take 0.5 seconds.
    const float duration = engine::Vector3::Distance(playerPosition(), target) / kAttachFlightSpeed;
    attachFlight_ = engine::TransformTweens::Move(transform(), target, duration)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete({*this, [this] {
                                         // The pivot does not turn until this runs, so the
                                         // flight's target stays valid on the way.
                                         relay_->SetSwinging(true);
                                         swinging_ = true;
                                     }});
}

// Letting go counts during the attach flight too.
void RopeSwingState::Tick() {
    if (handPoint_ != nullptr)
        rope_->SetPosition(0, handPoint_->position());
    rope_->SetPosition(1, pivot_->position());
    if (swinging_) {
        // The phase is in radians, so a swingSpeed of 2 completes a full swing in 2 * pi / 2,
        // about 3.14 seconds.
        phase_ -= engine::Time::deltaTime() * swingSpeed;
        const float swing = std::sin(phase_);
        relay_->SetSwingBlend(swing);
        pivot_->SetLocalEulerAngles({swing * maxSwingAngle + kRestPitch, 0.0f, 0.0f});
        candidate_->Spin(input_->GetMoveX() * SwingPoint::kSpinFactor);
    }
    // Checked last because leaving the state destroys the rope that the lines above draw.
    if (!input_->IsSwingHeld())
        Deactivate();
}

// The flight is stopped, so a flight that outlives the state cannot pull the released player back.
void RopeSwingState::OnExit() {
    attachFlight_.Kill();
    transform().SetParent(releaseParent.get());
    swinging_ = false;
    playerBody->SetAirJumpUsed(false);
    // The body becomes dynamic before it gets its velocity, as a kinematic body is not driven by
    // physics. The new velocity has no sideways part, so the momentum of the swing is not carried
    // over.
    body_->SetIsKinematic(false);
    body_->SetLinearVelocity({0.0f, releaseVelocity, 0.0f});
    relay_->SetSwinging(false);
    if (rope_ != nullptr)
        engine::Object::Destroy(&rope_->gameObject());
    rope_ = nullptr;
}

// The strings are the names by which reflection knows these members. The settings and the search
// are listed, while running values such as the phase and the timer are not.
void RopeSwingState::Reflect(engine::TypeBuilder<RopeSwingState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("releaseParent", &RopeSwingState::releaseParent)
        .Field("handPoints", &RopeSwingState::handPoints)
        .Field("ropePrefab", &RopeSwingState::ropePrefab)
        .Field("swingSpeed", &RopeSwingState::swingSpeed)
        .Field("maxSwingAngle", &RopeSwingState::maxSwingAngle)
        .Field("releaseVelocity", &RopeSwingState::releaseVelocity)
        .Field("hangDistance", &RopeSwingState::hangDistance)
        .Field("searchRadius", &RopeSwingState::searchRadius)
        .Field("swingLayers", &RopeSwingState::swingLayers)
        .Field("sightLayers", &RopeSwingState::sightLayers)
        .Field("searchInterval", &RopeSwingState::searchInterval)
        .Method("FindSwingPoint", &RopeSwingState::FindSwingPoint);
}
ENGINE_REFLECTION(RopeSwingState);

}  // namespace brenloch
