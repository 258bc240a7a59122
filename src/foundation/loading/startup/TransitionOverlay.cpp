/*
 * Drives a banner through two animator triggers, open and close, with a timer between them. Start
 * has to run before Show for the open animation to play, since it fetches the animator; without
 * one, Show still sets the text and schedules the close. Each Show also restarts the layout
 * refresh.
 */
#include "src/foundation/loading/startup/TransitionOverlay.h"

#include <utility>

#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

void TransitionOverlay::Reflect(engine::TypeBuilder<TransitionOverlay>& type) {
    type.Field("label", &TransitionOverlay::label)
        .Field("layoutBehaviour", &TransitionOverlay::layoutBehaviour)
        .Method("Show", &TransitionOverlay::Show)
        .Method("PlayCloseTrigger", &TransitionOverlay::PlayCloseTrigger);
}
ENGINE_REFLECTION(TransitionOverlay);

void TransitionOverlay::Start() {
    animator = GetComponent<engine::Animator>();
}

void TransitionOverlay::Show(std::string text) {
    StartCoroutine(RefreshLayout());
    if (animator != nullptr)
        animator->SetTrigger(UiWindow::kOpenTrigger);
    if (label != nullptr)
        label->SetText(std::move(text));
    // Every call schedules its own close and cancels none: shows at 0 and 4 seconds close at 6 and
    // 10.
    engine::Tweens::DelayedCall(kCloseDelaySeconds,
                                {*this,
                                 [self = engine::Ref<TransitionOverlay>(this)] {
                                     // The overlay may have been destroyed during the delay.
                                     if (self != nullptr)
                                         self->PlayCloseTrigger();
                                 }},
                                true);
}

void TransitionOverlay::PlayCloseTrigger() {
    if (animator != nullptr)
        animator->SetTrigger(UiWindow::kCloseTrigger);
}

engine::Coroutine TransitionOverlay::RefreshLayout() {
    if (layoutBehaviour == nullptr)
        co_return;
    layoutBehaviour->SetEnabled(false);
    co_await engine::NextFrame{};
    // Checked again because the behaviour can be destroyed during the awaited frame.
    if (layoutBehaviour != nullptr)
        layoutBehaviour->SetEnabled(true);
}

}  // namespace brenloch
