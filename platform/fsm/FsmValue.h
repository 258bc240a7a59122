#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/math/Color.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;

// The kinds of state-machine variables. Every kind but Array holds one value; an array holds values of
// its element kind.
enum class FsmKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    GameObject,
    Object,
    Array
};

// One value of any single-value kind, the alternatives in the order of FsmKind.
using FsmValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Quaternion, Color,
                              Ref<GameObject>, Ref<Object>>;

// The kind of a setting's value type.
template <class T>
constexpr FsmKind KindOf() {
    return static_cast<FsmKind>(FsmValue(std::in_place_type<T>).index());
}

// The value a variable of `kind` starts with (an array's elements likewise); an Array gives the
// default of nothing at all (false).
FsmValue DefaultValueOf(FsmKind kind);
// The kind of a value.
inline FsmKind KindOfValue(const FsmValue& value) {
    return static_cast<FsmKind>(value.index());
}

// Names of the kinds as the data writes them ("Bool", "GameObject", ...).
const char* KindName(FsmKind kind);
std::optional<FsmKind> KindNamed(std::string_view name);

}  // namespace engine
