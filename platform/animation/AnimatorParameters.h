#pragma once

#include <vector>

#include "platform/animation/AnimatorCondition.h"
#include "platform/animation/AnimatorController.h"

namespace engine {

// The live parameter values of one animator, started from its controller's defaults.
class AnimatorParameters {
public:
    struct Value {
        const AnimatorControllerParameter* definition = nullptr;
        float floatValue = 0.0f;
        int intValue = 0;
        // Also the state of a trigger.
        bool boolValue = false;
        // Rate of change kept between damped sets of a float.
        float dampVelocity = 0.0f;
    };

    // Every parameter of the controller at its default (none without a controller).
    void Reset(const AnimatorController* controller);

    // The value of the parameter with this name hash; nullptr when there is none.
    Value* Find(int nameHash);
    const Value* Find(int nameHash) const;

    bool AllHold(const std::vector<AnimatorCondition>& conditions) const;
    // Resets the triggers the conditions test: a transition that is taken uses them up.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    bool Holds(const AnimatorCondition& condition) const;

    std::vector<Value> values_;
};

}  // namespace engine
