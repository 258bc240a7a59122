#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

// The handlers a component adds to other objects' events while it is enabled, removed again together.
// Adding to a missing object does nothing, and an object destroyed meanwhile is skipped on removal.
class ListenerSet {
public:
    ListenerSet() = default;
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;
    ~ListenerSet() { RemoveAll(); }

    template <class Owner, class... Args>
    void Add(const engine::Ref<Owner>& owner, engine::MulticastEvent<Args...> Owner::*event,
             std::type_identity_t<engine::OwnedCallback<Args...>> handler) {
        if (owner == nullptr)
            return;
        const auto id = ((*owner).*event).Add(std::move(handler));
        removers_.push_back([owner, event, id] {
            if (owner != nullptr)
                ((*owner).*event).Remove(id);
        });
    }

    void AddClick(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> handler) {
        if (button == nullptr)
            return;
        const auto id = button->onClick().AddListener(std::move(handler));
        removers_.push_back([button, id] {
            if (button != nullptr)
                button->onClick().RemoveListener(id);
        });
    }

    // A click of button raises owner's event, while owner exists.
    template <class Owner>
    void AddClickRaising(const engine::Ref<engine::Button>& button, Owner& owner,
                         engine::MulticastEvent<> Owner::*event) {
        AddClick(button, {owner, [self = engine::Ref<Owner>(owner), event] {
                              if (self != nullptr)
                                  ((*self).*event).Invoke();
                          }});
    }

    // A handler that calls method on target while target exists.
    template <class T, class... Args>
    static engine::OwnedCallback<Args...> Calling(T& target, void (T::*method)(Args...)) {
        return {target, [self = engine::Ref<T>(target), method](Args... args) {
                    if (self != nullptr)
                        ((*self).*method)(args...);
                }};
    }

    // A handler removed with the others through `remove`.
    void AddRemover(std::function<void()> remove) { removers_.push_back(std::move(remove)); }

    void RemoveAll() {
        for (const auto& remove : removers_)
            remove();
        removers_.clear();
    }

    bool empty() const { return removers_.empty(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace brenloch
