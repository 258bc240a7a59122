/*
 * Splits the work between pointer messages, which only store the newest position, and LateUpdate,
 * which measures it against the previous one. Several drag messages in one frame therefore add up
 * to one delta, which stands until the next LateUpdate, press or release.
 */
#include "src/player/controls/DragDeltaTracker.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void DragDeltaTracker::OnPointerDown(engine::PointerEventData& eventData) {
    dragging_ = true;
    pointerId_ = eventData.pointerId;
    // Equal positions make a press without movement measure as zero.
    position_ = start_ = last_ = eventData.position;
    delta_ = total_ = engine::Vector2::zero();
}

void DragDeltaTracker::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void DragDeltaTracker::OnDrag(engine::PointerEventData& eventData) {
    if (IsDragPointer(eventData))
        position_ = eventData.position;
}

void DragDeltaTracker::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsDragPointer(eventData))
        return;
    position_ = eventData.position;
    // Adds the movement since the last LateUpdate to the total, which then survives until the next
    // press.
    Measure();
    dragging_ = false;
    delta_ = engine::Vector2::zero();
}

void DragDeltaTracker::LateUpdate() {
    if (dragging_)
        Measure();
    else
        delta_ = engine::Vector2::zero();
}

bool DragDeltaTracker::IsDragPointer(const engine::PointerEventData& eventData) const {
    // Ignores other fingers during a drag.
    return dragging_ && eventData.pointerId == pointerId_;
}

void DragDeltaTracker::Measure() {
    delta_ = position_ - last_;
    total_ = position_ - start_;
    last_ = position_;
}

void DragDeltaTracker::Reflect(engine::TypeBuilder<DragDeltaTracker>& type) {
    type.Field("sensitivity", &DragDeltaTracker::sensitivity);
}
ENGINE_REFLECTION(DragDeltaTracker);

}  // namespace brenloch
