/*
 * Mirrors bodies, colliders and joints into a Bullet world, steps it and casts rays at single
 * colliders. Registering a component or changing its kind mostly sets dirty flags; Sync turns
 * these, and the transform writes since the last one, into Bullet objects before a step or a
 * query. A collider is placed as an object of its own, as part of its body's shape, or as a child
 * of a static group. Step syncs, builds the joints, prepares the bodies, simulates, finishes the
 * bodies with parents first and updates the contacts last.
 */
#include "platform/physics/world/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Settings.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/BodyState.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/ColliderState.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/materials/PhysicsMaterial.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/world/BodyHierarchy.h"
#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/CollisionGroups.h"
#include "platform/physics/world/ContactSurfaces.h"
#include "platform/physics/world/LayerCollisionFilter.h"
#include "platform/physics/world/PairLimit.h"
#include "platform/physics/world/PhysicsProxy.h"
#include "platform/physics/world/StaticGroup.h"

namespace engine {
namespace {

const Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// A compound child's pose is only rewritten when it moved by more than float noise.
constexpr float kChildPoseTolerance = 1e-5f;

void StepHook() {
    PhysicsWorld::Get().Step(Time::fixedDeltaTime());
}

BodyKind KindOf(const Rigidbody* body) {
    if (body == nullptr)
        return BodyKind::Static;
    return body->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

// Keeps the list sorted by instance id, so the order of simulation does not depend on the order in
// which components were registered. The list must already be sorted, and an item must not be in it
// yet, as a second insert would list it twice.
template <class T>
void InsertByCreation(std::vector<T*>& list, T& item) {
    const auto at = std::lower_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    list.insert(at, &item);
}

template <class T>
void EraseByCreation(std::vector<T*>& list, T& item) {
    const auto at = std::lower_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    // The search yields the first entry whose id is not lower, which can be another item or the
    // end; an item not in the list is thus left alone.
    if (at != list.end() && *at == &item)
        list.erase(at);
}

bool Near(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kChildPoseTolerance * kChildPoseTolerance)
        return false;
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    // The dot of two unit quaternions is the cosine of half the angle between them. Its sign is
    // dropped because q and -q are the same rotation.
    return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) <= kChildPoseTolerance;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: Bullet objects alive at exit are not torn down after the components they belong to.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : gravity_(kDefaultGravity) {
    CreateWorld();
    Engine& engine = Engine::Get();
    // The hook may hold `this` because the world lives as long as the process.
    engine.AddResetHook([this] { Reset(); });
    EnsureStageHook<&StepHook>(FrameStage::FixedStep);
}

// A new world for every session: the broadphase tree, the pair cache and the solver keep traces of what
// was simulated before, which would make the same scene run differently the second time.
void PhysicsWorld::CreateWorld() {
    // The world goes first: it holds plain pointers to the solver, the broadphase and the
    // dispatcher, and its destructor still uses them.
    world_.reset();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    // The old broadphase, which pointed to the old limit, is already gone when the limit is
    // replaced here.
    pairLimit_ = std::make_unique<PairLimit>(*broadphase_->getOverlappingPairCache());
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairLimit_.get());
    dispatcher_.reset();
    // The configuration only holds the collision algorithms and the memory pools the dispatcher draws
    // from, empty again once the dispatcher is gone; it is made once, as filling its pools is costly.
    if (configuration_ == nullptr)
        configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    LayerCollisionFilter::Install(*dispatcher_);
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    // Gravity is applied by the bodies themselves, before the damping.
    world_->setGravity(btVector3(0, 0, 0));
    // Bounds are placed for what Bullet moves (the awake bodies) and for what a transform write moved
    // (NoteMoved); placing every static collider's again each step would pair it anew with all it
    // overlaps, which for many colliders in one place costs their count squared every step.
    world_->setForceUpdateAllAabbs(false);
}

// Brings the world back to its state after construction. The joint list is emptied before the
// bodies go, so RemoveBody finds no joint left to tell, and the colliders go before the bodies, so
// it finds no collider to release either.
void PhysicsWorld::Reset() {
    for (ConfigurableJoint* joint : joints_)
        joint->Release();
    joints_.clear();
    // RemoveCollider erases the collider from this list, which ends the loop; taking the last one
    // shifts no others.
    while (!colliders_.empty())
        RemoveCollider(*colliders_.back());
    while (!bodies_.empty())
        RemoveBody(*bodies_.back());
    // Removing the colliders has taken each group out of the Bullet world, so the groups can be
    // freed while that world still stands.
    staticGroups_.clear();
    contacts_.Clear();
    CreateWorld();
    gravity_ = kDefaultGravity;
    queriesHitTriggers_ = true;
    defaultMaterial_.reset();
    settingsMaterial_.reset();
    settingsMaterialRead_ = false;
    // The largest value stands for nothing seen yet, so the next Sync looks at every transform
    // again.
    seenChanges_ = seenHierarchy_ = ~std::uint64_t{0};
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    // Bullet does not simulate a sleeping body, which would otherwise stay where it rests under
    // the old gravity.
    for (Rigidbody* body : bodies_)
        body->WakeUp();
}

// A material set in defaultMaterial_ comes first, then the one the setting names, then a plain
// PhysicsMaterial. The result is not null.
std::shared_ptr<PhysicsMaterial> PhysicsWorld::defaultMaterial() {
    if (defaultMaterial_ != nullptr)
        return defaultMaterial_;
    if (!settingsMaterialRead_) {
        // Set before the load, so a setting that fails is tried and logged once, not at every
        // step; Reset allows another try.
        settingsMaterialRead_ = true;
        if (const auto path = Settings::current().Get(Physics::kDefaultMaterialSetting)) {
            try {
                settingsMaterial_ = AssetRegistry::Load<PhysicsMaterial>(AssetAddress::Path(*path));
            } catch (const AssetError& error) {
                Debug::LogError("Physics: the default material of the setting " +
                                std::string(Physics::kDefaultMaterialSetting) +
                                " cannot be used: " + error.what());
            }
        }
        if (settingsMaterial_ == nullptr)
            settingsMaterial_ = std::make_shared<PhysicsMaterial>();
    }
    return settingsMaterial_;
}

void PhysicsWorld::WakeAllBodies() {
    for (Rigidbody* body : bodies_)
        body->WakeUp();
}

// Null before AddBody and after RemoveBody.
btRigidBody* PhysicsWorld::BulletBodyOf(const Rigidbody& body) {
    return body.state_->body.get();
}

// The owner found by the last rebuild; a change of parent shows only after the next Sync.
Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    return collider.state_->body;
}

