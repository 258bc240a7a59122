#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/menus/BackActionWindow.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// A help screen that shows touch or desktop instructions, whichever fit the platform. The back action
// or Escape closes it and opens the home window.
class PlatformHintWindow : public BackActionWindow {
public:
    ENGINE_REFLECTED(PlatformHintWindow);

    void OnEnable() override;

    // Touch instructions when forced or on Android, desktop ones otherwise.
    void RefreshPlatformObjects();

    engine::Ref<engine::GameObject> touchObject;
    engine::Ref<engine::GameObject> desktopObject;
    bool forceTouch = false;
};

}  // namespace brenloch
