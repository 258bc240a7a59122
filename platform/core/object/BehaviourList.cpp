/*
 * Keeps the slot a behaviour stores for this list equal to its index in items_, so joining,
 * leaving and the duplicate check need no search. Remove leaves a null hole, and ForEach calls
 * Compact only while no pass is running.
 */
#include "platform/core/object/BehaviourList.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/MonoBehaviour.h"

namespace engine {
namespace {

int SlotIndex(LifecycleCallback callback) {
    switch (callback) {
        case LifecycleCallback::Update:
            return 0;
        case LifecycleCallback::FixedUpdate:
            return 1;
        case LifecycleCallback::LateUpdate:
            return 2;
    }
    return 0;
}

}  // namespace

BehaviourList::BehaviourList(LifecycleCallback callback) : callback_(callback) {}

void BehaviourList::LogFailure(const MonoBehaviour& behaviour) {
    Debug::LogException(std::current_exception(), &behaviour);
}

int& BehaviourList::SlotOf(MonoBehaviour& behaviour) const {
    return behaviour.mutableDispatchSlot(SlotIndex(callback_));
}

void BehaviourList::Add(MonoBehaviour& behaviour) {
    int& slot = SlotOf(behaviour);
    // A slot of zero or more means already listed, so a second Add changes nothing.
    if (slot >= 0)
        return;
    slot = static_cast<int>(items_.size());
    items_.push_back(&behaviour);
}

void BehaviourList::Remove(MonoBehaviour& behaviour) {
    // A behaviour that was never on a dispatch list has no slots to look at.
    if (behaviour.dispatchSlot(SlotIndex(callback_)) < 0)
        return;
    int& slot = SlotOf(behaviour);
    // Nulled, not erased: a running ForEach walks by index, and erasing would shift later entries.
    items_[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
}

void BehaviourList::Clear() {
    for (MonoBehaviour* behaviour : items_) {
        if (behaviour != nullptr)
            SlotOf(*behaviour) = -1;
    }
    items_.clear();
    holes_ = 0;
}

void BehaviourList::Compact() {
    std::size_t kept = 0;
    for (MonoBehaviour* behaviour : items_) {
        if (behaviour == nullptr)
            continue;
        SlotOf(*behaviour) = static_cast<int>(kept);
        // Safe in place, as kept never passes the read position: {A, null, B} becomes {A, B}, B's
        // slot going from 2 to 1.
        items_[kept++] = behaviour;
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
