#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Component;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace brenloch {

class GroundCheck;
class TimedHitVolume;

// An item that falls from the sky onto the ground, with a marker on the ground where it will land. On
// landing it shows its landed look, arms its impact volume and, a few seconds later, switches itself off
// so that its spawner can use it again.
class FallingDrop : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FallingDrop);

    static constexpr float kMarkerRayLength = 500.0f;
    static constexpr float kLandedSeconds = 5.0f;

    void Awake() override;
    // Every activation places the marker below where the drop is now.
    void OnEnable() override;
    void Update() override;

    // Shows the ground marker where a ray from the origin straight down meets the ground; without ground
    // the marker stays as it was.
    void PlaceMarker(const engine::Vector3& origin);
    // Back to falling: marker hidden, falling look shown, impact volume off.
    void ResetDrop();

    bool landed() const { return landed_; }

    float fallSpeed = 0.0f;
    engine::Ref<engine::Component> groundMarker;
    int groundLayerMask = 0;
    engine::Ref<engine::GameObject> fallingObject;
    engine::Ref<engine::GameObject> landedObject;
    engine::Ref<GroundCheck> groundCheck;

private:
    void Land();
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    void SetMarkerShown(bool shown);

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<TimedHitVolume> impactVolume_;
    bool landed_ = false;
};

}  // namespace brenloch
