/*
 * Maps each kind of field value to its JSON form through specializations of one template, picked
 * at compile time by the field's type. Containers, records and listener events call the codecs of
 * what they hold, so a nested type works as soon as its own codec exists. Reads of several parts
 * build a local value and assign the field at the end, so a failed read leaves it untouched.
 * References, assets, lists and records can return true although a part could not be read.
 * FieldReader and FieldWriter handle what depends on the surroundings, such as references.
 */
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/assets/Asset.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/FieldReader.h"
#include "platform/core/reflect/FieldWriter.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

// How one kind of field value is read from JSON and written back. Read assigns `out` and returns true,
// or logs the problem through the reader and returns false, leaving `out` as it was.
template <class V>
struct FieldCodec;

// Holds when both halves of a codec exist with exactly these return types. A type without a
// specialization fails the test instead of causing an error, as the primary template is only
// declared.
template <class V>
concept SerializedField = requires(const nlohmann::json& json, V& value, FieldReader& reader,
                                   FieldWriter& writer) {
    { FieldCodec<V>::Read(json, value, reader) } -> std::same_as<bool>;
    { FieldCodec<V>::Write(value, writer) } -> std::same_as<nlohmann::json>;
};

namespace detail {

// Values the JSON library reads directly, once the JSON value's type is checked.
template <class V, auto IsKind, const char* Expected>
struct JsonValueCodec {
    static bool Read(const nlohmann::json& json, V& out, FieldReader& reader) {
        // Tested first because get converts more than it should: for an int, 2.5 would come back
        // as 2.
        if (!IsKind(json)) {
            reader.WrongType(Expected, json);
            return false;
        }
        out = json.get<V>();
        return true;
    }
    static nlohmann::json Write(const V& value, FieldWriter&) { return value; }
};

// Named arrays rather than literals at the point of use, as a string literal cannot be a template
// argument.
inline constexpr char kBooleanText[] = "a boolean";
inline constexpr char kIntText[] = "a whole number in the range of int";
inline constexpr char kNumberText[] = "a number";
inline constexpr char kFloatText[] = "a number in the range of float";
inline constexpr char kTextText[] = "a text";
inline constexpr auto kIsBoolean = [](const nlohmann::json& json) { return json.is_boolean(); };
inline constexpr auto kIsNumber = [](const nlohmann::json& json) { return json.is_number(); };
inline constexpr auto kIsString = [](const nlohmann::json& json) { return json.is_string(); };
// A number a float can hold: every whole number of JSON does; a larger one with a fraction or an
// exponent (1e39) does not convert. An infinity, which only a value kept in memory can hold (a clone's
// copy of a field), stays infinite.
inline constexpr auto kIsFloat = [](const nlohmann::json& json) {
    if (!json.is_number())
        return false;
    // The largest whole number the library keeps, about 1.8e19, is far below float's limit of
    // about 3.4e38. It may still be rounded: 16777217 becomes 16777216.
    if (!json.is_number_float())
        return true;
    // Compared as a double, since narrowing a value out of float's range is undefined. NaN fails
    // both tests and is refused.
    const double value = json.get<double>();
    return std::isinf(value) || std::abs(value) <= std::numeric_limits<float>::max();
};
// A number written with a fraction, even 5.0, is not an integer to the library and is refused.
inline constexpr auto kIsInt = [](const nlohmann::json& json) {
    if (!json.is_number_integer())
        return false;
    // Values above the signed 64-bit range would wrap if read as std::int64_t:
    // 18446744073709551615 would turn into -1 and pass. 3000000000 is refused here, being above
    // 2147483647.
    if (json.is_number_unsigned())
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto value = json.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
};

// Structs of named float members (vectors, quaternions, colours, rectangles), as JSON objects.
template <class V, std::size_t N>
struct FloatMembersCodec {
    using Members = std::array<std::pair<const char*, float V::*>, N>;

