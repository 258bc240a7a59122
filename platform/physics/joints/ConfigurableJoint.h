#pragma once

#include <array>
#include <memory>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/joints/ConfigurableJointMotion.h"
#include "platform/physics/joints/JointDrive.h"

class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace engine {

class Rigidbody;

// Ties the Rigidbody of its object to a connected body (or to the world without one). Each linear axis is
// locked, limited to ±linearLimit or free, and driven by its drive toward the place the bodies had relative
// to each other when the joint was made; the angular axes are locked or free. Built on Bullet's 6-DOF
// spring constraint at the next step after any change; it ends with this component or with either body.
class ConfigurableJoint final : public Component {
public:
    ENGINE_REFLECTED(ConfigurableJoint);
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Ref<Rigidbody> connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Ref<Rigidbody> body);
    // In the object's own space.
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);

    ConfigurableJointMotion xMotion() const { return motions_[0]; }
    ConfigurableJointMotion yMotion() const { return motions_[1]; }
    ConfigurableJointMotion zMotion() const { return motions_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motions_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motions_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motions_[5]; }
    void SetXMotion(ConfigurableJointMotion motion) { SetMotion(0, motion); }
    void SetYMotion(ConfigurableJointMotion motion) { SetMotion(1, motion); }
    void SetZMotion(ConfigurableJointMotion motion) { SetMotion(2, motion); }
    // Limited angular motion is held like Locked.
    void SetAngularXMotion(ConfigurableJointMotion motion) { SetMotion(3, motion); }
    void SetAngularYMotion(ConfigurableJointMotion motion) { SetMotion(4, motion); }
    void SetAngularZMotion(ConfigurableJointMotion motion) { SetMotion(5, motion); }

    // The distance a Limited linear axis may move either way; default 0.
    float linearLimit() const { return linearLimit_; }
    void SetLinearLimit(float limit);

    const JointDrive& xDrive() const { return drives_[0]; }
    const JointDrive& yDrive() const { return drives_[1]; }
    const JointDrive& zDrive() const { return drives_[2]; }
    void SetXDrive(const JointDrive& drive) { SetDrive(0, drive); }
    void SetYDrive(const JointDrive& drive) { SetDrive(1, drive); }
    void SetZDrive(const JointDrive& drive) { SetDrive(2, drive); }

    // False once either body is gone.
    bool holds() const { return constraint_ != nullptr; }

private:
    friend class PhysicsWorld;

    void SetMotion(int axis, ConfigurableJointMotion motion);
    void SetDrive(int axis, const JointDrive& drive);
    void EngineActivated() override;
    void EngineDeactivated() override;

    // The physics world's calls: before each step, and when a body the joint uses stops being simulated.
    void Build();
    void BodyGone(const Rigidbody& body);
    void Release();

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    std::array<ConfigurableJointMotion, 6> motions_;
    std::array<JointDrive, 3> drives_{};
    float linearLimit_ = 0.0f;
    bool dirty_ = true;
    bool broken_ = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    // For identity only: compared with a body whose engine life is ending.
    const Rigidbody* builtBody_ = nullptr;
    const Rigidbody* builtConnected_ = nullptr;
    btRigidBody* heldBody_ = nullptr;
};

}  // namespace engine
