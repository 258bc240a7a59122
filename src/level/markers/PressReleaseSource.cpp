#include "src/level/markers/PressReleaseSource.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void PressReleaseSource::OnPointerDown(engine::PointerEventData&) {
    Pressed.Invoke();
}

void PressReleaseSource::OnPointerUp(engine::PointerEventData&) {
    Released.Invoke();
}

void PressReleaseSource::Reflect(engine::TypeBuilder<PressReleaseSource>&) {}
ENGINE_REFLECTION(PressReleaseSource);

}  // namespace brenloch
