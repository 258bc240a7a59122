#pragma once

#include <memory>

class btCollisionObject;

namespace engine {

class PhysicsMaterial;

// Gives every contact point Bullet finds on an enabled object the friction and bounciness of the two
// colliders' materials, combined as the materials ask: the static frictions while the surfaces rest on
// each other, the dynamic ones while they slide. A collider without a material has the fallback.
class ContactSurfaces {
public:
    // Touching surfaces rest while they move along each other slower than this (metres per second) plus
    // what gravity adds in one step: a body that lands on a slope, or begins to slip down it, meets the
    // static friction first.
    static constexpr float kRestingSpeed = 0.05f;

    // Bullet asks for the surfaces of the contacts of `object` from now on.
    static void Enable(btCollisionObject& object);
    // Before a step: the material of the colliders without one of their own, and the speed gravity
    // gives a body in the step.
    static void BeginStep(std::shared_ptr<const PhysicsMaterial> fallback, float gravitySpeed);
};

}  // namespace engine
