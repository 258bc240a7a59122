#include "src/camera/touch/TouchSuspendTrigger.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch {

void TouchSuspendTrigger::Reflect(engine::TypeBuilder<TouchSuspendTrigger>& type) {
    type.Method("Suspend", &TouchSuspendTrigger::Suspend);
}
ENGINE_REFLECTION(TouchSuspendTrigger);

void TouchSuspendTrigger::Awake() {
    reader_ = engine::Object::FindObjectOfType<TouchGestureReader>();
}

void TouchSuspendTrigger::Start() {
    if (reader_ == nullptr)
        reader_ = engine::Object::FindObjectOfType<TouchGestureReader>();
    if (reader_ == nullptr) {
        engine::Debug::LogError("TouchSuspendTrigger found no TouchGestureReader in the scene.", this);
        SetEnabled(false);
    }
}

void TouchSuspendTrigger::Suspend() {
    if (reader_ != nullptr)
        reader_->SuspendUntilRelease();
}

}  // namespace brenloch
