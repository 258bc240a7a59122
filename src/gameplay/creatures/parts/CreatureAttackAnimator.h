#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"

namespace brenloch {

// A creature animator that also starts and ends attacks.
class CreatureAttackAnimator : public CreatureAnimator {
public:
    ENGINE_REFLECTED(CreatureAttackAnimator);

    static constexpr const char* kAttackTrigger = "Attack";
    static constexpr const char* kAttackEndTrigger = "AttackEnd";

    void TriggerAttack();
    void TriggerAttackEnd();
};

}  // namespace brenloch
