/*
 * Subscribes to a switch's press event and moves platforms in pairs, using one index shared by the
 * press handler and the tween helper.
 */
#include "src/gameplay/objectives/switches/SwitchCycler.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/gameplay/switches/PressureSwitch.h"

namespace brenloch {

void SwitchCycler::Start() {
    if (pressureSwitch == nullptr)
        return;
    pressureSwitch->pressedEvent.AddListener(*this, [self = engine::Ref<SwitchCycler>(this)] {
        if (self != nullptr)
            self->OnPressed();
    });
}

void SwitchCycler::OnPressed() {
    if (platforms.empty())
        return;
    MovePlatform(kLoweredHeight);
    // The step happens between the two moves because MovePlatform reads current_. With three
    // platforms the index runs 0, 1, 2, 0; an empty list has already returned, so the modulo never
    // divides by zero.
    current_ = (current_ + 1) % platforms.size();
    MovePlatform(kRaisedHeight);
}

void SwitchCycler::MovePlatform(float height) const {
    if (const engine::Ref<engine::Transform>& platform = platforms[current_]; platform != nullptr)
        engine::TransformTweens::LocalMoveY(*platform, height, kMoveSeconds);
}

void SwitchCycler::Reflect(engine::TypeBuilder<SwitchCycler>& type) {
    type.Field("switch", &SwitchCycler::pressureSwitch).Field("platforms", &SwitchCycler::platforms);
}
ENGINE_REFLECTION(SwitchCycler);

}  // namespace brenloch
