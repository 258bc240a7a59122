/*
 * Scales the turn by the frame's time, so the speed does not depend on the frame rate: at speed 90
 * and axis (0, 0, 1), a 0.02 second frame turns 1.8 degrees.
 */
#include "src/ui/widgets/UiSpinner.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void UiSpinner::Reflect(engine::TypeBuilder<UiSpinner>& type) {
    type.Field("axis", &UiSpinner::axis).Field("speed", &UiSpinner::speed);
}
ENGINE_REFLECTION(UiSpinner);

void UiSpinner::Update() {
    transform().Rotate(axis * (speed * engine::Time::deltaTime()), engine::Space::Self);
}

}  // namespace brenloch
