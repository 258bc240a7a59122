#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/LooseBoolConverter.h"

// Records serialise their members in declaration order. Each record lists its members once, in a static
// `Members(record, visit)` template, and the generic to_json/from_json below walk that list.
namespace brenloch {

using Json = nlohmann::ordered_json;

// Marks a bool member that reads through LooseBoolConverter.
struct LooseBool {};

namespace json_detail {
struct MemberProbe {
    template <class T>
    void operator()(const char*, T&) const {}
    template <class T>
    void operator()(const char*, T&, LooseBool) const {}
};
}  // namespace json_detail

template <class T>
concept JsonRecord = requires(T& record) {
    T::Members(record, json_detail::MemberProbe{});
};

template <JsonRecord T>
void to_json(Json& json, const T& record) {
    json = Json::object();
    T::Members(record, [&json](const char* name, const auto& value, auto... converter) {
        if constexpr (sizeof...(converter) > 0) {
            json[name] = LooseBoolConverter::Write(value);
        } else {
            json[name] = value;
        }
    });
}

// Members missing from the text, or null in it, keep their defaults; other members are ignored.
template <JsonRecord T>
void from_json(const Json& json, T& record) {
    if (!json.is_object()) {
        throw std::invalid_argument("expected a JSON object, got " + std::string(json.type_name()));
    }
    T::Members(record, [&json](const char* name, auto& value, auto... converter) {
        const auto found = json.find(name);
        if (found == json.end()) {
            return;
        }
        if constexpr (sizeof...(converter) > 0) {
            value = LooseBoolConverter::Read(*found);
        } else if (!found->is_null() || std::is_same_v<std::decay_t<decltype(value)>, Json>) {
            found->get_to(value);
        }
    });
}

// Compact text, as stored values are written.
template <class T>
std::string ToJsonText(const T& value) {
    return Json(value).dump();
}

// Indented text, as request bodies are written.
template <class T>
std::string ToIndentedJsonText(const T& value) {
    return Json(value).dump(2);
}

// Parses text into T; throws on text that is not JSON or does not fit T.
template <class T>
T ParseJson(std::string_view text) {
    return Json::parse(text).template get<T>();
}

}  // namespace brenloch

// Absent values (none) are JSON null.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = json.template get<T>();
        }
    }
};
}  // namespace nlohmann