// An object with one collider answers with it whatever the index, even when that collider sits in
// a compound of one. Otherwise the index counts into the children, which are listed in the order
// they were added to the compound. No proxy or an index out of range gives null.
Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int childIndex) {
    const auto* proxy = static_cast<const PhysicsProxy*>(object.getUserPointer());
    if (proxy == nullptr || proxy->collider != nullptr)
        return proxy != nullptr ? proxy->collider : nullptr;
    const std::vector<Collider*>& children = *proxy->children;
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<std::size_t>(childIndex)];
}

// Syncs first, so that a query sees the transforms written since the last step.
btCollisionWorld& PhysicsWorld::collisionWorld() {
    Sync();
    return *world_;
}

// Creates the Bullet body without a shape and outside the world; RebuildBodyShape gives it both at
// the next rebuild.
void PhysicsWorld::AddBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, nullptr);
    state.body = std::make_unique<btRigidBody>(info);
    // Without this flag Bullet would give the body the world's gravity each time it is added to
    // the world.
    state.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    ContactSurfaces::Enable(*state.body);
    state.body->setGravity(btVector3(0, 0, 0));
    state.proxy = {nullptr, &state.solids, &body, KindOf(&body), false, 0};
    state.body->setUserPointer(&state.proxy);
    // The component keeps the velocities while it has no Bullet body: RemoveBody saves them, and
    // they are restored here.
    state.body->setLinearVelocity(ToBullet(body.linearVelocity_));
    state.body->setAngularVelocity(ToBullet(body.angularVelocity_));
    state.shapeDirty = true;
    InsertByCreation(bodies_, body);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (state.body == nullptr)
        return;
    TakeBodyOut(body);
    // Read before the Bullet body is destroyed below.
    body.linearVelocity_ = FromBullet(state.body->getLinearVelocity());
    body.angularVelocity_ = FromBullet(state.body->getAngularVelocity());
    // Triggers are released too, as they also name their body. The colliders stay registered, and
    // the next rebuild finds them a new owner.
    for (Collider* collider : colliders_) {
        if (collider->state_->body == &body) {
            TakeColliderOut(*collider);
            collider->state_->body = nullptr;
        }
    }
    // The joints are told while the Bullet body still exists.
    for (ConfigurableJoint* joint : joints_)
        joint->BodyGone(body);
    state.solids.clear();
    state.body.reset();
    // Freed after the body, which points to it.
    state.ownShape.reset();
    EraseByCreation(bodies_, body);
    std::erase(writeOrder_, &body);
    structureDirty_ = true;
}

