/*
 * Covers the screen during a load by fading a canvas group and forwards progress records to a
 * view. Show and Hide both wait for Fade, which advances once per frame and throws when its token
 * is cancelled; the steps after that wait then do not run. Without a canvas group both still
 * switch the object on or off, only without a fade.
 */
#include "src/foundation/loading/screen/LoadingOverlay.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void LoadingOverlay::Reflect(engine::TypeBuilder<LoadingOverlay>& type) {
    type.Field("canvasGroup", &LoadingOverlay::canvasGroup)
        .Field("progressView", &LoadingOverlay::progressView)
        .Field("fadeInDuration", &LoadingOverlay::fadeInDuration)
        .Field("fadeOutDuration", &LoadingOverlay::fadeOutDuration)
        .Field("destroyOnHide", &LoadingOverlay::destroyOnHide);
}
ENGINE_REFLECTION(LoadingOverlay);

void LoadingOverlay::Reset() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void LoadingOverlay::Awake() {
    // Fills in only a missing group, so a configured one is kept.
    if (canvasGroup == nullptr)
        Reset();
    if (canvasGroup == nullptr)
        engine::Debug::LogWarning("The loading overlay has no canvas group: it shows without fading.", this);
}

engine::Task<> LoadingOverlay::Show(engine::CancellationToken token) {
    gameObject().SetActive(true);
    if (canvasGroup != nullptr) {
        canvasGroup->SetBlocksRaycasts(true);
        canvasGroup->SetInteractable(true);
    }
    co_await Fade(1.0f, fadeInDuration, token);
}

engine::Task<> LoadingOverlay::Hide(engine::CancellationToken token) {
    // Controls stop responding at once, but raycasts stay blocked until the fade ends, so clicks
    // do not reach what lies beneath a half-faded overlay.
    if (canvasGroup != nullptr)
        canvasGroup->SetInteractable(false);
    co_await Fade(0.0f, fadeOutDuration, token);
    if (canvasGroup != nullptr)
        canvasGroup->SetBlocksRaycasts(false);
    if (destroyOnHide)
        Destroy(gameObject());
    else
        gameObject().SetActive(false);
}

void LoadingOverlay::Report(const LoadProgress& progress) {
    if (progressView != nullptr)
        progressView->Show(progress);
}

engine::Task<> LoadingOverlay::Fade(float target, float duration, engine::CancellationToken token) {
    if (canvasGroup == nullptr)
        co_return;
    // Starts from the current alpha, so a fade that takes over midway does not jump: from 0.5 to 0
    // over 0.6 s, the alpha is 0.25 after 0.3 s.
    const float start = canvasGroup->alpha();
    float elapsed = 0.0f;
    // The group may go with its object while the fade waits.
    while (elapsed < duration && canvasGroup != nullptr) {
        canvasGroup->SetAlpha(start + (target - start) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        // A named wait: GCC 12 destroys a braced temporary twice when its await throws.
        const engine::NextFrame frame{token};
        co_await frame;
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The loop ends without writing the final value, so it is set exactly here. A duration of 0
    // skips the loop, and with it the division, and lands here directly.
    if (canvasGroup != nullptr)
        canvasGroup->SetAlpha(target);
}

}  // namespace brenloch
