/*
 * Holds a body's settings and carries them to and from Bullet. Setters of settings and velocities
 * store the value first and touch the Bullet body only if there is one, so a body can be set up
 * before activation adds it to the world. Forces and moves wait in members until BeginStep hands
 * them to Bullet ahead of the simulation; EndStep then copies the resulting pose to the transform.
 * ApplyDynamics turns mass, constraints and kind into Bullet's terms.
 */
#include "platform/physics/bodies/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/BodyState.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet's own thresholds (0.8 m/s, 1 rad/s) put slowly sliding or rolling bodies to sleep.
constexpr float kSleepLinearSpeed = 0.05f;
constexpr float kSleepAngularSpeed = 0.05f;

// Gives 0 for a locked axis and 1 for a free one, the form Bullet multiplies velocities and forces
// by. FreezePositionX | FreezePositionZ (2 + 8 = 10) gives (0, 1, 0): the body moves along Y only.
btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    return {HasConstraint(constraints, x) ? 0.0f : 1.0f, HasConstraint(constraints, y) ? 0.0f : 1.0f,
            HasConstraint(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

// The state exists from construction on, so the other methods test only the Bullet body inside it.
Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>()) {}

// Defined here because unique_ptr needs the complete BodyState to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. AddForce
    // divides by the mass, so it must stay above zero.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Debug::LogError("Rigidbody: the mass must be a positive number, not " + std::to_string(mass), this);
        return;
    }
    mass_ = mass;
    ApplyDynamics();
    WakeUp();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    WakeUp();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same kind again returns early and so keeps the body's velocities.
    if (kinematic == isKinematic_)
        return;
    isKinematic_ = kinematic;
    linearVelocity_ = Vector3();
    angularVelocity_ = Vector3();
    if (state_->body != nullptr)
        PhysicsWorld::Get().BodyKindChanged(*this);
    WakeUp();
}

void Rigidbody::SetLinearDamping(float damping) {
    // A negative damping would speed the body up in BeginStep. The value is read afresh at each
    // step, so Bullet need not be told here.
    linearDamping_ = std::max(0.0f, damping);
    WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplyDynamics();
    WakeUp();
}

Vector3 Rigidbody::linearVelocity() const {
    // While simulated, the Bullet body has the current velocity; the member holds just the last
    // value written.
    return state_->body != nullptr ? FromBullet(state_->body->getLinearVelocity()) : linearVelocity_;
}

