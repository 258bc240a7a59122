#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

// A chaser that lobs projectiles onto the player on a ballistic arc, with a marker on the landing spot
// near the target; it ends itself once something on the sight mask stands between its muzzle and the
// target. Fire and HasLineOfSight are for authored events.
class BallisticLauncher : public ChaseBehaviour {
public:
    ENGINE_REFLECTED(BallisticLauncher);

    static constexpr float kAimLift = 1.0f;
    static constexpr float kLandingScatter = 3.0f;
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kArcLift = 2.0f;
    static constexpr float kShotLifetime = 2.2f;
    static constexpr float kShortestFlight = 0.0001f;
    static constexpr float kLongestStraightUp = 0.0001f;

    void Tick() override;

    void Fire();
    // Without a target false; otherwise whether the sight is clear (the blocking object is logged).
    bool HasLineOfSight();

    // The velocity that takes a body from `from` to `lift` above `to` in `flightTime` seconds under the
    // physics gravity (a flight time below 0.0001 counts as 0.0001); straight above or below the start
    // it only rises or falls.
    static engine::Vector3 LaunchVelocity(const engine::Vector3& from, const engine::Vector3& to,
                                          float flightTime, float lift);

    engine::Ref<engine::Rigidbody> projectile;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> marker;
    engine::LayerMask sightMask = 0;
};

}  // namespace brenloch