// Bullet takes group and mask when an object is added, so the body has to leave the world and come
// back. Its triggers are placed again by PlaceCollider, which notices that their group has
// changed.
void PhysicsWorld::BodyKindChanged(Rigidbody& body) {
    TakeBodyOut(body);
    body.state_->shapeDirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.state_->shapeDirty = true;
    InsertByCreation(colliders_, collider);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    contacts_.Forget(collider);
    // Must come before the shape is freed, since the Bullet object, the body or the static group
    // still points to it.
    TakeColliderOut(collider);
    collider.state_->shape.reset();
    collider.state_->body = nullptr;
    EraseByCreation(colliders_, collider);
    structureDirty_ = true;
}

// No shape is marked dirty: a switch between trigger and solid changes the placement or the group,
// and PlaceCollider compares both.
void PhysicsWorld::ColliderKindChanged(Collider& collider) {
    contacts_.Forget(collider);
    structureDirty_ = true;
}

void PhysicsWorld::ColliderShapeChanged(Collider&) {
    structureDirty_ = true;
}

void PhysicsWorld::AddJoint(ConfigurableJoint& joint) {
    InsertByCreation(joints_, joint);
}

void PhysicsWorld::RemoveJoint(ConfigurableJoint& joint) {
    std::erase(joints_, &joint);
}

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint) {
    // The second argument stops the two linked bodies from colliding with each other.
    world_->addConstraint(&constraint, true);
}

void PhysicsWorld::RemoveConstraint(btTypedConstraint& constraint) {
    world_->removeConstraint(&constraint);
}

// Takes a body out of the Bullet world until its shape is rebuilt (before a shape it uses goes away).
void PhysicsWorld::TakeBodyOut(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (state.body != nullptr && state.body->isInWorld()) {
        // Before the removal, which drops the manifolds that tell what touched the body.
        WakeTouching(*state.body);
        world_->removeRigidBody(state.body.get());
    }
    // Marked even when the body was not in the world, so that the next rebuild gives it a shape
    // and adds it.
    state.shapeDirty = true;
}

// Takes a collider out of wherever it is simulated; it is placed again at the next rebuild.
void PhysicsWorld::TakeColliderOut(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.placement == ColliderState::Placement::Standalone) {
        WakeTouching(*state.standalone);
        world_->removeCollisionObject(state.standalone.get());
        state.standalone.reset();
    } else if (state.placement == ColliderState::Placement::BodyChild && state.body != nullptr) {
        // The whole body leaves, not just the child, because its shape uses the collider's shape.
        TakeBodyOut(*state.body);
    } else if (state.placement == ColliderState::Placement::StaticChild && state.staticGroup != nullptr) {
        TakeGroupOut(*state.staticGroup);
    }
    state.placement = ColliderState::Placement::None;
    state.staticGroup = nullptr;
    state.childIndex = -1;
}

