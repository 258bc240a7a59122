/*
 * Leads back to the home window from two inputs that both end in Return: a mouse click polled in
 * Update and the cancel of the return action. The action is switched on by Open and off by Close,
 * while its listener follows OnEnable and OnDisable.
 */
#include "src/ui/menus/ReturnWindow.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/player/input/LegacyInput.h"
#include "src/ui/menus/MenuSupport.h"
#include "src/ui/windows/ActionSwitch.h"

namespace brenloch {

void ReturnWindow::Reflect(engine::TypeBuilder<ReturnWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("returnAction", &ReturnWindow::returnAction)
        .Method("Return", &ReturnWindow::Return);
}
ENGINE_REFLECTION(ReturnWindow);

void ReturnWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddAction(returnAction, &ListenerSet::Canceled,
                         {*this, [self = engine::Ref<ReturnWindow>(this)] {
                              if (self != nullptr)
                                  self->Return();
                          }});
}

void ReturnWindow::OnDisable() {
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void ReturnWindow::Open() {
    UiWindow::Open();
    SetActionEnabled(returnAction, true);
}

void ReturnWindow::Close() {
    UiWindow::Close();
    SetActionEnabled(returnAction, false);
}

void ReturnWindow::Update() {
    if (LegacyInput::GetMouseButtonDown())
        Return();
}

void ReturnWindow::Return() {
    // Update polls the mouse without looking at the open state, so this test keeps a click from
    // opening home while the screen is closed.
    if (!isOpen)
        return;
    MenuSupport::OpenHome(*this);
    Close();
}

}  // namespace brenloch
