/*
 * Switches the play window and the cursor together and raises an event for each change of mode.
 * The event comes last, so listeners find the window and the cursor already switched. The panel
 * notifications are separate: they set a flag and raise their own events without touching the
 * mode.
 */
#include "src/foundation/windows/UiModeController.h"

#include "platform/core/app/Cursor.h"
#include "platform/core/app/Debug.h"
#include "src/foundation/windows/WindowManager.h"

namespace brenloch {

namespace {
engine::Ref<UiModeController> currentUiModeController;
}  // namespace

engine::Ref<UiModeController> UiModeController::Instance() {
    return currentUiModeController;
}

void UiModeController::SetCursorVisible(bool visible) {
    engine::Cursor::SetLockState(visible ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(visible);
}

void UiModeController::Awake() {
    currentUiModeController = this;
}

void UiModeController::EnterUiMode() {
    ShowPlayWindow(false);
    SetCursorVisible(true);
    uiModeEntered_.Invoke();
}

void UiModeController::ExitUiMode() {
    ShowPlayWindow(true);
    SetCursorVisible(false);
    playModeEntered_.Invoke();
}

void UiModeController::ShowPlayWindow(bool shown) {
    engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows == nullptr) {
        // Only the window step is skipped; the caller still switches the cursor and raises its
        // event.
        engine::Debug::LogError("The mode switch needs a window manager in the scene.", this);
        return;
    }
    if (shown)
        windows->Open(kPlayWindowName);
    else
        windows->Close(kPlayWindowName);
}

void UiModeController::NotifyPanelOpened() {
    // Set before the event, so a listener that asks IsPanelOpen gets the new state.
    isPanelOpen_ = true;
    panelOpened_.Invoke();
}

void UiModeController::NotifyPanelClosed() {
    isPanelOpen_ = false;
    panelClosed_.Invoke();
}

}  // namespace brenloch
