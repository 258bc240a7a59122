/*
 * Aims a muzzle at the chased target and throws a copy of the projectile on a timed arc towards a
 * point near it. Fire picks the landing point, makes the shot and the optional marker, and takes
 * the starting velocity from LaunchVelocity. Tick and HasLineOfSight run the same blocked-sight
 * test, the first to deactivate the launcher, the second to answer and log. Without a target or a
 * muzzle nothing is tested or fired.
 */
#include "src/gameplay/gadgets/BallisticLauncher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/health/Health.h"

namespace brenloch {

void BallisticLauncher::Reflect(engine::TypeBuilder<BallisticLauncher>& type) {
    type.Inherits<ChaseBehaviour>()
        .Field("projectile", &BallisticLauncher::projectile)
        .Field("muzzle", &BallisticLauncher::muzzle)
        .Field("marker", &BallisticLauncher::marker)
        .Field("sightMask", &BallisticLauncher::sightMask)
        .Method("Fire", &BallisticLauncher::Fire)
        .Method("HasLineOfSight", &BallisticLauncher::HasLineOfSight)
        .Required({"muzzle", "projectile"});
}
ENGINE_REFLECTION(BallisticLauncher);

void BallisticLauncher::Tick() {
    ChaseBehaviour::Tick();
    if (target() != nullptr && HasRequiredReference(muzzle, *this, "muzzle") &&
        SightBlocked(*muzzle, sightMask.value, kAimLift))
        Deactivate();
}

bool BallisticLauncher::HasLineOfSight() {
    if (target() == nullptr || !HasRequiredReference(muzzle, *this, "muzzle"))
        return false;
    engine::RaycastHit hit;
    if (!SightBlocked(*muzzle, sightMask.value, kAimLift, hit))
        return true;
    const std::string blocker = hit.collider != nullptr ? hit.collider->gameObject().name() : std::string();
    engine::Debug::Log("Sight blocked by " + blocker, this);
    return false;
}

void BallisticLauncher::Fire() {
    if (target() == nullptr || !HasRequiredReference(muzzle, *this, "muzzle") ||
        !HasRequiredReference(projectile, *this, "projectile"))
        return;
    const engine::Vector3 goal = target()->transform().position();
    // The muzzle turns before the shot is made because the shot copies its rotation; the flight
    // itself comes from LaunchVelocity, not from this aim.
    muzzle->LookAt(goal + engine::Vector3::up() * kAimLift);
    PlaySoundAt(effectSound, transform().position());
    const engine::Ref<engine::GameObject> shot =
        Instantiate(projectile->gameObject(), muzzle->position(), muzzle->rotation());
    const engine::Vector3 scatter = engine::Random::insideUnitSphere() * kLandingScatter;
    // The vertical part of the scatter is dropped, so the landing point keeps the target's height
    // and lies at most 3 units from it horizontally.
    const engine::Vector3 landing{goal.x + scatter.x, goal.y, goal.z + scatter.z};
    if (marker != nullptr)
        Destroy(Instantiate(marker->gameObject(), landing, marker->rotation()), kShotLifetime);
    shot->GetComponent<engine::Rigidbody>()->SetLinearVelocity(
        LaunchVelocity(muzzle->position(), landing, kFlightSeconds, kArcLift));
    Destroy(shot, kShotLifetime);
}

engine::Vector3 BallisticLauncher::LaunchVelocity(const engine::Vector3& from, const engine::Vector3& to,
                                                  float flightTime, float lift) {
    const float time = std::max(flightTime, kShortestFlight);
    const engine::Vector3 across{to.x - from.x, 0.0f, to.z - from.z};
    const float length = across.magnitude();
    const engine::Vector3 direction =
        length > kLongestStraightUp ? across / length : engine::Vector3::forward();
    const float gravity = std::abs(engine::Physics::gravity().y);
    // Solves rise * time - gravity * time² / 2 = height difference + lift. With gravity 9.81, 2 s,
    // level ends and a lift of 2, that is (19.62 + 2) / 2 = 10.81 upwards; after 2 s the body is
    // 21.62 - 19.62 = 2 above the end point and already falling.
    const float rise = (gravity * 0.5f * time * time + (to.y - from.y) + lift) / time;
    return direction * (length / time) + engine::Vector3::up() * rise;
}

}  // namespace brenloch
