#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Tweens the fill amount of the target's image to endFill.
class FillImageAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(FillImageAction);

    engine::FsmFloat endFill;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
