/*
 * Steers a rigid body towards the player by setting its angular velocity every physics step. Start
 * looks up the body and the player once; FixedUpdate feeds their offset and the current yaw to
 * SpinToward, and does nothing if either is absent.
 */
#include "src/gameplay/gadgets/FacePlayerTurner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void FacePlayerTurner::Reflect(engine::TypeBuilder<FacePlayerTurner>& type) {
    type.Field("gain", &FacePlayerTurner::gain).Field("radius", &FacePlayerTurner::radius);
}
ENGINE_REFLECTION(FacePlayerTurner);

void FacePlayerTurner::Start() {
    body_ = gameObject().GetComponent<engine::Rigidbody>();
    if (const engine::Ref<PlayerBody> player = PlayerBody::Instance())
        player_ = &player->transform();
}

float FacePlayerTurner::SpinToward(float dx, float dz, float currentYaw, float radius, float gain) {
    if (dx * dx + dz * dz > radius * radius)
        return 0.0f;
    const float targetYaw = std::atan2(dx, dz) * engine::Mathf::Rad2Deg;
    float diff = targetYaw - currentYaw;
    // Brings the difference into -180 to 180 so the body takes the shorter way round. Yaw 350 and
    // target 10 give -340, then 20 after adding 360; at the default gain of 0.5 that asks for 10,
    // which the clamp cuts to 2.
    diff -= std::floor(diff / 360.0f) * 360.0f;
    if (diff > 180.0f)
        diff -= 360.0f;
    return std::clamp(diff * gain, -kMaxSpin, kMaxSpin);
}

void FacePlayerTurner::FixedUpdate() {
    if (!HasRequiredReference(player_, *this, "player body") ||
        !HasRequiredReference(body_, *this, "rigid body"))
        return;
    const engine::Vector3 offset = player_->position() - body_->position();
    const float yaw = body_->rotation().eulerAngles().y;
    body_->SetAngularVelocity({0.0f, SpinToward(offset.x, offset.z, yaw, radius, gain), 0.0f});
}

}  // namespace brenloch
