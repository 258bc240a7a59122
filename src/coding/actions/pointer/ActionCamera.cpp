/*
 * Chooses the camera for an action, falling back to the main camera, and converts an object's
 * position to a viewport point.
 */
#include "src/coding/actions/pointer/ActionCamera.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/camera/Camera.h"

namespace brenloch {

// An object without a Camera component is treated like no object at all.
engine::Ref<engine::Camera> ActionCamera::OfOrMain(const engine::Ref<engine::GameObject>& object) {
    if (object != nullptr) {
        if (engine::Ref<engine::Camera> own = object->GetComponent<engine::Camera>())
            return own;
    }
    return engine::Camera::main();
}

std::optional<engine::Vector3> ActionCamera::ViewportPointOf(const engine::Ref<engine::GameObject>& target,
                                                             const engine::Ref<engine::Camera>& camera) {
    const engine::Ref<engine::Camera> view = camera != nullptr ? camera : engine::Camera::main();
    // The main camera may be null as well, so view is checked after the fallback.
    if (target == nullptr || view == nullptr)
        return std::nullopt;
    return view->WorldToViewportPoint(target->transform().position());
}

}  // namespace brenloch
