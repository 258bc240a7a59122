#include "src/gameplay/objectives/switches/SwitchOrderObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/gameplay/switches/PressureSwitch.h"

namespace brenloch {

void SwitchOrderObjective::Start() {
    for (std::size_t i = 0; i < switches.size(); ++i) {
        if (switches[i] == nullptr)
            continue;
        switches[i]->pressedEvent.AddListener(*this, [self = engine::Ref<SwitchOrderObjective>(this), i] {
            if (self != nullptr)
                self->OnPressed(i);
        });
    }
}

void SwitchOrderObjective::Finish(bool notify) {
    Objective::Finish(notify);
    finished_ = true;
}

void SwitchOrderObjective::OnPressed(std::size_t index) {
    // Presses after the order was complete are ignored too: the objective may complete before it is
    // current and then is not finished at once.
    if (finished_ || expected_ >= switches.size())
        return;
    // The same switch may stand twice in the order; what counts is the switch, not its place.
    if (switches[index] != switches[expected_]) {
        expected_ = 0;
        engine::Tweens::DelayedCall(kResetDelaySeconds,
                                    {*this, [self = engine::Ref<SwitchOrderObjective>(this)] {
                                         if (self != nullptr)
                                             self->ReleaseAll();
                                     }});
        return;
    }
    if (++expected_ == switches.size())
        CompleteStep();
}

void SwitchOrderObjective::ReleaseAll() {
    for (const engine::Ref<PressureSwitch>& pressureSwitch : switches) {
        if (pressureSwitch != nullptr)
            pressureSwitch->Release();
    }
}

void SwitchOrderObjective::Reflect(engine::TypeBuilder<SwitchOrderObjective>& type) {
    type.Inherits<Objective>().Field("switches", &SwitchOrderObjective::switches);
}
ENGINE_REFLECTION(SwitchOrderObjective);

}  // namespace brenloch
