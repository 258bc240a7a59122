#pragma once

namespace engine {

// The on-screen keyboard. It is visible while an input field has focus on a touch platform (Android);
// elsewhere nothing shows it, though tests may set the flag.
class TouchScreenKeyboard {
public:
    static bool visible();
    static void SetVisible(bool visible);
    // Shows it for a focused field on a touch platform.
    static void ShowForFocusedField();
    static void HideForFocusLost();
    static void ResetState() { SetVisible(false); }
};

}  // namespace engine
