#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

// Turns the rigid body of its object about the vertical to face the player while the player is within
// the radius (horizontally): every physics step the spin is the yaw still to go times the gain, at most
// 2 either way; outside the radius the body stops turning.
class FacePlayerTurner : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FacePlayerTurner);

    static constexpr float kMaxSpin = 2.0f;

    void Start() override;
    void FixedUpdate() override;

    // The spin about the vertical for a player (dx, dz) away from a body facing `currentYaw` degrees.
    static float SpinToward(float dx, float dz, float currentYaw, float radius, float gain);

    float gain = 0.5f;
    float radius = 0.0f;

private:
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::Transform> player_;
};

}  // namespace brenloch
