/*
 * Update and Tick share the work through target_. While the player is airborne and the state is
 * not current, Update searches afresh each time; once the state is entered, Tick flies the player
 * to the target found last, without searching again. A search narrows a sphere overlap to the
 * camera's view, takes the nearest use target and then tests the line of sight to it. The body
 * turns kinematic on entry and dynamic again on arrival, exit or disable.
 */
#include "src/player/states/traversal/HomingUseState.h"

#include <limits>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/camera/GeometryUtility.h"
#include "src/level/targets/UseTarget.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void HomingUseState::Awake() {
    if (playerBody != nullptr)
        return;
    engine::Debug::LogError(missingBodyPrefix + name() + missingBodySuffix, this);
    SetEnabled(false);
}

void HomingUseState::Start() {
    PlayerBodyState::Start();
    prompt_ = HubButtonObject(&SceneReferences::button10);
    if (prompt_ == nullptr)
        engine::Debug::LogWarning(missingPromptWarning, this);
}

void HomingUseState::Update() {
    // Comes before the early return, so the prompt is also refreshed on the ground and during the
    // flight, when no search runs.
    if (prompt_ != nullptr)
        prompt_->SetActive(target_ != nullptr && unlocked());
    if (isActive() || isGrounded())
        return;
    SearchTarget();
}

void HomingUseState::SearchTarget() {
    const engine::Vector3 position = playerPosition();
    const engine::Ref<engine::Collider> nearest =
        Nearest(FilterVisible(engine::Physics::OverlapSphere(position, searchRadius, searchLayers)));
    // Cleared before the tests, so a target that has left the sphere, the view or the line of
    // sight is forgotten in the same search.
    target_ = nullptr;
    if (nearest == nullptr)
        return;
    engine::RaycastHit hit;
    // The sight is blocked only when the line hits an object other than the target's own. Just the
    // nearest target is tested: if it is hidden, the search finds none, even with a farther one in
    // plain sight.
    if (engine::Physics::Linecast(position, nearest->transform().position(), hit, sightLayers,
                                  engine::QueryTriggerInteraction::Ignore) &&
        &hit.collider->gameObject() != &nearest->gameObject())
        return;
    target_ = nearest->GetComponent<UseTarget>();
}

std::vector<engine::Ref<engine::Collider>> HomingUseState::FilterVisible(
    const std::vector<engine::Ref<engine::Collider>>& colliders) {
    frustumPlanes_ = engine::GeometryUtility::CalculateFrustumPlanes(*camera_);
    std::vector<engine::Ref<engine::Collider>> visible;
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        if (collider != nullptr &&
            engine::GeometryUtility::TestPlanesAABB(frustumPlanes_, collider->bounds()))
            visible.push_back(collider);
    }
    return visible;
}

engine::Ref<engine::Collider> HomingUseState::Nearest(
    const std::vector<engine::Ref<engine::Collider>>& colliders) const {
    const engine::Vector3 position = playerPosition();
    engine::Ref<engine::Collider> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        if (collider == nullptr || collider->GetComponent<UseTarget>() == nullptr)
            continue;
        // Measured to the closest point, not the centre: a sphere of radius 3 centred 5 m away
        // counts as 2 m and beats a small target at 3 m.
        const float distance = engine::Vector3::Distance(position, collider->ClosestPoint(position));
        if (distance < best) {
            best = distance;
            nearest = collider;
        }
    }
    return nearest;
}

bool HomingUseState::CanEnter() {
    return HasCollaborators() && unlocked() && !isGrounded() && target_ != nullptr &&
           input_->WasHomingUsePressed();
}

void HomingUseState::OnEnter() {
    body_->SetIsKinematic(true);
    relay_->SetHoming(true);
}

void HomingUseState::Tick() {
    if (target_ != nullptr) {
        if (!Approach())
            return;
    } else {
        // With no target left there is nothing to fly to, so the body is freed and the state asks
        // to end.
        body_->SetIsKinematic(false);
    }
    relay_->SetHoming(false);
    Deactivate();
}

// The target is let go once used, so one reached at entry is not used again while the deactivation
// guard keeps the state current.
bool HomingUseState::Approach() {
    const engine::Vector3 aim = target_->usePoint->position();
    const engine::Vector3 position = playerPosition();
    // The aim is taken at the player's own height, so the player turns towards the target without
    // pitching up or down.
    transform().LookAt(engine::Vector3(aim.x, position.y, aim.z));
    const float distance = engine::Vector3::Distance(position, aim);
    engine::Debug::Log("Homing use: " + std::to_string(distance) + " m to the target");
    // Arrival is judged on the position before the step, so a step that comes within useDistance
    // leads to the use on the next tick. MoveTowards does not overshoot: at 20 m/s a frame of 0.02
    // s covers at most 0.4 m.
    if (distance > useDistance) {
        transform().SetPosition(
            engine::Vector3::MoveTowards(position, aim, engine::Time::deltaTime() * approachSpeed));
        return false;
    }
    engine::Debug::Log(useMessage);
    playerBody->SetAirJumpUsed(false);
    // The local Ref keeps the target at hand for the call after target_ is cleared.
    const engine::Ref<UseTarget> used = target_;
    target_ = nullptr;
    used->Use();
    // Made dynamic before the velocity is set, since a kinematic body does not respond to
    // velocity. The vector replaces the whole velocity, so sideways speed is dropped and the
    // player rises straight up.
    body_->SetIsKinematic(false);
    body_->SetLinearVelocity({0.0f, bounceVelocity, 0.0f});
    return true;
}

void HomingUseState::OnExit() {
    Release();
}

void HomingUseState::OnDisable() {
    // Disabling in mid-flight would otherwise leave the body kinematic and the homing flag set.
    // The guard covers the component that Awake turned off for want of a body.
    if (HasCollaborators())
        Release();
}

void HomingUseState::Release() {
    body_->SetIsKinematic(false);
    relay_->SetHoming(false);
}

void HomingUseState::Reflect(engine::TypeBuilder<HomingUseState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("searchRadius", &HomingUseState::searchRadius)
        .Field("useDistance", &HomingUseState::useDistance)
        .Field("approachSpeed", &HomingUseState::approachSpeed)
        .Field("bounceVelocity", &HomingUseState::bounceVelocity)
        .Field("searchLayers", &HomingUseState::searchLayers)
        .Field("sightLayers", &HomingUseState::sightLayers)
        .Field("missingBodyPrefix", &HomingUseState::missingBodyPrefix)
        .Field("missingBodySuffix", &HomingUseState::missingBodySuffix)
        .Field("missingPromptWarning", &HomingUseState::missingPromptWarning)
        .Field("useMessage", &HomingUseState::useMessage);
}
ENGINE_REFLECTION(HomingUseState);

}  // namespace brenloch