// Takes a static group out of the Bullet world until it is built again (before a shape it uses goes away).
void PhysicsWorld::TakeGroupOut(StaticGroup& group) {
    // An object has a broadphase handle only while it is in the world.
    if (group.object->getBroadphaseHandle() != nullptr) {
        WakeTouching(*group.object);
        world_->removeCollisionObject(group.object.get());
    }
    group.dirty = true;
}

// Bullet drops the contacts of an object taken out or carried away without waking what rested on it.
void PhysicsWorld::WakeTouching(const btCollisionObject& object) {
    // Joins the list of moved objects, so one pass also serves those noted earlier and still
    // waiting.
    moved_.push_back(&object);
    WakeTouchingMoved();
}

void PhysicsWorld::WakeTouchingMoved() {
    if (moved_.empty())
        return;
    // Searched in a sorted list, which stays in the cache, rather than marked on the objects, which
    // would cost a read of each object every manifold names.
    std::sort(moved_.begin(), moved_.end());
    const auto isMoved = [this](const btCollisionObject* object) {
        return std::binary_search(moved_.begin(), moved_.end(), object);
    };
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        auto* first = const_cast<btCollisionObject*>(manifold.getBody0());
        auto* second = const_cast<btCollisionObject*>(manifold.getBody1());
        // Bullet's activate leaves static and kinematic objects as they are, so sleeping static
        // colliders stay asleep.
        if (isMoved(first))
            second->activate();
        if (isMoved(second))
            first->activate();
    }
    // The list holds plain pointers, which must not outlast the objects a caller is about to
    // destroy.
    moved_.clear();
}

// The structure comes first, so that moves are applied to objects that exist and have their right
// owner. When no transform was written since the last call, the rest is skipped.
void PhysicsWorld::Sync() {
    if (structureDirty_ || Transform::hierarchyChangeCount() != seenHierarchy_)
        RebuildStructure();
    if (Transform::changeCount() == seenChanges_)
        return;
    seenChanges_ = Transform::changeCount();
    // Bodies go before colliders, because SyncCollider measures a child against its body's Bullet
    // transform. When a body and its child both move 5 along x, the body's frame has moved already
    // and the child's local pose comes out unchanged.
    for (Rigidbody* body : bodies_)
        SyncBody(*body);
    for (Collider* collider : colliders_)
        SyncCollider(*collider);
    RefitMovedCompounds();
    // After the refit, which adds its compounds to the moved list.
    WakeTouchingMoved();
    // A scale change needs new shapes.
    if (structureDirty_)
        RebuildStructure();
}

void PhysicsWorld::NoteMoved(btCollisionObject& object) {
    moved_.push_back(&object);
    // The world does not refresh all bounds by itself, so an object moved by a transform write
    // would keep its old bounds in the broadphase. The object must be in the world.
    world_->updateSingleAabb(&object);
}

