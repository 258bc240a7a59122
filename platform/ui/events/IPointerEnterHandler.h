#pragma once

#include "platform/ui/events/PointerEventData.h"

namespace engine {

// Told when the pointer enters the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
