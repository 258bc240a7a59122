/*
 * Works out where the main camera's ray through the mouse meets the horizontal plane at height and
 * turns the object toward that point. The object is resolved on entry and kept, while the camera
 * is looked up on each update, so a change of main camera takes effect during the state.
 */
#include "src/coding/actions/pointer/FaceMousePointAction.h"

#include <cmath>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/input/legacy/Input.h"
#include "platform/render/camera/Camera.h"

namespace brenloch {

void FaceMousePointAction::Reflect(engine::TypeBuilder<FaceMousePointAction>& type) {
    type.Field("gameObject", &FaceMousePointAction::gameObject)
        .Field("height", &FaceMousePointAction::height);
}
ENGINE_REFLECTION(FaceMousePointAction);

void FaceMousePointAction::Reset() {
    gameObject = {};
    height = 0.0f;
}

void FaceMousePointAction::OnEnter() {
    object_ = fsm().GetOwnerDefaultTarget(gameObject);
}

void FaceMousePointAction::OnUpdate() {
    Face();
}

void FaceMousePointAction::Face() {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (object_ == nullptr || camera == nullptr)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (std::abs(ray.direction().y) < kMinVerticalDirection)
        return;
    // Solves origin.y + t * direction.y = height. From y 10 with a vertical direction of -0.5 down
    // to height 0, t is (0 - 10) / -0.5 = 20. The check above keeps the divisor away from zero.
    const float t = (height.Value() - ray.origin().y) / ray.direction().y;
    const engine::Vector3 point = ray.GetPoint(t);
    const engine::Vector3 position = object_->transform().position();
    const float dx = point.x - position.x;
    const float dz = point.z - position.z;
    const float sqrDistance = dx * dx + dz * dz;
    // An infinite or NaN distance would pass the second comparison, so it is tested for first. The
    // limit of 0.001 is squared, which makes it about 0.032 units; closer than that the offset
    // gives no steady direction to look in.
    if (!std::isfinite(sqrDistance) || sqrDistance <= kMinSqrDistance)
        return;
    object_->transform().SetRotation(engine::Quaternion::LookRotation({dx, 0.0f, dz}, engine::Vector3::up()));
}

}  // namespace brenloch