// Finds each collider's owner, places the colliders, then assembles the static groups and the body
// shapes from them. The order matters: PlaceCollider makes new shapes and marks the body or group
// that used the old one, and the later passes build again what is marked. Whatever kept its owner,
// kind and shape stays in the world untouched.
void PhysicsWorld::RebuildStructure() {
    structureDirty_ = false;
    seenHierarchy_ = Transform::hierarchyChangeCount();
    BodyHierarchy hierarchy(bodies_);
    std::vector<Rigidbody*> owners;
    owners.reserve(colliders_.size());
    // The solid colliders of each static object, in creation order.
    std::unordered_map<const Transform*, std::vector<Collider*>> staticSolids;
    for (Collider* collider : colliders_) {
        owners.push_back(hierarchy.NearestBody(collider->transform()));
        if (owners.back() == nullptr && !collider->isTrigger())
            staticSolids[&collider->transform()].push_back(collider);
    }
    // Each body's solid colliders, in creation order.
    std::unordered_map<Rigidbody*, std::vector<Collider*>> solids;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        const bool solid = !collider.isTrigger();
        // The map is read only for a solid collider without a body, which the loop above has
        // entered. An object with two boxes and a trigger and no body gives one group of the two
        // boxes, and the trigger stands alone.
        PlaceCollider(collider, owners[i],
                      solid && owners[i] == nullptr && staticSolids.at(&collider.transform()).size() > 1);
        if (owners[i] != nullptr && solid)
            solids[owners[i]].push_back(&collider);
    }
    PlaceStaticGroups(staticSolids);
    std::vector<std::pair<int, Rigidbody*>> byDepth;
    byDepth.reserve(bodies_.size());
    for (Rigidbody* body : bodies_) {
        std::vector<Collider*> mine = std::move(solids[body]);
        // The lists are compared entry by entry, order included, since a child's index in the
        // compound is its place in the list. A body without solid colliders compares with an empty
        // list.
        if (body->state_->shapeDirty || mine != body->state_->solids) {
            TakeBodyOut(*body);
            body->state_->solids = std::move(mine);
            RebuildBodyShape(*body);
        }
        byDepth.emplace_back(hierarchy.Depth(body->transform()), body);
    }
    // Parents come before their children, and the stable sort keeps bodies of equal depth in
    // creation order: depths 2, 0, 1, 0 put the second body first, then the fourth, the third and
    // the first.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    writeOrder_.clear();
    for (const auto& entry : byDepth)
        writeOrder_.push_back(entry.second);
}

