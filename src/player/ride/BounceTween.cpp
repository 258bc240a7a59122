/*
 * Ties a UI item to the press and release events of a component on the same object. Start
 * registers the listeners and saves the home position, and OnDestroy removes the listeners. A
 * release reports through releasedEvent and then tweens the item home unless it is held, while
 * Appear readies it for another use.
 */
#include "src/player/ride/BounceTween.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/level/markers/PressReleaseSource.h"

namespace brenloch {

void BounceTween::Start() {
    source_ = GetComponent<PressReleaseSource>();
    if (source_ != nullptr) {
        pressHandler_ = source_->pressEvent.AddListener(*this, &BounceTween::OnPressed);
        releaseHandler_ = source_->releaseEvent.AddListener(*this, &BounceTween::OnReleased);
    }
    // The spring-back and Appear both return here, so the item has to be at its home when Start
    // runs.
    startLocalPosition_ = transform().localPosition();
}

void BounceTween::OnDestroy() {
    // Without a source, Start registered nothing and the handler ids are unset.
    if (source_ == nullptr)
        return;
    source_->pressEvent.RemoveListener(pressHandler_);
    source_->releaseEvent.RemoveListener(releaseHandler_);
}

void BounceTween::OnPressed() {
    pressed_ = true;
}

// The event comes before the hold test, so a handler that consumes the item stops the spring-back.
void BounceTween::OnReleased() {
    pressed_ = false;
    releasedEvent.Invoke();
    if (!hold)
        engine::TransformTweens::LocalMove(transform(), startLocalPosition_, kReturnSeconds)
            .SetEase(engine::Ease::Linear);
}

void BounceTween::Appear() {
    // Scaling to zero first hides the jump home and lets the tween grow the item from nothing.
    transform().SetLocalScale(engine::Vector3::zero());
    transform().SetLocalPosition(startLocalPosition_);
    engine::TransformTweens::Scale(transform(), 1.0f, kAppearSeconds);
    hold = false;
}

void BounceTween::Reflect(engine::TypeBuilder<BounceTween>& type) {
    type.Field("releasedEvent", &BounceTween::releasedEvent)
        .Field("nameText", &BounceTween::nameText)
        .Field("refillAmount", &BounceTween::refillAmount)
        .Field("cost", &BounceTween::cost)
        .Field("hold", &BounceTween::hold)
        .Method("Appear", &BounceTween::Appear);
}
ENGINE_REFLECTION(BounceTween);

}  // namespace brenloch
