/*
 * Lets Update and delta share one measurement per frame through MeasureFrame: whichever comes
 * first does the work and the other reuses it. Pointer messages only store positions, except that
 * a release measures at once.
 */
#include "src/player/controls/TouchDragArea.h"

#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TouchDragArea::OnPointerDown(engine::PointerEventData& eventData) {
    dragging_ = true;
    pointerId_ = eventData.pointerId;
    position_ = start_ = last_ = eventData.position;
    delta_ = total_ = engine::Vector2::zero();
}

void TouchDragArea::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void TouchDragArea::OnDrag(engine::PointerEventData& eventData) {
    if (IsDragPointer(eventData))
        position_ = eventData.position;
}

void TouchDragArea::OnPointerUp(engine::PointerEventData& eventData) {
    if (!IsDragPointer(eventData))
        return;
    position_ = eventData.position;
    // Calls Measure directly, because the frame may already be measured and MeasureFrame would
    // then skip the last movement.
    Measure();
    dragging_ = false;
    delta_ = engine::Vector2::zero();
}

void TouchDragArea::Update() {
    MeasureFrame();
}

engine::Vector2 TouchDragArea::delta() {
    MeasureFrame();
    return delta_;
}

void TouchDragArea::MeasureFrame() {
    const int frame = engine::Time::frameCount();
    // Stores the current frame and compares the one stored before. A second measurement in the
    // frame would find last_ equal to position_ and turn a delta of 30 into 0.
    if (std::exchange(measuredFrame_, frame) == frame)
        return;
    if (dragging_)
        Measure();
    else
        delta_ = engine::Vector2::zero();
}

bool TouchDragArea::IsDragPointer(const engine::PointerEventData& eventData) const {
    return dragging_ && eventData.pointerId == pointerId_;
}

void TouchDragArea::Measure() {
    delta_ = position_ - last_;
    total_ = position_ - start_;
    last_ = position_;
}

void TouchDragArea::Reflect(engine::TypeBuilder<TouchDragArea>&) {}
ENGINE_REFLECTION(TouchDragArea);

}  // namespace brenloch