    // Accepts exactly the listed names: the size test rules out extra members and the lookups rule
    // out missing ones. For a Vector2, an object of x, y and z fails on its size of 3, while x and
    // z pass the size test and fail at y.
    static bool Read(const nlohmann::json& json, V& out, FieldReader& reader, const Members& members,
                     const char* expected) {
        // Filled in a copy, so a bad third member does not leave the first two assigned.
        V value = out;
        bool complete = json.is_object() && json.size() == N;
        for (const auto& [name, member] : members) {
            if (!complete)
                break;
            const auto found = json.find(name);
            complete = found != json.end() && kIsFloat(*found);
            if (complete)
                value.*member = found->template get<float>();
        }
        if (!complete) {
            reader.WrongType(expected, json);
            return false;
        }
        out = value;
        return true;
    }
    static nlohmann::json Write(const V& value, const Members& members) {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [name, member] : members)
            json[name] = value.*member;
        return json;
    }
};

// Supplies Read and Write to a codec that derives from it and declares kMembers and kExpected.
// Those are named only inside the function bodies, which are instantiated when used, after the
// derived codec is complete.
template <class V, std::size_t N>
struct NamedFloats {
    using Codec = FloatMembersCodec<V, N>;
    static bool Read(const nlohmann::json& json, V& out, FieldReader& reader) {
        return Codec::Read(json, out, reader, FieldCodec<V>::kMembers, FieldCodec<V>::kExpected);
    }
    static nlohmann::json Write(const V& value, FieldWriter&) {
        return Codec::Write(value, FieldCodec<V>::kMembers);
    }
};

// Turns an asset's address into the JSON that names it. Settings are themselves JSON text and must
// hold an object, since the path or key is added to it as a member. Without settings, the result
// for a path is just {"path": text}; parsing an empty text would throw.
inline nlohmann::json AddressJson(const AssetAddress& address) {
    nlohmann::json json =
        address.settings.empty() ? nlohmann::json::object() : nlohmann::json::parse(address.settings);
    json[address.kind == AssetAddress::Kind::Path ? "path" : "key"] = address.text;
    return json;
}

// Recovers the typed object from an untyped pointer. For types derived from Object the pointer
// must have been made from an Object*, for others from a T*; mixing the two is undefined
// behaviour.
template <class T>
T& SelfAs(void* self) {
    // The step through Object lets the compiler adjust the address when Object is not the first
    // base of T.
    if constexpr (std::is_base_of_v<Object, T>) {
        // A field is only read into an object of the type that declares it (or a type derived from it).
        return static_cast<T&>(*static_cast<Object*>(self));
    } else {
        return *static_cast<T*>(self);
    }
}

template <class T>
const T& SelfAs(const void* self) {
    return SelfAs<T>(const_cast<void*>(self));
}

}  // namespace detail

template <>
struct FieldCodec<bool> : detail::JsonValueCodec<bool, detail::kIsBoolean, detail::kBooleanText> {};
template <>
struct FieldCodec<int> : detail::JsonValueCodec<int, detail::kIsInt, detail::kIntText> {};
template <>
struct FieldCodec<float> : detail::JsonValueCodec<float, detail::kIsFloat, detail::kFloatText> {};
// Needs no range test, as double is the type the library itself keeps fractions in.
template <>
struct FieldCodec<double> : detail::JsonValueCodec<double, detail::kIsNumber, detail::kNumberText> {};
template <>
struct FieldCodec<std::string> : detail::JsonValueCodec<std::string, detail::kIsString, detail::kTextText> {};

