#include "src/gameplay/creatures/sequences/ChainedSequence.h"

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

namespace {

constexpr float kChainedSequenceFacingEpsilon = 1e-10f;

}  // namespace

void ChainedSequence::Reflect(engine::TypeBuilder<ChainedSequence>& type) {
    type.Inherits<SelectableState>()
        .Field("health", &ChainedSequence::health)
        .Field("nextState", &ChainedSequence::nextState);
}
ENGINE_REFLECTION(ChainedSequence);

void ChainedSequence::Start() {
    SelectableState::Start();
    player_ = PlayerBody::Instance();
}

bool ChainedSequence::CanEnter() {
    return unlocked() && HasRequiredReference(health, *this, "health") && !health->isDead();
}

void ChainedSequence::HandOver() {
    if (nextState == nullptr)
        return;
    SetUnlocked(false);
    Deactivate();
    nextState->SetUnlocked(true);
}

engine::Tween ChainedSequence::MoveToDestination(const engine::Ref<engine::Transform>& destination,
                                                 float seconds) {
    if (!HasRequiredReference(destination, *this, "destination"))
        return {};
    return engine::TransformTweens::Move(transform(), destination->position(), seconds);
}

void ChainedSequence::TurnTowardPlayer(float fraction, bool level) {
    if (!HasRequiredReference(player_, *this, "player"))
        return;
    engine::Vector3 direction = player_->transform().position() - transform().position();
    if (level)
        direction.y = 0.0f;
    if (direction.sqrMagnitude() < kChainedSequenceFacingEpsilon)
        return;
    transform().SetRotation(engine::Quaternion::Lerp(transform().rotation(),
                                                     engine::Quaternion::LookRotation(direction), fraction));
}

}  // namespace brenloch
