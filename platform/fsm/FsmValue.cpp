/*
 * Gives each state-machine value kind its default and its data name. The numbers of FsmKind tie
 * the parts together: they index the name table in both directions and, Array aside, match the
 * alternatives of FsmValue.
 */
#include "platform/fsm/FsmValue.h"

#include <array>

namespace engine {
namespace {

// The order must be that of FsmKind, since a position is cast straight to a kind: "Vector3" is
// found at 5, the number of FsmKind::Vector3.
constexpr std::array<const char*, 11> kKindNames{"Bool",       "Int",     "Float",      "String",
                                                 "Vector2",    "Vector3", "Quaternion", "Color",
                                                 "GameObject", "Object",  "Array"};

}  // namespace

FsmValue DefaultValueOf(FsmKind kind) {
    switch (kind) {
        case FsmKind::Int:
            // The type of the returned expression selects the variant's alternative, so 0 makes an
            // int and 0.0f a float.
            return 0;
        case FsmKind::Float:
            return 0.0f;
        case FsmKind::String:
            return std::string();
        case FsmKind::Vector2:
            return Vector2();
        case FsmKind::Vector3:
            return Vector3();
        case FsmKind::Quaternion:
            return Quaternion::identity();
        case FsmKind::Color:
            return Color();
        case FsmKind::GameObject:
            return Ref<GameObject>();
        case FsmKind::Object:
            return Ref<Object>();
        case FsmKind::Bool:
        case FsmKind::Array:
            break;
    }
    return false;
}

const char* KindName(FsmKind kind) {
    // The index is not checked, so `kind` must be one of the enumerators.
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<FsmKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (name == kKindNames[i])
            return static_cast<FsmKind>(i);
    }
    return std::nullopt;
}

}  // namespace engine
