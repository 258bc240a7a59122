#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/level/health/Health.h"

namespace engine {
class Animator;
}

namespace brenloch {

// A health that plays a hit animation and sound when struck and a death animation when it dies. A
// strike on a dead health still plays the hit; only invulnerability stops it.
class HitReactionHealth : public Health {
public:
    static constexpr const char* kHitTrigger = "Hit";
    static constexpr const char* kDeathTrigger = "Die";
    static constexpr const char* kHitSound = "Hit";

    ENGINE_REFLECTED(HitReactionHealth);

    void TakeDamage(int amount, engine::Ref<engine::Transform> source) override;
    void Die() override;

    // Without one the reactions skip their animation.
    engine::Ref<engine::Animator> animator;

private:
    void SetTrigger(const char* trigger) const;
};

}  // namespace brenloch
