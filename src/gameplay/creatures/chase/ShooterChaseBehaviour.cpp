/*
 * Narrows the chase to moments with a clear line of sight and supplies the shot. SightClear is the
 * shared gate: CanEnter asks it before the state is taken, and Tick asks it again after the base
 * class has done its part. Fire and PopFlash do not pass that gate, so they check their own
 * references. They share the flash, which Fire shrinks to nothing and PopFlash scales up again.
 */
#include "src/gameplay/creatures/chase/ShooterChaseBehaviour.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/gadgets/ExpiringSpinner.h"
#include "src/level/health/Health.h"

namespace brenloch {

void ShooterChaseBehaviour::Reflect(engine::TypeBuilder<ShooterChaseBehaviour>& type) {
    type.Inherits<ChaseBehaviour>()
        .Field("projectile", &ShooterChaseBehaviour::projectile)
        .Field("muzzle", &ShooterChaseBehaviour::muzzle)
        .Field("flash", &ShooterChaseBehaviour::flash)
        .Field("sightMask", &ShooterChaseBehaviour::sightMask)
        .Method("Fire", &ShooterChaseBehaviour::Fire)
        .Method("PopFlash", &ShooterChaseBehaviour::PopFlash)
        .Required({"muzzle", "projectile"});
}
ENGINE_REFLECTION(ShooterChaseBehaviour);

bool ShooterChaseBehaviour::CanEnter() {
    return target() != nullptr && SightClear();
}

void ShooterChaseBehaviour::Tick() {
    ChaseBehaviour::Tick();
    // The target is read after the base tick, and the sight is tested only when there is one,
    // because the test needs its position.
    if (target() != nullptr && !SightClear())
        Deactivate();
}

bool ShooterChaseBehaviour::SightClear() const {
    // A missing muzzle counts as blocked sight, so the state cannot be entered without one, and
    // the dereference behind it is never reached with null.
    return HasRequiredReference(muzzle, *this, "muzzle") && !SightBlocked(*muzzle, sightMask.value, 0.0f);
}

void ShooterChaseBehaviour::Fire() {
    if (target() == nullptr || !HasRequiredReference(muzzle, *this, "muzzle"))
        return;
    // The muzzle has to turn before the spawn, because the projectile takes over its rotation. A
    // target at height 2 is aimed at height 3.
    muzzle->LookAt(target()->transform().position() + engine::Vector3::up() * kAimLift);
    if (HasRequiredReference(projectile, *this, "projectile"))
        Instantiate(projectile->gameObject(), muzzle->position(), muzzle->rotation());
    if (flash != nullptr)
        flash->SetLocalScale(engine::Vector3::zero());
}

void ShooterChaseBehaviour::PopFlash() {
    if (flash != nullptr)
        engine::TransformTweens::Scale(*flash, engine::Vector3::one(), kFlashSeconds);
}

}  // namespace brenloch
