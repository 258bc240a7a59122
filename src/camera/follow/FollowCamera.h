#pragma once

#include <string>

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/tags/GameTags.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

// Moves a transform after a target in the x-y plane with critically damped smoothing, keeping the
// transform's own z. The moved transform, when not set, is chosen in Awake: the object's own when it
// carries a camera, else the main camera's, else its own. The target, when not set, is looked up by tag
// once, in Start; a target that appears later has to be given through SetTarget. It follows in
// LateUpdate, after the target moved in Update, on scaled time or, with unscaledTime, on unscaled time
// (then it keeps following while the game is paused).
class FollowCamera : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Each sets or clears the target and stops the smoothing's motion.
    void SetTarget(engine::Ref<engine::GameObject> newTarget);
    // The component's game object; none for a missing or destroyed component.
    void SetTargetTransform(engine::Ref<engine::Component> component);
    void ClearTarget();
    // Puts the moved transform on the target plus offset at once (its z kept).
    void SnapToTarget();

    ENGINE_REFLECTED(FollowCamera);

    engine::Ref<engine::Transform> movedTransform;
    engine::Ref<engine::GameObject> target;
    std::string targetTag{GameTags::kPlayer};
    engine::Vector2 offset;
    float smoothTime = 0.5f;
    float maxSpeed = engine::Mathf::Infinity;
    bool unscaledTime = false;

private:
    bool CanFollow() const;
    engine::Vector2 DesiredPosition() const;
    void PlaceMoved(engine::Vector2 position);

    engine::Vector2 velocity_;
};

}  // namespace brenloch
