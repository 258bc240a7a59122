#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when a press begins on an object that can be dragged, before the drag threshold is passed.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
