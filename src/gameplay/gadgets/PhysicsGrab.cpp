/*
 * Lets callers drag a rigid body about through a joint to a kinematic anchor object. Grab sets up
 * the joint, MoveTo shifts only the anchor and leaves the drives to pull the body after it, and
 * Release removes the joint and books the return to kinematic. The anchor outlives a release and
 * is used again by the next Grab, until DestroyAnchor.
 */
#include "src/gameplay/gadgets/PhysicsGrab.h"

#include <limits>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {
namespace {

constexpr float kGrabSpring = 100.0f;
constexpr float kGrabDamper = 1000.0f;

}  // namespace

void PhysicsGrab::Reflect(engine::TypeBuilder<PhysicsGrab>& type) {
    type.Method("MakeKinematic", &PhysicsGrab::MakeKinematic)
        .Method("Release", &PhysicsGrab::Release)
        .Method("DestroyAnchor", &PhysicsGrab::DestroyAnchor);
}
ENGINE_REFLECTION(PhysicsGrab);

void PhysicsGrab::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
}

void PhysicsGrab::Grab(const engine::Vector3& point) {
    if (!HasRequiredReference(body_, *this, "rigid body"))
        return;
    // A release shortly before may still have MakeKinematic pending; left alone, it would freeze
    // the body in the middle of this grab.
    CancelInvoke("MakeKinematic");
    // A kinematic body ignores joint forces, so it must be dynamic for the drives to move it.
    body_->SetIsKinematic(false);
    if (anchor_ == nullptr) {
        anchor_ = engine::GameObject::Create(kAnchorName);
        anchor_->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    }
    anchor_->transform().SetPosition(point);
    DropJoint();
    joint_ = gameObject().AddComponent<engine::ConfigurableJoint>();
    joint_->SetConnectedBody(anchor_->GetComponent<engine::Rigidbody>());
    joint_->SetXMotion(engine::ConfigurableJointMotion::Limited);
    joint_->SetYMotion(engine::ConfigurableJointMotion::Limited);
    joint_->SetZMotion(engine::ConfigurableJointMotion::Limited);
    // The infinite maximum leaves the pull uncapped; spring and damper alone decide how hard the
    // body is drawn to the anchor.
    const engine::JointDrive drive{kGrabSpring, kGrabDamper, std::numeric_limits<float>::infinity()};
    joint_->SetXDrive(drive);
    joint_->SetYDrive(drive);
    joint_->SetZDrive(drive);
    joint_->SetAngularXMotion(engine::ConfigurableJointMotion::Free);
    joint_->SetAngularYMotion(engine::ConfigurableJointMotion::Free);
    joint_->SetAngularZMotion(engine::ConfigurableJointMotion::Free);
    if (grabbed)
        grabbed();
}

void PhysicsGrab::MoveTo(const engine::Vector3& point) {
    if (anchor_ != nullptr)
        anchor_->transform().SetPosition(point);
}

void PhysicsGrab::Release() {
    DropJoint();
    if (released)
        released();
    Invoke("MakeKinematic", kKinematicDelay);
}

void PhysicsGrab::MakeKinematic() {
    if (body_ != nullptr)
        body_->SetIsKinematic(true);
}

void PhysicsGrab::DestroyAnchor() {
    if (anchor_ != nullptr)
        Destroy(anchor_);
    // Clearing the reference makes the next Grab create a new anchor.
    anchor_ = nullptr;
}

void PhysicsGrab::DropJoint() {
    if (joint_ != nullptr)
        Destroy(joint_);
    joint_ = nullptr;
}

}  // namespace brenloch
