#pragma once

#include "platform/ui/events/BaseEventData.h"

namespace engine {

// Told when the event system makes the object its selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
