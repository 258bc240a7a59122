#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told each time the pointer moves during a drag.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
