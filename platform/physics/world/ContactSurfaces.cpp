/*
 * Writes friction and restitution into contact points from a callback that Bullet runs while it
 * collides. BeginStep leaves the fallback material and the resting speed in variables of this
 * source, and the callback reads them for every enabled object until the next BeginStep. For each
 * point it looks up both materials, judges from the relative velocity whether the surfaces slide,
 * and stores the combined values.
 */
#include "platform/physics/world/ContactSurfaces.h"

#include <btBulletDynamicsCommon.h>

#include <utility>

#include "platform/physics/colliders/Collider.h"
#include "platform/physics/materials/PhysicsMaterial.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

std::shared_ptr<const PhysicsMaterial>& fallbackSurface() {
    // Never destroyed: contacts may be combined while the program's statics go.
    static auto* material = new std::shared_ptr<const PhysicsMaterial>(std::make_shared<PhysicsMaterial>());
    return *material;
}

float restingSpeed = ContactSurfaces::kRestingSpeed;

const PhysicsMaterial& SurfaceOf(const btCollisionObject& object, int childIndex) {
    const Collider* collider = PhysicsWorld::ColliderAt(object, childIndex);
    return collider != nullptr && collider->material() != nullptr ? *collider->material()
                                                                  : *fallbackSurface();
}

// Bullet wants the offset from the centre of mass, not a world point. An object that is no rigid
// body counts as still.
btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body != nullptr ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition())
                           : btVector3(0, 0, 0);
}

bool Resting(const btManifoldPoint& point, const btCollisionObject& first, const btCollisionObject& second) {
    const btVector3 relative =
        VelocityAt(first, point.getPositionWorldOnA()) - VelocityAt(second, point.getPositionWorldOnB());
    const btVector3& normal = point.m_normalWorldOnB;
    // Taking away the part along the normal leaves the sliding motion: a relative velocity of (3,
    // -2, 0) on the normal (0, 1, 0) becomes (3, 0, 0).
    const btVector3 along = relative - normal * relative.dot(normal);
    return along.length2() < restingSpeed * restingSpeed;
}

// Bullet calls it for every point a step finds or keeps, the objects and child indices in the point's
// order.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                     const btCollisionObjectWrapper* second, int, int secondIndex) {
    const btCollisionObject& firstObject = *first->getCollisionObject();
    const btCollisionObject& secondObject = *second->getCollisionObject();
    const PhysicsMaterial& a = SurfaceOf(firstObject, firstIndex);
    const PhysicsMaterial& b = SurfaceOf(secondObject, secondIndex);
    const bool resting = Resting(point, firstObject, secondObject);
    point.m_combinedFriction =
        CombineSurfaceValues(resting ? a.staticFriction : a.dynamicFriction, a.frictionCombine,
                             resting ? b.staticFriction : b.dynamicFriction, b.frictionCombine);
    point.m_combinedRestitution =
        CombineSurfaceValues(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
    return true;
}

}  // namespace

void ContactSurfaces::Enable(btCollisionObject& object) {
    // The callback is one global of Bullet's, so setting it again for each object changes nothing;
    // the flag below selects the objects it is called for.
    gContactAddedCallback = &CombineSurfaces;
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

void ContactSurfaces::BeginStep(std::shared_ptr<const PhysicsMaterial> fallback, float gravitySpeed) {
    // A null fallback keeps the one set before.
    if (fallback != nullptr)
        fallbackSurface() = std::move(fallback);
    // With gravity 9.81 and a step of 0.02 s the limit is 0.05 + 0.1962 = 0.2462 metres per
    // second.
    restingSpeed = kRestingSpeed + gravitySpeed;
}

}  // namespace engine
