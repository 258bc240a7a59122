#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when a press is released over the object it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
