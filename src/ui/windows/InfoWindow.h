#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"

namespace engine {
class Text;
}

namespace brenloch {

// A text that pauses the game while it is read: the player's input is off and, where the scene has a
// UI mode controller, the cursor is free and the time scale is 0. Closing it gives everything back.
class InfoWindow : public UiWindow {
public:
    ENGINE_REFLECTED(InfoWindow);

    static constexpr std::string_view kClosedLine = "Information window closed.";

    InfoWindow();

    void ShowText(std::string text);
    void Close() override;
    // On real time: the window pauses the game as it opens, which would stop a fade on game time.
    void Fade() override;

    engine::Ref<engine::Text> textLabel;

private:
    // Input on or off and, with a UI mode controller, the cursor and the pause to match.
    void SetGameFocus(bool playing);
};

}  // namespace brenloch
