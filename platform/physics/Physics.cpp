/*
 * Answers ray, sweep and overlap queries against the Bullet world and forwards the global physics
 * settings to PhysicsWorld. Each query builds a QueryFilter from its layer mask and trigger
 * option, then gives Bullet a callback that maps every reported shape to a Collider and drops the
 * ones the filter refuses. Casts produce a fraction of their length, which FillHit turns into a
 * RaycastHit; overlaps collect colliders around a temporary probe object. The Raycast and Linecast
 * overloads all end in the one Raycast that takes an origin and fills a hit.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerTable.h"
#include "platform/physics/materials/PhysicsMaterial.h"
#include "platform/physics/queries/QueryFilter.h"
#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

// Casts are cut at this length: Bullet's single precision makes longer ones imprecise.
constexpr float kLongestCast = 1e5f;

// For a compound shape Bullet reports the child's index in m_triangleIndex. Without shape info
// there is no child to name, and -1 stands for that.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

// The callbacks use this in place of Bullet's own group and mask test, so only a group of 0 hides
// an object at this stage. Layers and triggers are judged later, per collider, by the QueryFilter.
bool Simulated(const btBroadphaseProxy& proxy) {
    return proxy.m_collisionFilterGroup != 0;
}

// The nearest accepted hit of a ray, skipping colliders the ray starts inside (Bullet reports those at
// distance 0).
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, const Vector3& origin) : filter_(filter), origin_(origin) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Simulated(*proxy); }

    // The returned fraction tells Bullet how much of the ray is still of interest. A refused
    // collider returns it unchanged, so things behind it can still be hit; an accepted one
    // shortens the ray. After a hit at 0.6, one at 0.3 replaces it and one at 0.8 no longer
    // counts.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider =
            PhysicsWorld::ColliderAt(*result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        // The origin counts as inside when ClosestPoint gives it back unchanged, so the comparison
        // is meant to be exact.
        if (collider == nullptr || !filter_.Accepts(*collider) || collider->ClosestPoint(origin_) == origin_)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider_ = collider;
        // A local normal needs only the object's rotation; applying the whole transform would add
        // its position to a direction.
        normal_ = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    Collider* collider() const { return collider_; }
    const btVector3& normal() const { return normal_; }

private:
    // Held by reference, so the filter must outlive the callback.
    const QueryFilter& filter_;
    Vector3 origin_;
    Collider* collider_ = nullptr;
    btVector3 normal_;
};

// One accepted hit of a swept ball: its collider, where and at which fraction of the sweep.
struct SweepHit {
    Collider* collider = nullptr;
    btVector3 point;
    btVector3 normal;
    // 1 is the end of the sweep, 0 its start.
    float fraction = 1.0f;
};

// The accepted hits of a swept ball, skipping colliders the ball overlaps at its start: the nearest one
// only, or with `every` each of them.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    // Passing a vector selects the mode that collects every hit; null keeps only the nearest. The
    // vector belongs to the caller and must outlive the sweep.
    SweepCallback(const QueryFilter& filter, const Vector3& origin, float radius,
                  std::vector<SweepHit>* every = nullptr)
        : filter_(filter), origin_(origin), radius_(radius), every_(every) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Simulated(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* collider =
            PhysicsWorld::ColliderAt(*result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        // The ball overlaps at its start when the collider's closest point is no farther from the
        // centre than the radius. With radius 0.5, a collider 0.4 away is skipped and one 0.6 away
        // is kept; exact contact counts as overlap.
        if (collider == nullptr || !filter_.Accepts(*collider) ||
            (collider->ClosestPoint(origin_) - origin_).magnitude() <= radius_)
            return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so unlike the
        // normal it needs no conversion.
        const SweepHit hit{collider, result.m_hitPointLocal, normal, result.m_hitFraction};
        // Leaving the closest fraction untouched keeps the whole sweep open, so Bullet goes on
        // reporting hits beyond this one. Lowering it here, as the nearest mode does below, would
        // lose the farther colliders.
        if (every_ != nullptr) {
            every_->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        nearest_ = hit;
        return m_closestHitFraction;
    }

    Collider* collider() const { return nearest_.collider; }
    const SweepHit& nearest() const { return nearest_; }

private:
    const QueryFilter& filter_;
    Vector3 origin_;
    float radius_;
    std::vector<SweepHit>* every_;
    SweepHit nearest_;
};

// Every accepted collider that a probe shape overlaps.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject& probe)
        : filter_(filter), probe_(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Simulated(*proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        // Contact points can be reported for shapes that are still apart. A positive distance is a
        // gap, while 0 or less means touching or overlapping.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // Bullet may pass the probe as either object, so the other one and its matching child
        // index are chosen by comparing addresses.
        const bool probeFirst = first->getCollisionObject() == &probe_;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        Collider* collider = PhysicsWorld::ColliderAt(other, probeFirst ? secondIndex : firstIndex);
        // One collider can yield several contact points; the search keeps it in the list once.
        if (collider != nullptr && filter_.Accepts(*collider) &&
            std::find(found_.begin(), found_.end(), collider) == found_.end())
            found_.push_back(collider);
        return 0.0f;
    }

    // In creation order.
    std::vector<Collider*> Sorted() {
        // Bullet's reporting order is no order to rely on. Sorting by ID makes the result
        // repeatable, which also settles which colliders survive when CopyInto runs out of room.
        std::sort(found_.begin(), found_.end(), [](const Collider* a, const Collider* b) {
            return a->GetInstanceID() < b->GetInstanceID();
        });
        return found_;
    }

private:
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
    std::vector<Collider*> found_;
};

// The world's trigger setting is read afresh for each query, so a change to it applies from the
// next one.
QueryFilter FilterOf(int layerMask, QueryTriggerInteraction triggers) {
    return QueryFilter(layerMask, triggers, PhysicsWorld::Get().queriesHitTriggers());
}

// The transform is the body's when there is one, so a hit on a child collider leads to the object
// that moves as a whole. Without a body, the rigidbody reference is made from null and the
// transform is the collider's own.
void FillHit(RaycastHit& hit, Collider& collider, const Vector3& point, const btVector3& normal,
             float distance) {
    Rigidbody* body = PhysicsWorld::BodyOf(collider);
    hit.point = point;
    hit.normal = FromBullet(normal).normalized();
    hit.distance = distance;
    hit.collider = Ref<Collider>(&collider);
    hit.rigidbody = Ref<Rigidbody>(body);
    hit.transform = Ref<Transform>(body != nullptr ? &body->transform() : &collider.transform());
}

// An infinite distance becomes kLongestCast. NaN passes through std::min unchanged here and is
// caught by the callers' length tests.
float CastLength(float maxDistance) {
    return std::min(maxDistance, kLongestCast);
}

void FillHit(RaycastHit& hit, const SweepHit& swept, float length) {
    FillHit(hit, *swept.collider, FromBullet(swept.point), swept.normal, swept.fraction * length);
}

// The accepted hits of a ball of `radius` swept `length` metres from `origin` along `direction`: the
// nearest one, or with `every` all of them unsorted; none for a sweep that covers nothing.
std::vector<SweepHit> SweptBallHits(const Vector3& origin, float radius, const Vector3& direction,
                                    float length, const QueryFilter& filter, bool every) {
    std::vector<SweepHit> found;
    // Written as negated comparisons so that NaN fails as well as zero and negative values. A zero
    // direction has to be refused because it cannot be normalized.
    if (!(length > 0.0f) || !(radius > 0.0f) || direction.sqrMagnitude() == 0.0f)
        return found;
    btSphereShape ball(radius);
    const btTransform from = ToBullet(origin, Quaternion::identity());
    // Normalizing makes the length alone decide the distance: direction (0, 0, 2) with length 5
    // ends 5 metres away, not 10.
    const btTransform to = ToBullet(origin + direction.normalized() * length, Quaternion::identity());
    SweepCallback callback(filter, origin, radius, every ? &found : nullptr);
    PhysicsWorld::Get().collisionWorld().convexSweepTest(&ball, from, to, callback);
    // In the other mode the callback has already written into found and its nearest hit was never
    // set.
    if (!every && callback.collider() != nullptr)
        found.push_back(callback.nearest());
    return found;
}

// The probe is a local object that is never added to the world; contactTest checks it against what
// is there. It only points at the shape, so the shape must live until this returns.
std::vector<Collider*> Overlapping(btCollisionShape& shape, const Vector3& center,
                                   const Quaternion& orientation, int layerMask,
                                   QueryTriggerInteraction triggers) {
    const QueryFilter filter = FilterOf(layerMask, triggers);
    btCollisionWorld& world = PhysicsWorld::Get().collisionWorld();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(center, orientation));
    OverlapCallback callback(filter, probe);
    world.contactTest(&probe, callback);
    return callback.Sorted();
}

// Copies as many as fit and returns that number: 5 found with room for 3 gives 3, the ones with
// the lowest IDs. Entries past the returned count keep their old contents.
int CopyInto(const std::vector<Collider*>& found, std::span<Ref<Collider>> results) {
    const std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i)
        results[i] = Ref<Collider>(found[i]);
    return static_cast<int>(count);
}

std::vector<Collider*> OverlappingSphere(const Vector3& position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) {
    // A negative radius is treated as 0.
    btSphereShape sphere(std::max(radius, 0.0f));
    return Overlapping(sphere, position, Quaternion::identity(), layerMask, triggers);
}

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().SetQueriesHitTriggers(hit);
}

std::shared_ptr<PhysicsMaterial> Physics::defaultMaterial() {
    return PhysicsWorld::Get().defaultMaterial();
}

void Physics::SetDefaultMaterial(std::shared_ptr<PhysicsMaterial> material) {
    PhysicsWorld::Get().SetDefaultMaterial(std::move(material));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const auto outside = [](int layer) { return layer < 0 || layer >= LayerTable::kLayerCount; };
    if (outside(layer1) || outside(layer2)) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers are 0 to 31, not " + std::to_string(layer1) +
                        " and " + std::to_string(layer2));
        return;
    }
    // Leaving early when nothing changes avoids copying the table and waking every body.
    if (LayerTable::current().IgnoresCollision(layer1, layer2) == ignore)
        return;
    // The change is made on a copy, which then replaces the current table as a whole.
    LayerTable table = LayerTable::current();
    table.SetIgnoresCollision(layer1, layer2, ignore);
    LayerTable::SetCurrent(std::move(table));
    // Resting pairs are tested again only while a body of theirs is awake.
    PhysicsWorld::Get().WakeAllBodies();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return LayerTable::current().IgnoresCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// The hit is written only when true is returned; on a miss the caller's value stays as it was.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    const float length = CastLength(maxDistance);
    if (!(length > 0.0f) || direction.sqrMagnitude() == 0.0f)
        return false;
    const QueryFilter filter = FilterOf(layerMask, triggers);
    btCollisionWorld& world = PhysicsWorld::Get().collisionWorld();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction.normalized() * length);
    RayCallback callback(filter, origin);
    world.rayTest(from, to, callback);
    if (callback.collider() == nullptr)
        return false;
    // The fraction gives both the point and the distance. On a 10 metre ray, 0.3 puts the point 3
    // metres along it and the distance at 3.
    const float fraction = callback.m_closestHitFraction;
    FillHit(hit, *callback.collider(), FromBullet(from.lerp(to, fraction)), callback.normal(),
            fraction * length);
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

// The distance in the hit is how far the ball's centre travelled, while the point is where its
// surface made contact, so the two do not measure the same length.
bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    const float length = CastLength(maxDistance);
    const std::vector<SweepHit> found =
        SweptBallHits(origin, radius, direction, length, FilterOf(layerMask, triggers), false);
    if (found.empty())
        return false;
    FillHit(hit, found.front(), length);
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    const float length = CastLength(maxDistance);
    std::vector<SweepHit> found =
        SweptBallHits(origin, radius, direction, length, FilterOf(layerMask, triggers), true);
    // The sweep delivers hits in no useful order, so they are sorted nearest first. Hits at equal
    // fractions may come in either order.
    std::sort(found.begin(), found.end(),
              [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits(found.size());
    for (std::size_t index = 0; index < found.size(); ++index)
        FillHit(hits[index], found[index], length);
    return hits;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

// The segment's own length is the limit, so nothing past the end is hit. If start and end coincide
// the length is 0 and the result is false. The cap on cast length applies here too.
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 along = end - start;
    return Raycast(start, along, hit, along.magnitude(), layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    const std::vector<Collider*> found = OverlappingSphere(position, radius, layerMask, triggers);
    return {found.begin(), found.end()};
}

// Every overlap is gathered and sorted before the copy, so a short span limits what is returned,
// not the work done.
int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    return CopyInto(OverlappingSphere(position, radius, layerMask, triggers), results);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Ref<Collider>> results, const Quaternion& orientation,
                                int layerMask, QueryTriggerInteraction triggers) {
    // Negative half extents are raised to 0 one component at a time: (-1, 2, 3) becomes (0, 2, 3).
    btBoxShape box(ToBullet(Vector3::Max(halfExtents, Vector3())));
    // Bullet gives shapes a collision margin by default; the query uses none.
    box.setMargin(0.0f);
    return CopyInto(Overlapping(box, center, orientation, layerMask, triggers), results);
}

}  // namespace engine
