/*
 * Resolves the object on entry, then on updates with the button down turns the mouse axes into a
 * turning rate, scales it by the frame time and adds it to the object's Euler angles. The speed
 * and the switches are read during the drag, so a change to them takes effect at once.
 */
#include "src/coding/actions/pointer/RotateByMouseDragAction.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/input/legacy/Input.h"

namespace brenloch {

void RotateByMouseDragAction::Reflect(engine::TypeBuilder<RotateByMouseDragAction>& type) {
    type.Field("gameObject", &RotateByMouseDragAction::gameObject)
        .Field("speed", &RotateByMouseDragAction::speed)
        .Field("aroundX", &RotateByMouseDragAction::aroundX)
        .Field("aroundY", &RotateByMouseDragAction::aroundY)
        .Field("aroundZ", &RotateByMouseDragAction::aroundZ)
        .Field("local", &RotateByMouseDragAction::local);
}
ENGINE_REFLECTION(RotateByMouseDragAction);

void RotateByMouseDragAction::Reset() {
    gameObject = {};
    speed = 10.0f;
    aroundX = true;
    aroundY = true;
    aroundZ = false;
    local = true;
}

void RotateByMouseDragAction::OnEnter() {
    object_ = fsm().GetOwnerDefaultTarget(gameObject);
}

void RotateByMouseDragAction::OnUpdate() {
    if (object_ != nullptr && engine::Input::GetMouseButton(0))
        Turn();
}

void RotateByMouseDragAction::Turn() {
    const float ax = engine::Input::GetAxis(kMouseAxisX);
    const float ay = engine::Input::GetAxis(kMouseAxisY);
    engine::Vector3 rate;
    // The minus makes a positive vertical motion lower the x angle: speed 10 and an axis value of
    // 0.5 give -5 degrees per second, or -0.1 degrees in a frame of 0.02 seconds.
    if (aroundX.Value())
        rate.x = speed.Value() * -ay;
    if (aroundY.Value())
        rate.y = speed.Value() * ax;
    // Uses the same horizontal axis as y, so with both switched on one sideways motion turns the
    // object around both.
    if (aroundZ.Value())
        rate.z = speed.Value() * ax;
    const engine::Vector3 step = rate * engine::Time::deltaTime();
    engine::Transform& transform = object_->transform();
    // The step is added to the angles component by component, not combined as a rotation. Local
    // angles are relative to the parent.
    if (local.Value())
        transform.SetLocalEulerAngles(transform.localEulerAngles() + step);
    else
        transform.SetEulerAngles(transform.eulerAngles() + step);
}

}  // namespace brenloch
