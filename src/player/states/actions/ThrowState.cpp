/*
 * Finds what the camera points at, marks it, and throws one projectile at a time. Update refreshes
 * aimed_ and places the marker from it. OnEnter only schedules the launch: Throw runs kThrowDelay
 * seconds later and uses the aim of that moment, not that of the button press. With a target the
 * projectile is tweened to it in an arc; without one it is spun by Update and lasts
 * freeFlightTime. The animation's end event closes the state independently of the projectile's
 * flight.
 */
#include "src/player/states/actions/ThrowState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/camera/Camera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"

namespace brenloch {
namespace {

// Invoke finds the method by this name, so it has to match the one registered in Reflect.
constexpr const char* kThrowMethod = "Throw";

}  // namespace

void ThrowState::Start() {
    PlayerBodyState::Start();
    SubscribeToAnimationEvent(kThrowEndEvent, {*this, [this] { Deactivate(); }});
    hudObject_ = HubButtonObject(&SceneReferences::button3);
}

void ThrowState::Update() {
    // Tried again each frame until a main camera exists; until then there is no aim and no marker.
    if (mainCamera_ == nullptr)
        mainCamera_ = engine::Camera::main();
    SpinFreeProjectile();
    // Has to come before PlaceMarker, which reads the aimed_ set here.
    Aim();
    PlaceMarker();
    if (hudObject_ != nullptr && hudObject_->activeSelf() != unlocked())
        hudObject_->SetActive(unlocked());
}

void ThrowState::SpinFreeProjectile() {
    // Uses the same speed value as walking and flight: at speed 10, a frame of 0.02 seconds turns
    // the projectile by 0.2.
    if (projectile_ != nullptr && throwTarget_ == nullptr)
        projectile_->transform().Rotate(engine::Vector3::forward(), engine::Time::deltaTime() * speed);
}

void ThrowState::Aim() {
    // Cleared first, so a missing camera or a cast that finds nothing but the thrower leaves no
    // target.
    aimed_ = nullptr;
    if (mainCamera_ == nullptr)
        return;
    const engine::Transform& view = mainCamera_->transform();
    // The camera looks past the player, so the cast can pass through the thrower's own colliders first.
    for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(
             view.position(), aimRadius, view.forward().normalized(), aimDistance, aimLayers)) {
        if (!IsThrowersOwn(*hit.collider)) {
            // Keeps the object's transform and not the point that was struck, so marker and
            // projectile both go by the object's own position.
            aimed_ = hit.transform;
            return;
        }
    }
}

bool ThrowState::IsThrowersOwn(const engine::Collider& collider) const {
    // Goes by the hierarchy, so a collider parented below the body is passed over whatever its
    // layer. Without a body, no collider counts as the thrower's.
    return playerBody != nullptr && collider.transform().IsChildOf(playerBody->transform());
}

void ThrowState::PlaceMarker() {
    if (aimed_ == nullptr) {
        if (marker_ != nullptr)
            engine::Object::Destroy(marker_);
        // Emptied at once, so the next target gets a new marker and the destroyed one is not
        // moved.
        marker_ = nullptr;
        return;
    }
    const engine::Vector3 above = aimed_->position() + engine::Vector3{0.0f, kMarkerHeight, 0.0f};
    // Without a prefab marker_ stays null and this branch is taken again each frame, so the branch
    // below can use marker_ untested.
    if (marker_ == nullptr) {
        if (markerPrefab != nullptr)
            marker_ = engine::Object::Instantiate(*markerPrefab, above, engine::Quaternion::identity());
        markerTarget_ = aimed_;
    } else if (markerTarget_ != aimed_) {
        // The aim passed straight to another object: the marker follows it there.
        marker_->transform().SetPosition(above);
        markerTarget_ = aimed_;
    }
}

bool ThrowState::CanEnter() {
    // OnExit leaves projectile_ alone, so a new throw has to wait until the delayed destroy in
    // Throw has removed the last one.
    return unlocked() && input_->WasThrowPressed() && projectile_ == nullptr;
}

void ThrowState::OnEnter() {
    relay_->TriggerThrow();
    ShowHeldObjects(true);
    // Not cancelled on exit: a throw that another state cut short still leaves the hand.
    Invoke(kThrowMethod, kThrowDelay);
}

void ThrowState::Tick() {
    RequestStickMove(speed, turnTime);
}

void ThrowState::Throw() {
    const engine::Ref<engine::Transform> launch = ActiveLaunchPoint();
    if (launch == nullptr || projectilePrefab == nullptr)
        return;
    projectile_ =
        engine::Object::Instantiate(*projectilePrefab, launch->position(), engine::Quaternion::identity());
    if (mainCamera_ != nullptr) {
        engine::Vector3 facing = mainCamera_->transform().forward();
        // Levels the heading, so a camera that looks down does not tilt the projectile: (0, -0.6,
        // 0.8) becomes (0, 0, 0.8).
        facing.y = 0.0f;
        projectile_->transform().SetForward(facing);
    }
    // Fixed for this flight: a later change of aim moves the marker but not the projectile. A null
    // target also lets SpinFreeProjectile turn it.
    throwTarget_ = aimed_;
    PlayPlayerSound(throwSound, true);
    float flight = freeFlightTime;
    if (throwTarget_ != nullptr) {
        engine::Transform& flying = projectile_->transform();
        // Thirty units at speed 15 give a flight of 2 seconds. The straight distance is used, not
        // the length of the arc, and speed must be above zero.
        flight = engine::Vector3::Distance(flying.position(), throwTarget_->position()) / speed;
        engine::TransformTweens::Jump(flying, throwTarget_->position(), kArcPower, 1, flight)
            .SetEase(engine::Ease::Linear);
    }
    // The lifetime equals the flight, so a projectile with a target goes as its tween ends.
    engine::Object::Destroy(projectile_, flight);
}

engine::Ref<engine::Transform> ThrowState::ActiveLaunchPoint() const {
    // Searches from the back, so the last active point wins: with points 0 and 2 active, the
    // launch is from 2.
    for (auto point = launchPoints.rbegin(); point != launchPoints.rend(); ++point) {
        if (*point != nullptr && (*point)->gameObject().activeInHierarchy())
            return *point;
    }
    return nullptr;
}

void ThrowState::OnExit() {
    ShowHeldObjects(false);
}

void ThrowState::ShowHeldObjects(bool shown) {
    for (const engine::Ref<engine::GameObject>& held : heldObjects) {
        if (held != nullptr)
            held->SetActive(shown);
    }
}

void ThrowState::Reflect(engine::TypeBuilder<ThrowState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("heldObjects", &ThrowState::heldObjects)
        .Field("launchPoints", &ThrowState::launchPoints)
        .Field("projectilePrefab", &ThrowState::projectilePrefab)
        .Field("freeFlightTime", &ThrowState::freeFlightTime)
        .Field("aimDistance", &ThrowState::aimDistance)
        .Field("aimRadius", &ThrowState::aimRadius)
        .Field("aimLayers", &ThrowState::aimLayers)
        .Field("speed", &ThrowState::speed)
        .Field("turnTime", &ThrowState::turnTime)
        .Field("markerPrefab", &ThrowState::markerPrefab)
        .Field("throwSound", &ThrowState::throwSound)
        .Method("Throw", &ThrowState::Throw);
}
ENGINE_REFLECTION(ThrowState);

}  // namespace brenloch
