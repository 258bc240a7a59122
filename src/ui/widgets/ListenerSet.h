#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

// The handlers a component adds to other objects' events (while it is enabled, or for its life), removed
// again together. Adding to a missing object does nothing, and an object destroyed meanwhile is skipped on
// removal. A window that closes is deactivated and enabled again when it opens, so handlers left on would
// be called once more after every reopening.
class ListenerSet {
public:
    using Phase = engine::InputActionEvent& (*)(engine::InputAction&);

    static engine::InputActionEvent& Started(engine::InputAction& action);
    static engine::InputActionEvent& Canceled(engine::InputAction& action);

    ListenerSet() = default;
    ListenerSet(const ListenerSet&) = delete;
    ListenerSet& operator=(const ListenerSet&) = delete;
    ~ListenerSet() { RemoveAll(); }

    template <class Owner, class Holder, class... Args>
    requires std::is_base_of_v<Holder, Owner>
    void Add(const engine::Ref<Owner>& owner, engine::MulticastEvent<Args...> Holder::*event,
             std::type_identity_t<engine::OwnedCallback<Args...>> handler) {
        if (owner == nullptr)
            return;
        const auto id = ((*owner).*event).Add(std::move(handler));
        removers_.push_back([owner, event, id] {
            if (owner != nullptr)
                ((*owner).*event).Remove(id);
        });
    }

    // A listener on the control's event reached through `event` (a button's onClick, a toggle's
    // onValueChanged).
    template <class Control, class Holder, class... Args>
    requires std::is_base_of_v<Holder, Control>
    void AddListener(const engine::Ref<Control>& control, engine::ListenerEvent<Args...>& (Holder::*event)(),
                     std::type_identity_t<engine::OwnedCallback<Args...>> handler) {
        if (control == nullptr)
            return;
        const auto id = ((*control).*event)().AddListener(std::move(handler));
        removers_.push_back([control, event, id] {
            if (control != nullptr)
                ((*control).*event)().RemoveListener(id);
        });
    }

    void AddClick(const engine::Ref<engine::Button>& button, engine::OwnedCallback<> handler) {
        AddListener(button, &engine::Button::onClick, std::move(handler));
    }

    // A handler on the action's started or canceled callback (`phase`); nothing for an empty action field.
    // The action's asset is kept while the handler is on it.
    void AddAction(const engine::InputActionProperty& property, Phase phase,
                   engine::OwnedCallback<const engine::InputActionCallbackContext&> handler);
    // The same for a handler that does not need the callback's context.
    void AddAction(const engine::InputActionProperty& property, Phase phase,
                   engine::OwnedCallback<> handler) {
        AddAction(property, phase, handler.IgnoringArguments<const engine::InputActionCallbackContext&>());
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