template <>
struct FieldCodec<Vector2> : detail::NamedFloats<Vector2, 2> {
    static constexpr Codec::Members kMembers{{{"x", &Vector2::x}, {"y", &Vector2::y}}};
    static constexpr const char* kExpected = "a Vector2 {\"x\", \"y\"}";
};
template <>
struct FieldCodec<Vector3> : detail::NamedFloats<Vector3, 3> {
    static constexpr Codec::Members kMembers{{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
    static constexpr const char* kExpected = "a Vector3 {\"x\", \"y\", \"z\"}";
};
template <>
struct FieldCodec<Quaternion> : detail::NamedFloats<Quaternion, 4> {
    static constexpr Codec::Members kMembers{
        {{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}};
    static constexpr const char* kExpected = "a Quaternion {\"x\", \"y\", \"z\", \"w\"}";
};
template <>
struct FieldCodec<Color> : detail::NamedFloats<Color, 4> {
    // Alpha has no default: a colour with only r, g and b has size 3 and is refused. Values are
    // not clamped.
    static constexpr Codec::Members kMembers{
        {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
    static constexpr const char* kExpected = "a Color {\"r\", \"g\", \"b\", \"a\"}";
};
template <>
struct FieldCodec<Rect> : detail::NamedFloats<Rect, 4> {
    static constexpr Codec::Members kMembers{
        {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
    static constexpr const char* kExpected = "a Rect {\"x\", \"y\", \"width\", \"height\"}";
};

// Enums with an EnumNames table, by name.
template <class E>
requires std::is_enum_v<E> && requires {
    EnumNames(E{});
}
struct FieldCodec<E> {
    // Names are compared exactly, case included, and the first match in the table wins. Numbers
    // are refused even when they equal a value of the enum.
    static bool Read(const nlohmann::json& json, E& out, FieldReader& reader) {
        if (json.is_string()) {
            for (const auto& entry : EnumNames(E{})) {
                if (json.get<std::string>() == entry.name) {
                    out = entry.value;
                    return true;
                }
            }
            reader.Error("unknown name " + json.dump() + " of enum '" + TypeRegistry::Of<E>().name() + "'");
            return false;
        }
        reader.WrongType("the name of a value of '" + TypeRegistry::Of<E>().name() + "'", json);
        return false;
    }
    static nlohmann::json Write(const E& value, FieldWriter&) {
        for (const auto& entry : EnumNames(E{})) {
            if (entry.value == value)
                return entry.name;
        }
        // A value without a name is written as null, which Read refuses, leaving the field as it
        // was.
        return nullptr;
    }
};

// References to game objects and components (and interfaces they implement). A reference that names
// nothing, or an object of the wrong type, is logged and left empty.
template <class T>
struct FieldCodec<Ref<T>> {
    // Returns true even when nothing was found: the field is then emptied, not kept. The list
    // codec therefore keeps an empty reference as an element.
    static bool Read(const nlohmann::json& json, Ref<T>& out, FieldReader& reader) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (FieldReader::IsAssetAddress(json)) {
                out = reader.LoadObjectAsset<T>(json);
                return true;
            }
        }
        Object* target = reader.ResolveReference(json);
        T* typed = dynamic_cast<T*>(target);
        // Only a found object of the wrong type is reported here; a null target passes on as an
        // empty reference.
        if (target != nullptr && typed == nullptr)
            reader.Error("the referenced object is a '" + target->type().name() + "', not a '" +
                         TypeRegistry::Of<T>().name() + "'");
        out = Ref<T>(typed);
        return true;
    }
    static nlohmann::json Write(const Ref<T>& value, FieldWriter& writer) {
        // T may be an interface, so the way to Object is a dynamic_cast, which also passes null
        // through.
        const auto* object = dynamic_cast<const Object*>(value.get());
        if (object != nullptr) {
            if (const auto address = AssetRegistry::AddressOf(*object))
                return detail::AddressJson(*address);
        }
        return writer.WriteReference(object);
    }
};

// Assets of the content folder, by path or key through the asset registry.
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<std::shared_ptr<T>> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, FieldReader& reader) {
        // Whatever the load returns replaces the field, so the old asset is not kept.
        out = reader.LoadAsset<T>(json);
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, FieldWriter&) {
        if (value == nullptr)
            return nullptr;
        return detail::AddressJson(value->address());
    }
};

// Lists of any serialized kind; an element that cannot be read is logged and left out.
template <class V>
struct FieldCodec<std::vector<V>> {
    // Replaces the whole list and succeeds even if elements were dropped, in which case later ones
    // move up: for texts, ["a", 5, "b"] becomes a and b, with [1] reported.
    static bool Read(const nlohmann::json& json, std::vector<V>& out, FieldReader& reader) {
        if (!json.is_array()) {
            reader.WrongType("a list", json);
            return false;
        }
        std::vector<V> values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            reader.Within("[" + std::to_string(i) + "]", [&] {
                // Starts from a default value and not from the old list's element at this index,
                // which may be an unrelated one.
                V value{};
                if (FieldCodec<V>::Read(json[i], value, reader))
                    values.push_back(std::move(value));
            });
        }
        out = std::move(values);
        return true;
    }
    static nlohmann::json Write(const std::vector<V>& values, FieldWriter& writer) {
        nlohmann::json json = nlohmann::json::array();
        for (const V& value : values)
            json.push_back(FieldCodec<V>::Write(value, writer));
        return json;
    }
};

// Fixed-size lists: exactly N elements.
template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static bool Read(const nlohmann::json& json, std::array<V, N>& out, FieldReader& reader) {
        if (!json.is_array() || json.size() != N) {
            reader.WrongType("a list of " + std::to_string(N), json);
            return false;
        }
        // Starts from the current elements, so a codec that reads on top of the old value, as the
        // record codec does, has it to start from.
        std::array<V, N> values = out;
        bool complete = true;
        // The read stands before && so that it runs after a failure too, and each bad element is
        // reported.
        for (std::size_t i = 0; i < N; ++i)
            reader.Within("[" + std::to_string(i) + "]",
                          [&] { complete = FieldCodec<V>::Read(json[i], values[i], reader) && complete; });
        if (complete)
            out = std::move(values);
        return complete;
    }
    static nlohmann::json Write(const std::array<V, N>& values, FieldWriter& writer) {
        nlohmann::json json = nlohmann::json::array();
        for (const V& value : values)
            json.push_back(FieldCodec<V>::Write(value, writer));
        return json;
    }
};

// Plain records that declare their fields through ENGINE_REFLECTED.
template <class R>
requires std::is_class_v<R> &&(!std::is_base_of_v<Object, R>)&&detail::Reflected<R> struct FieldCodec<R> {
    static bool Read(const nlohmann::json& json, R& out, FieldReader& reader) {
        if (!json.is_object()) {
            reader.WrongType("an object of the fields of '" + TypeRegistry::Of<R>().name() + "'", json);
            return false;
        }
        // Read over a copy of the current value, so fields that ReadFields does not assign keep
        // what they had.
        R value = out;
        reader.ReadFields(TypeRegistry::Of<R>(), &value, json);
        out = std::move(value);
        return true;
    }
    static nlohmann::json Write(const R& value, FieldWriter& writer) {
        return writer.WriteFields(TypeRegistry::Of<R>(), &value);
    }
};

// Shared plain records, which code may keep hold of while the owner goes on holding them too (an event
// trigger's entries): null is an empty pointer, an object a new record read like a plain one.
template <class R>
requires std::is_class_v<R> &&(!std::is_base_of_v<Object, R>)&&(
    !std::is_base_of_v<Asset, R>)&&detail::Reflected<R> struct FieldCodec<std::shared_ptr<R>> {
    // An object makes a new record, built from defaults, rather than writing into the old one;
    // code that holds the old pointer keeps its values.
    static bool Read(const nlohmann::json& json, std::shared_ptr<R>& out, FieldReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return true;
        }
        R value{};
        if (!FieldCodec<R>::Read(json, value, reader))
            return false;
        out = std::make_shared<R>(std::move(value));
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<R>& value, FieldWriter& writer) {
        if (value == nullptr)
            return nullptr;
        // Written by value, so two pointers to one record come back as two records.
        return FieldCodec<R>::Write(*value, writer);
    }
};

