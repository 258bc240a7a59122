#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// A window whose button raises a pulse flag for one frame.
class PulseWindow : public UiWindow {
public:
    ENGINE_REFLECTED(PulseWindow);

    void OnEnable() override;
    void OnDisable() override;

    void StartPulse();

    engine::Ref<engine::Button> pulseButton;
    bool pulse = false;

private:
    engine::Coroutine PulseForOneFrame();

    ListenerSet listeners_;
};

}  // namespace brenloch
