/*
 * Opens and closes a window by setting isOpen, triggering the animator, fading the canvas group
 * and raising an event. The event is raised once the fade has been set up, not when it ends. The
 * animator and the canvas group are both optional; without a group, Fade leaves the object's
 * active state alone.
 */
#include "src/foundation/windows/UiWindow.h"

#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/UiTweens.h"
#include "src/foundation/windows/CanvasAutoDisable.h"

namespace brenloch {

void UiWindow::Awake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    animator = GetComponent<engine::Animator>();
    // Added only when the object does not carry one already.
    if (canvasGroup != nullptr && GetComponent<CanvasAutoDisable>() == nullptr)
        gameObject().AddComponent<CanvasAutoDisable>();
}

void UiWindow::Start() {
    if (openOnStart)
        Open();
    CallOnClick<UiWindow>(closeButton, *this, &UiWindow::Close);
    CallOnClick<UiWindow>(openButton, *this, &UiWindow::Open);
}

void UiWindow::Open() {
    // Set first, because PlayTransition and Fade choose their direction from it.
    isOpen = true;
    PlayTransition();
    Fade();
    onOpened.Invoke();
}

void UiWindow::Close() {
    isOpen = false;
    PlayTransition();
    Fade();
    onClosed.Invoke();
}

void UiWindow::PlayTransition() {
    if (animator != nullptr)
        animator->SetTrigger(isOpen ? kOpenTrigger : kCloseTrigger);
}

void UiWindow::Fade() {
    if (canvasGroup == nullptr)
        return;
    fade_.Kill();
    // Switched at once, not at the end of the fade, so a closing window stops taking clicks while
    // it is still visible.
    canvasGroup->SetBlocksRaycasts(isOpen);
    if (isOpen) {
        // An earlier close may have deactivated the object when its fade ended.
        gameObject().SetActive(true);
        FadeTo(1.0f, openDuration, openDelay);
    } else {
        FadeTo(0.0f, closeDuration, closeDelay);
        // With the default times the object is deactivated 0.3 seconds after the close.
        fade_.OnComplete({*this, [window = engine::Ref<engine::GameObject>(gameObject())] {
                              if (window != nullptr)
                                  window->SetActive(false);
                          }});
    }
}

void UiWindow::FadeTo(float alpha, float duration, float delay) {
    fade_ = engine::UiTweens::Fade(*canvasGroup, alpha, duration);
    fade_.SetDelay(delay).SetLink(gameObject());
}

std::string UiWindow::Key() const {
    // OpenTyped and CloseTyped look up the class name, so they find this window only if windowName
    // is empty or equal to that name.
    return windowName.empty() ? type().name() : windowName;
}

void UiWindow::Reflect(engine::TypeBuilder<UiWindow>& type) {
    type.Field("windowName", &UiWindow::windowName)
        .Field("openDuration", &UiWindow::openDuration)
        .Field("openDelay", &UiWindow::openDelay)
        .Field("closeDuration", &UiWindow::closeDuration)
        .Field("closeDelay", &UiWindow::closeDelay)
        .Field("closeButton", &UiWindow::closeButton)
        .Field("openButton", &UiWindow::openButton)
        .Field("openOnStart", &UiWindow::openOnStart)
        .Field("canvasGroup", &UiWindow::canvasGroup)
        .Field("animator", &UiWindow::animator)
        .Method("Open", &UiWindow::Open)
        .Method("Close", &UiWindow::Close);
}
ENGINE_REFLECTION(UiWindow);

}  // namespace brenloch
