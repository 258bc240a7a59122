#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/FieldCodec.h"
#include "platform/core/reflect/FieldKind.h"
#include "platform/core/reflect/PassedArguments.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

namespace detail {

template <class A>
std::decay_t<A> ArgumentAs(const Argument& argument) {
    using Value = std::decay_t<A>;
    if constexpr (std::is_same_v<Value, Argument>) {
        return argument;
    } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, int> ||
                         std::is_same_v<Value, float> || std::is_same_v<Value, std::string> ||
                         std::is_same_v<Value, Ref<Object>>) {
        const Value* value = std::get_if<Value>(&argument);
        return value != nullptr ? *value : Value{};
    } else {
        // Ref<U> for an engine object type or interface U.
        const Ref<Object>* object = std::get_if<Ref<Object>>(&argument);
        return object != nullptr ? Value(RefCast<typename Value::element_type>(*object)) : Value{};
    }
}

// The parameter types a fixed argument (Argument) can fill.
template <class A>
concept FixedArgumentKind = std::is_same_v<std::decay_t<A>, Argument> || std::is_same_v < std::decay_t<A>,
bool > || std::is_same_v<std::decay_t<A>, int> || std::is_same_v<std::decay_t<A>, float> ||
    std::is_same_v<std::decay_t<A>, std::string> || kIsRef<std::decay_t<A>>;

}  // namespace detail

// Declares what the engine knows of type T: the methods callable by name and the serialized fields.
// Each type does it in its Reflect, declared by ENGINE_REFLECTED (platform/core/reflect/Reflected.h)
// and defined in the type's source file followed by ENGINE_REFLECTION:
//
//     void Door::Reflect(engine::TypeBuilder<Door>& type) {
//         type.Inherits<Interactable>()
//             .Field("speed", &Door::speed_)
//             .Field("lamp", &Door::lamp_)
//             .Method("Open", &Door::Open)
//             .Method("Lock", &Door::Lock);
//     }
//     ENGINE_REFLECTION(Door);
//
// Plain records (structs held in fields) declare their fields the same way in their own Reflect.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Makes methods declared by Base callable by name on T as well.
    template <class Base>
    requires std::is_base_of_v<Base, T> TypeBuilder& Inherits();

    // A method callable by name; its result is dropped. With no parameter or one of bool, int, float,
    // std::string or a Ref it takes a fixed argument (delayed calls, animation events, a listener's
    // set argument); with any parameters it takes the arguments of an event whose argument types match
    // (a listener without a fixed argument).
    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(std::string name, R (C::*method)(A...)) {
        auto callWith = [method](Object& target, void* const* arguments) {
            CallWith(dynamic_cast<T&>(target), method, arguments, std::index_sequence_for<A...>{});
        };
        info_.methods_.push_back({name, ParameterTypesOf<A...>(), FixedCall(name, method), callWith});
        return *this;
    }

    // A serialized field, under the name scenes use for it. Its type is any kind FieldCodec knows: bool,
    // int, float, double, std::string, enums with EnumNames, Vector2/3, Quaternion, Color, Rect, Ref<U>,
    // std::shared_ptr<Asset type>, std::vector of these, records with Reflect, ListenerEvent<...>.
    template <class C, SerializedField V>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, V C::*member) {
        info_.fields_.push_back({std::move(name),
                                 [member](void* self, const nlohmann::json& value, FieldReader& reader) {
                                     FieldCodec<V>::Read(value, detail::SelfAs<T>(self).*member, reader);
                                 },
                                 [member](const void* self, FieldWriter& writer) {
                                     return FieldCodec<V>::Write(detail::SelfAs<T>(self).*member, writer);
                                 },
                                 &FieldKind<V>::Name, &FieldKind<V>::EnumValues, &FieldKind<V>::Record,
                                 &FieldKind<V>::RecordDefault});
        return *this;
    }

    // Marks fields declared so far, the type's own or its bases', as required: the type does nothing
    // useful until a scene sets them, and says so in the log. A name no field has is a fault of Reflect.
    TypeBuilder& Required(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            if (info_.FindField(name) == nullptr)
                Debug::LogError("type '" + info_.name_ +
                                "' marks a field it does not have required: " + std::string(name));
            else
                info_.required_.emplace_back(name);
        }
        return *this;
    }

    // A component the type needs beside it, by its scene name, and where an author puts it.
    TypeBuilder& Needs(std::string type, Companion::Place place = Companion::Place::SameObject) {
        info_.companions_.push_back({std::move(type), place});
        return *this;
    }

    // A serialized property read and written through the type's getter and setter (member functions or
    // callables taking the object), so a scene's value passes the setter's checks and side effects.
    template <class Get, class Set>
    requires std::is_invocable_v<Get, const T&> TypeBuilder& Property(std::string name, Get get, Set set) {
        using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
        static_assert(SerializedField<V>, "the property's type is not a serialized field kind");
        info_.fields_.push_back({std::move(name),
                                 [get, set](void* self, const nlohmann::json& json, FieldReader& reader) {
                                     T& target = detail::SelfAs<T>(self);
                                     V value = std::invoke(get, std::as_const(target));
                                     if (FieldCodec<V>::Read(json, value, reader))
                                         std::invoke(set, target, std::move(value));
                                 },
                                 [get](const void* self, FieldWriter& writer) {
                                     return FieldCodec<V>::Write(std::invoke(get, detail::SelfAs<T>(self)),
                                                                 writer);
                                 },
                                 &FieldKind<V>::Name, &FieldKind<V>::EnumValues, &FieldKind<V>::Record,
                                 &FieldKind<V>::RecordDefault});
        return *this;
    }

