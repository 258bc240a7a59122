#pragma once

#include <optional>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace brenloch {

// The camera an action looks through: the object's own camera, else the main camera (none when neither
// exists).
class ActionCamera {
public:
    static engine::Ref<engine::Camera> OfOrMain(const engine::Ref<engine::GameObject>& object);
    // The target's position as a viewport point of the camera, or of the main camera when none is
    // given; none without a target or a camera.
    static std::optional<engine::Vector3> ViewportPointOf(const engine::Ref<engine::GameObject>& target,
                                                          const engine::Ref<engine::Camera>& camera);
};

}  // namespace brenloch
