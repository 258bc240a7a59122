#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

// Switches the game between play mode (cursor hidden and locked, play window open) and UI mode (cursor
// free, play window closed) and tells the listeners. It keeps no mode flag: each call does its whole work.
class UiModeController : public engine::MonoBehaviour {
public:
    // The window that shows the play HUD.
    static constexpr std::string_view kPlayWindowName = "PlayHud";

    // The controller whose wake-up ran last.
    static engine::Ref<UiModeController> Instance();
    // Usable without a controller: a visible cursor is free, a hidden one locked.
    static void SetCursorVisible(bool visible);

    void Awake() override;

    void EnterUiMode();
    void ExitUiMode();
    void NotifyPanelOpened();
    void NotifyPanelClosed();

    engine::MulticastEvent<>& PanelOpened() { return panelOpened_; }
    engine::MulticastEvent<>& PanelClosed() { return panelClosed_; }
    engine::MulticastEvent<>& UiModeEntered() { return uiModeEntered_; }
    engine::MulticastEvent<>& PlayModeEntered() { return playModeEntered_; }
    bool IsPanelOpen() const { return isPanelOpen_; }
    void SetIsPanelOpen(bool open) { isPanelOpen_ = open; }

private:
    // Opens or closes the play window through the scene's window manager.
    void ShowPlayWindow(bool shown);

    engine::MulticastEvent<> panelOpened_;
    engine::MulticastEvent<> panelClosed_;
    engine::MulticastEvent<> uiModeEntered_;
    engine::MulticastEvent<> playModeEntered_;
    bool isPanelOpen_ = false;
};

}  // namespace brenloch
