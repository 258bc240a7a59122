#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when a press begins on the object (the first object up from the hit one that handles it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
