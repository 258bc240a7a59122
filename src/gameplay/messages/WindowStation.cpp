/*
 * Connects a trigger zone and the interact action to the video window. Start, OnTriggerEnter and
 * Update each check mode for their own case and end in Play, which holds the tests against
 * repeats, so a direct call to Play passes through the same tests in any mode. The input callback
 * only raises pressed_ through a coroutine; Update reads it together with inside_, which the
 * trigger callbacks keep.
 */
#include "src/gameplay/messages/WindowStation.h"

#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/video/VideoClip.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/messages/WindowLookup.h"
#include "src/player/body/PlayerCollider.h"
#include "src/ui/windows/ActionSwitch.h"
#include "src/ui/windows/VideoWindow.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

void WindowStation::Start() {
    if (VideoWindow* window = FindWindow<VideoWindow>(WindowNames::kVideo, *this))
        window->SetSkipVisible(skipAllowed);
    if (mode == kPlayAtStart)
        Play();
    SetActionEnabled(interactAction, true);
    if (engine::InputAction* action = interactAction.action()) {
        // The handle is kept so that OnDestroy can remove exactly this listener from the action.
        startedHandle_ = action->started().Add(*this, [self = engine::Ref<WindowStation>(this)](const auto&) {
            if (self != nullptr)
                self->StartCoroutine(engine::RaiseForThisFrame(self->pressed_));
        });
    }
}

void WindowStation::OnDestroy() {
    if (engine::InputAction* action = interactAction.action())
        action->started().Remove(startedHandle_);
}

void WindowStation::Update() {
    // pressed_ lasts only for the frame of the press, so a press made outside the trigger does not
    // start the video when the player walks in later.
    if (inside_ && mode == kPlayOnInteract && pressed_)
        Play();
}

void WindowStation::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    inside_ = true;
    if (mode == kPlayOnEnter)
        Play();
}

void WindowStation::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other))
        inside_ = false;
}

void WindowStation::Play() {
    // played_ blocks a second run in this scene load even with once off. The save store is asked
    // only when once is set and played_ is still false.
    if (played_ || (once && PlayedInThisSave()))
        return;
    VideoWindow* window = FindWindow<VideoWindow>(WindowNames::kVideo, *this);
    // Returning while the window is open leaves played_ false, so a later entry or press can try
    // again.
    if (window == nullptr || window->isOpen)
        return;
    // A clip the window cannot play leaves the station unplayed, so nothing is recorded.
    if (!window->Play(clip, engine::Ref<IWindowCaller>(this), sceneName))
        return;
    // Set before playedEvent, so a listener that calls Play again is turned away at the top.
    played_ = true;
    if (once)
        SaveStore::SaveProgressEntry(ProgressEntry{ProgressId(), true});
    playedEvent.Invoke();
}

std::string WindowStation::ProgressId() const {
    // A clip named intro gives intro_played. Stations with the same clip therefore share one
    // entry, and playing one counts for the others that have once set.
    return (clip != nullptr ? clip->name() : std::string()) + std::string(kProgressSuffix);
}

bool WindowStation::PlayedInThisSave() const {
    const auto entry = SaveStore::FindProgressEntry(ProgressId());
    // An entry that exists but is not marked done counts as not played.
    return entry.has_value() && entry->done;
}

void WindowStation::Reflect(engine::TypeBuilder<WindowStation>& type) {
    type.Field("interactAction", &WindowStation::interactAction)
        .Field("clip", &WindowStation::clip)
        .Field("mode", &WindowStation::mode)
        .Field("sceneName", &WindowStation::sceneName)
        .Field("skipAllowed", &WindowStation::skipAllowed)
        .Field("once", &WindowStation::once)
        .Field("playedEvent", &WindowStation::playedEvent)
        .Field("finishedEvent", &WindowStation::finishedEvent)
        .Method("Play", &WindowStation::Play);
}
ENGINE_REFLECTION(WindowStation);

}  // namespace brenloch
