/*
 * Keeps a Bullet 6-DOF spring constraint in step with the joint's settings. Setters just store a
 * value and mark the joint dirty; Build, called by the physics world before a step, then drops the
 * old constraint and makes a new one from the bodies' current poses. Release undoes a build and is
 * shared by rebuilding, deactivation and the loss of a body. That loss also sets broken_, after
 * which Build does nothing, whatever is changed later.
 */
#include "platform/physics/joints/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet reads a lower limit above the upper one as no limit.
void SetFree(btGeneric6DofSpring2Constraint& constraint, int axis) {
    constraint.setLimit(axis, 1.0f, -1.0f);
}

}  // namespace

ConfigurableJoint::ConfigurableJoint() {
    // The array has no initializer of its own, so without this the motions would be indeterminate.
    motions_.fill(ConfigurableJointMotion::Free);
}

ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::SetConnectedBody(Ref<Rigidbody> body) {
    connectedBody_ = body;
    dirty_ = true;
}

void ConfigurableJoint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    dirty_ = true;
}

void ConfigurableJoint::SetMotion(int axis, ConfigurableJointMotion motion) {
    motions_[static_cast<std::size_t>(axis)] = motion;
    dirty_ = true;
}

void ConfigurableJoint::SetLinearLimit(float limit) {
    // A negative limit would put the lower bound above the upper one, which Bullet reads as free,
    // so it becomes 0.
    linearLimit_ = std::max(0.0f, limit);
    dirty_ = true;
}

void ConfigurableJoint::SetDrive(int axis, const JointDrive& drive) {
    drives_[static_cast<std::size_t>(axis)] = drive;
    dirty_ = true;
}

void ConfigurableJoint::EngineActivated() {
    // Deactivation releases the constraint without marking the joint, so a new activation has to
    // ask for a build.
    dirty_ = true;
    PhysicsWorld::Get().AddJoint(*this);
}

void ConfigurableJoint::EngineDeactivated() {
    Release();
    PhysicsWorld::Get().RemoveJoint(*this);
}

void ConfigurableJoint::Build() {
    if (!dirty_ || broken_)
        return;
    Release();
    // Cleared before the checks below, so a missing body is logged once per change and not at each
    // step.
    dirty_ = false;
    const Ref<Rigidbody> own = gameObject().GetComponent<Rigidbody>();
    btRigidBody* body = own ? PhysicsWorld::BulletBodyOf(*own) : nullptr;
    if (body == nullptr) {
        Debug::LogError("ConfigurableJoint: its object has no simulated Rigidbody", this);
        return;
    }
    btRigidBody* connected = connectedBody_ ? PhysicsWorld::BulletBodyOf(*connectedBody_) : nullptr;
    if (connectedBody_ && connected == nullptr)
        return;
    // Bullet's body frames carry no scale, so it goes into the anchor: (0, 1, 0) under scale (1,
    // 2, 1) becomes (0, 2, 0).
    const btTransform inBody(btQuaternion::getIdentity(),
                             ToBullet(Vector3::Scale(anchor_, transform().lossyScale())));
    if (connected != nullptr) {
        // The same anchor frame seen from the connected body, so the offset starts at zero. With
        // unrotated bodies at x = 5 and x = 3 and a zero anchor, it lies at x = 2.
        const btTransform inConnected =
            connected->getWorldTransform().inverse() * body->getWorldTransform() * inBody;
        constraint_ =
            std::make_unique<btGeneric6DofSpring2Constraint>(*body, *connected, inBody, inConnected);
    } else {
        constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*body, inBody);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const ConfigurableJointMotion motion = motions_[static_cast<std::size_t>(axis)];
        // Equal bounds lock an axis: Locked gives 0 to 0, Limited with 0.5 gives -0.5 to 0.5.
        if (motion == ConfigurableJointMotion::Free)
            SetFree(*constraint_, axis);
        else
            constraint_->setLimit(axis, motion == ConfigurableJointMotion::Limited ? -linearLimit_ : 0.0f,
                                  motion == ConfigurableJointMotion::Limited ? linearLimit_ : 0.0f);
        const JointDrive& drive = drives_[static_cast<std::size_t>(axis)];
        // Independent of the motion, so a free axis can still be sprung; the equilibrium of 0 is
        // the pose at build time.
        if (drive.positionSpring > 0.0f || drive.positionDamper > 0.0f) {
            constraint_->enableSpring(axis, true);
            constraint_->setStiffness(axis, drive.positionSpring);
            constraint_->setDamping(axis, drive.positionDamper);
            constraint_->setEquilibriumPoint(axis, 0.0f);
        }
    }
    for (int axis = 3; axis < 6; ++axis) {
        if (motions_[static_cast<std::size_t>(axis)] == ConfigurableJointMotion::Free)
            SetFree(*constraint_, axis);
        else
            constraint_->setLimit(axis, 0.0f, 0.0f);
    }
    PhysicsWorld::Get().AddConstraint(*constraint_);
    builtBody_ = own.get();
    builtConnected_ = connectedBody_.get();
    // A held body never sleeps: a sleeping one would not follow its anchor.
    heldBody_ = body;
    heldBody_->setActivationState(DISABLE_DEACTIVATION);
}

