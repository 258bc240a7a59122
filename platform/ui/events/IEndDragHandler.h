#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when the press of a drag is released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
