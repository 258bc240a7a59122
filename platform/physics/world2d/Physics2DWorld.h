#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/physics/queries/RaycastHit2D.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;

// The Box2D world behind the 2D colliders: one static body per running collider, rebuilt from its
// transform and settings before every query. Nothing is simulated; the world only answers ray casts.
class Physics2DWorld {
public:
    static Physics2DWorld& Get();

    // From the colliders' lifecycles.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);

    // The nearest collider on the layers of `layerMask` along the ray, up to `distance`; a ray that
    // starts inside a collider hits it at distance 0 with the point at the origin. A zero direction
    // only tests the origin.
    RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask);

private:
    struct Entry {
        Collider2D* collider;
        b2Body* body;
    };

    Physics2DWorld();
    ~Physics2DWorld() = delete;
    void Reset();
    void Sync();
    void Place(Entry& entry);
    RaycastHit2D HitAtOrigin(const Vector2& origin, const Vector2& direction, int layerMask) const;

    std::unique_ptr<b2World> world_;
    std::vector<Entry> entries_;
};

}  // namespace engine
