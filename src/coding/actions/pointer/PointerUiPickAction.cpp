/*
 * A pass first samples the pointer into position_, pointerId_ and pressed_, then either lets the
 * earlier pick stand or raycasts the UI and writes the result to store. ReadPointer has to come
 * before Pick, which works on those three fields. wasPressed_ and countdown_ carry a release over
 * from one pass to the next. Without everyFrame, entry makes a single pass and finishes.
 */
#include "src/coding/actions/pointer/PointerUiPickAction.h"

#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/input/legacy/Input.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"

namespace brenloch {

namespace {

// The editors count as desktop along with the players, so hover works there too; on other
// platforms the mouse picks only with its button down.
bool OnDesktop() {
    using engine::RuntimePlatform;
    switch (engine::Application::platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return true;
        default:
            return false;
    }
}

engine::Vector2 MousePosition() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

// Decides whether a raycast result may be picked; one that fails is passed over and the search
// goes on to the result after it.
bool TakesRaycasts(const engine::Ref<engine::GameObject>& object) {
    if (object == nullptr || !object->activeInHierarchy())
        return false;
    const engine::Ref<engine::Graphic> graphic = object->GetComponent<engine::Graphic>();
    return graphic != nullptr && graphic->raycastTarget();
}

}  // namespace

void PointerUiPickAction::Reflect(engine::TypeBuilder<PointerUiPickAction>& type) {
    type.Field("store", &PointerUiPickAction::store)
        .Field("everyFrame", &PointerUiPickAction::everyFrame)
        .Field("hover", &PointerUiPickAction::hover)
        .Field("holdAfterRelease", &PointerUiPickAction::holdAfterRelease)
        .Field("holdFrames", &PointerUiPickAction::holdFrames);
}
ENGINE_REFLECTION(PointerUiPickAction);

void PointerUiPickAction::Reset() {
    store = {};
    everyFrame = false;
    hover = true;
    holdAfterRelease = true;
    holdFrames = 0;
}

void PointerUiPickAction::OnEnter() {
    ReadPointer();
    Pick();
    if (!everyFrame)
        Finish();
}

void PointerUiPickAction::OnUpdate() {
    ReadPointer();
    Pick();
}

void PointerUiPickAction::ReadPointer() {
    pressed_ = false;
    // A touch wins over the mouse. When no branch applies, position_ and pointerId_ keep their old
    // values, which does no harm because Pick raycasts only when pressed_ is true.
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        pointerId_ = touch.fingerId;
        position_ = touch.position;
        pressed_ = true;
    } else if (OnDesktop()) {
        position_ = MousePosition();
        pointerId_ = engine::PointerEventData::kMousePointerId;
        // While hover is on, the mouse counts as pressed here even with its button up, so letting
        // go of the button does not start the hold.
        pressed_ = hover || engine::Input::GetMouseButton(0);
    } else if (engine::Input::GetMouseButton(0)) {
        position_ = MousePosition();
        pointerId_ = engine::PointerEventData::kMousePointerId;
        pressed_ = true;
    }
}

bool PointerUiPickAction::HoldingAfterRelease() {
    if (!holdAfterRelease)
        return false;
    // The pass that sees the release uses up one count itself, hence the + 1. With holdFrames 2
    // the countdown starts at 3 and goes to 2, 1 and 0 over three held passes; the fourth picks
    // anew and stores null if the pointer is still up.
    if (!pressed_ && wasPressed_)
        countdown_ = holdFrames.Value() + 1;
    if (countdown_ > 0 && !pressed_) {
        --countdown_;
        // Cleared so that the next pass does not take this for a new release and restart the
        // countdown.
        wasPressed_ = false;
        return true;
    }
    return false;
}

void PointerUiPickAction::Pick() {
    // store is not written during the hold, which is how the last pick stays in it. A new press
    // ends the hold at once, since HoldingAfterRelease returns false while pressed_ is true.
    if (HoldingAfterRelease())
        return;
    wasPressed_ = pressed_;
    lastPicked_ = pressed_ ? FirstTargetUnderPointer() : nullptr;
    store.SetValue(lastPicked_);
}

engine::Ref<engine::GameObject> PointerUiPickAction::FirstTargetUnderPointer() const {
    const engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (eventSystem == nullptr)
        return nullptr;
    engine::PointerEventData pointer;
    pointer.pointerId = pointerId_;
    pointer.position = position_;
    std::vector<engine::RaycastResult> results;
    eventSystem->RaycastAll(pointer, results);
    // The results are tried in the order RaycastAll gives them, and the first that takes raycasts
    // wins.
    for (const engine::RaycastResult& result : results) {
        if (TakesRaycasts(result.gameObject))
            return result.gameObject;
    }
    return nullptr;
}

}  // namespace brenloch
