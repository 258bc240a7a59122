/*
 * Lets the player glide while jump stays held. Outside the glide, Update passes each frame to
 * TrackHold, which builds up the hold time and sets armed_; CanEnter then waits for the air.
 * During the glide, Update ends it on release or landing, while the bar's tween ends it when full.
 * The flags differ in lifetime: armed_ is dropped on every exit, spent_ only on the ground.
 */
#include "src/player/states/jumping/GlideState.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/messages/Collision.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/Image.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void GlideState::Update() {
    if (spent_ && isGrounded()) {
        spent_ = false;
        return;
    }
    if (!isActive()) {
        TrackHold();
        return;
    }
    if (!input_->IsJumpHeld()) {
        // Dropping armed_ here makes the test below fall through to Deactivate, so a release ends
        // the glide in the same frame.
        holdTimer_ = 0.0f;
        armed_ = false;
    }
    if (armed_ && !isGrounded())
        return;
    Deactivate();
}

// Arming also happens on the ground, so the glide starts as soon as the player is airborne.
void GlideState::TrackHold() {
    if (!input_->IsJumpHeld()) {
        holdTimer_ = 0.0f;
        armed_ = false;
        return;
    }
    holdTimer_ += engine::Time::deltaTime();
    // The comparison is strict: with an armTime of 0.5 and frames of 0.25 s, the second frame
    // reaches 0.5 without arming and the third arms at 0.75.
    if (holdTimer_ > armTime)
        armed_ = true;
}

bool GlideState::CanEnter() {
    return armed_ && !isGrounded() && unlocked() && !spent_;
}

void GlideState::OnCollisionEnter(const engine::Collision& collision) {
    if (isActive() && collision.gameObject != nullptr && collision.gameObject->CompareTag(bounceTag))
        Deactivate();
}

void GlideState::OnEnter() {
    relay_->SetGliding(true);
    ShowGlider(true);
    body_->SetLinearDamping(glideDamping);
    PlayGliderSound(startSound);
    barObject->SetActive(true);
    // The tween doubles as the glide's timer, so glideDuration sets both the bar's speed and the
    // longest glide.
    engine::UiTweens::FillAmount(*barImage, 1.0f, glideDuration).OnComplete({*this, [this] {
                                                                                 // OnExit disarms the glide, but a jump button still
                                                                                 // held would arm it again in the air; spent_ is what
                                                                                 // keeps CanEnter false until the ground.
                                                                                 spent_ = true;
                                                                                 Deactivate();
                                                                             }});
}

void GlideState::Tick() {
    RequestStickMove(moveSpeed, turnTime);
}

// The damping goes to 0, not back to what it was before the glide.
void GlideState::OnExit() {
    relay_->SetGliding(false);
    holdTimer_ = 0.0f;
    armed_ = false;
    PlayGliderSound(endSound);
    ShowGlider(false);
    body_->SetLinearDamping(0.0f);
    // The tween is killed before the bar is emptied; after a glide that ended early it would go on
    // filling the bar and later run its completion, spending a glide that was not used up.
    engine::TweenManager::Main().Kill(barImage.get());
    barImage->SetFillAmount(0.0f);
    barObject->SetActive(false);
}

void GlideState::PlayGliderSound(const std::string& name) {
    PlaySoundAt(name, gliderVisual->transform().position());
}

void GlideState::ShowGlider(bool shown) {
    gliderVisual->gameObject().SetActive(shown);
}

void GlideState::Reflect(engine::TypeBuilder<GlideState>& type) {
    type.Inherits<PlayerBodyState>()
        .Field("armTime", &GlideState::armTime)
        .Field("moveSpeed", &GlideState::moveSpeed)
        .Field("turnTime", &GlideState::turnTime)
        .Field("glideDamping", &GlideState::glideDamping)
        .Field("glideDuration", &GlideState::glideDuration)
        .Field("gliderVisual", &GlideState::gliderVisual)
        .Field("barObject", &GlideState::barObject)
        .Field("barImage", &GlideState::barImage)
        .Field("bounceTag", &GlideState::bounceTag)
        .Field("startSound", &GlideState::startSound)
        .Field("endSound", &GlideState::endSound);
}
ENGINE_REFLECTION(GlideState);

}  // namespace brenloch
