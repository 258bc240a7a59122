#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when the press that went down on the object is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
