#pragma once

#include "platform/ui/events/BaseEventData.h"

namespace engine {

// Told when the object stops being the event system's selected one.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