void Rigidbody::SetLinearVelocity(const Vector3& velocity) {
    linearVelocity_ = velocity;
    if (state_->body != nullptr)
        state_->body->setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

Vector3 Rigidbody::angularVelocity() const {
    return state_->body != nullptr ? FromBullet(state_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (state_->body != nullptr)
        state_->body->setAngularVelocity(ToBullet(velocity));
    WakeUp();
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    // Written to the transform, not to the Bullet body, which follows when the world syncs
    // transforms.
    transform().SetPosition(position);
    WakeUp();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
    WakeUp();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // A later call before the next step replaces the target.
    moveTarget_ = position;
    WakeUp();
}

// Adds to what earlier calls left for the next step. The mass at the time of the call counts: at 2
// kg, a Force of 10 adds 5 m/s², which is 0.1 m/s over a 0.02 s step, while an Impulse of 10 adds
// the full 5 m/s.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
    WakeUp();
}

// A body that is not simulated counts as awake.
bool Rigidbody::IsSleeping() const {
    return state_->body != nullptr && !state_->body->isActive();
}

// Kinematic bodies are skipped because ApplyDynamics already keeps them from falling asleep.
void Rigidbody::WakeUp() {
    // A sleeping Bullet body ignores velocities and forces written to it.
    if (state_->body != nullptr && !isKinematic_)
        state_->body->activate(true);
}

void Rigidbody::EngineActivated() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody::EngineDeactivated() {
    PhysicsWorld::Get().RemoveBody(*this);
}

// Needs a live Bullet body and a step above zero, since the force at the end is divided by the
// step.
void Rigidbody::BeginStep(const Vector3& gravity, float step) {
    btRigidBody* body = state_->body.get();
    const Vector3 velocityChange = pendingVelocityChange_;
    const Vector3 acceleration = pendingAcceleration_ + (useGravity_ ? gravity : Vector3());
    // Cleared before the early return below, so pushes given to a kinematic body are dropped, not
    // saved until it turns dynamic.
    pendingVelocityChange_ = Vector3();
    pendingAcceleration_ = Vector3();
    if (moveTarget_) {
        btTransform placed = body->getWorldTransform();
        placed.setOrigin(ToBullet(*moveTarget_));
        body->setWorldTransform(placed);
        // A kinematic body keeps its previous pose as the start of the move, so Bullet gives it the
        // velocity that carries it there during the step; a dynamic one is simply placed.
        if (!isKinematic_)
            body->setInterpolationWorldTransform(placed);
        moveTarget_.reset();
    }
    // Placed after the move, which kinematic bodies need as well. A sleeping body gets no gravity
    // here and can stay asleep.
    if (isKinematic_ || !body->isActive())
        return;
    // Bullet applies the axis locks to contact impulses and forces only.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    const Vector3 velocity = FromBullet(body->getLinearVelocity());
    // The velocity the step should end with, before contacts and joints. From rest with gravity
    // -9.81, step 0.02 and damping 0.5: -0.1962 × 0.99 = -0.1942 m/s. The factor stops at 0, so a
    // damping of 60 halts the body instead of reversing it.
    const Vector3 target =
        (velocity + velocityChange + acceleration * step) * std::max(0.0f, 1.0f - linearDamping_ * step);
    // As a force, which Bullet adds in its solver: joint dampers then see the velocity the body had, not
    // the push of gravity.
    body->applyCentralForce(ToBullet((target - velocity) * (mass_ / step)));
}

void Rigidbody::EndStep() {
    const btTransform& pose = state_->body->getWorldTransform();
    // An exact comparison: a resting body leaves its transform untouched.
    if (pose == state_->written)
        return;
    state_->written = pose;
    Transform& placed = transform();
    placed.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    // Read back, so the next sync sees the transform as unmoved despite the rounding of a parent's space.
    state_->pose.position = placed.position();
    state_->pose.rotation = WorldPose::RotationOf(placed);
}

void Rigidbody::ApplyDynamics() {
    btRigidBody* body = state_->body.get();
    // The world applies them once the body has its shape.
    if (body == nullptr || body->getCollisionShape() == nullptr)
        return;
    // BeginStep does the linear damping itself; Bullet's own would slow the body a second time.
    body->setDamping(0.0f, 0.0f);
    body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    body->setLinearFactor(AxisFactors(constraints_, RigidbodyConstraints::FreezePositionX,
                                      RigidbodyConstraints::FreezePositionY,
                                      RigidbodyConstraints::FreezePositionZ));
    body->setAngularFactor(AxisFactors(constraints_, RigidbodyConstraints::FreezeRotationX,
                                       RigidbodyConstraints::FreezeRotationY,
                                       RigidbodyConstraints::FreezeRotationZ));
    if (isKinematic_) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass gives Bullet an inverse mass of zero, so contacts cannot push the body.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // Inertia depends on both shape and mass, which is why the method needs a shape and
        // SetMass calls it again.
        body->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        body->setMassProps(mass_, inertia);
        // Forced, because Bullet's plain setter does not leave DISABLE_DEACTIVATION, and a body
        // that was kinematic could then never sleep.
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    // The world-space tensor is derived from the local inertia just set, so it has to be refreshed
    // last.
    body->updateInertiaTensor();
}

// Values go through the public setters, so a bad mass is refused here too. Constraints travel as
// their flag number: 80 (16 + 64) locks turning about X and Z.
void Rigidbody::Reflect(TypeBuilder<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("linearDamping", &Rigidbody::linearDamping, &Rigidbody::SetLinearDamping)
        .Property(
            "constraints", [](const Rigidbody& body) { return static_cast<int>(body.constraints()); },
            [](Rigidbody& body, int constraints) {
                body.SetConstraints(static_cast<RigidbodyConstraints>(constraints));
            })
        .Property("interpolation", &Rigidbody::interpolation, &Rigidbody::SetInterpolation)
        .Property("linearVelocity", &Rigidbody::linearVelocity, &Rigidbody::SetLinearVelocity)
        .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity);
}
ENGINE_REFLECTION(Rigidbody);

}  // namespace engine
