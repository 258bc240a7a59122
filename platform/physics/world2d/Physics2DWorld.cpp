/*
 * Answers 2D ray casts from a Box2D world that is never stepped. Colliders register and unregister
 * themselves, and an entry pairs each with its static body. A ray cast first rebuilds those bodies
 * from the current transforms, then tests whether the origin lies in a collider, and only then
 * casts a segment through the world. Each fixture carries its collider's address as user data,
 * which is how a Box2D result leads back to a collider.
 */
#include "platform/physics/world2d/Physics2DWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/loop/Engine.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders2d/Collider2D.h"

namespace engine {

namespace {

// Box2D casts segments: an unlimited ray ends this far out, well inside the range where its float
// arithmetic still places hits to a millimetre.
constexpr float kUnlimitedRayLength = 1.0e5f;
// A direction shorter than this has no way to point.
constexpr float kShortestDirection = 1e-6f;

bool OnLayers(const Collider2D& collider, int layerMask) {
    // The mask has one bit per layer: layer 3 tests bit value 8, so masks 8 and 9 accept it and
    // mask 4 does not.
    return (layerMask & (1 << collider.gameObject().layer())) != 0;
}

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

RaycastHit2D HitOn(Collider2D& collider, const Vector2& point, const Vector2& normal, float distance) {
    RaycastHit2D hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = Ref<Collider2D>(&collider);
    hit.transform = Ref<Transform>(&collider.transform());
    return hit;
}

// Keeps the nearest fixture on the ray whose collider is on the mask.
class ClosestHit final : public b2RayCastCallback {
public:
    explicit ClosestHit(int layerMask) : layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = ColliderOf(*fixture);
        // Returning -1 makes Box2D go on as if this fixture were not there; 0 would end the cast.
        if (collider == nullptr || !OnLayers(*collider, layerMask_))
            return -1.0f;
        collider_ = collider;
        point_ = {point.x, point.y};
        normal_ = {normal.x, normal.y};
        fraction_ = fraction;
        // Box2D reports fixtures in no set order. Returning the fraction clips the segment to this
        // hit, so a later report can only be nearer and the last one stored is the nearest.
        return fraction;
    }

    Collider2D* collider_ = nullptr;
    Vector2 point_;
    Vector2 normal_;
    float fraction_ = 0.0f;

private:
    int layerMask_;
};

}  // namespace

Physics2DWorld& Physics2DWorld::Get() {
    // Never deleted, so the reset hook's captured pointer stays valid until the process ends.
    static Physics2DWorld* instance = new Physics2DWorld();
    return *instance;
}

Physics2DWorld::Physics2DWorld() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    Engine::Get().AddResetHook([this] { Reset(); });
}

void Physics2DWorld::Reset() {
    // The entries go together with the old world, which owns the bodies they point to. A collider
    // has to be added again to be found after this.
    entries_.clear();
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
}

void Physics2DWorld::AddCollider(Collider2D& collider) {
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [&collider](const Entry& entry) { return entry.collider == &collider; });
    // The body stays null until the next Sync places it. A second entry for the same collider
    // would give it a second body.
    if (!known)
        entries_.push_back({&collider, nullptr});
}

void Physics2DWorld::RemoveCollider(Collider2D& collider) {
    for (Entry& entry : entries_) {
        // The body must go before its entry: left in the world, its fixture would still name the
        // removed collider to later casts. An entry not yet placed has no body to destroy.
        if (entry.collider == &collider && entry.body != nullptr)
            world_->DestroyBody(entry.body);
    }
    std::erase_if(entries_, [&collider](const Entry& entry) { return entry.collider == &collider; });
}

void Physics2DWorld::Place(Entry& entry) {
    if (entry.body != nullptr)
        world_->DestroyBody(entry.body);
    const Transform& transform = entry.collider->transform();
    const Vector3 position = transform.position();
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position.Set(position.x, position.y);
    // Box2D takes radians, so a turn of 90 degrees becomes about 1.571.
    definition.angle = transform.eulerAngles().z * Mathf::Deg2Rad;
    entry.body = world_->CreateBody(&definition);
    const std::unique_ptr<b2Shape> shape = entry.collider->CreateShape();
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
    // CreateFixture clones the shape, so the local one may be freed on return.
    entry.body->CreateFixture(&fixture);
}

// Colliders are few and queries rare (a tap, a drag step), so every query places them afresh: what
// moved, turned, scaled or changed its size since the last one is then where it is now.
void Physics2DWorld::Sync() {
    for (Entry& entry : entries_)
        Place(entry);
}

// Box2D's ray cast does not report a shape that already contains the start, hence this separate
// test. It needs a Sync first, since it follows each entry's body. Where several colliders overlap
// at the origin, the one added first wins, and the normal points back against the ray.
RaycastHit2D Physics2DWorld::HitAtOrigin(const Vector2& origin, const Vector2& direction,
                                         int layerMask) const {
    const b2Vec2 point(origin.x, origin.y);
    for (const Entry& entry : entries_) {
        if (!OnLayers(*entry.collider, layerMask))
            continue;
        for (const b2Fixture* fixture = entry.body->GetFixtureList(); fixture != nullptr;
             fixture = fixture->GetNext()) {
            if (fixture->TestPoint(point))
                return HitOn(*entry.collider, origin, direction * -1.0f, 0.0f);
        }
    }
    return {};
}

RaycastHit2D Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                     int layerMask) {
    Sync();
    const float length = direction.magnitude();
    const bool zeroDirection = length <= kShortestDirection;
    const Vector2 unit = zeroDirection ? Vector2::zero() : direction * (1.0f / length);
    RaycastHit2D inside = HitAtOrigin(origin, unit, layerMask);
    // The negated comparison also stops a NaN distance here. Box2D needs a segment with some
    // length, so a zero direction must not reach the cast.
    if (inside || zeroDirection || !(distance > 0.0f))
        return inside;
    const float reach =
        std::isfinite(distance) ? std::min(distance, kUnlimitedRayLength) : kUnlimitedRayLength;
    const Vector2 end = origin + unit * reach;
    ClosestHit closest(layerMask);
    world_->RayCast(&closest, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (closest.collider_ == nullptr)
        return {};
    // The fraction is a share of the segment: with a reach of 10, a hit at 0.25 lies 2.5 from the
    // origin.
    return HitOn(*closest.collider_, closest.point_, closest.normal_, closest.fraction_ * reach);
}

}  // namespace engine
