/*
 * Finds a gesture reader in Awake, passes it to TakeSceneReader in Start, and suspends it whenever
 * Suspend is called.
 */
#include "src/camera/touch/TouchSuspendTrigger.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/camera/touch/SceneReaderLookup.h"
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
    TakeSceneReader(*this, "TouchSuspendTrigger", reader_);
}

void TouchSuspendTrigger::Suspend() {
    // Without a reader the call does nothing, so the UI event can stay wired up.
    if (reader_ != nullptr)
        reader_->SuspendUntilRelease();
}

}  // namespace brenloch
