#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Scales the game objects of an array: sets their local scale to scale, or multiplies it by scale
// component by component; with activeOnly, only those active in the hierarchy.
class ScaleObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ScaleObjectsAction);

    engine::FsmArray gameObjects;
    engine::FsmVector3 scale{engine::Vector3::one()};
    bool multiply = true;
    bool activeOnly = true;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void ScaleAll();
};

}  // namespace brenloch
