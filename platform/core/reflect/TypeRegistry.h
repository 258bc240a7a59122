#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/reflect/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;
class Component;

namespace detail {

template <class T>
concept Reflected = requires {
    typename T::ReflectedType;
};

// T lists its own fields and methods: ENGINE_REFLECTED(T) in T itself rather than in a base.
template <class T>
concept ReflectsItself = Reflected<T> && std::is_same_v<typename T::ReflectedType, T>;

// T has a Reflect of its own, written by hand rather than declared through ENGINE_REFLECTED(T).
template <class T>
concept DeclaresOwnReflect = requires {
    static_cast<void (*)(TypeBuilder<T>&)>(&T::Reflect);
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
    // Every type registered under a name, each once under its latest name, in the order of the names.
    static std::vector<const TypeInfo*> Registered();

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
        info->factory_ = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
    }
    static_assert(detail::ReflectsItself<T> || !detail::DeclaresOwnReflect<T>,
                  "a type with its own Reflect declares it with ENGINE_REFLECTED");
    if constexpr (detail::ReflectsItself<T>) {
        T::DeclareReflection(*info);
    } else if constexpr (detail::Reflected<T>) {
        info->base_ = &Of<typename T::ReflectedType>();
    }
    return *info;
}

}  // namespace engine
