#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// A window that the back action or Escape closes while it is open; it then opens its target window (the
// home window unless the scene names another).
class BackActionWindow : public UiWindow {
public:
    ENGINE_REFLECTED(BackActionWindow);

    BackActionWindow();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Raises the back flag until the end of this frame, so this frame's update sees it.
    void OnBack();

    engine::InputActionProperty backAction;
    std::string targetWindowName;
    bool backPressed = false;

private:
    ListenerSet listeners_;
};

}  // namespace brenloch
