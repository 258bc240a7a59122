#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/physics/messages/ContactPoint.h"
#include "platform/physics/messages/PhysicsMessageCounts.h"

class btCollisionDispatcher;
class btCollisionObject;
class btPersistentManifold;

namespace engine {

class Collider;
class GameObject;

// Finds which collider pairs touch after each step, by diffing Bullet's contact manifolds with the pairs
// of the step before, and sends OnTriggerEnter, OnTriggerExit and OnCollisionEnter for the changes, pair
// by pair in creation order, to each collider's object and its body's object. A collider that stops
// running leaves its pairs without an exit, so entering again after it comes back raises a new enter.
class ContactTracker {
public:
    void Update(btCollisionDispatcher& dispatcher);
    void Forget(const Collider& collider);
    void Clear();
    PhysicsMessageCounts countsFor(const GameObject& gameObject) const;

private:
    using PairKey = std::pair<int, int>;
    // A touching pair, the collider created first first. Raw pointers are safe here: a collider that stops
    // running is forgotten at once.
    struct Pair {
        PairKey key;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        bool operator<(const Pair& other) const { return key < other.key; }
    };
    // The pair two Bullet objects (and compound children) stand for, when it is one that reports.
    static std::optional<Pair> PairOf(const btCollisionObject& object0, int index0,
                                      const btCollisionObject& object1, int index1);
    // Runs visit(manifold, first point, end point, pair) for each run of points naming a reporting pair.
    template <class Visit>
    static void ForEachPairedManifold(btCollisionDispatcher& dispatcher, Visit&& visit);
    // Fills `now` with the pairs touching after the step, sorted.
    void FindTouches(btCollisionDispatcher& dispatcher, std::vector<Pair>& now);
    // The close contacts of a pair, on its first collider.
    std::vector<ContactPoint> ContactsOf(btCollisionDispatcher& dispatcher, const Pair& pair) const;
    void SendTriggerMessage(const Ref<Collider>& receiver, const Ref<Collider>& other, bool enter);
    void SendCollisionEnter(const Ref<Collider>& receiver, const Ref<Collider>& other,
                            const std::vector<ContactPoint>& contacts);
    template <class Send>
    void SendToObjects(const Collider& receiver, int PhysicsMessageCounts::*counter, Send&& send);

    std::vector<Pair> touching_;
    // Kept between steps, so that a step whose touches do not change allocates nothing.
    std::vector<Pair> touchingNow_;
    std::vector<std::pair<Pair, bool>> candidates_;
    std::unordered_map<int, PhysicsMessageCounts> counts_;
};

}  // namespace engine
