#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Moves the target's world height to y.
class TweenMoveYAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(TweenMoveYAction);

    engine::FsmFloat y;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
