/*
 * Works out the middle points of a traverse from the anchors and the hold point's own forward, and
 * how long a leg takes; the other methods switch the prompts and fire the animator's trigger.
 * Nothing is cached, so a moved anchor or a changed setting counts from the next call.
 */
#include "src/player/states/traversal/HoldPoint.h"

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/controls/SceneReferences.h"

namespace brenloch {

engine::Vector3 HoldPoint::GetFrontPoint() const {
    return AtFixedHeight(anchorA, distance);
}

engine::Vector3 HoldPoint::GetBackPoint() const {
    return AtFixedHeight(anchorB, -distance);
}

engine::Vector3 HoldPoint::AtFixedHeight(const engine::Ref<engine::Transform>& anchor, float along) const {
    // A missing anchor is replaced by the hold point's own position.
    const engine::Vector3 base = anchor != nullptr ? anchor->position() : transform().position();
    const engine::Vector3 forward = transform().forward();
    // The base's height is discarded. With the base at (1, 5, 2), forward (0, 0, 1), along 2 and
    // fixedHeight 3, the point is (1, 3, 4).
    return {base.x + along * forward.x, fixedHeight, base.z + along * forward.z};
}

float HoldPoint::LegSeconds(const engine::Vector3& from, const engine::Vector3& to) const {
    return speed > 0.0f ? engine::Vector3::Distance(from, to) / speed : 0.0f;
}

void HoldPoint::PlayUseTrigger() {
    if (animator != nullptr)
        animator->SetTrigger(kUseTrigger);
}

void HoldPoint::SetPromptVisible(bool visible) {
    if (promptObject != nullptr)
        promptObject->SetActive(visible);
    if (auto references = SceneReferences::Instance())
        references->SetActionPromptVisible(visible);
}

void HoldPoint::Reflect(engine::TypeBuilder<HoldPoint>& type) {
    type.Field("speed", &HoldPoint::speed)
        .Field("fixedHeight", &HoldPoint::fixedHeight)
        .Field("distance", &HoldPoint::distance)
        .Field("anchorA", &HoldPoint::anchorA)
        .Field("anchorB", &HoldPoint::anchorB)
        .Field("promptObject", &HoldPoint::promptObject)
        .Field("animator", &HoldPoint::animator);
}
ENGINE_REFLECTION(HoldPoint);

}  // namespace brenloch
