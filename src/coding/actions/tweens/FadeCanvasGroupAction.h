#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Fades the target's canvas group to endAlpha.
class FadeCanvasGroupAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(FadeCanvasGroupAction);

    engine::FsmFloat endAlpha;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