void ConfigurableJoint::BodyGone(const Rigidbody& body) {
    if (constraint_ == nullptr || (builtBody_ != &body && builtConnected_ != &body))
        return;
    Release();
    broken_ = true;
}

void ConfigurableJoint::Release() {
    if (constraint_ == nullptr)
        return;
    // The world must let go of the constraint before it is destroyed.
    PhysicsWorld::Get().RemoveConstraint(*constraint_);
    constraint_.reset();
    // Sleeping is allowed again only if the Rigidbody still has the Bullet body that was held.
    if (builtBody_ != nullptr && PhysicsWorld::BulletBodyOf(*builtBody_) == heldBody_ &&
        !builtBody_->isKinematic()) {
        // Forced because a plain setActivationState does not leave DISABLE_DEACTIVATION.
        heldBody_->forceActivationState(ACTIVE_TAG);
        heldBody_->activate(true);
    }
    builtBody_ = builtConnected_ = nullptr;
    heldBody_ = nullptr;
}

void JointDrive::Reflect(TypeBuilder<JointDrive>& type) {
    type.Field("positionSpring", &JointDrive::positionSpring)
        .Field("positionDamper", &JointDrive::positionDamper)
        .Field("maximumForce", &JointDrive::maximumForce);
}
ENGINE_REFLECTION(JointDrive);

// Properties go through the setters, so a reflected write marks the joint dirty too.
void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& type) {
    type.Property("connectedBody", &ConfigurableJoint::connectedBody, &ConfigurableJoint::SetConnectedBody)
        .Property("anchor", &ConfigurableJoint::anchor, &ConfigurableJoint::SetAnchor)
        .Property("xMotion", &ConfigurableJoint::xMotion, &ConfigurableJoint::SetXMotion)
        .Property("yMotion", &ConfigurableJoint::yMotion, &ConfigurableJoint::SetYMotion)
        .Property("zMotion", &ConfigurableJoint::zMotion, &ConfigurableJoint::SetZMotion)
        .Property("angularXMotion", &ConfigurableJoint::angularXMotion, &ConfigurableJoint::SetAngularXMotion)
        .Property("angularYMotion", &ConfigurableJoint::angularYMotion, &ConfigurableJoint::SetAngularYMotion)
        .Property("angularZMotion", &ConfigurableJoint::angularZMotion, &ConfigurableJoint::SetAngularZMotion)
        .Property("linearLimit", &ConfigurableJoint::linearLimit, &ConfigurableJoint::SetLinearLimit)
        .Property("xDrive", &ConfigurableJoint::xDrive, &ConfigurableJoint::SetXDrive)
        .Property("yDrive", &ConfigurableJoint::yDrive, &ConfigurableJoint::SetYDrive)
        .Property("zDrive", &ConfigurableJoint::zDrive, &ConfigurableJoint::SetZDrive);
}
ENGINE_REFLECTION(ConfigurableJoint);

}  // namespace engine
