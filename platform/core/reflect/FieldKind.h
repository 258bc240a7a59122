#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/FieldCodec.h"
#include "platform/core/reflect/FieldWriter.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/ParameterTypes.h"
#include "platform/core/reflect/PassedArguments.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

namespace detail {

// A C++ type's name as a reference page shows it: demangled, without namespaces, "string" for the
// standard string.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace detail

// What a serialized field of type V holds, as the component reference shows it: its kind, the names of
// its values for an enum, and for a record or a list of them the record type whose fields it holds with
// the values of a new record.
template <class V>
struct FieldKind {
    static std::string Name() { return detail::ReadableTypeName(typeid(V)); }
    static std::vector<std::string> EnumValues() { return {}; }
    static const TypeInfo* Record() { return nullptr; }
    static nlohmann::json RecordDefault(FieldWriter&) { return nullptr; }
};

template <>
struct FieldKind<std::string> : FieldKind<void> {
    static std::string Name() { return "text"; }
};

template <class E>
requires std::is_enum_v<E> && requires {
    EnumNames(E{});
}
struct FieldKind<E> : FieldKind<void> {
    static std::string Name() { return "enum " + TypeRegistry::Of<E>().name(); }
    static std::vector<std::string> EnumValues() {
        std::vector<std::string> names;
        for (const auto& entry : EnumNames(E{}))
            names.emplace_back(entry.name);
        return names;
    }
};

template <class T>
struct FieldKind<Ref<T>> : FieldKind<void> {
    static std::string Name() { return "reference to " + TypeRegistry::Of<T>().name(); }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldKind<std::shared_ptr<T>> : FieldKind<void> {
    static std::string Name() { return "asset " + detail::ReadableTypeName(typeid(T)); }
};

template <class R>
requires std::is_class_v<R> &&
    (!std::is_base_of_v<Object, R>)&&detail::Reflected<R> struct FieldKind<R> : FieldKind<void> {
    static std::string Name() { return "record " + TypeRegistry::Of<R>().name(); }
    static const TypeInfo* Record() { return &TypeRegistry::Of<R>(); }
    static nlohmann::json RecordDefault(FieldWriter& writer) { return FieldCodec<R>::Write(R{}, writer); }
};

template <class R>
requires std::is_class_v<R> &&(!std::is_base_of_v<Object, R>)&&(
    !std::is_base_of_v<Asset, R>)&&detail::Reflected<R> struct FieldKind<std::shared_ptr<R>> : FieldKind<R> {
};

template <class V>
struct FieldKind<std::vector<V>> : FieldKind<V> {
    static std::string Name() { return "list of " + FieldKind<V>::Name(); }
};

template <class V, std::size_t N>
struct FieldKind<std::array<V, N>> : FieldKind<V> {
    static std::string Name() { return std::to_string(N) + " of " + FieldKind<V>::Name(); }
};

template <class... Args>
struct FieldKind<ListenerEvent<Args...>> : FieldKind<void> {
    static std::string Name() {
        return sizeof...(Args) == 0 ? "event" : "event " + ParameterTypesOf<Args...>().ToString();
    }
};

}  // namespace engine
