#pragma once

#include <memory>
#include <utility>

#include "platform/core/math/Bounds.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"

class btCollisionShape;

namespace engine {

class PhysicsMaterial;
class Rigidbody;
struct ColliderState;

// A shape that takes part in physics while it is enabled on an active game object. It belongs to the
// nearest Rigidbody on its own object or above it; without one it is static. A trigger reports who enters
// and leaves it instead of being collided with.
class Collider : public Behaviour {
public:
    ENGINE_REFLECTED(Collider);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The shape's centre in the object's own space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // The surface it touches others with, shared with the other colliders of that material; none for the
    // physics settings' default. A change applies from the next step.
    const std::shared_ptr<PhysicsMaterial>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }

    Ref<Rigidbody> attachedRigidbody() const;
    // The tight world-space box around the shape; empty while the collider is not running.
    Bounds bounds() const;
    // The point of the shape nearest to `position`; a point inside the shape is its own nearest point.
    Vector3 ClosestPoint(const Vector3& position) const;
    // The ray against this collider alone, ignoring every other.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    Collider();

    // A size of the shape changed.
    void ShapeChanged();
    // The shape's centre in world space.
    Vector3 worldCenter() const;

    // The shape with the transform's scale applied, centred on its own origin.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    virtual Bounds WorldBounds() const = 0;
    virtual Vector3 WorldClosestPoint(const Vector3& position) const = 0;

private:
    friend class PhysicsWorld;

    void EngineEnabled() override;
    void EngineDisabled() override;

    bool isTrigger_ = false;
    Vector3 center_;
    std::shared_ptr<PhysicsMaterial> material_;
    std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
