/*
 * Shows a text in a window and switches the game between reading and playing. ShowText and Close
 * both run the base window's step first and then SetGameFocus, with opposite arguments, so what
 * one turns off the other turns on.
 */
#include "src/ui/windows/InfoWindow.h"

#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/ui/windows/PlayerControl.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

InfoWindow::InfoWindow() {
    windowName = WindowNames::kInformation;
}

void InfoWindow::Reflect(engine::TypeBuilder<InfoWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("textLabel", &InfoWindow::textLabel)
        .Method("ShowText", &InfoWindow::ShowText);
}
ENGINE_REFLECTION(InfoWindow);

void InfoWindow::ShowText(std::string text) {
    UiWindow::Open();
    if (textLabel != nullptr)
        textLabel->SetText(std::move(text));
    SetGameFocus(false);
}

void InfoWindow::Close() {
    UiWindow::Close();
    SetGameFocus(true);
}

void InfoWindow::Fade() {
    // The base call has to come first, as it starts the fade that is adjusted next.
    UiWindow::Fade();
    runningFade().SetUpdate(true);
}

void InfoWindow::SetGameFocus(bool playing) {
    if (PlayerBody* player = PlayerControl::Require(*this))
        PlayerControl::SetInputEnabled(*player, playing);
    if (playing)
        engine::Debug::Log(kClosedLine, this);
    // The player's input is switched even without a controller; cursor and time scale are then
    // left alone.
    if (UiModeController::Instance() == nullptr)
        return;
    UiModeController::SetCursorVisible(!playing);
    engine::Time::SetTimeScale(playing ? 1.0f : 0.0f);
}

}  // namespace brenloch
