#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when the mouse wheel turns over it (the nearest handler up from the object under the pointer).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
