#pragma once

#include <functional>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"

namespace engine {
class GameObject;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace brenloch {

// A demo projectile: it carries its flight effect, faces along its velocity and sweeps a ball ahead of
// itself each frame over the distance it travels in that frame. Where the sweep meets something it
// settles just off the surface, spawns the impact effect turned to the surface, lets its trails linger
// a little and is gone.
class SweptProjectileDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SweptProjectileDemo);

    // The sweep: a ball of `radius` from `origin` along `direction` over `distance`; true with the hit.
    using SphereCast =
        std::function<bool(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                           engine::RaycastHit& hit, float distance)>;

    // Particle systems below the projectile whose object's name holds this linger after the impact.
    static constexpr const char* kLingeringEffectName = "Trail";
    static constexpr float kLingeringEffectLife = 2.0f;
    static constexpr float kFlightEffectLife = 3.0f;
    static constexpr float kImpactEffectLife = 3.5f;
    static constexpr float kMuzzleEffectLife = 1.5f;

    SweptProjectileDemo();

    void Start() override;
    void Update() override;

    // Replaces the physics sweep (tests).
    void SetSphereCast(SphereCast cast) { sphereCast_ = std::move(cast); }

    engine::Ref<engine::GameObject> impactPrefab;
    // Replaced by its instance at start.
    engine::Ref<engine::GameObject> flightPrefab;
    // Optional; replaced by its instance at start.
    engine::Ref<engine::GameObject> muzzlePrefab;
    // Used when the projectile has no SphereCollider.
    float radius = 1.0f;
    float surfaceOffset = 0.15f;

private:
    float SweepRadius() const;
    engine::Vector3 SweepDirection(const engine::Vector3& velocity) const;
    void Impact(const engine::RaycastHit& hit);
    void ReleaseLingeringEffects();

    SphereCast sphereCast_;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::SphereCollider> sphere_;
};

}  // namespace brenloch
