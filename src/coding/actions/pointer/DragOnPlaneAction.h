#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Camera;
}  // namespace engine

namespace brenloch {

// While the left mouse button is held, carries the target along with the cursor: the point distance
// units along the view ray, flattened onto height. It looks through cameraObject's camera, else the main
// camera. It never finishes.
class DragOnPlaneAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DragOnPlaneAction);

    engine::FsmGameObject target;
    engine::FsmOwnerDefault cameraObject;
    engine::FsmFloat height;
    engine::FsmFloat distance;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::Camera> camera_;
};

}  // namespace brenloch
