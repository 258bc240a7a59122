#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"

namespace engine {

// The first component of type T on the game object; nullptr for none. Unlike GetComponent it makes no
// list, for what the drawing looks up every frame.
template <class T>
T* FirstComponent(const GameObject& owner) {
    for (const auto& component : owner.components()) {
        if (T* match = dynamic_cast<T*>(component.get()))
            return match;
    }
    return nullptr;
}

// The first component of type T on `from` or the nearest active game object above it; nullptr for none.
template <class T>
T* FirstComponentInParent(const Transform* from) {
    for (const Transform* at = from; at != nullptr; at = at->parent()) {
        if (!at->gameObject().activeInHierarchy())
            continue;
        if (T* match = FirstComponent<T>(at->gameObject()))
            return match;
    }
    return nullptr;
}

}  // namespace engine
