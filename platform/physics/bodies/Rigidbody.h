#pragma once

#include <memory>
#include <optional>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Component.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/bodies/ForceMode.h"
#include "platform/physics/bodies/RigidbodyConstraints.h"
#include "platform/physics/bodies/RigidbodyInterpolation.h"

namespace engine {

struct BodyState;

// A body moved by the physics simulation while its game object is active; the colliders on its object
// and below it (up to another body) are its shape. A kinematic body is moved only by code: it pushes
// dynamic bodies and is not pushed (the game freezes the player's body this way while the world around
// it loads). Every write to a body wakes it.
class Rigidbody final : public Component {
public:
    ENGINE_REFLECTED(Rigidbody);
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // A mass that is not positive is refused with an error.
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Switching keeps the body's pose; a body turned dynamic starts at rest.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Each step, after gravity and forces, the velocity is scaled by max(0, 1 - damping × step).
    float linearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }

    Vector3 linearVelocity() const;
    void SetLinearVelocity(const Vector3& velocity);
    // In radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);

    // Moves the body at the next step. A dynamic body is placed there and keeps its velocity, so gravity
    // still acts on it; a kinematic body travels there during the step and pushes what it meets.
    void MovePosition(const Vector3& position);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;

    void EngineActivated() override;
    void EngineDeactivated() override;

    // The world's step: forces, gravity, damping and moves before the simulation, the pose after it.
    void BeginStep(const Vector3& gravity, float step);
    void EndStep();
    // Bullet's mass, inertia, axis locks and activation from the settings.
    void ApplyDynamics();

    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    // The velocities while the body is not simulated.
    Vector3 linearVelocity_;
    Vector3 angularVelocity_;
    Vector3 pendingAcceleration_;
    Vector3 pendingVelocityChange_;
    std::optional<Vector3> moveTarget_;
    std::unique_ptr<BodyState> state_;
};

}  // namespace engine
