/*
 * Looks ahead of a moving rigidbody with a sphere sweep so that a fast projectile does not pass
 * through thin things between frames. Start caches the body and collider and spawns the flight and
 * muzzle effects; Update turns the projectile, sweeps, and on a hit calls Impact, which places the
 * effects and destroys the projectile. The body does the moving; this code sets the position only
 * at the impact.
 */
#include "src/gameplay/demos/SweptProjectileDemo.h"

#include <string>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

namespace {

// Below this length the sweep has no direction.
constexpr float kSweptProjectileMinDirection = 1e-5f;

}  // namespace

void SweptProjectileDemo::Reflect(engine::TypeBuilder<SweptProjectileDemo>& type) {
    type.Field("impactPrefab", &SweptProjectileDemo::impactPrefab)
        .Field("flightPrefab", &SweptProjectileDemo::flightPrefab)
        .Field("muzzlePrefab", &SweptProjectileDemo::muzzlePrefab)
        .Field("radius", &SweptProjectileDemo::radius)
        .Field("surfaceOffset", &SweptProjectileDemo::surfaceOffset);
}
ENGINE_REFLECTION(SweptProjectileDemo);

SweptProjectileDemo::SweptProjectileDemo()
    : sphereCast_([](const engine::Vector3& origin, float sweepRadius, const engine::Vector3& direction,
                     engine::RaycastHit& hit, float distance) {
          return engine::Physics::SphereCast(origin, sweepRadius, direction, hit, distance);
      }) {}

void SweptProjectileDemo::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    sphere_ = GetComponent<engine::SphereCollider>();
    const engine::Transform& self = transform();
    // The flight effect becomes a child and travels along, while the muzzle effect gets no parent
    // and stays where the shot began.
    if (HasRequiredReference(flightPrefab, *this, "flight prefab"))
        flightPrefab = Instantiate(*flightPrefab, self.position(), self.rotation(), &transform());
    if (muzzlePrefab != nullptr) {
        muzzlePrefab = Instantiate(*muzzlePrefab, self.position(), self.rotation());
        Destroy(muzzlePrefab, kMuzzleEffectLife);
    }
}

void SweptProjectileDemo::Update() {
    if (!HasRequiredReference(body_, *this, "rigidbody"))
        return;
    const engine::Vector3 velocity = body_->linearVelocity();
    const float speed = velocity.magnitude();
    // A body at rest has no direction to face, so it keeps its rotation.
    if (speed != 0.0f)
        transform().SetRotation(engine::Quaternion::LookRotation(velocity, engine::Vector3::up()));
    engine::RaycastHit hit;
    // The reach is one frame of travel: at speed 20 and a frame of 0.02 seconds, 0.4 units.
    if (sphereCast_(transform().position(), SweepRadius(), SweepDirection(velocity), hit,
                    speed * engine::Time::deltaTime()))
        Impact(hit);
}

float SweptProjectileDemo::SweepRadius() const {
    return sphere_ != nullptr ? sphere_->radius() : radius;
}

engine::Vector3 SweptProjectileDemo::SweepDirection(const engine::Vector3& velocity) const {
    // Adds the velocity that gravity contributes in one frame, so the sweep bends with the fall.
    // This changes the direction only; the distance in Update comes from the plain speed.
    engine::Vector3 direction = velocity;
    if (body_->useGravity())
        direction = direction + engine::Physics::gravity() * engine::Time::deltaTime();
    return direction.magnitude() < kSweptProjectileMinDirection ? engine::Vector3() : direction.normalized();
}

void SweptProjectileDemo::Impact(const engine::RaycastHit& hit) {
    // Moved first, because the impact effect is spawned at this position. On a floor at height 0
    // with an offset of 0.15, both end up at 0.15.
    transform().SetPosition(hit.point + hit.normal * surfaceOffset);
    engine::Ref<engine::GameObject> impact;
    if (HasRequiredReference(impactPrefab, *this, "impact prefab")) {
        // Turns the effect's up axis onto the surface normal, so it points away from what was hit.
        impact = Instantiate(*impactPrefab, transform().position(),
                             engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal));
    }
    // Must come before the projectile is destroyed, since its children go with it.
    ReleaseLingeringEffects();
    Destroy(flightPrefab, kFlightEffectLife);
    Destroy(impact, kImpactEffectLife);
    Destroy(gameObject());
}

void SweptProjectileDemo::ReleaseLingeringEffects() {
    const auto systems = GetComponentsInChildren<engine::ParticleSystem>();
    // Entry 0 is passed over whatever its name: of three systems found, the second and third are
    // checked.
    for (std::size_t i = 1; i < systems.size(); ++i) {
        engine::GameObject& holder = systems[i]->gameObject();
        if (holder.name().find(kLingeringEffectName) == std::string::npos)
            continue;
        // Without a parent the trail outlives the projectile and fades for its own time.
        holder.transform().SetParent(nullptr);
        Destroy(holder, kLingeringEffectLife);
    }
}

}  // namespace brenloch
