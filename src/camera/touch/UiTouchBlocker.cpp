/*
 * Watches in Update for the frame a press begins and, if it lies over UI, suspends the gesture
 * reader until release. The reader recognises earlier in the frame, so PointerPressed has already
 * gone out by then; the suspension stops what would follow, the tap included.
 */
#include "src/camera/touch/UiTouchBlocker.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "src/camera/touch/PointerSource.h"
#include "src/camera/touch/SceneReaderLookup.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch {

void UiTouchBlocker::Reflect(engine::TypeBuilder<UiTouchBlocker>&) {}
ENGINE_REFLECTION(UiTouchBlocker);

bool UiTouchBlocker::IsPointerOverUi() {
    const engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (eventSystem == nullptr)
        return false;
    if (eventSystem->IsPointerOverGameObject(engine::PointerEventData::kMousePointerId))
        return true;
    // Only touches that began this frame count, so a finger that slid onto the UI earlier does not
    // block.
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began && eventSystem->IsPointerOverGameObject(touch.fingerId))
            return true;
    }
    return false;
}

void UiTouchBlocker::Awake() {
    reader_ = engine::Object::FindObjectOfType<TouchGestureReader>();
}

void UiTouchBlocker::Start() {
    TakeSceneReader(*this, "UiTouchBlocker", reader_);
}

void UiTouchBlocker::Update() {
    const bool down = PointerSource::isPointerDown();
    // The UI query comes last and so runs only on the first frame of a press.
    if (reader_ != nullptr && down && !pointerWasDown_ && IsPointerOverUi())
        reader_->SuspendUntilRelease();
    pointerWasDown_ = PointerSource::pointerCount() > 0;
}

}  // namespace brenloch
