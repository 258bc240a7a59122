#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/physics/messages/ContactPoint.h"
#include "platform/physics/messages/PhysicsMessageCounts.h"
#include "platform/physics/messages/PhysicsMessenger.h"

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
// Its lists are kept from step to step, so a step allocates nothing once they have grown to the level.
class ContactTracker {
public:
    void Update(btCollisionDispatcher& dispatcher);
    void Forget(const Collider& collider);
    void Clear();
    PhysicsMessageCounts countsFor(const GameObject& gameObject) const {
        return messenger_.countsFor(gameObject);
    }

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
    // A run of one manifold's points naming a reporting pair, and whether they come close enough to
    // begin touching.
    struct Candidate {
        Pair pair;
        const btPersistentManifold* manifold = nullptr;
        int first = 0;
        int last = 0;
        bool close = false;
    };
    // A pair that began or stopped touching, with the range of its contacts in contacts_ when it is a
    // collision. Refs: a message may switch off or destroy either side of a later pair.
    struct Change {
        Ref<Collider> first;
        Ref<Collider> second;
        Pair pair;
        bool enter = false;
        std::size_t contactsBegin = 0;
        std::size_t contactsEnd = 0;
    };

    // The pair two Bullet objects (and compound children) stand for, when it is one that reports.
    static std::optional<Pair> PairOf(const btCollisionObject& object0, int index0,
                                      const btCollisionObject& object1, int index1);
    void FindCandidates(btCollisionDispatcher& dispatcher);
    // Puts the candidates in order_, by pair and then manifold; the order of the step before when the
    // manifolds name the same pairs in the same order, as they do while nothing begins or ends touching.
    void SortCandidates();
    // Fills touchingNow_ with the pairs touching after the step, sorted.
    void FindTouches();
    void CollectChanges();
    // Appends the close contacts of a pair, on its first collider, to contacts_.
    void CollectContacts(const Pair& pair);
    void Send(const Change& change);

    std::vector<Pair> touching_;
    std::vector<Pair> touchingNow_;
    std::vector<Candidate> candidates_;
    std::vector<std::size_t> order_;
    std::vector<PairKey> orderedKeys_;
    std::vector<Pair> left_;
    std::vector<Pair> entered_;
    std::vector<Change> changes_;
    std::vector<ContactPoint> contacts_;
    PhysicsMessenger messenger_;
};

}  // namespace engine
