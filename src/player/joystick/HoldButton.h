#pragma once

#include <memory>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/events/EventTrigger.h"

namespace brenloch {

// An on-screen button read by polling. It listens to the pointer-down and pointer-up entries of the
// EventTrigger on its object: pressed is true from the press to the end of that frame, held from the
// press to the release, released from the release to the end of that frame, and onReleased is raised
// at the release. A press and a release in one frame leave pressed and released both set and held
// clear until the frame ends. Without a trigger, or without a down or an up entry, it logs an error
// and disables itself.
class HoldButton : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool pressed() const { return pressed_; }
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool held() const { return held_; }
    void SetHeld(bool held) { held_ = held; }
    bool released() const { return released_; }
    void SetReleased(bool released) { released_ = released; }
    // Clears the one-frame flags before their frame ends.
    void ClearFrameFlags();

    engine::MulticastEvent<> onReleased;

private:
    using Listener = engine::ListenerEvent<engine::BaseEventData&>::HandlerId;

    // The first entry of the trigger that listens to that kind of event; nullptr when there is none.
    std::shared_ptr<engine::EventTrigger::Entry> FindEntry(engine::EventTriggerType eventID) const;
    void Listen();
    void OnDown();
    void OnUp();
    engine::Coroutine ReleasePulse();

    engine::Ref<engine::EventTrigger> trigger_;
    std::shared_ptr<engine::EventTrigger::Entry> downEntry_;
    std::shared_ptr<engine::EventTrigger::Entry> upEntry_;
    Listener downListener_ = 0;
    Listener upListener_ = 0;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
};

}  // namespace brenloch
