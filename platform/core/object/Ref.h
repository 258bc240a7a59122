#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/object/NullReferenceError.h"
#include "platform/core/object/ObjectLife.h"

namespace engine {

class Object;

namespace detail {
std::shared_ptr<const ObjectLife> LifeOf(const Object* object);
[[noreturn]] void ThrowNullReference();
}  // namespace detail

// The reference type for engine objects, also for interfaces implemented by components. It does not
// keep its object alive: once the object is destroyed the Ref compares equal to nullptr, and using it
// throws NullReferenceError.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), life_(object != nullptr ? LifeFor(object) : nullptr) {
        if (life_ == nullptr)
            pointer_ = nullptr;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : pointer_(other.pointer_), life_(other.life_) {}

    // The object, or nullptr when the Ref is empty or the object was destroyed.
    T* get() const { return alive() ? pointer_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!alive())
            detail::ThrowNullReference();
        return *pointer_;
    }
    explicit operator bool() const { return alive(); }

    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref.alive(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* object) const { return get() == object; }

private:
    template <class>
    friend class Ref;
    template <class U, class V>
    friend Ref<U> RefCast(const Ref<V>& ref);

    static std::shared_ptr<const ObjectLife> LifeFor(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return detail::LifeOf(object);
        } else {
            return detail::LifeOf(dynamic_cast<const Object*>(object));
        }
    }
    bool alive() const { return life_ != nullptr && life_->alive; }

    T* pointer_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

// A Ref to the same object seen as U (a derived class or another interface); empty when the object
// is not a U or is gone.
template <class U, class V>
Ref<U> RefCast(const Ref<V>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
