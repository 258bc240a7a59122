#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/object/EventSubscription.h"
#include "platform/core/object/OwnedCallback.h"

namespace engine {

class InputActionCallbackContext;

// A multicast callback of an input action. Adding returns a handle that removes the handler again. A handler
// may remove itself or others, or disable the action, while the event is being raised: a removed handler is
// not called any more, a handler added meanwhile is called from the next raise on. A handler is added with
// the object it belongs to (action.performed().Add(*this, &Type::OnJump)), and is skipped once that
// object's storage is gone; only one that captures nothing goes without.
class InputActionEvent {
public:
    using Handler = OwnedCallback<const InputActionCallbackContext&>;
    using Handle = std::uint64_t;

    InputActionEvent() = default;
    // A copy (of a cloned action) has the handlers of the original, and its own list of them.
    InputActionEvent(const InputActionEvent& other);
    InputActionEvent& operator=(const InputActionEvent& other);

    Handle Add(Handler handler);
    template <class Owner, class F>
    Handle Add(Owner& owner, F&& function) {
        return Add(Handler(owner, std::forward<F>(function)));
    }
    // A handler removed when the returned subscription goes, for one that captures a scope's locals.
    template <class F>
    requires std::invocable<F&, const InputActionCallbackContext&>
    [[nodiscard]] EventSubscription Subscribe(F function) {
        return SubscriptionOf(Add(Handler(ScopedHandlerKey{}, std::move(function))));
    }
    void Remove(Handle handle);
    Handle operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(Handle handle) { Remove(handle); }
    std::size_t count() const { return handlers_->size(); }

    void Invoke(const InputActionCallbackContext& context) const;

private:
    // Shared with the subscriptions, which may outlive the event.
    using Handlers = std::vector<std::pair<Handle, std::shared_ptr<const Handler>>>;

    static void RemoveFrom(Handlers& handlers, Handle handle);
    bool Contains(Handle handle) const;
    EventSubscription SubscriptionOf(Handle handle);

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
    Handle nextHandle_ = 1;
};

}  // namespace engine
