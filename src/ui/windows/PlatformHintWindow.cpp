#include "src/ui/windows/PlatformHintWindow.h"

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/EndOfFrame.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/player/input/LegacyInput.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

void PlatformHintWindow::Reflect(engine::TypeBuilder<PlatformHintWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("backAction", &PlatformHintWindow::backAction)
        .Field("touchObject", &PlatformHintWindow::touchObject)
        .Field("desktopObject", &PlatformHintWindow::desktopObject)
        .Field("forceTouch", &PlatformHintWindow::forceTouch)
        .Method("RefreshPlatformObjects", &PlatformHintWindow::RefreshPlatformObjects);
}
ENGINE_REFLECTION(PlatformHintWindow);

void PlatformHintWindow::OnEnable() {
    UiWindow::OnEnable();
    if (engine::InputAction* action = backAction.action()) {
        action->Enable();
        backHandle_ =
            action->started().Add([self = engine::Ref<PlatformHintWindow>(this)](const auto& context) {
                if (self != nullptr)
                    self->OnBackAction(context);
            });
    }
    RefreshPlatformObjects();
}

void PlatformHintWindow::OnDisable() {
    if (engine::InputAction* action = backAction.action())
        action->started().Remove(backHandle_);
    // Deactivation stops the coroutine that would have cleared the flag.
    backPressed = false;
    UiWindow::OnDisable();
}

void PlatformHintWindow::RefreshPlatformObjects() {
    const bool touch = forceTouch || engine::Application::platform() == engine::RuntimePlatform::Android;
    if (touchObject != nullptr)
        touchObject->SetActive(touch);
    if (desktopObject != nullptr)
        desktopObject->SetActive(!touch);
}

void PlatformHintWindow::OnBackAction(const engine::InputActionCallbackContext&) {
    StartCoroutine(RaiseBackPressedForThisFrame());
}

engine::Coroutine PlatformHintWindow::RaiseBackPressedForThisFrame() {
    backPressed = true;
    co_await engine::EndOfFrame{};
    backPressed = false;
}

void PlatformHintWindow::Update() {
    if (isOpen && (backPressed || LegacyInput::GetKeyDown(engine::KeyCode::Escape)))
        GoHome();
}

void PlatformHintWindow::GoHome() {
    Close();
    engine::Ref<WindowManager> windows = WindowManager::Instance();
    if (windows == nullptr) {
        engine::Debug::LogError("Help window finds no window manager to open the home window.", this);
        return;
    }
    windows->Open(WindowNames::kHome);
}

}  // namespace brenloch
