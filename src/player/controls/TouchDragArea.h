#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace brenloch {

// A HUD area that measures the drag of the pointer pressed on it, in screen pixels. The drag starts at
// the press; once a frame delta becomes the movement since the previous frame and total the movement
// since the press. The pointer's positions come from the event system's drag messages, every movement of
// them (no drag threshold), which arrive with the frame's input, so the frame is measured at its Update
// or at the first read of delta before it: every reader in the frame, in Update or later, sees this
// frame's drag. The release makes one last such update into total and ends the drag, so delta reads
// zero in the release frame and in every frame without a drag.
class TouchDragArea : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    ENGINE_REFLECTED(TouchDragArea);

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Measures the frame first when it has not been yet.
    engine::Vector2 delta();
    engine::Vector2 total() const { return total_; }
    bool isDragging() const { return dragging_; }

private:
    bool IsDragPointer(const engine::PointerEventData& eventData) const;
    void MeasureFrame();
    void Measure();

    bool dragging_ = false;
    // The frame whose drag delta holds.
    int measuredFrame_ = -1;
    int pointerId_ = 0;
    engine::Vector2 position_;
    engine::Vector2 start_;
    engine::Vector2 last_;
    engine::Vector2 delta_;
    engine::Vector2 total_;
};

}  // namespace brenloch