// Listener events: a list of persistent listeners {"target": reference, "method": name, "argument":
// {"bool" | "int" | "float" | "string" | "ref": value}}. Without "argument" the method receives the
// event's own arguments, or none when it takes none. A listener whose target is missing, has no such
// method callable by name or whose method does not take what it would be called with is logged and
// left out.
template <class... Args>
struct FieldCodec<ListenerEvent<Args...>> {
    static bool Read(const nlohmann::json& json, ListenerEvent<Args...>& out, FieldReader& reader) {
        if (!json.is_array()) {
            reader.WrongType("a list of listeners", json);
            return false;
        }
        std::vector<PersistentListener> listeners;
        for (std::size_t i = 0; i < json.size(); ++i) {
            reader.Within("[" + std::to_string(i) + "]", [&] {
                if (auto listener = ReadListener(json[i], reader))
                    listeners.push_back(std::move(*listener));
            });
        }
        out.SetPersistentListeners(std::move(listeners));
        return true;
    }
    static nlohmann::json Write(const ListenerEvent<Args...>& value, FieldWriter& writer) {
        nlohmann::json json = nlohmann::json::array();
        for (const PersistentListener& listener : value.persistentListeners())
            json.push_back(WriteListener(listener, writer));
        return json;
    }

private:
    // Checks from the outside in: shape, target, method, fixed argument, then whether the method
    // fits the call. Later steps use what earlier ones established, so the order matters.
    static std::optional<PersistentListener> ReadListener(const nlohmann::json& json, FieldReader& reader) {
        // value() throws on anything but an object, so that test comes first; its null default
        // makes a missing method fail is_string like one of the wrong type.
        if (!json.is_object() || !json.contains("target") ||
            !json.value("method", nlohmann::json()).is_string()) {
            reader.WrongType("a listener {\"target\", \"method\"}", json);
            return std::nullopt;
        }
        Object* target = reader.ResolveReference(json["target"]);
        if (target == nullptr)
            return std::nullopt;
        const auto methodName = json["method"].get<std::string>();
        const MethodInfo* method = target->type().FindMethod(methodName);
        if (method == nullptr) {
            reader.Error("'" + target->type().name() + "' has no method '" + methodName +
                         "' that can be called by name");
            return std::nullopt;
        }
        // The empty argument is std::monostate, which stands for passing on the event's own
        // arguments.
        PersistentListener listener{Ref<Object>(target), methodName, {}};
        if (json.contains("argument") && !ReadArgument(json["argument"], listener.argument, reader))
            return std::nullopt;
        const std::string mismatch = ListenerSignature::Mismatch(
            *target, *method, ListenerEvent<Args...>::ArgumentTypes(), listener.argument);
        if (!mismatch.empty()) {
            reader.Error(mismatch);
            return std::nullopt;
        }
        return listener;
    }

