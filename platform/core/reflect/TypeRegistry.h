#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/core/reflect/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;
class Component;

namespace detail {

// The class whose Reflect declaration T sees: T itself when it declares one, else its nearest base.
template <class F>
struct ReflectOwner;
template <class C>
struct ReflectOwner<void (*)(TypeBuilder<C>&)> {
    using type = C;
};

}  // namespace detail

// Every object type the engine knows, found by C++ type or by registered name. A type is known from
// its first use; registering it gives it the name scenes and prefabs use.
class TypeRegistry {
public:
    template <class T>
    static const TypeInfo& Of() {
        static const TypeInfo& info = Build<T>();
        return info;
    }

    // Registers T under `name` for lookup by name.
    template <class T>
    static void Register(std::string name) {
        Rename(const_cast<TypeInfo&>(Of<T>()), std::move(name));
    }

    static const TypeInfo* Find(std::string_view name);

private:
    template <class T>
    static const TypeInfo& Build();

    // The entry for `type`, and whether it was just created (and so still needs its declarations).
    static std::pair<TypeInfo*, bool> Entry(std::type_index type);
    static std::string ShortName(const char* mangled);
    static void Rename(TypeInfo& info, std::string name);
};

template <class T>
void RegisterType(std::string name) {
    TypeRegistry::Register<T>(std::move(name));
}

template <class T>
const TypeInfo& TypeRegistry::Build() {
    auto [info, created] = Entry(std::type_index(typeid(T)));
    if (!created)
        return *info;
    info->name_ = ShortName(typeid(T).name());
    if constexpr (requires { T::template LifecycleCallbacksOf<T>(); }) {
        info->callbacks_ = T::template LifecycleCallbacksOf<T>();
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
        info->factory_ = [] { return std::make_shared<T>(); };
    }
    if constexpr (requires { &T::Reflect; }) {
        using Owner = typename detail::ReflectOwner<decltype(&T::Reflect)>::type;
        if constexpr (std::is_same_v<Owner, T>) {
            TypeBuilder<T> builder(*info);
            T::Reflect(builder);
        } else {
            info->base_ = &Of<Owner>();
        }
    }
    return *info;
}

}  // namespace engine
