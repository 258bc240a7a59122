#pragma once

#include <memory>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Sends UI events to the handler interfaces of components. Only running components receive them
// (a disabled behaviour or one on an inactive object does not). An exception in a handler is logged
// with its object and the other handlers still run.
class ExecuteEvents {
public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Sends the event to every handler on the target; true when there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*method)(Data&)) {
        if (target == nullptr || !target->alive())
            return false;
        const std::vector<std::shared_ptr<Component>> components = target->components();
        bool handled = false;
        for (const auto& component : components) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler == nullptr || !Receives(*component))
                continue;
            handled = true;
            RunGuarded(component.get(), [&] { (handler->*method)(eventData); });
        }
        return handled;
    }

    // Sends the event to the first object from `root` up its parents that handles it; returns that object.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData,
                                        Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(root);
        Execute<Handler>(handler, eventData, method);
        return handler;
    }

    // The first object from `root` up its parents with a running handler of this kind; nullptr if none.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* at = root != nullptr && root->alive() ? &root->transform() : nullptr; at != nullptr;
             at = at->parent()) {
            if (CanHandle<Handler>(at->gameObject()))
                return &at->gameObject();
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const GameObject& target) {
        for (const auto& component : target.components()) {
            if (dynamic_cast<Handler*>(component.get()) != nullptr && Receives(*component))
                return true;
        }
        return false;
    }

private:
    static bool Receives(const Component& component) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        return behaviour != nullptr ? behaviour->isActiveAndEnabled() : component.alive();
    }
};

}  // namespace engine