    // The single member's name tells the type, which the value alone cannot: 3 could be an int or
    // a float. With {"int": 3}, bool is passed over, int reads 3 and the remaining tries return at
    // once.
    static bool ReadArgument(const nlohmann::json& json, Argument& out, FieldReader& reader) {
        if (!json.is_object() || json.size() != 1) {
            reader.WrongType("an argument {\"bool\" | \"int\" | \"float\" | \"string\" | \"ref\": value}",
                             json);
            return false;
        }
        const std::string kind = json.begin().key();
        const nlohmann::json& value = json.begin().value();
        // Three states: empty while no kind has matched, false when one matched but its value was
        // bad, true when it was read.
        std::optional<bool> read;
        auto readAs = [&]<class V>() {
            if (read || kind != ArgumentKind<V>())
                return;
            V typed{};
            read = FieldCodec<V>::Read(value, typed, reader);
            if (*read)
                out = std::move(typed);
        };
        // V cannot be deduced from a call without parameters, so it is given explicitly. A type
        // added to Argument needs a line here as well.
        readAs.template operator()<bool>();
        readAs.template operator()<int>();
        readAs.template operator()<float>();
        readAs.template operator()<std::string>();
        readAs.template operator()<Ref<Object>>();
        // A bad value was already reported by its codec: {"int": 2.5} returns false without this
        // message, while {"double": 1} gets it.
        if (!read)
            reader.Error("unknown argument kind '" + kind + "'");
        return read.value_or(false);
    }

    static nlohmann::json WriteListener(const PersistentListener& listener, FieldWriter& writer) {
        // The target is written as a reference and not as an asset address, matching ReadListener,
        // which resolves it as a reference.
        nlohmann::json json = {{"target", writer.WriteReference(listener.target.get())},
                               {"method", listener.methodName}};
        std::visit(
            [&](const auto& argument) {
                using V = std::decay_t<decltype(argument)>;
                // Without a fixed argument no member is written, which is how ReadListener tells
                // the two cases apart. The compile-time test also avoids the need for a codec of
                // std::monostate.
                if constexpr (!std::is_same_v<V, std::monostate>)
                    json["argument"] = {{ArgumentKind<V>(), FieldCodec<V>::Write(argument, writer)}};
            },
            listener.argument);
        return json;
    }

    // One table for reading and writing, so the names agree. Whatever is not one of the four
    // tested types counts as a reference, so a new alternative of Argument needs its own branch.
    template <class V>
    static const char* ArgumentKind() {
        if constexpr (std::is_same_v<V, bool>) {
            return "bool";
        } else if constexpr (std::is_same_v<V, int>) {
            return "int";
        } else if constexpr (std::is_same_v<V, float>) {
            return "float";
        } else if constexpr (std::is_same_v<V, std::string>) {
            return "string";
        } else {
            return "ref";
        }
    }
};

}  // namespace engine
