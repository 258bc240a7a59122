/*
 * Turns a click, or a direct StartPulse call, into a flag that stands until the next frame; the
 * click listener lives only between enable and disable.
 */
#include "src/ui/menus/PulseWindow.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void PulseWindow::Reflect(engine::TypeBuilder<PulseWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("pulseButton", &PulseWindow::pulseButton)
        .Method("StartPulse", &PulseWindow::StartPulse);
}
ENGINE_REFLECTION(PulseWindow);

void PulseWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddClick(pulseButton, {*this, [self = engine::Ref<PulseWindow>(this)] {
                                          if (self != nullptr)
                                              self->StartPulse();
                                      }});
}

void PulseWindow::OnDisable() {
    listeners_.RemoveAll();
    // Deactivation stops the coroutine that would have lowered the flag.
    pulse = false;
    UiWindow::OnDisable();
}

void PulseWindow::StartPulse() {
    StartCoroutine(PulseForOneFrame());
}

engine::Coroutine PulseWindow::PulseForOneFrame() {
    pulse = true;
    // Waiting between the two writes lets code that polls the flag see it raised; without it the
    // flag would rise and fall within one call.
    co_await engine::NextFrame{};
    pulse = false;
}

}  // namespace brenloch
