/*
 * Splits a ground jump into an animation part and a physical part. OnEnter only starts the
 * cross-fade; the animation event subscribed in Start calls Launch, which sets the velocity and
 * starts the coroutine that waits for landing. Tick is empty, so that coroutine is what ends the
 * state from within.
 */
#include "src/player/states/jumping/JumpLaunchState.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void JumpLaunchState::Start() {
    PlayerBodyState::Start();
    SubscribeToAnimationEvent(kTakeOffEvent, {*this, [this] { Launch(); }});
}

bool JumpLaunchState::CanEnter() {
    return input_->WasJumpPressed() && isGrounded() && unlocked();
}

void JumpLaunchState::OnEnter() {
    for (const engine::Ref<engine::Animator>& animator : playerBody->animators) {
        // Unset entries and animators on inactive objects are skipped, so just the visible models
        // play the jump.
        if (animator != nullptr && animator->gameObject().activeInHierarchy())
            animator->CrossFade(jumpText, kCrossFade, 0, 0.0f);
    }
}

void JumpLaunchState::Launch() {
    SpawnEffect(takeoffEffect, playerPosition(), kEffectLifetime);
    PlayPlayerSound(jumpText);
    body_->SetLinearVelocity({0.0f, jumpVelocity, 0.0f});
    // A second take-off restarts the watch, so an older one cannot end a later jump early.
    StopLandingWatch();
    landingWatch_ = StartCoroutine(WatchForLanding());
}

engine::Coroutine JumpLaunchState::WatchForLanding() {
    // Right after take-off the ground check can still report ground, which would end the jump at
    // once. A hop shorter than this delay therefore ends when the delay is over.
    co_await engine::WaitForSeconds(kWatchDelay);
    while (!isGrounded())
        co_await engine::NextFrame{};
    Deactivate();
}

void JumpLaunchState::OnExit() {
    // A watch that outlived the state would call Deactivate during a later jump.
    StopLandingWatch();
}

void JumpLaunchState::StopLandingWatch() {
    if (landingWatch_.running())
        StopCoroutine(landingWatch_);
    landingWatch_ = {};
}

void JumpLaunchState::Reflect(engine::TypeBuilder<JumpLaunchState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("jumpVelocity", &JumpLaunchState::jumpVelocity)
        .Field("takeoffEffect", &JumpLaunchState::takeoffEffect)
        .Field("jumpText", &JumpLaunchState::jumpText)
        .Method("Launch", &JumpLaunchState::Launch);
}
ENGINE_REFLECTION(JumpLaunchState);

}  // namespace brenloch