// A trigger stands alone even when it has a body, but takes its group from the body's kind. Solid
// colliders of a body become its children; `grouped` sends those without one to a static group. A
// collider already placed this way with a current shape is left as it is.
void PhysicsWorld::PlaceCollider(Collider& collider, Rigidbody* body, bool grouped) {
    ColliderState& state = *collider.state_;
    const bool standalone = (body == nullptr || collider.isTrigger()) && !grouped;
    const int group = CollisionGroup(KindOf(body), collider.isTrigger());
    const auto placement = standalone ? ColliderState::Placement::Standalone
                           : grouped  ? ColliderState::Placement::StaticChild
                                      : ColliderState::Placement::BodyChild;
    // The group is compared only for standalone objects, as a child has none of its own. This is
    // how a trigger notices that its body became kinematic or dynamic.
    const bool placed =
        state.placement == placement && state.body == body && (!standalone || state.group == group);
    if (placed && !state.shapeDirty)
        return;
    // Runs before state.body changes, because it finds the body to take out through the old value.
    TakeColliderOut(collider);
    state.body = body;
    // The new body must leave as well, so that its shape is built again with this child in it.
    if (placement == ColliderState::Placement::BodyChild)
        TakeBodyOut(*body);
    state.shape = collider.CreateShape();
    state.shapeDirty = false;
    state.pose = WorldPose::Of(collider.transform());
    state.placement = placement;
    // A child has its shape and pose now; PlaceStaticGroups or RebuildBodyShape puts it into a
    // compound later in the same rebuild.
    if (!standalone)
        return;
    state.standalone = std::make_unique<btCollisionObject>();
    state.standalone->setCollisionShape(state.shape.get());
    ContactSurfaces::Enable(*state.standalone);
    state.standalone->setWorldTransform(ToBullet(collider.worldCenter(), state.pose.rotation));
    state.proxy = {&collider, nullptr, body, KindOf(body), collider.isTrigger(), collider.GetInstanceID()};
    state.standalone->setUserPointer(&state.proxy);
    // Bullet still finds the contacts of a trigger but does not push anything apart.
    if (collider.isTrigger())
        state.standalone->setCollisionFlags(state.standalone->getCollisionFlags() |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // A static collider sleeps, as Bullet's static bodies do: only a transform write moves its bounds.
    if (body == nullptr)
        state.standalone->setActivationState(ISLAND_SLEEPING);
    state.group = group;
    world_->addCollisionObject(state.standalone.get(), group,
                               CollisionMask(KindOf(body), collider.isTrigger()));
}

// Expects the body to be out of the world and the shapes of its solids to be made. Sets its pose,
// shape and proxy, then adds it with the groups of its present kind.
void PhysicsWorld::RebuildBodyShape(Rigidbody& body) {
    BodyState& state = *body.state_;
    state.pose = WorldPose::Of(body.transform());
    const btTransform frame = ToBullet(state.pose.position, state.pose.rotation);
    state.body->setWorldTransform(frame);
    state.body->setInterpolationWorldTransform(frame);
    state.written = frame;
    std::unique_ptr<btCollisionShape> ownShape;
    btCollisionShape* shape = nullptr;
    // A sole collider on the body's own object, with its centre at zero, has exactly the body's
    // pose, so its shape serves directly. A centre of (0, 1, 0) already needs a compound of one
    // child to hold the offset.
    const bool direct = state.solids.size() == 1 && &state.solids[0]->gameObject() == &body.gameObject() &&
                        state.solids[0]->center() == Vector3();
    if (direct) {
        shape = state.solids[0]->state_->shape.get();
        // The index -1 tells SyncCollider that this collider has no child pose to update.
        state.solids[0]->state_->childIndex = -1;
    } else if (state.solids.empty()) {
        // Stands in for the shape of a body without solid colliders; it pairs with nothing.
        ownShape = std::make_unique<btSphereShape>(0.5f);
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(state.solids.size()));
        const btTransform toBody = frame.inverse();
        for (std::size_t i = 0; i < state.solids.size(); ++i) {
            Collider& child = *state.solids[i];
            const btTransform pose = ToBullet(child.worldCenter(), child.transform().rotation());
            // Child poses are relative to the body: with an unrotated body at (10, 0, 0), a
            // collider centred at (10, 2, 0) sits at (0, 2, 0).
            compound->addChildShape(toBody * pose, child.state_->shape.get());
            child.state_->childIndex = static_cast<int>(i);
        }
        ownShape = std::move(compound);
    }
    // The body is pointed to the new shape before the line below frees the old one.
    state.body->setCollisionShape(shape != nullptr ? shape : ownShape.get());
    state.ownShape = std::move(ownShape);
    body.ApplyDynamics();
    const BodyKind kind = KindOf(&body);
    Collider* single = state.solids.size() == 1 ? state.solids[0] : nullptr;
    state.proxy = {single, &state.solids, &body,
                   kind,   false,         single != nullptr ? single->GetInstanceID() : 0};
    const bool pairs = !state.solids.empty();
    // Zero group and mask fail every test of the pair filter, yet the body is still in the world
    // and is simulated.
    world_->addRigidBody(state.body.get(), pairs ? CollisionGroup(kind, false) : 0,
                         pairs ? CollisionMask(kind, false) : 0);
    state.shapeDirty = false;
}

// Drops the groups whose object no longer has two solid colliders, then builds those that are new,
// dirty or changed in their members. PlaceCollider has run by then, so no collider still refers to
// a group dropped here.
void PhysicsWorld::PlaceStaticGroups(
    const std::unordered_map<const Transform*, std::vector<Collider*>>& staticSolids) {
    for (auto group = staticGroups_.begin(); group != staticGroups_.end();) {
        const auto solids = staticSolids.find(group->first);
        if (solids != staticSolids.end() && solids->second.size() > 1) {
            ++group;
            continue;
        }
        TakeGroupOut(*group->second);
        group = staticGroups_.erase(group);
    }
    // Goes through the colliders rather than the map, whose order depends on addresses, so that
    // groups enter the world in the same order every run.
    for (Collider* collider : colliders_) {
        if (collider->state_->placement != ColliderState::Placement::StaticChild)
            continue;
        const std::vector<Collider*>& solids = staticSolids.at(&collider->transform());
        // Each group once, at its first collider.
        if (solids.front() != collider)
            continue;
        std::unique_ptr<StaticGroup>& group = staticGroups_[&collider->transform()];
        if (group == nullptr)
            group = std::make_unique<StaticGroup>();
        if (!group->dirty && solids == group->solids)
            continue;
        TakeGroupOut(*group);
        group->solids = solids;
        BuildStaticGroup(*group);
    }
}

