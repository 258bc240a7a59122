/*
 * Start stores the main camera and its far distance, then launches one coroutine that goes round
 * the list until the camera is gone.
 */
#include "src/gameplay/utilities/scene/DistanceCuller.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void DistanceCuller::Reflect(engine::TypeBuilder<DistanceCuller>& type) {
    type.Field("objects", &DistanceCuller::objects);
}
ENGINE_REFLECTION(DistanceCuller);

void DistanceCuller::Start() {
    camera_ = engine::Camera::main();
    if (!HasRequiredReference(camera_, *this, "main camera"))
        return;
    cullDistance_ = camera_->farClipPlane();
    StartCoroutine(Cull());
}

engine::Coroutine DistanceCuller::Cull() {
    while (camera_ != nullptr) {
        // The list and the camera can change during the frame wait, so both are tested at every
        // step.
        for (std::size_t i = 0; i < objects.size() && camera_ != nullptr; ++i) {
            const engine::Ref<engine::GameObject> object = objects[i];
            if (object == nullptr)
                continue;
            const float distance =
                engine::Vector3::Distance(camera_->transform().position(), object->transform().position());
            // The limit itself counts as near: with a limit of 100, an object at 100 stays on.
            object->SetActive(distance <= cullDistance_);
            co_await engine::NextFrame{};
        }
        // This also makes a round over an empty list yield instead of looping without end.
        co_await engine::WaitForSeconds(kRoundPause);
    }
}

}  // namespace brenloch
