#pragma once

#include <string>

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// The jump from the ground: entering cross-fades the player's animators to the jump, and the take-off
// itself (effect, sound, upward velocity) waits for the animation's take-off event. From kWatchDelay
// seconds after take-off a landing watch ends the state on the first frame on the ground.
class JumpLaunchState : public PlayerBodyState {
public:
    // The number of the animation event relays' take-off event.
    static constexpr int kTakeOffEvent = 1;
    static constexpr float kCrossFade = 0.25f;
    static constexpr float kEffectLifetime = 5.0f;
    static constexpr float kWatchDelay = 1.0f;

    ENGINE_REFLECTED(JumpLaunchState);

    void Start() override;
    bool CanEnter() override;
    void Tick() override {}
    // The take-off; it runs whenever the model raises the event.
    void Launch();

    bool isWatchingForLanding() const { return landingWatch_.running(); }

    float jumpVelocity = 5.0f;
    engine::Ref<engine::GameObject> takeoffEffect;
    // The animator state of the cross-fade and the take-off sound.
    std::string jumpText = "Jump";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Coroutine WatchForLanding();
    void StopLandingWatch();

    engine::CoroutineHandle landingWatch_;
};

}  // namespace brenloch
