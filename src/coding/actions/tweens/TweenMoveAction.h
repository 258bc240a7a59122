#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Moves the target to `to`, in local space when local is set.
class TweenMoveAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(TweenMoveAction);

    engine::FsmVector3 to;
    bool local = false;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
