/*
 * Turns the target's position into a viewport point and sends one of two events for it, once on
 * entry and, with everyFrame, on updates too. No earlier result is remembered, so with everyFrame
 * the same event is sent again at each check, not only when the visibility changes.
 */
#include "src/coding/actions/pointer/ViewportVisibilityAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/render/camera/Camera.h"
#include "src/coding/actions/pointer/ActionCamera.h"

namespace brenloch {

void ViewportVisibilityAction::Reflect(engine::TypeBuilder<ViewportVisibilityAction>& type) {
    type.Field("gameObject", &ViewportVisibilityAction::gameObject)
        .Field("camera", &ViewportVisibilityAction::camera)
        .Field("visibleEvent", &ViewportVisibilityAction::visibleEvent)
        .Field("notVisibleEvent", &ViewportVisibilityAction::notVisibleEvent)
        .Field("everyFrame", &ViewportVisibilityAction::everyFrame);
}
ENGINE_REFLECTION(ViewportVisibilityAction);

void ViewportVisibilityAction::Reset() {
    gameObject = {};
    camera = nullptr;
    visibleEvent = {};
    notVisibleEvent = {};
    everyFrame = false;
}

void ViewportVisibilityAction::OnEnter() {
    Check();
    if (!everyFrame)
        Finish();
}

void ViewportVisibilityAction::OnUpdate() {
    Check();
}

void ViewportVisibilityAction::Check() {
    const std::optional<engine::Vector3> point =
        ActionCamera::ViewportPointOf(fsm().GetOwnerDefaultTarget(gameObject), camera);
    // Without a target or a camera neither event is sent; OnEnter still finishes the action when
    // everyFrame is off.
    if (!point)
        return;
    const engine::Vector3& v = *point;
    // Tests a single point, so an object whose edge still shows counts as outside once its
    // position has left the view. The z test is needed because a point behind the camera can also
    // have x and y between 0 and 1.
    const bool inside = v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f && v.z >= 0.0f;
    fsm().Event(inside ? visibleEvent : notVisibleEvent);
}

}  // namespace brenloch