private:
    template <class C, class R, class... A>
    static std::function<void(Object&, const Argument&)> FixedCall(const std::string& name,
                                                                   R (C::*method)(A...)) {
        if constexpr (sizeof...(A) == 0) {
            return [method](Object& target, const Argument&) { (dynamic_cast<T&>(target).*method)(); };
        } else if constexpr (sizeof...(A) == 1 && (detail::FixedArgumentKind<A> && ...)) {
            return [method](Object& target, const Argument& argument) {
                (dynamic_cast<T&>(target).*method)(detail::ArgumentAs<A...>(argument));
            };
        } else {
            return [name](Object& target, const Argument&) {
                Debug::LogError("'" + target.type().name() + "' method '" + name +
                                    "' takes an event's arguments " + ParameterTypesOf<A...>().ToString() +
                                    " and cannot be called without them.",
                                &target);
            };
        }
    }

    template <class C, class R, class... A, std::size_t... Index>
    static void CallWith(T& target, R (C::*method)(A...), void* const* arguments,
                         std::index_sequence<Index...>) {
        (void)arguments;
        (target.*method)(ReceivedAs<A>(arguments[Index])...);
    }

    TypeInfo& info_;
};

}  // namespace engine

#include "platform/core/reflect/TypeRegistry.h"

template <class T>
template <class Base>
requires std::is_base_of_v<Base, T> engine::TypeBuilder<T>
&engine::TypeBuilder<T>::Inherits() {
    info_.base_ = &TypeRegistry::Of<Base>();
    return *this;
}

// Defines the DeclareReflection that ENGINE_REFLECTED declared: it runs Type::Reflect on a builder for
// the type's entry in the registry.
#define ENGINE_REFLECTION(Type)                              \
    void Type::DeclareReflection(::engine::TypeInfo& info) { \
        ::engine::TypeBuilder<Type> builder(info);           \
        Reflect(builder);                                    \
    }                                                        \
    static_assert(std::is_same_v<Type::ReflectedType, Type>, \
                  "ENGINE_REFLECTION(" #Type ") needs ENGINE_REFLECTED(" #Type ") in the class")
