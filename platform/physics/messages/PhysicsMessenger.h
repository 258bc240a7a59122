#pragma once

#include <span>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/physics/messages/Collision.h"
#include "platform/physics/messages/ContactPoint.h"
#include "platform/physics/messages/MessageCountTable.h"
#include "platform/physics/messages/PhysicsMessageCounts.h"

namespace engine {

class Collider;
class GameObject;
class MonoBehaviour;

// Sends one side of a pair its trigger or collision message: to every behaviour of the collider's object
// and of its body's object, running or not, and counts what each object was sent. Its lists are kept
// from message to message, so sending allocates nothing once they have grown to the level's needs.
class PhysicsMessenger {
public:
    void SendTrigger(const Ref<Collider>& receiver, const Ref<Collider>& other, bool enter);
    // `contacts` as the other side sees them, when `flip`: their normals are turned toward the receiver.
    void SendCollisionEnter(const Ref<Collider>& receiver, const Ref<Collider>& other,
                            std::span<const ContactPoint> contacts, bool flip);
    PhysicsMessageCounts countsFor(const GameObject& gameObject) const;
    void Clear() { counts_.Clear(); }

private:
    template <class Send>
    void SendToObjects(const Collider& receiver, int PhysicsMessageCounts::*counter, Send&& send);
    template <class Send>
    void SendToBehaviours(GameObject& target, Send&& send);

    // The behaviours of the object being sent to, as they were when the message went out.
    std::vector<Ref<MonoBehaviour>> receivers_;
    // The collision being reported, filled in place for each receiver.
    Collision collision_;
    MessageCountTable counts_;
};

}  // namespace engine
