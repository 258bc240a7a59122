/*
 * Turns two event trigger entries into flags for polling. Start finds the entries and attaches
 * listeners, which start the one-frame pulses and keep held_ up to date; OnDestroy removes them
 * again.
 */
#include "src/player/joystick/HoldButton.h"

#include "platform/core/app/Debug.h"
#include "platform/core/async/RaiseForThisFrame.h"

namespace brenloch {

void HoldButton::Start() {
    trigger_ = GetComponent<engine::EventTrigger>();
    if (trigger_ == nullptr) {
        engine::Debug::LogError("The hold button has no event trigger on its object.", this);
        SetEnabled(false);
        return;
    }
    downEntry_ = FindEntry(engine::EventTriggerType::PointerDown);
    upEntry_ = FindEntry(engine::EventTriggerType::PointerUp);
    if (downEntry_ == nullptr || upEntry_ == nullptr) {
        engine::Debug::LogError(
            "The hold button's event trigger needs a pointer-down and a pointer-up entry.", this);
        SetEnabled(false);
        return;
    }
    Listen();
}

std::shared_ptr<engine::EventTrigger::Entry> HoldButton::FindEntry(engine::EventTriggerType eventID) const {
    for (const auto& entry : trigger_->triggers()) {
        if (entry != nullptr && entry->eventID == eventID)
            return entry;
    }
    return nullptr;
}

void HoldButton::Listen() {
    // The listeners hold a Ref and test it, so a call after the button is destroyed does nothing.
    const engine::Ref<HoldButton> self(this);
    downListener_ = downEntry_->callback.AddListener(*this, [self](engine::BaseEventData&) {
        if (self != nullptr)
            self->OnDown();
    });
    upListener_ = upEntry_->callback.AddListener(*this, [self](engine::BaseEventData&) {
        if (self != nullptr)
            self->OnUp();
    });
}

void HoldButton::OnDisable() {
    StopAllCoroutines();
}

void HoldButton::OnDestroy() {
    // An entry is null if Start never ran or did not find it.
    if (downEntry_ != nullptr)
        downEntry_->callback.RemoveListener(downListener_);
    if (upEntry_ != nullptr)
        upEntry_->callback.RemoveListener(upListener_);
}

// Leaves held_ alone, so a button still under the finger goes on reading as held.
void HoldButton::ClearFrameFlags() {
    pressed_ = false;
    released_ = false;
}

void HoldButton::OnDown() {
    StartCoroutine(engine::RaiseForThisFrame(pressed_));
    held_ = true;
}

void HoldButton::OnUp() {
    StartCoroutine(ReleasePulse());
}

engine::Coroutine HoldButton::ReleasePulse() {
    // Listeners run before held_ is cleared and released_ is raised, so during onReleased the
    // button still reads as held.
    onReleased.Invoke();
    held_ = false;
    co_await engine::RaiseForThisFrame(released_);
}

}  // namespace brenloch
