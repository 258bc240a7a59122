#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Gives the Graphic of every live game object of gameObjects the red, green and blue of color, and either
// its own alpha or, with overrideAlpha, alpha clamped to 0..1. Optionally every frame.
class SetGraphicColorOnObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetGraphicColorOnObjectsAction);

    engine::FsmArray gameObjects;
    engine::FsmColor color;
    engine::FsmBool overrideAlpha;
    engine::FsmFloat alpha;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
