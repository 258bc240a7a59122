/*
 * Turns two inputs, an action callback and the polled Escape key, into one exit taken in Update.
 * The callback only raises backPressed through a coroutine; Update reads it, closes the window and
 * opens the target by name. Disabling drops the listener and the flag together.
 */
#include "src/ui/menus/BackActionWindow.h"

#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/player/input/LegacyInput.h"
#include "src/ui/menus/MenuSupport.h"
#include "src/ui/windows/ActionSwitch.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

// Only a default: targetWindowName is a reflected field, so loaded data can replace it.
BackActionWindow::BackActionWindow() : targetWindowName(WindowNames::kHome) {}

void BackActionWindow::Reflect(engine::TypeBuilder<BackActionWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("backAction", &BackActionWindow::backAction)
        .Field("targetWindowName", &BackActionWindow::targetWindowName)
        .Method("OnBack", &BackActionWindow::OnBack);
}
ENGINE_REFLECTION(BackActionWindow);

void BackActionWindow::OnEnable() {
    UiWindow::OnEnable();
    SetActionEnabled(backAction, true);
    listeners_.AddAction(backAction, &ListenerSet::Started,
                         {*this, [self = engine::Ref<BackActionWindow>(this)] {
                              // The Ref is tested because the callback may come after the window
                              // is destroyed.
                              if (self != nullptr)
                                  self->OnBack();
                          }});
}

void BackActionWindow::OnDisable() {
    listeners_.RemoveAll();
    // Deactivation stops the coroutine that would have cleared the flag.
    backPressed = false;
    UiWindow::OnDisable();
}

void BackActionWindow::OnBack() {
    StartCoroutine(engine::RaiseForThisFrame(backPressed));
}

void BackActionWindow::Update() {
    // A press while the window is closed is dropped here, whichever input it came from.
    if (!isOpen || !(backPressed || LegacyInput::GetKeyDown(engine::KeyCode::Escape)))
        return;
    Close();
    MenuSupport::OpenWindow(targetWindowName, *this);
}

}  // namespace brenloch
