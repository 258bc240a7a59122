/*
 * Start stores the panel's resting position, and Update moves the panel part of the way from where
 * it is now towards that position or towards y = 0 at the same x.
 */
#include "src/ui/layout/KeyboardAwarePanel.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"

namespace brenloch {

void KeyboardAwarePanel::Reflect(engine::TypeBuilder<KeyboardAwarePanel>&) {}
ENGINE_REFLECTION(KeyboardAwarePanel);

void KeyboardAwarePanel::Start() {
    rect_ = engine::RectTransform::Require(gameObject());
    home_ = rect_->anchoredPosition();
}

void KeyboardAwarePanel::Update() {
    if (rect_ == nullptr)
        return;
    const engine::Vector2 target =
        engine::TouchScreenKeyboard::visible() ? engine::Vector2(home_.x, 0.0f) : home_;
    const engine::Vector2 current = rect_->anchoredPosition();
    const float share = std::min(engine::Time::deltaTime(), 1.0f);
    // A frame of 0.02 s covers 2% of the distance: from 100 towards 0 it reaches 98, then 96.04.
    rect_->SetAnchoredPosition(current + (target - current) * share);
}

}  // namespace brenloch
