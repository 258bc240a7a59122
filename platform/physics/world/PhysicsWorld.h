#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/messages/ContactTracker.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionWorld;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;

namespace engine {

class Collider;
class ConfigurableJoint;
class PairLimit;
class PhysicsMaterial;
class Rigidbody;
class Transform;
struct RaycastHit;
struct StaticGroup;

// The simulation behind the physics components: one single-threaded Bullet world, stepped in the frame
// loop's fixed step after the FixedUpdates. Each step flushes transform writes into the simulation, applies
// forces and moves, steps, writes the poses back to the transforms and sends the trigger and collision
// messages. Queries flush transform writes first, so they see every write made before them.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    const Vector3& gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    std::shared_ptr<PhysicsMaterial> defaultMaterial();
    void SetDefaultMaterial(std::shared_ptr<PhysicsMaterial> material) {
        defaultMaterial_ = std::move(material);
    }
    void WakeAllBodies();

    // From the components' lifecycles.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyKindChanged(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderKindChanged(Collider& collider);
    void ColliderShapeChanged(Collider& collider);
    void AddJoint(ConfigurableJoint& joint);
    void RemoveJoint(ConfigurableJoint& joint);
    void AddConstraint(btTypedConstraint& constraint);
    void RemoveConstraint(btTypedConstraint& constraint);

    // Brings the simulation up to date with the transforms and the colliders' settings.
    void Sync();
    void Step(float step);

    // Synced first.
    btCollisionWorld& collisionWorld();
    // The collider a Bullet result names by its object and the child of a body's compound shape.
    static Collider* ColliderAt(const btCollisionObject& object, int childIndex);
    // The Bullet body of a running Rigidbody; nullptr while it is not simulated.
    static btRigidBody* BulletBodyOf(const Rigidbody& body);
    // The body a running collider belongs to as of the last sync; nullptr for a static collider.
    static Rigidbody* BodyOf(const Collider& collider);
    bool RaycastOne(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);
    const ContactTracker& contacts() const { return contacts_; }

private:
    PhysicsWorld();
    ~PhysicsWorld() = delete;

    void CreateWorld();
    void Reset();
    void RebuildStructure();
    // `grouped`: a static solid collider that shares its object with others.
    void PlaceCollider(Collider& collider, Rigidbody* body, bool grouped);
    void RebuildBodyShape(Rigidbody& body);
    // Brings the static groups in line with the static solid colliders of each object, in creation order.
    void PlaceStaticGroups(const std::unordered_map<const Transform*, std::vector<Collider*>>& staticSolids);
    void BuildStaticGroup(StaticGroup& group);
    void TakeBodyOut(Rigidbody& body);
    void TakeGroupOut(StaticGroup& group);
    void TakeColliderOut(Collider& collider);
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    // Fits the bounds of each compound whose children SyncCollider moved, once however many moved.
    void RefitMovedCompounds();
    // Places the bounds of an object a transform write carried away, and notes it to wake what touched it.
    void NoteMoved(btCollisionObject& object);
    // Wakes the bodies in contact with `object`, or with any object in moved_ (and empties it).
    void WakeTouching(const btCollisionObject& object);
    void WakeTouchingMoved();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<PairLimit> pairLimit_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<ConfigurableJoint*> joints_;
    // Bodies parents first, so that writing a parent's pose never moves a child already written.
    std::vector<Rigidbody*> writeOrder_;
    // The Bullet objects a transform write or a move carried away since their contacts were last woken.
    std::vector<const btCollisionObject*> moved_;
    // The bodies and static groups whose compound children SyncCollider moved.
    std::vector<btCollisionObject*> movedCompounds_;
    // By the transform of the static object whose solid colliders they hold.
    std::unordered_map<const Transform*, std::unique_ptr<StaticGroup>> staticGroups_;
    bool structureDirty_ = true;
    std::uint64_t seenHierarchy_ = ~std::uint64_t{0};
    std::uint64_t seenChanges_ = ~std::uint64_t{0};
    Vector3 gravity_;
    bool queriesHitTriggers_ = true;
    std::shared_ptr<PhysicsMaterial> defaultMaterial_;
    // The default_physics_material setting's material as of this session's first need of it.
    std::shared_ptr<PhysicsMaterial> settingsMaterial_;
    bool settingsMaterialRead_ = false;
    ContactTracker contacts_;
};

}  // namespace engine
