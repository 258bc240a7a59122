#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/assets/JsonText.h"
#include "src/foundation/save/records/LooseBoolConverter.h"
#include "src/foundation/save/records/OrderedJsonReader.h"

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

namespace json_detail {
// A number read into a member only where it fits: a fraction in an integer member is not that integer,
// and a conversion out of the member's range would be undefined.
template <class Number>
void ReadNumber(const Json& json, const char* name, Number& value) {
    if (!json.is_number()) {
        json.get_to(value);  // the library's error for a member of another type
        return;
    }
    const double real = json.get<double>();
    bool fits = true;
    if constexpr (std::is_integral_v<Number>) {
        fits = real == std::trunc(real) && real >= static_cast<double>(std::numeric_limits<Number>::min()) &&
               real < std::ldexp(1.0, std::numeric_limits<Number>::digits);
    } else {
        fits =
            !std::isfinite(real) || std::abs(real) <= static_cast<double>(std::numeric_limits<Number>::max());
    }
    if (!fits) {
        throw std::out_of_range("member '" + std::string(name) + "' holds " + json.dump() +
                                ", which does not fit its type");
    }
    if constexpr (std::is_integral_v<Number>) {
        // Integers beyond a double's precision are taken as the exact integers they are.
        if (json.is_number_integer()) {
            json.get_to(value);
            return;
        }
    }
    value = static_cast<Number>(real);
}
}  // namespace json_detail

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
        using Member = std::decay_t<decltype(value)>;
        if constexpr (sizeof...(converter) > 0) {
            value = LooseBoolConverter::Read(*found);
        } else if constexpr (std::is_arithmetic_v<Member> && !std::is_same_v<Member, bool>) {
            if (!found->is_null()) {
                json_detail::ReadNumber(*found, name, value);
            }
        } else if (!found->is_null() || std::is_same_v<Member, Json>) {
            found->get_to(value);
        }
    });
}

// Indented text, as request bodies are written.
template <class T>
std::string ToIndentedJsonText(const T& value) {
    return Json(value).dump(2);
}

// Parses text into T; throws on text that is not JSON, is nested deeper than JSON from outside may be,
// or does not fit T.
template <class T>
T ParseJson(std::string_view text) {
    if (engine::JsonText::NestingDepth(text) > engine::JsonText::kNestingLimit) {
        throw std::invalid_argument("the JSON text is nested deeper than " +
                                    std::to_string(engine::JsonText::kNestingLimit) + " levels");
    }
    return OrderedJsonReader::Parse(text).template get<T>();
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
