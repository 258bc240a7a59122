/*
 * Passes pointer callbacks on as events without arguments; the pointer data is dropped, so
 * listeners learn only that a press or release happened.
 */
#include "src/level/markers/PressReleaseSource.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void PressReleaseSource::OnPointerDown(engine::PointerEventData&) {
    pressEvent.Invoke();
}

void PressReleaseSource::OnPointerUp(engine::PointerEventData&) {
    releaseEvent.Invoke();
}

void PressReleaseSource::Reflect(engine::TypeBuilder<PressReleaseSource>& type) {
    // Reflecting both events is what lets a scene attach listeners.
    type.Field("pressEvent", &PressReleaseSource::pressEvent)
        .Field("releaseEvent", &PressReleaseSource::releaseEvent);
}
ENGINE_REFLECTION(PressReleaseSource);

}  // namespace brenloch
