#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {

// Keeps a window hidden until Reveal, and shows a busy indicator meanwhile.
class RevealPanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(RevealPanel);

    void Awake() override;

    void ShowBusy();
    void HideBusy();
    // Shows the busy indicator and opens the window unless its object is already active.
    void Reveal();
    void SetBusyVisible(bool visible);

    engine::Ref<UiWindow> window;
    engine::Ref<engine::GameObject> busyIndicator;
};

}  // namespace brenloch
