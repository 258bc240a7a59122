#pragma once

#include <string_view>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/body/AnimatorRelay.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

// The fixed path of the hold-and-place traverse: from anchor A out to the front point, across to the
// back point and down to anchor B, the middle two at a fixed height.
class HoldPoint : public engine::MonoBehaviour {
public:
    // The hold point's animator and the player's animator share this trigger name.
    static constexpr std::string_view kUseTrigger =
        AnimatorRelay::kStateNames[static_cast<std::size_t>(AnimatorRelay::QueuedState::TraverseA)];

    ENGINE_REFLECTED(HoldPoint);

    // Anchor A pushed out along the hold point's forward by the distance, at the fixed height.
    engine::Vector3 GetFrontPoint() const;
    // Anchor B pulled back against the hold point's forward by the distance, at the fixed height.
    engine::Vector3 GetBackPoint() const;
    // Seconds a leg from one point to the other lasts at the speed; 0 when the speed is not positive.
    float LegSeconds(const engine::Vector3& from, const engine::Vector3& to) const;
    void PlayUseTrigger();
    // The prompt object and the HUD action prompt together.
    void SetPromptVisible(bool visible);

    float speed = 1.0f;
    float fixedHeight = 0.0f;
    float distance = 0.0f;
    engine::Ref<engine::Transform> anchorA;
    engine::Ref<engine::Transform> anchorB;
    engine::Ref<engine::GameObject> promptObject;
    engine::Ref<engine::Animator> animator;

private:
    engine::Vector3 AtFixedHeight(const engine::Ref<engine::Transform>& anchor, float along) const;
};

}  // namespace brenloch
