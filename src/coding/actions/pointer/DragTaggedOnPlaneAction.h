#pragma once

#include "platform/core/math/Plane.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace brenloch {

// Drags a tagged object over a horizontal plane with the left mouse button: a press on a collider with
// the tag picks its object, holding moves it to the point under the cursor at the plane's height, the
// release drops it. It never finishes.
class DragTaggedOnPlaneAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DragTaggedOnPlaneAction);

    static constexpr float kPickDistance = 500.0f;

    engine::FsmString tag;
    engine::FsmOwnerDefault cameraTarget;
    engine::FsmFloat height;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void PickUnderCursor();
    void MoveDragged();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::GameObject> dragged_;
    engine::Plane plane_;
};

}  // namespace brenloch
