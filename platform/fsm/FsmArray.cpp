/*
 * Reads and writes go straight to the shared variable, so a write through one FsmArray shows in
 * the others bound to it; unbound, reads give defaults or nothing.
 */
#include "platform/fsm/FsmArray.h"

#include <algorithm>

namespace engine {

FsmArray FsmArray::Bound(std::shared_ptr<FsmVariable> variable) {
    FsmArray bound;
    bound.variable_ = std::move(variable);
    return bound;
}

int FsmArray::Length() const {
    return variable_ == nullptr ? 0 : static_cast<int>(variable_->values.size());
}

FsmValue FsmArray::Get(int index) const {
    // Unbound, Length() is 0, so no index passes and a null variable_ is not dereferenced.
    if (index >= 0 && index < Length())
        return variable_->values[static_cast<std::size_t>(index)];
    // An array without an element kind falls back to the default of FsmKind::Object.
    return DefaultValueOf(elementKind().value_or(FsmKind::Object));
}

void FsmArray::Set(int index, FsmValue value) {
    if (index >= 0 && index < Length() && variable_->Accepts(value))
        variable_->values[static_cast<std::size_t>(index)] = std::move(value);
}

std::vector<FsmValue> FsmArray::Values() const {
    return variable_ == nullptr ? std::vector<FsmValue>() : variable_->values;
}

void FsmArray::SetValues(std::vector<FsmValue> values) {
    if (variable_ == nullptr)
        return;
    // Refused values are removed, not replaced, so later ones move down: with the second of three
    // refused, the array ends with length 2.
    std::erase_if(values, [this](const FsmValue& value) { return !variable_->Accepts(value); });
    variable_->values = std::move(values);
}

void FsmArray::Resize(int length) {
    // A negative length counts as 0 and empties the array.
    if (variable_ != nullptr)
        variable_->values.resize(static_cast<std::size_t>(std::max(length, 0)),
                                 DefaultValueOf(elementKind().value_or(FsmKind::Object)));
}

std::optional<FsmKind> FsmArray::elementKind() const {
    return variable_ == nullptr ? std::nullopt : variable_->elementKind;
}

const std::string& FsmArray::Name() const {
    static const std::string kNoName;
    return variable_ == nullptr ? kNoName : variable_->name;
}

}  // namespace engine
