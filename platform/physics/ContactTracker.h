#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/PhysicsMessageCounts.h"

class btCollisionDispatcher;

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
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        // On the first collider, normals pointing from the second toward it.
        std::vector<ContactPoint> contacts;
    };

    std::map<PairKey, Touch> FindTouches(btCollisionDispatcher& dispatcher) const;
    void SendTriggerMessage(const Ref<Collider>& receiver, const Ref<Collider>& other, bool enter);
    void SendCollisionEnter(const Ref<Collider>& receiver, const Ref<Collider>& other,
                            const std::vector<ContactPoint>& contacts);
    template <class Send>
    void SendToObjects(const Collider& receiver, int PhysicsMessageCounts::*counter, Send&& send);

    std::map<PairKey, Touch> touching_;
    std::unordered_map<int, PhysicsMessageCounts> counts_;
};

}  // namespace engine