void PhysicsWorld::BuildStaticGroup(StaticGroup& group) {
    // Unlike a body's compound, this one is made without a tree over its children, so Bullet goes
    // through them one by one.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(group.solids.size()));
    for (std::size_t i = 0; i < group.solids.size(); ++i) {
        Collider& child = *group.solids[i];
        ColliderState& state = *child.state_;
        compound->addChildShape(ToBullet(child.worldCenter(), state.pose.rotation), state.shape.get());
        state.staticGroup = &group;
        state.childIndex = static_cast<int>(i);
    }
    // The children sit at their world poses in a shape that sits at the origin.
    group.object->setWorldTransform(btTransform::getIdentity());
    // The object is moved to the new shape before the old one is freed.
    group.object->setCollisionShape(compound.get());
    group.shape = std::move(compound);
    group.proxy = {nullptr, &group.solids, nullptr, BodyKind::Static, false, 0};
    group.object->setUserPointer(&group.proxy);
    ContactSurfaces::Enable(*group.object);
    // Asleep, as a static collider of its own is.
    group.object->setActivationState(ISLAND_SLEEPING);
    world_->addCollisionObject(group.object.get(), CollisionGroup(BodyKind::Static, false),
                               CollisionMask(BodyKind::Static, false));
    group.dirty = false;
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    const Transform& transform = body.transform();
    // Scale does not matter to the body itself, so the old one is carried over; the colliders
    // watch their own.
    const WorldPose now{transform.position(), WorldPose::RotationOf(transform), state.pose.scale};
    if (now.SamePlacement(state.pose))
        return;
    state.pose = now;
    const btTransform placed = ToBullet(now.position, now.rotation);
    state.body->setWorldTransform(placed);
    // With both transforms set alike, Bullet sees a jump and not a motion from the old place, from
    // which it would derive a velocity for a kinematic body.
    state.body->setInterpolationWorldTransform(placed);
    state.written = placed;
    body.WakeUp();
    // A body outside the world has no bounds in the broadphase to update.
    if (state.body->isInWorld())
        NoteMoved(*state.body);
}

// Carries a transform write over to wherever the collider is placed. A new scale is left to the
// rebuild that Sync runs at the end; a new position or rotation moves the standalone object or the
// child inside its compound.
void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (state.placement == ColliderState::Placement::None)
        return;
    const Transform& transform = collider.transform();
    // Takes the old position and rotation, so that only the scale can differ.
    const WorldPose scaled{state.pose.position, state.pose.rotation, WorldPose::ScaleOf(transform)};
    if (!scaled.SameScale(state.pose)) {
        state.shapeDirty = true;
        structureDirty_ = true;
        return;
    }
    // A body's own shape moves with the body.
    if (state.placement == ColliderState::Placement::BodyChild && state.childIndex < 0)
        return;
    const WorldPose now{transform.position(), WorldPose::RotationOf(transform), scaled.scale};
    if (now.SamePlacement(state.pose))
        return;
    state.pose = now;
    const btTransform pose = ToBullet(collider.worldCenter(), now.rotation);
    if (state.placement == ColliderState::Placement::Standalone) {
        state.standalone->setWorldTransform(pose);
        NoteMoved(*state.standalone);
        return;
    }
    btCollisionObject* holder = nullptr;
    if (state.placement == ColliderState::Placement::BodyChild && state.body != nullptr)
        holder = state.body->state_->body.get();
    else if (state.placement == ColliderState::Placement::StaticChild && state.staticGroup != nullptr &&
             !state.staticGroup->dirty)
        holder = state.staticGroup->object.get();
    if (holder == nullptr || state.childIndex < 0)
        return;
    // The cast holds because only the two functions that build compounds give a child index of 0
    // or more.
    auto& compound = static_cast<btCompoundShape&>(*holder->getCollisionShape());
    const btTransform local = holder->getWorldTransform().inverse() * pose;
    // A child that was merely carried along by its body has kept its local pose, and the compound
    // needs no refit.
    if (Near(local, compound.getChildTransform(state.childIndex)))
        return;
    // The last argument puts off the new bounds, which RefitMovedCompounds computes once per
    // compound however many children moved.
    compound.updateChildTransform(state.childIndex, local, false);
    movedCompounds_.push_back(holder);
}

