/*
 * Reacts to a collision by launching the player and restoring the air jump. Only an object that
 * itself carries a PlayerBody counts; the relay, the rigid body and the pad's animator are each
 * optional and skipped when null.
 */
#include "src/gameplay/gadgets/LaunchPad.h"

#include "platform/animation/Animator.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/messages/Collision.h"
#include "src/foundation/tags/GameTags.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void LaunchPad::Reflect(engine::TypeBuilder<LaunchPad>& type) {
    type.Field("animator", &LaunchPad::animator).Field("launchSpeed", &LaunchPad::launchSpeed);
}
ENGINE_REFLECTION(LaunchPad);

void LaunchPad::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject == nullptr)
        return;
    const engine::Ref<PlayerBody> player = collision.gameObject->GetComponent<PlayerBody>();
    if (player == nullptr)
        return;
    if (player->animatorRelay != nullptr)
        player->animatorRelay->QueueStatePlay();
    // Replaces the whole velocity instead of adding to it, so the launch is equally strong after a
    // long or a short fall, and sideways speed is lost.
    if (player->rigidbody != nullptr)
        player->rigidbody->SetLinearVelocity({0.0f, launchSpeed, 0.0f});
    player->SetAirJumpUsed(false);
    if (animator != nullptr)
        // Its bounce state is named as the tag of the bouncy objects that end a glide or a dive.
        animator->Play(GameTags::kBounce);
}

}  // namespace brenloch
