/*
 * The death of the watched health starts Jump, whose tween calls Break on completion. Break
 * scatters a random number of pieces, plays sound and effect at the place reached and destroys the
 * prop. Jump and Break are also registered by name, so either can be started without a death.
 */
#include "src/gameplay/props/BreakableProp.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/health/Health.h"

namespace brenloch {

void BreakableProp::Reflect(engine::TypeBuilder<BreakableProp>& type) {
    type.Field("health", &BreakableProp::health)
        .Field("breakEffect", &BreakableProp::breakEffect)
        .Field("groundMask", &BreakableProp::groundMask)
        .Field("piece", &BreakableProp::piece)
        .Field("breakSound", &BreakableProp::breakSound)
        .Field("jumpTarget", &BreakableProp::jumpTarget)
        .Field("jumpDuration", &BreakableProp::jumpDuration)
        .Field("jumpPower", &BreakableProp::jumpPower)
        .Method("Jump", &BreakableProp::Jump)
        .Method("Break", &BreakableProp::Break)
        .Required({"health", "piece"});
}
ENGINE_REFLECTION(BreakableProp);

void BreakableProp::OnEnable() {
    if (!HasRequiredReference(health, *this, "health"))
        return;
    // The health subscribed to is kept apart from the public field, so OnDisable removes the
    // handler from that same object even if the field has changed since.
    watched_ = health;
    handler_ = watched_->Died.Add(*this, &BreakableProp::OnDied);
}

void BreakableProp::OnDisable() {
    if (watched_ != nullptr)
        watched_->Died.Remove(handler_);
    watched_ = nullptr;
}

void BreakableProp::OnDied(Health&) {
    Jump();
}

void BreakableProp::Jump() {
    engine::Transform& own = transform();
    // The squared length is compared, so a target within about 0.00001 of zero counts as unset. A
    // prop at (0, 1, 0) facing +z then gets (0, 1, -5); restoring y keeps the jump level when the
    // prop is tilted.
    if (jumpTarget.sqrMagnitude() < 1e-10f) {
        jumpTarget = own.position() - own.forward() * kDefaultJumpBack;
        jumpTarget.y = own.position().y;
    }
    engine::TransformTweens::Jump(own, jumpTarget, jumpPower, 1, jumpDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [self = engine::Ref<BreakableProp>(this)] {
                         if (self != nullptr)
                             self->Break();
                     }});
}

void BreakableProp::Break() {
    // The upper bound is exclusive, hence the + 1: the result is 0 to 5, so a prop may break
    // without pieces.
    const int pieces = engine::Random::Range(0, kMostPieces + 1);
    for (int made = 0; made < pieces; ++made)
        ScatterPiece();
    const engine::Vector3 at = transform().position();
    PlaySoundAt(breakSound, at);
    // The effect is an object of its own, so it outlasts the prop and is destroyed after its
    // second is over.
    if (breakEffect != nullptr)
        Destroy(Instantiate(*breakEffect, at, engine::Quaternion::identity()), kEffectSeconds);
    Destroy(gameObject());
}

void BreakableProp::ScatterPiece() {
    const engine::Vector3 at = transform().position();
    const engine::Vector3 scatter = engine::Random::insideUnitSphere() * kPieceScatter;
    // Only the sideways part of the scatter is used. The ray starts 2 above the prop and is 100
    // long, so from a prop at y = 0 it finds ground down to y = -98.
    const engine::Vector3 origin{at.x + scatter.x, at.y + kProbeHeight, at.z + scatter.z};
    engine::RaycastHit hit;
    // With no ground below the scattered point, this piece is left out and the count is not made
    // up.
    if (!engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kProbeLength, groundMask.value))
        return;
    if (!HasRequiredReference(piece, *this, "piece"))
        return;
    const engine::Ref<engine::GameObject> made = Instantiate(*piece, at, engine::Quaternion::identity());
    // The piece starts at the prop and hops to its landing point, raised by 0.5 above the ground.
    engine::TransformTweens::Jump(made->transform(), hit.point + engine::Vector3::up() * kPieceRestHeight,
                                  kPieceJumpPower, 1, kPieceJumpSeconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace brenloch
