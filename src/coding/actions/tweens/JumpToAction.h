#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/tweens/TweenStartAction.h"

namespace brenloch {

// Jumps the target to endPosition in jumpCount hops of jumpPower, in local space when local is set.
class JumpToAction : public TweenStartAction {
public:
    ENGINE_REFLECTED(JumpToAction);

    engine::FsmVector3 endPosition;
    engine::FsmFloat jumpPower;
    engine::FsmInt jumpCount;
    bool local = false;

    void Reset() override;

protected:
    std::optional<engine::Tween> StartTween(engine::GameObject& target) override;
};

}  // namespace brenloch
