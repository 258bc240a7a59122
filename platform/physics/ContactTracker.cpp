/*
 * Turns Bullet's contact manifolds into trigger and collision messages. Update asks FindTouches
 * for the pairs touching now, compares them with touching_ from the call before, stores the new
 * map and only then sends the differences. FindTouches also reads touching_, because a known pair
 * is held to a looser distance than a new one. Messages go out through SendToObjects, which counts
 * them per object in counts_ and calls the behaviours. Both maps are keyed by instance ID.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Solid colliders begin touching this close; once touching, a pair lasts while Bullet keeps its contacts.
constexpr float kContactOffset = 0.01f;

// Null is a normal input here: a collider without a Rigidbody counts as static.
BodyKind KindOf(const Rigidbody* body) {
    if (body == nullptr)
        return BodyKind::Static;
    return body->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

// Takes its own copy, so the caller's contacts keep their normals; (0, 1, 0) comes back as (0, -1,
// 0).
std::vector<ContactPoint> Flipped(std::vector<ContactPoint> contacts) {
    for (ContactPoint& contact : contacts)
        contact.normal = contact.normal * -1.0f;
    return contacts;
}

}  // namespace

std::map<ContactTracker::PairKey, ContactTracker::Touch> ContactTracker::FindTouches(
    btCollisionDispatcher& dispatcher) const {
    std::map<PairKey, Touch> found;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Looked up per point, not per manifold, because the objects may be compounds whose
            // child index differs from point to point.
            Collider* a = PhysicsWorld::ColliderAt(*manifold.getBody0(), point.m_index0);
            Collider* b = PhysicsWorld::ColliderAt(*manifold.getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b)
                continue;
            const Rigidbody* bodyA = PhysicsWorld::BodyOf(*a);
            const Rigidbody* bodyB = PhysicsWorld::BodyOf(*b);
            // Colliders of one body never touch each other. The null test matters: two colliders
            // without bodies would otherwise compare as sharing one.
            if ((bodyA != nullptr && bodyA == bodyB) ||
                !PairAllowed(KindOf(bodyA), a->isTrigger(), KindOf(bodyB), b->isTrigger()))
                continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // The lower ID goes first, so a pair has one key whichever way round Bullet lists it:
            // IDs 9 and 4 give {4, 9} with swapped true.
            const bool swapped = a->GetInstanceID() > b->GetInstanceID();
            const PairKey key = swapped ? PairKey{b->GetInstanceID(), a->GetInstanceID()}
                                        : PairKey{a->GetInstanceID(), b->GetInstanceID()};
            // A new pair must come closer than an old one needs to stay, which stops flicker at
            // the edge. With a breaking threshold of 0.02, a solid pair 0.015 apart does not start
            // touching, but one already touching goes on.
            const float limit = touching_.contains(key) ? manifold.getContactBreakingThreshold()
                                                        : (trigger ? 0.0f : kContactOffset);
            if (point.getDistance() > limit)
                continue;
            Touch& touch = found[key];
            // A new map entry has empty references, so the first accepted point names the pair and
            // later points only add contacts.
            if (!touch.first) {
                touch.first = swapped ? b : a;
                touch.second = swapped ? a : b;
                touch.trigger = trigger;
            }
            // Bullet's normal points from the second object of the manifold toward the first.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
            touch.contacts.push_back(
                {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                 normal});
        }
    }
    return found;
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    std::map<PairKey, Touch> now = FindTouches(dispatcher);
    std::vector<std::pair<Touch, bool>> changes;
    for (const auto& [key, touch] : touching_) {
        // Only triggers have an exit message; a solid pair that parts just drops out of the map.
        if (touch.trigger && !now.contains(key))
            changes.emplace_back(touch, false);
    }
    for (const auto& [key, touch] : now) {
        if (!touching_.contains(key))
            changes.emplace_back(touch, true);
    }
    // Replaced before sending. The changes hold copies, so a Forget or Clear during a message
    // cannot upset the loop below.
    touching_ = std::move(now);
    for (const auto& [touch, enter] : changes) {
        // A message sent before may have switched off or destroyed either side.
        if (!touch.first || !touch.second || !touch.first->isActiveAndEnabled() ||
            !touch.second->isActiveAndEnabled())
            continue;
        if (touch.trigger) {
            SendTriggerMessage(touch.first, touch.second, enter);
            SendTriggerMessage(touch.second, touch.first, enter);
        } else {
            SendCollisionEnter(touch.first, touch.second, touch.contacts);
            SendCollisionEnter(touch.second, touch.first, Flipped(touch.contacts));
        }
    }
}

void ContactTracker::SendTriggerMessage(const Ref<Collider>& receiver, const Ref<Collider>& other,
                                        bool enter) {
    // Tested again because the first of the pair's two messages may have destroyed a collider
    // before the second is sent.
    if (!receiver || !other)
        return;
    SendToObjects(*receiver, enter ? &PhysicsMessageCounts::triggerEnter : &PhysicsMessageCounts::triggerExit,
                  [&](MonoBehaviour& behaviour) {
                      // An earlier behaviour in the same delivery may have destroyed the other
                      // collider.
                      if (!other)
                          return;
                      if (enter)
                          behaviour.OnTriggerEnter(*other);
                      else
                          behaviour.OnTriggerExit(*other);
                  });
}

void ContactTracker::SendCollisionEnter(const Ref<Collider>& receiver, const Ref<Collider>& other,
                                        const std::vector<ContactPoint>& contacts) {
    if (!receiver || !other)
        return;
    Rigidbody* otherBody = PhysicsWorld::BodyOf(*other);
    const Collision collision{other, Ref<GameObject>(&other->gameObject()), Ref<Rigidbody>(otherBody),
                              contacts};
    SendToObjects(*receiver, &PhysicsMessageCounts::collisionEnter,
                  [&](MonoBehaviour& behaviour) { behaviour.OnCollisionEnter(collision); });
}

template <class Send>
void ContactTracker::SendToObjects(const Collider& receiver, int PhysicsMessageCounts::*counter,
                                   Send&& send) {
    // The body's object is added only if it differs from the collider's, so one holding both is
    // told once.
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(&receiver.gameObject())};
    if (const Rigidbody* body = PhysicsWorld::BodyOf(receiver);
        body != nullptr && &body->gameObject() != targets[0].get())
        targets.emplace_back(&body->gameObject());
    for (const Ref<GameObject>& target : targets) {
        if (!target)
            continue;
        // Counted once per object, even if it has no behaviours.
        ++(counts_[target->GetInstanceID()].*counter);
        for (const auto& behaviour : target->GetComponents<MonoBehaviour>()) {
            if (behaviour != nullptr)
                RunGuarded(behaviour.get(), [&] { send(*behaviour); });
        }
    }
}

// Matches the collider on either side of the key. The counts stay as they are.
void ContactTracker::Forget(const Collider& collider) {
    const int id = collider.GetInstanceID();
    std::erase_if(touching_,
                  [id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
}

void ContactTracker::Clear() {
    touching_.clear();
    counts_.clear();
}

PhysicsMessageCounts ContactTracker::countsFor(const GameObject& gameObject) const {
    const auto found = counts_.find(gameObject.GetInstanceID());
    return found != counts_.end() ? found->second : PhysicsMessageCounts{};
}

}  // namespace engine
