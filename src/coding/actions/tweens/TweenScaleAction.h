/*
 * Declares a tween-starting action that adds only an end scale; entry, configuration and finishing
 * stay with TweenStartAction.
 */
#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Scales the target to scale.
class TweenScaleAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(TweenScaleAction);

    engine::FsmVector3 scale;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
