/*
 * A press casts a physics ray and remembers the object it hits if the tag matches; while the
 * button stays down, new cursor rays are cut with a horizontal plane to place that object. The
 * camera and the plane are set up on entry, so OnEnter has to run before the updates. The
 * remembered object is what links press, hold and release.
 */
#include "src/coding/actions/pointer/DragTaggedOnPlaneAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/input/legacy/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "src/coding/actions/pointer/ActionCamera.h"

namespace brenloch {

void DragTaggedOnPlaneAction::Reflect(engine::TypeBuilder<DragTaggedOnPlaneAction>& type) {
    type.Field("tag", &DragTaggedOnPlaneAction::tag)
        .Field("cameraTarget", &DragTaggedOnPlaneAction::cameraTarget)
        .Field("height", &DragTaggedOnPlaneAction::height);
}
ENGINE_REFLECTION(DragTaggedOnPlaneAction);

void DragTaggedOnPlaneAction::Reset() {
    tag = {};
    cameraTarget = {};
    height = 0.0f;
}

void DragTaggedOnPlaneAction::OnEnter() {
    camera_ = ActionCamera::OfOrMain(fsm().GetOwnerDefaultTarget(cameraTarget));
    // The plane keeps the height read here, while MoveDragged reads height again for the y it
    // writes. If the variable changes during the state, x and z still come from the old plane.
    plane_ = engine::Plane(engine::Vector3::up(), engine::Vector3(0.0f, height.Value(), 0.0f));
}

void DragTaggedOnPlaneAction::OnUpdate() {
    if (camera_ == nullptr)
        return;
    // The pick comes before the move, so the frame of the press can already move the object it
    // picked.
    if (engine::Input::GetMouseButtonDown(0))
        PickUnderCursor();
    if (engine::Input::GetMouseButton(0) && dragged_ != nullptr)
        MoveDragged();
    if (engine::Input::GetMouseButtonUp(0))
        dragged_ = nullptr;
}

void DragTaggedOnPlaneAction::PickUnderCursor() {
    engine::RaycastHit hit;
    const engine::Ray ray = camera_->ScreenPointToRay(engine::Input::mousePosition());
    // Only the collider the ray reports is tested, so an untagged one in front hides a tagged one
    // behind it. hit is read only after the raycast has succeeded.
    if (engine::Physics::Raycast(ray, hit, kPickDistance) &&
        hit.collider->gameObject().CompareTag(tag.Value()))
        dragged_ = engine::Ref<engine::GameObject>(&hit.collider->gameObject());
}

void DragTaggedOnPlaneAction::MoveDragged() {
    const engine::Ray ray = camera_->ScreenPointToRay(engine::Input::mousePosition());
    float enter = 0.0f;
    // A ray that runs along the plane or points away from it gives no point to move to, so the
    // object stays where it is.
    if (!plane_.Raycast(ray, enter))
        return;
    const engine::Vector3 point = ray.GetPoint(enter);
    dragged_->transform().SetPosition({point.x, height.Value(), point.z});
}

}  // namespace brenloch
