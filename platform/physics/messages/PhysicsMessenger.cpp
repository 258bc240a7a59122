/*
 * Delivers trigger and collision messages to the behaviours on a collider's object and on its
 * body's object, counting each delivery per object. Handlers may destroy objects or components
 * while messages are going out, so targets and receivers are held as refs and tested just before
 * use.
 */
#include "platform/physics/messages/PhysicsMessenger.h"

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace engine {

void PhysicsMessenger::SendTrigger(const Ref<Collider>& receiver, const Ref<Collider>& other, bool enter) {
    if (!receiver || !other)
        return;
    SendToObjects(*receiver, enter ? &PhysicsMessageCounts::triggerEnter : &PhysicsMessageCounts::triggerExit,
                  [&](MonoBehaviour& behaviour) {
                      // A behaviour called earlier for this same message may have destroyed the
                      // other collider.
                      if (!other)
                          return;
                      if (enter)
                          behaviour.OnTriggerEnter(*other);
                      else
                          behaviour.OnTriggerExit(*other);
                  });
}

void PhysicsMessenger::SendCollisionEnter(const Ref<Collider>& receiver, const Ref<Collider>& other,
                                          std::span<const ContactPoint> contacts, bool flip) {
    if (!receiver || !other)
        return;
    // The message is filled once in a member and shared by its receivers, and assigning into the
    // same vector reuses its storage.
    collision_.collider = other;
    collision_.gameObject = Ref<GameObject>(&other->gameObject());
    collision_.rigidbody = Ref<Rigidbody>(PhysicsWorld::BodyOf(*other));
    collision_.contacts.assign(contacts.begin(), contacts.end());
    if (flip) {
        for (ContactPoint& contact : collision_.contacts)
            contact.normal = contact.normal * -1.0f;
    }
    SendToObjects(*receiver, &PhysicsMessageCounts::collisionEnter,
                  [this](MonoBehaviour& behaviour) { behaviour.OnCollisionEnter(collision_); });
}

// The body's object is left null when the collider sits on it, so that it gets the message once
// rather than twice. Both refs are taken before sending, since a handler on the first object may
// destroy the second.
template <class Send>
void PhysicsMessenger::SendToObjects(const Collider& receiver, int PhysicsMessageCounts::*counter,
                                     Send&& send) {
    const Ref<GameObject> own(&receiver.gameObject());
    const Rigidbody* body = PhysicsWorld::BodyOf(receiver);
    const Ref<GameObject> bodyObject(body != nullptr && &body->gameObject() != own.get() ? &body->gameObject()
                                                                                         : nullptr);
    for (const Ref<GameObject>* target : {&own, &bodyObject}) {
        if (!*target)
            continue;
        // Counted once per object before its behaviours run, so an object without any is counted
        // too.
        counts_.Count((*target)->GetInstanceID(), counter);
        SendToBehaviours(**target, send);
    }
}

template <class Send>
void PhysicsMessenger::SendToBehaviours(GameObject& target, Send&& send) {
    // A message may add or remove components; the ones present when it was sent get it.
    receivers_.clear();
    for (const auto& component : target.components()) {
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get()))
            receivers_.emplace_back(behaviour);
    }
    for (const Ref<MonoBehaviour>& receiver : receivers_) {
        // A receiver destroyed by an earlier one in the list comes back null and is skipped.
        if (MonoBehaviour* behaviour = receiver.get())
            RunGuarded(behaviour, [&] { send(*behaviour); });
    }
}

PhysicsMessageCounts PhysicsMessenger::countsFor(const GameObject& gameObject) const {
    return counts_.For(gameObject.GetInstanceID());
}

}  // namespace engine
