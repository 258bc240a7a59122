#pragma once

#include "foundation/UiWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace brenloch {

// Keeps a window hidden until Reveal, and shows a busy indicator meanwhile.
class RevealPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder<RevealPanel>& type);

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
