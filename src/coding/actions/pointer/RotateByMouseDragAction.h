#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// While the left mouse button is held, turns the object by the mouse's motion: around x against the
// vertical motion, around y and z with the horizontal one, speed degrees per second per unit of axis
// value, in local or world angles. It never finishes.
class RotateByMouseDragAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(RotateByMouseDragAction);

    static constexpr const char* kMouseAxisX = "Mouse X";
    static constexpr const char* kMouseAxisY = "Mouse Y";

    engine::FsmOwnerDefault gameObject;
    engine::FsmFloat speed;
    engine::FsmBool aroundX;
    engine::FsmBool aroundY;
    engine::FsmBool aroundZ;
    engine::FsmBool local;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Turn();

    engine::Ref<engine::GameObject> object_;
};

}  // namespace brenloch
