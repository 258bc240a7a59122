/*
 * Finds the camera once on entry, then on updates with the button down casts a ray through the
 * cursor and writes the target's position from it. The camera is kept until the next entry, while
 * target, distance and height are read anew as the drag goes on.
 */
#include "src/coding/actions/pointer/DragOnPlaneAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/input/legacy/Input.h"
#include "platform/render/camera/Camera.h"
#include "src/coding/actions/pointer/ActionCamera.h"

namespace brenloch {

void DragOnPlaneAction::Reflect(engine::TypeBuilder<DragOnPlaneAction>& type) {
    type.Field("target", &DragOnPlaneAction::target)
        .Field("cameraObject", &DragOnPlaneAction::cameraObject)
        .Field("height", &DragOnPlaneAction::height)
        .Field("distance", &DragOnPlaneAction::distance);
}
ENGINE_REFLECTION(DragOnPlaneAction);

void DragOnPlaneAction::Reset() {
    target = {};
    cameraObject = {};
    height = 0.0f;
    distance = 10.0f;
}

void DragOnPlaneAction::OnEnter() {
    camera_ = ActionCamera::OfOrMain(fsm().GetOwnerDefaultTarget(cameraObject));
}

void DragOnPlaneAction::OnUpdate() {
    const engine::Ref<engine::GameObject> dragged = target.Value();
    if (dragged == nullptr || camera_ == nullptr || !engine::Input::GetMouseButton(0))
        return;
    // The distance runs along the ray, not down to the plane, and the point's own y is dropped. A
    // ray from (0, 10, 0) along (0.6, -0.8, 0) with distance 10 reaches (6, 2, 0), so height 0
    // puts the target at (6, 0, 0).
    const engine::Vector3 p =
        camera_->ScreenPointToRay(engine::Input::mousePosition()).GetPoint(distance.Value());
    dragged->transform().SetPosition({p.x, height.Value(), p.z});
}

}  // namespace brenloch
