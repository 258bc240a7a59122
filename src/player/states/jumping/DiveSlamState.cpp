/*
 * Runs a dive in two phases, split by slammed_. Before the slam, Tick forces the downward
 * velocity, Update watches for ground and timeout, and FixedUpdate watches for a stall; whichever
 * check fires first calls Slam. After it those checks rest and a delayed Deactivate ends the
 * state. OnExit undoes what either phase left behind, because a bounce-tagged object can end the
 * dive in both.
 */
#include "src/player/states/jumping/DiveSlamState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/messages/Collision.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/level/effects/SurfaceRotation.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"

namespace brenloch {
namespace {

constexpr const char* kDeactivateMethod = "Deactivate";

}  // namespace

void DiveSlamState::Start() {
    PlayerBodyState::Start();
    indicator_ = HubButtonObject(&SceneReferences::button5);
}

bool DiveSlamState::CanEnter() {
    return unlocked() && !isGrounded() && input_->WasDivePressed();
}

void DiveSlamState::OnEnter() {
    slammed_ = false;
    stallCount_ = 0;
    // The stall check measures descent from here, so a height left over from an earlier dive would
    // distort its first step.
    lastY_ = body_->position().y;
    relay_->PlayDiveState();
    impactArea->gameObject().SetActive(true);
    PlayPlayerSound(diveLoopSound, true);
    trailParticles->Play();
}

void DiveSlamState::Tick() {
    if (!slammed_)
        body_->SetLinearVelocity({0.0f, -diveSpeed, 0.0f});
}

void DiveSlamState::Update() {
    // This stands before the early return so that the button is refreshed on every frame, whatever
    // state is current.
    if (indicator_ != nullptr)
        indicator_->SetActive(unlocked() && !isGrounded());
    if (!isActive() || slammed_)
        return;
    if (isGrounded() || engine::Time::time() - activatedAt() > maxDiveTime)
        Slam();
}

void DiveSlamState::FixedUpdate() {
    if (isActive() && !slammed_)
        CheckStall();
}

void DiveSlamState::CheckStall() {
    const float y = body_->position().y;
    // A step that falls less than 0.01, or rises, counts as stalled, and one step of real descent
    // resets the count. Heights of 5.000, 4.995, 4.992 and 4.990 give drops of 0.005, 0.003 and
    // 0.002, so the count reaches 3, exceeds the limit of 2 and slams.
    stallCount_ = lastY_ - y < kStallDistance ? stallCount_ + 1 : 0;
    lastY_ = y;
    if (stallCount_ > kStallLimit)
        Slam();
}

void DiveSlamState::OnCollisionEnter(const engine::Collision& collision) {
    if (isActive() && collision.gameObject != nullptr && collision.gameObject->CompareTag(bounceTag))
        Deactivate();
}

void DiveSlamState::Slam() {
    // Once set, this keeps Tick from restoring the dive speed over the zero velocity below, and
    // Update and FixedUpdate from slamming again.
    slammed_ = true;
    body_->SetLinearVelocity(engine::Vector3::zero());
    impactArea->transform().SetLocalPosition(engine::Vector3::zero());
    impactArea->SetRadius(kSlamRadius);
    SpawnDecal();
    impactParticles->Play();
    StopSound(diveLoopSound);
    PlayPlayerSound(slamSound);
    trailParticles->Stop();
    Invoke(kDeactivateMethod, kSlamEndDelay);
}

void DiveSlamState::SpawnDecal() {
    engine::RaycastHit hit;
    // The ray starts 0.5 above the player so that it does not begin inside the ground; with its
    // length of 2.0 it reaches 1.5 below the player's position.
    const engine::Vector3 origin = playerPosition() + engine::Vector3(0.0f, kDecalRayLift, 0.0f);
    if (decalPrefab == nullptr ||
        !engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kDecalRayLength))
        return;
    // The small lift along the world's up axis keeps the decal from lying exactly in the surface,
    // where the two would flicker.
    const engine::Ref<engine::GameObject> decal =
        engine::Object::Instantiate(*decalPrefab, hit.point + engine::Vector3(0.0f, kDecalLift, 0.0f),
                                    SurfaceAlignedRotation(transform().forward(), hit.normal));
    engine::Object::Destroy(decal, kDecalLifetime);
}

void DiveSlamState::OnExit() {
    // A bounce within the 0.7 s after a slam leaves the delayed call pending, and it would
    // otherwise cut a later dive short.
    CancelInvoke(kDeactivateMethod);
    StopSound(diveLoopSound);
    trailParticles->Stop();
    impactArea->gameObject().SetActive(false);
    impactArea->SetRadius(kRestRadius);
    slammed_ = false;
}

void DiveSlamState::Reflect(engine::TypeBuilder<DiveSlamState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("impactArea", &DiveSlamState::impactArea)
        .Field("decalPrefab", &DiveSlamState::decalPrefab)
        .Field("impactParticles", &DiveSlamState::impactParticles)
        .Field("trailParticles", &DiveSlamState::trailParticles)
        .Field("diveSpeed", &DiveSlamState::diveSpeed)
        .Field("maxDiveTime", &DiveSlamState::maxDiveTime)
        .Field("bounceTag", &DiveSlamState::bounceTag)
        .Field("diveLoopSound", &DiveSlamState::diveLoopSound)
        .Field("slamSound", &DiveSlamState::slamSound)
        .Method("Slam", &DiveSlamState::Slam)
        .Method("SpawnDecal", &DiveSlamState::SpawnDecal);
}
ENGINE_REFLECTION(DiveSlamState);

}  // namespace brenloch
