#pragma once

#include <functional>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace brenloch {

// Holds the rigid body of its object at a point and lets it go. A grab ties the body with a spring
// joint to a kinematic anchor that MoveTo drags about; a release drops the joint and, 0.5 s later,
// makes the body kinematic again (a new grab within that time cancels it). A grab while holding
// replaces the joint rather than adding a second.
class PhysicsGrab : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PhysicsGrab);

    static constexpr const char* kAnchorName = "Grab Anchor";
    static constexpr float kKinematicDelay = 0.5f;

    void Awake() override;

    void Grab(const engine::Vector3& point);
    void MoveTo(const engine::Vector3& point);
    void Release();
    void MakeKinematic();
    void DestroyAnchor();

    const engine::Ref<engine::ConfigurableJoint>& joint() const { return joint_; }
    const engine::Ref<engine::GameObject>& anchor() const { return anchor_; }

    std::function<void()> released;
    std::function<void()> grabbed;

private:
    void DropJoint();

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::ConfigurableJoint> joint_;
    engine::Ref<engine::GameObject> anchor_;
};

}  // namespace brenloch