// In the order the colliders moved, so that the bounds reach the broadphase in the same order every run.
void PhysicsWorld::RefitMovedCompounds() {
    std::unordered_set<const btCollisionObject*> refitted;
    for (btCollisionObject* holder : movedCompounds_) {
        // A compound is listed once per moved child: with three moved children it is refitted at
        // the first entry and skipped at the other two.
        if (!refitted.insert(holder).second)
            continue;
        static_cast<btCompoundShape&>(*holder->getCollisionShape()).recalculateLocalAabb();
        if (holder->getBroadphaseHandle() != nullptr)
            NoteMoved(*holder);
    }
    movedCompounds_.clear();
}

void PhysicsWorld::Step(float step) {
    Sync();
    // After Sync, so that the joints find the bodies with their current shapes and poses.
    for (ConfigurableJoint* joint : joints_)
        joint->Build();
    for (Rigidbody* body : bodies_)
        body->BeginStep(gravity_, step);
    ContactSurfaces::BeginStep(defaultMaterial(), gravity_.magnitude() * step);
    // Zero substeps makes Bullet advance by exactly `step` at once, without saving up time or
    // interpolating.
    world_->stepSimulation(step, 0);
    for (Rigidbody* body : writeOrder_)
        body->EndStep();
    contacts_.Update(*dispatcher_);
}

// Tests the ray against one collider alone, wherever it is placed, and fills `hit` only when it
// returns true. A collider that is not placed gives no hit.
bool PhysicsWorld::RaycastOne(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
    Sync();
    const ColliderState& state = *collider.state_;
    // Written so that a distance that is not a number is refused along with zero and negative
    // ones.
    if (state.placement == ColliderState::Placement::None || !(maxDistance > 0.0f))
        return false;
    const btTransform pose = ToBullet(collider.worldCenter(), collider.transform().rotation());
    // A ray longer than the way through the collider's bounds only costs precision.
    const Bounds bounds = collider.bounds();
    // From 10 away from the centre of bounds whose extents have length 1, the ray needs no more
    // than 11, so a maximum of 1000 is cut to 11.
    const float through = (bounds.center - ray.origin()).magnitude() + bounds.extents.magnitude();
    const btVector3 from = ToBullet(ray.origin());
    const btVector3 to = ToBullet(ray.GetPoint(std::min(maxDistance, through)));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // A temporary object outside the world carries the shape, since the collider may exist in
    // Bullet only as a child of a compound.
    btCollisionObject probe;
    probe.setCollisionShape(state.shape.get());
    probe.setWorldTransform(pose);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &probe, state.shape.get(),
                                    pose, result);
    // When the closest point of the collider is the origin itself, the ray starts in or on the
    // collider, and that counts as no hit.
    if (!result.hasHit() || collider.ClosestPoint(ray.origin()) == ray.origin())
        return false;
    hit.point = FromBullet(result.m_hitPointWorld);
    hit.normal = FromBullet(result.m_hitNormalWorld).normalized();
    // The fraction refers to the shortened ray: 0.5 of a ray cut to 11 is a distance of 5.5,
    // whatever maxDistance was.
    hit.distance = result.m_closestHitFraction * (to - from).length();
    hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
    hit.rigidbody = Ref<Rigidbody>(state.body);
    hit.transform = Ref<Transform>(state.body != nullptr ? &state.body->transform() : &collider.transform());
    return true;
}

}  // namespace engine
