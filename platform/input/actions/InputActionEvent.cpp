/*
 * Keeps the handlers of an action event in a shared list and calls them in the order they were
 * added. Add gives each handler a number, by which Remove and the subscriptions find it again.
 * Invoke walks a copy of the list but checks the live one, which lets handlers change the list
 * while it runs.
 */
#include "platform/input/actions/InputActionEvent.h"

#include <algorithm>

namespace engine {

InputActionEvent::InputActionEvent(const InputActionEvent& other)
    : handlers_(std::make_shared<Handlers>(*other.handlers_)), nextHandle_(other.nextHandle_) {}

InputActionEvent& InputActionEvent::operator=(const InputActionEvent& other) {
    if (this != &other) {
        handlers_ = std::make_shared<Handlers>(*other.handlers_);
        // Taking over the counter keeps new handles of the copy from colliding with those of the
        // copied handlers.
        nextHandle_ = other.nextHandle_;
    }
    return *this;
}

InputActionEvent::Handle InputActionEvent::Add(Handler handler) {
    const Handle handle = nextHandle_++;
    handlers_->emplace_back(handle, std::make_shared<const Handler>(std::move(handler)));
    return handle;
}

void InputActionEvent::Remove(Handle handle) {
    RemoveFrom(*handlers_, handle);
}

void InputActionEvent::RemoveFrom(Handlers& handlers, Handle handle) {
    std::erase_if(handlers, [handle](const auto& entry) { return entry.first == handle; });
}

bool InputActionEvent::Contains(Handle handle) const {
    return std::any_of(handlers_->begin(), handlers_->end(),
                       [handle](const auto& entry) { return entry.first == handle; });
}

EventSubscription InputActionEvent::SubscriptionOf(Handle handle) {
    // The weak pointer lets a subscription outlive the event: once the list is gone, removing does
    // nothing.
    return EventSubscription([handlers = std::weak_ptr<Handlers>(handlers_), handle] {
        if (const auto live = handlers.lock())
            RemoveFrom(*live, handle);
    });
}

void InputActionEvent::Invoke(const InputActionCallbackContext& context) const {
    // The copy keeps every handler alive while it runs, even when it removes itself.
    const auto snapshot = *handlers_;
    for (const auto& [handle, handler] : snapshot) {
        // If the first handler removes the second, the copy still holds the second, but this check
        // skips it.
        if (Contains(handle)) {
            (*handler)(context);
        }
    }
}

}  // namespace engine
