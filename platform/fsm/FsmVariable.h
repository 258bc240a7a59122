#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/fsm/FsmValue.h"

namespace engine {

// One variable of a state machine: its name, its kind and its contents. Settings bound to it share it.
struct FsmVariable {
    std::string name;
    FsmKind kind = FsmKind::Bool;
    FsmValue value;
    // Object: the registered engine type its values must be of (empty: any object).
    std::string objectType;
    // Array: the kind of its elements, none for an array that belongs to no machine; and its elements.
    std::optional<FsmKind> elementKind;
    std::vector<FsmValue> values;

    // Whether `candidate` may be stored here: its kind is the variable's (the element kind for arrays)
    // and an object is of objectType.
    bool Accepts(const FsmValue& candidate) const;
};

}  // namespace engine
