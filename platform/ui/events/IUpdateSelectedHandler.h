#pragma once

#include "platform/ui/events/BaseEventData.h"

namespace engine {

// Told once per UI update while the object is the event system's selected one.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace engine
