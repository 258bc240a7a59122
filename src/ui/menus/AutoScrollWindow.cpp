/*
 * Moves a scroll view down a little each frame and routes input to pausing and leaving. Enabling
 * the component attaches the listeners, while opening and closing the window switch the actions
 * they listen to on and off. Escape is polled in Update instead and ends in the same Back as the
 * back action.
 */
#include "src/ui/menus/AutoScrollWindow.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "src/player/input/LegacyInput.h"
#include "src/ui/menus/MenuSupport.h"
#include "src/ui/windows/ActionSwitch.h"

namespace brenloch {

void AutoScrollWindow::Reflect(engine::TypeBuilder<AutoScrollWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("backAction", &AutoScrollWindow::backAction)
        .Field("pauseAction", &AutoScrollWindow::pauseAction)
        .Field("scrollView", &AutoScrollWindow::scrollView)
        .Field("scrollSpeed", &AutoScrollWindow::scrollSpeed)
        .Method("Back", &AutoScrollWindow::Back)
        .Method("TogglePause", &AutoScrollWindow::TogglePause);
}
ENGINE_REFLECTION(AutoScrollWindow);

void AutoScrollWindow::OnEnable() {
    UiWindow::OnEnable();
    // The listeners hold a Ref and test it, so a call that comes after the window is destroyed
    // does nothing.
    const engine::Ref<AutoScrollWindow> self(this);
    listeners_.AddAction(pauseAction, &ListenerSet::Started, {*this, [self] {
                                                                  if (self != nullptr)
                                                                      self->TogglePause();
                                                              }});
    listeners_.AddAction(backAction, &ListenerSet::Started, {*this, [self] {
                                                                 if (self != nullptr)
                                                                     self->Back();
                                                             }});
}

void AutoScrollWindow::OnDisable() {
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

void AutoScrollWindow::Open() {
    UiWindow::Open();
    // Each opening rewinds the text to its beginning.
    if (scrollView != nullptr)
        scrollView->SetVerticalNormalizedPosition(1.0f);
    SetActionsEnabled(true);
}

void AutoScrollWindow::Close() {
    UiWindow::Close();
    SetActionsEnabled(false);
}

void AutoScrollWindow::SetActionsEnabled(bool enabled) const {
    SetActionEnabled(backAction, enabled);
    SetActionEnabled(pauseAction, enabled);
}

void AutoScrollWindow::Update() {
    if (!paused && scrollView != nullptr) {
        // At the default speed of 0.1, a frame of 0.02 s takes off 0.002, so the whole way lasts
        // ten seconds; the clamp then holds the position at 0.
        const float position =
            scrollView->verticalNormalizedPosition() - scrollSpeed * engine::Time::deltaTime();
        scrollView->SetVerticalNormalizedPosition(engine::Mathf::Clamp01(position));
    }
    // The key is read without the actions, so isOpen has to keep a closed window from answering
    // it.
    if (isOpen && LegacyInput::GetKeyDown(engine::KeyCode::Escape))
        Back();
}

void AutoScrollWindow::Back() {
    Close();
    MenuSupport::OpenHome(*this);
}

bool AutoScrollWindow::TogglePause() {
    paused = !paused;
    return paused;
}

}  // namespace brenloch
