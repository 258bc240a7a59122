#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object/Object.h"
#include "platform/core/reflect/MethodInfo.h"
#include "platform/core/reflect/ParameterTypes.h"
#include "platform/core/reflect/TypeRegistry.h"

// How an event's own arguments reach a method called by name: the event passes one pointer per
// argument, each to a value of the argument's passed form, and the method takes each back as the
// type of its parameter. ParameterTypes checks beforehand that the two sides agree.

namespace engine {
namespace detail {

template <class A>
struct PassedForm {
    using type = A;
};
template <class U>
struct PassedForm<Ref<U>> {
    using type = Ref<Object>;
};

template <class A>
inline constexpr bool kIsRef = false;
template <class U>
inline constexpr bool kIsRef<Ref<U>> = true;

}  // namespace detail

// The form in which a value of type A travels: a reference to any engine object or interface as
// Ref<Object>, which the method casts to the type it takes; every other value as itself, without
// const or reference.
template <class A>
using PassedAs = typename detail::PassedForm<std::remove_cvref_t<A>>::type;

namespace detail {

template <class A>
ParameterTypes::Entry ParameterEntry() {
    using Value = std::remove_cvref_t<A>;
    if constexpr (kIsRef<Value>) {
        using Referred = typename Value::element_type;
        if constexpr (std::is_base_of_v<Object, Referred> && !std::is_same_v<Referred, Object>)
            return {typeid(Ref<Object>), &TypeRegistry::Of<Referred>};
    }
    return {typeid(PassedAs<A>), nullptr};
}

// What the event hands on for one argument: a reference converted to Ref<Object>, else the
// argument's own address.
template <class A>
auto Carried(A& argument) {
    if constexpr (kIsRef<std::remove_cvref_t<A>>) {
        return RefCast<Object>(argument);
    } else {
        return &argument;
    }
}

inline void* AddressOf(Ref<Object>& carried) {
    return &carried;
}
template <class V>
void* AddressOf(V* carried) {
    return const_cast<void*>(static_cast<const void*>(carried));
}

}  // namespace detail

template <class... A>
ParameterTypes ParameterTypesOf() {
    return ParameterTypes(std::vector<ParameterTypes::Entry>{detail::ParameterEntry<A>()...});
}

// The value a method's parameter of type A takes from `passed`, which points to a PassedAs<A>.
template <class A>
decltype(auto) ReceivedAs(void* passed) {
    using Value = std::remove_cvref_t<A>;
    if constexpr (detail::kIsRef<Value>) {
        return RefCast<typename Value::element_type>(*static_cast<Ref<Object>*>(passed));
    } else {
        return *static_cast<Value*>(passed);
    }
}

// Calls `method` of `target` with the event's own arguments; the method's parameters accept them.
template <class... A>
void CallWithArguments(Object& target, const MethodInfo& method, A&... arguments) {
    auto carried = std::make_tuple(detail::Carried(arguments)...);
    std::apply(
        [&](auto&... values) {
            void* const pointers[] = {detail::AddressOf(values)...};
            method.callWith(target, pointers);
        },
        carried);
}

}  // namespace engine
