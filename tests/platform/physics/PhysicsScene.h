/*
 * Gives physics tests an engine of their own and short ways to fill it. A test holds a
 * PhysicsScene as a member or inherits from it, builds objects with the static helpers and then
 * calls Step to let the world run. The helpers hand back references to the new component or
 * object, so a test can go on changing it.
 */
#pragma once

#include <string>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "tests/support/EngineWorld.h"

namespace brenloch::test {

// A fresh engine whose frames last exactly one fixed step, and helpers that build physics objects.
class PhysicsScene {
public:
    PhysicsScene();

    // Runs `steps` frames, one fixed step each.
    void Step(int steps = 1) { world_.Step(steps); }
    // Gives access to the engine itself, for instance to read what it has logged.
    EngineWorld& world() { return world_; }

    // Static because objects go to the running engine and not to a particular scene object. A
    // PhysicsScene must therefore be alive when one of these helpers is called.
    static engine::Ref<engine::GameObject> Object(const std::string& name, const engine::Vector3& position,
                                                  engine::Transform* parent = nullptr);
    static engine::Ref<engine::BoxCollider> Box(const std::string& name, const engine::Vector3& position,
                                                const engine::Vector3& size = engine::Vector3::one(),
                                                engine::Transform* parent = nullptr);
    static engine::Ref<engine::SphereCollider> Sphere(const std::string& name,
                                                      const engine::Vector3& position, float radius = 0.5f,
                                                      engine::Transform* parent = nullptr);
    // The height includes both round ends: with the defaults the straight part is 1 m long.
    static engine::Ref<engine::CapsuleCollider> Capsule(const std::string& name,
                                                        const engine::Vector3& position, float radius = 0.5f,
                                                        float height = 2.0f);
    // A static box 20 m wide whose top is at y = 0.
    static engine::Ref<engine::BoxCollider> Ground();
    static engine::Ref<engine::Rigidbody> BodyOn(engine::Component& component, bool kinematic = false);

private:
    // The only state of the class. Its lifetime is that of the engine, which ends with the test.
    EngineWorld world_;
};

}  // namespace brenloch::test
