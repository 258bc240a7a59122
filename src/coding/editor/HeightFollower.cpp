/*
 * Copies the source rectangle's height to the target on each late update, and does nothing while
 * either of them is unassigned.
 */
#include "src/coding/editor/HeightFollower.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"

namespace brenloch {

void HeightFollower::Reflect(engine::TypeBuilder<HeightFollower>& type) {
    type.Field("source", &HeightFollower::source).Field("target", &HeightFollower::target);
}
ENGINE_REFLECTION(HeightFollower);

void HeightFollower::LateUpdate() {
    if (source != nullptr && target != nullptr)
        target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, source->rect().height);
}

}  // namespace brenloch
