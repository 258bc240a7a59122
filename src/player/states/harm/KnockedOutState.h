#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace brenloch {

class Health;

// Current for as long as the player's health is dead.
class KnockedOutState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(KnockedOutState);

    void Start() override;
    bool CanEnter() override;
    void Tick() override;

protected:
    void OnEnter() override;

private:
    engine::Ref<Health> health_;
};

}  // namespace brenloch
