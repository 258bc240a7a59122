#include "platform/physics/messages/ContactTracker.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/messages/Collision.h"
#include "platform/physics/world/BulletConversions.h"
#include "platform/physics/world/CollisionGroups.h"
#include "platform/physics/world/PhysicsProxy.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

// Solid colliders begin touching this close; once touching, a pair lasts while Bullet keeps its contacts.
constexpr float kContactOffset = 0.01f;

// One side of a pair as the collision object's proxy describes it.
struct Side {
    Collider* collider;
    int id;
    bool trigger;
    BodyKind kind;
    const Rigidbody* body;
};

std::optional<Side> SideOf(const btCollisionObject& object, int childIndex) {
    const auto* proxy = static_cast<const PhysicsProxy*>(object.getUserPointer());
    if (proxy == nullptr)
        return std::nullopt;
    if (proxy->collider != nullptr)
        return Side{proxy->collider, proxy->id, proxy->trigger, proxy->kind, proxy->body};
    if (childIndex < 0 || childIndex >= static_cast<int>(proxy->children->size()))
        return std::nullopt;
    Collider* child = (*proxy->children)[static_cast<std::size_t>(childIndex)];
    return Side{child, child->GetInstanceID(), false, proxy->kind, proxy->body};
}

std::vector<ContactPoint> Flipped(std::vector<ContactPoint> contacts) {
    for (ContactPoint& contact : contacts)
        contact.normal = contact.normal * -1.0f;
    return contacts;
}

}  // namespace

void ContactTracker::FindTouches(btCollisionDispatcher& dispatcher, std::vector<Pair>& now) {
    // Each manifold's pair, and whether it comes close enough to begin touching; a pair already touching
    // lasts while Bullet keeps any of its points.
    std::vector<std::pair<Pair, bool>>& candidates = candidates_;
    candidates.clear();
    ForEachPairedManifold(dispatcher,
                          [&](const btPersistentManifold& manifold, int first, int last, const Pair& pair) {
                              const float limit = pair.trigger ? 0.0f : kContactOffset;
                              bool close = false;
                              for (int j = first; j < last && !close; ++j)
                                  close = manifold.getContactPoint(j).getDistance() <= limit;
                              candidates.emplace_back(pair, close);
                          });
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& x, const auto& y) { return x.first.key < y.first.key; });
    now.clear();
    auto before = touching_.begin();
    for (std::size_t i = 0; i < candidates.size();) {
        const Pair& pair = candidates[i].first;
        bool close = false;
        for (; i < candidates.size() && candidates[i].first.key == pair.key; ++i)
            close = close || candidates[i].second;
        while (before != touching_.end() && before->key < pair.key)
            ++before;
        if (close || (before != touching_.end() && before->key == pair.key))
            now.push_back(pair);
    }
}

std::vector<ContactPoint> ContactTracker::ContactsOf(btCollisionDispatcher& dispatcher,
                                                     const Pair& touch) const {
    std::vector<ContactPoint> contacts;
    ForEachPairedManifold(dispatcher, [&](const btPersistentManifold& manifold, int first, int last,
                                          const Pair& pair) {
        if (pair.key != touch.key)
            return;
        // Bullet's normal points from the second object of the manifold toward the first.
        const bool swapped = pair.first != PhysicsWorld::ColliderAt(*manifold.getBody0(),
                                                                    manifold.getContactPoint(first).m_index0);
        for (int j = first; j < last; ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kContactOffset)
                continue;
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
            contacts.push_back(
                {(FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                 normal});
        }
    });
    return contacts;
}

template <class Visit>
void ContactTracker::ForEachPairedManifold(btCollisionDispatcher& dispatcher, Visit&& visit) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold.getNumContacts();
        // The points of a manifold nearly always name the same two colliders (compound children aside), so
        // they go in runs of one pair.
        for (int first = 0; first < count;) {
            const btManifoldPoint& start = manifold.getContactPoint(first);
            int last = first + 1;
            while (last < count && manifold.getContactPoint(last).m_index0 == start.m_index0 &&
                   manifold.getContactPoint(last).m_index1 == start.m_index1)
                ++last;
            if (const auto pair =
                    PairOf(*manifold.getBody0(), start.m_index0, *manifold.getBody1(), start.m_index1))
                visit(manifold, first, last, *pair);
            first = last;
        }
    }
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    FindTouches(dispatcher, touchingNow_);
    const std::vector<Pair>& now = touchingNow_;
    std::vector<Pair> left;
    std::vector<Pair> entered;
    std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(), std::back_inserter(left));
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entered));
    std::swap(touching_, touchingNow_);
    // Refs from here on: a message may switch off or destroy either side of a later pair.
    std::vector<std::tuple<Ref<Collider>, Ref<Collider>, Pair, bool>> messages;
    for (const Pair& pair : left) {
        if (pair.trigger)
            messages.emplace_back(pair.first, pair.second, pair, false);
    }
    for (const Pair& pair : entered)
        messages.emplace_back(pair.first, pair.second, pair, true);
    for (const auto& [first, second, pair, enter] : messages) {
        if (!first || !second || !first->isActiveAndEnabled() || !second->isActiveAndEnabled())
            continue;
        if (pair.trigger) {
            SendTriggerMessage(first, second, enter);
            SendTriggerMessage(second, first, enter);
            continue;
        }
        const std::vector<ContactPoint> contacts = ContactsOf(dispatcher, pair);
        SendCollisionEnter(first, second, contacts);
        SendCollisionEnter(second, first, Flipped(contacts));
    }
}

std::optional<ContactTracker::Pair> ContactTracker::PairOf(const btCollisionObject& object0, int index0,
                                                           const btCollisionObject& object1, int index1) {
    const std::optional<Side> a = SideOf(object0, index0);
    const std::optional<Side> b = a ? SideOf(object1, index1) : std::nullopt;
    if (!b || a->collider == b->collider || (a->body != nullptr && a->body == b->body) ||
        !PairAllowed(a->kind, a->trigger, b->kind, b->trigger))
        return std::nullopt;
    const bool swapped = a->id > b->id;
    const Side& first = swapped ? *b : *a;
    const Side& second = swapped ? *a : *b;
    return Pair{{first.id, second.id}, first.collider, second.collider, a->trigger || b->trigger};
}

void ContactTracker::SendTriggerMessage(const Ref<Collider>& receiver, const Ref<Collider>& other,
                                        bool enter) {
    if (!receiver || !other)
        return;
    SendToObjects(*receiver, enter ? &PhysicsMessageCounts::triggerEnter : &PhysicsMessageCounts::triggerExit,
                  [&](MonoBehaviour& behaviour) {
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
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(&receiver.gameObject())};
    if (const Rigidbody* body = PhysicsWorld::BodyOf(receiver);
        body != nullptr && &body->gameObject() != targets[0].get())
        targets.emplace_back(&body->gameObject());
    for (const Ref<GameObject>& target : targets) {
        if (!target)
            continue;
        ++(counts_[target->GetInstanceID()].*counter);
        for (const auto& behaviour : target->GetComponents<MonoBehaviour>()) {
            if (behaviour != nullptr)
                RunGuarded(behaviour.get(), [&] { send(*behaviour); });
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    const int id = collider.GetInstanceID();
    std::erase_if(touching_,
                  [id](const Pair& pair) { return pair.key.first == id || pair.key.second == id; });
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
