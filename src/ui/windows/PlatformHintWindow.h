#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"

namespace engine {
class GameObject;
class InputActionCallbackContext;
}  // namespace engine

namespace brenloch {

// A help screen that shows touch or desktop instructions, whichever fit the platform. The back action
// or Escape closes it and opens the home window.
class PlatformHintWindow : public UiWindow {
public:
    ENGINE_REFLECTED(PlatformHintWindow);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Touch instructions when forced or on Android, desktop ones otherwise.
    void RefreshPlatformObjects();
    void OnBackAction(const engine::InputActionCallbackContext& context);

    engine::InputActionProperty backAction;
    engine::Ref<engine::GameObject> touchObject;
    engine::Ref<engine::GameObject> desktopObject;
    bool forceTouch = false;
    // True for the frame in which the back action started.
    bool backPressed = false;

private:
    engine::Coroutine RaiseBackPressedForThisFrame();
    void GoHome();

    engine::InputActionEvent::Handle backHandle_ = 0;
};

}  // namespace brenloch
