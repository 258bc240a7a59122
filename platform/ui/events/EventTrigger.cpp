/*
 * Passes pointer and drag messages on to a configurable list of callbacks. Each handler pairs its
 * message with an event type and hands it to Raise, which runs the entries of that type in list
 * order.
 */
#include "platform/ui/events/EventTrigger.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void EventTrigger::Entry::Reflect(TypeBuilder<Entry>& type) {
    // An entry is loaded as a pair: the event type to wait for and the callback to run.
    type.Field("eventID", &Entry::eventID).Field("callback", &Entry::callback);
}
ENGINE_REFLECTION(EventTrigger::Entry);

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& type) {
    type.Field("triggers", &EventTrigger::triggers_);
}
ENGINE_REFLECTION(EventTrigger);

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerEnter, eventData);
}

void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerExit, eventData);
}

void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerDown, eventData);
}

void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerUp, eventData);
}

void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Raise(EventTriggerType::PointerClick, eventData);
}

void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::InitializePotentialDrag, eventData);
}

void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::BeginDrag, eventData);
}

void EventTrigger::OnDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::Drag, eventData);
}

void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Raise(EventTriggerType::EndDrag, eventData);
}

void EventTrigger::Raise(EventTriggerType id, BaseEventData& eventData) {
    // Works on a copy, so if a callback changes triggers_, the loop goes on over the list as it
    // was when the message came.
    const auto entries = triggers_;
    for (const auto& entry : entries) {
        // Several entries may share one type, and all of them run; null entries are skipped.
        if (entry != nullptr && entry->eventID == id)
            entry->callback.Invoke(eventData);
    }
}

}  // namespace engine
