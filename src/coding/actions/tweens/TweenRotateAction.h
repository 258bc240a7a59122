#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Turns the target to the Euler angles (degrees).
class TweenRotateAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(TweenRotateAction);

    engine::FsmVector3 angles;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
