/*
 * Lets Bullet's default callback collide a pair, then removes the points whose two colliders are
 * on layers that ignore each other. The test is made per point because one compound can hold
 * colliders of several layers. The callback is stored in the dispatcher, so each new dispatcher
 * needs its own Install.
 */
#include "platform/physics/world/LayerCollisionFilter.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

bool LayersIgnore(const LayerTable& table, const btPersistentManifold& manifold,
                  const btManifoldPoint& point) {
    const Collider* first = PhysicsWorld::ColliderAt(*manifold.getBody0(), point.m_index0);
    const Collider* second = PhysicsWorld::ColliderAt(*manifold.getBody1(), point.m_index1);
    // A point with a side that names no collider is kept.
    return first != nullptr && second != nullptr &&
           table.IgnoresCollision(first->gameObject().layer(), second->gameObject().layer());
}

void DropIgnoredPoints(const LayerTable& table, btPersistentManifold& manifold) {
    // Runs from the end because Bullet fills a removed point's slot with the last one, which a
    // forward loop would skip.
    for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
        if (LayersIgnore(table, manifold, manifold.getContactPoint(i)))
            manifold.removeContactPoint(i);
    }
}

void FilterByLayers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    const LayerTable& table = LayerTable::current();
    if (!table.ignoresAny() || pair.m_algorithm == nullptr)
        return;
    // Kept from pair to pair: only its size changes.
    static btManifoldArray manifolds;
    // Bullet appends to the array, so the previous pair's manifolds must go first.
    manifolds.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        DropIgnoredPoints(table, *manifolds[i]);
}

}  // namespace

void LayerCollisionFilter::Install(btCollisionDispatcher& dispatcher) {
    dispatcher.setNearCallback(&FilterByLayers);
}

}  // namespace engine
