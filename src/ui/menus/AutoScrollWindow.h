#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class ScrollRect;
}

namespace brenloch {

// A text that scrolls from the top to the bottom by itself; the pause action stops and restarts it, the
// back action or Escape returns to the home window.
class AutoScrollWindow : public UiWindow {
public:
    ENGINE_REFLECTED(AutoScrollWindow);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Open() override;
    void Close() override;

    void Back();
    // The new paused value.
    bool TogglePause();

    engine::InputActionProperty backAction;
    engine::InputActionProperty pauseAction;
    engine::Ref<engine::ScrollRect> scrollView;
    // Scroll-position units (1 is the top, 0 the bottom) per second.
    float scrollSpeed = 0.1f;
    bool paused = false;

private:
    void SetActionsEnabled(bool enabled) const;

    ListenerSet listeners_;
};

}  // namespace brenloch
