#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/object/Object.h"

namespace engine {

template <class... Args>
class MulticastEvent;
class InputActionEvent;

// Lets the events store a handler that an EventSubscription removes when its scope ends, whatever the
// handler captures; nothing else can make an OwnedCallback without an owner from a capturing lambda.
class ScopedHandlerKey {
    ScopedHandlerKey() = default;
    template <class... Args>
    friend class MulticastEvent;
    friend class InputActionEvent;
};

// A function that captures nothing: a plain function or a lambda with an empty capture list. It cannot
// read an object that is gone, so it may be stored without an owner.
template <class F, class... Args>
concept CaptureFree = std::is_convertible_v < std::decay_t<F>,
void (*)(Args...) > ;

// A callback the platform stores (an event handler, a tween's completion, a delayed call), registered
// with the engine object it belongs to: the object whose method or state it uses. A call keeps the
// owner's storage while it runs; once that storage is gone (the object was destroyed and nothing else
// holds it) the callback is skipped, so it never reads freed memory. A call on an owner that was
// destroyed but is still held runs, and what it does with the object's engine side (its game object,
// its transform, a Ref to it) raises NullReferenceError, which the caller logs. The callback does not
// keep its owner alive between calls: an object handling its own children's events would otherwise
// never be freed. A lambda that captures anything needs its owner: there is no form that stores one
// without it.
template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;

    template <class F>
    requires CaptureFree<F, Args...> OwnedCallback(F function)
        : call_(static_cast<void (*)(Args...)>(function)) {}

    template <class F>
    requires std::invocable<F&, Args...> OwnedCallback(const Object& owner, F function)
        : call_(std::move(function)) {
        Watch(owner);
    }

    template <class F>
    requires std::invocable<F&, Args...> OwnedCallback(ScopedHandlerKey, F function)
        : call_(std::move(function)) {}

    // A method of the owner.
    template <class T, class C, class R, class... P>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Object, T> OwnedCallback(T& owner,
                                                                                   R (C::*method)(P...))
        : call_([object = &owner, method](Args... args) { (object->*method)(args...); }) {
        Watch(owner);
    }

    // The same call, with the same owner, for an event whose arguments it does not need.
    template <class... Other>
    OwnedCallback<Other...> IgnoringArguments() const {
        OwnedCallback<Other...> adapted;
        adapted.call_ = [call = call_](Other...) { call(); };
        adapted.owner_ = owner_;
        adapted.watched_ = watched_;
        return adapted;
    }

    void operator()(Args... args) const {
        if (!watched_) {
            call_(args...);
            return;
        }
        if (const std::shared_ptr<const Object> kept = owner_.lock())
            call_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    // The object the callback belongs to, held for as long as the caller keeps the pointer (through a
    // call and the logging of what it threw); empty for a capture-free function and once the owner's
    // storage is gone.
    std::shared_ptr<const Object> owner() const { return owner_.lock(); }

private:
    template <class... Other>
    friend class OwnedCallback;

    void Watch(const Object& owner) {
        owner_ = owner.weak_from_this();
        // An object that no shared pointer manages (one under construction) cannot be watched; its
        // callback is called as it stands.
        watched_ = !owner_.expired();
    }

    std::function<void(Args...)> call_;
    std::weak_ptr<const Object> owner_;
    bool watched_ = false;
};

}  // namespace engine
