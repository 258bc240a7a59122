#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Transform;
}

namespace brenloch {

class Health;
class PlayerBody;

// One step of a creature's scripted chain: it may enter while it is unlocked and the creature lives,
// and when done it locks itself, ends and unlocks the next step, so the selector moves on.
class ChainedSequence : public SelectableState {
public:
    ENGINE_REFLECTED(ChainedSequence);

    // Takes the scene's player, whom the steps turn to face.
    void Start() override;
    bool CanEnter() override;
    void Tick() override {}

    engine::Ref<Health> health;
    // Optional: without it the step stays current once it is done.
    engine::Ref<SelectableState> nextState;

protected:
    ChainedSequence() = default;

    void HandOver();
    // Tweens the creature to the destination (nothing, logged once, when the destination is not set).
    engine::Tween MoveToDestination(const engine::Ref<engine::Transform>& destination, float seconds);
    // Turns the creature toward the player by that fraction; level turns leave the height out.
    void TurnTowardPlayer(float fraction, bool level);

private:
    engine::Ref<PlayerBody> player_;
};

}  // namespace brenloch
