#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"

namespace brenloch {

// A chaser whose every attack is a strike: the attack trigger, then after the strike delay the end
// trigger, and the attack effect hidden again.
class StrikeChaseBehaviour : public ChaseBehaviour {
public:
    ENGINE_REFLECTED(StrikeChaseBehaviour);

    engine::Coroutine Attack() override;

    float strikeDelay = 0.0f;

private:
    engine::Coroutine StrikeLoop(int loop);
};

}  // namespace brenloch
