/*
 * Holds one value for each parameter of a controller and tests transition conditions against them.
 * Reset builds the values, and each keeps a pointer to its definition, so that definition has to
 * stay in place until the next Reset. Condition checks and trigger resets both go through Find, a
 * linear search by name hash in which the first match wins. AllHold only reads; spending the
 * triggers is a separate call to ConsumeTriggers, so a test that fails leaves them set.
 */
#include "platform/animation/AnimatorParameters.h"

#include <algorithm>
#include <utility>

namespace engine {

void AnimatorParameters::Reset(const AnimatorController* controller) {
    values_.clear();
    if (controller == nullptr)
        return;
    for (const auto& parameter : controller->parameters())
        values_.push_back({&parameter, parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
}

AnimatorParameters::Value* AnimatorParameters::Find(int nameHash) {
    return const_cast<Value*>(std::as_const(*this).Find(nameHash));
}

const AnimatorParameters::Value* AnimatorParameters::Find(int nameHash) const {
    auto found = std::find_if(values_.begin(), values_.end(), [nameHash](const Value& value) {
        return value.definition->nameHash == nameHash;
    });
    return found != values_.end() ? &*found : nullptr;
}

// An empty list holds, so a transition without conditions is not blocked here.
bool AnimatorParameters::AllHold(const std::vector<AnimatorCondition>& conditions) const {
    return std::all_of(conditions.begin(), conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const auto& condition : conditions) {
        Value* value = Find(condition.parameterHash);
        // A Bool tested by the same conditions keeps its value; only a Trigger is spent.
        if (value != nullptr && value->definition->type == AnimatorControllerParameterType::Trigger)
            value->boolValue = false;
    }
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value* value = Find(condition.parameterHash);
    // An unknown parameter fails the condition whatever its mode, so even IfNot does not hold.
    if (value == nullptr)
        return false;
    const float number = value->definition->type == AnimatorControllerParameterType::Int
                             ? static_cast<float>(value->intValue)
                             : value->floatValue;
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value->boolValue;
        case AnimatorConditionMode::IfNot:
            return !value->boolValue;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            // The cast drops the threshold's fraction: 3.9 is compared as 3.
            return value->intValue == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEqual:
            return value->intValue != static_cast<int>(condition.threshold);
    }
    return false;
}

}  // namespace engine
