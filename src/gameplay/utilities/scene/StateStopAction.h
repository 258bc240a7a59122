#pragma once

#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// A data asset that ends the player's ground movement: the object it is applied to sits two levels below
// the player's state object, whose GroundMoveState it ends (the guarded way, so a state that has just
// begun keeps running). Its value is the context's integer.
class StateStopAction : public engine::ScriptableObject {
public:
    ENGINE_REFLECTED(StateStopAction);

    static constexpr int kLevelsUp = 2;

    void Apply(engine::GameObject& object, int context) const;
    int GetValue(int context) const;
};

}  // namespace brenloch
