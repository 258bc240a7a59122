#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/fsm/FsmVariable.h"

namespace engine {

// An action's setting bound to an array variable. None (or unassigned) it has no elements,
// no element kind and drops writes. Writes reach the variable at once; SaveChanges is kept for the
// actions' habit of calling it after writing.
class FsmArray {
public:
    FsmArray() = default;
    static FsmArray None() { return {}; }
    static FsmArray Bound(std::shared_ptr<FsmVariable> variable);

    int Length() const;
    // The element at `index`; the element kind's default outside the array.
    FsmValue Get(int index) const;
    // Stores `value` at `index` when it lies inside the array and fits the element kind.
    void Set(int index, FsmValue value);
    std::vector<FsmValue> Values() const;
    // Keeps the values that fit the element kind.
    void SetValues(std::vector<FsmValue> values);
    // New elements get the element kind's default.
    void Resize(int length);
    void SaveChanges() {}

    std::optional<FsmKind> elementKind() const;
    bool IsNone() const { return variable_ == nullptr; }
    bool UsesVariable() const { return variable_ != nullptr; }
    const std::string& Name() const;
    const std::shared_ptr<FsmVariable>& cell() const { return variable_; }

private:
    std::shared_ptr<FsmVariable> variable_;
};

}  // namespace engine
