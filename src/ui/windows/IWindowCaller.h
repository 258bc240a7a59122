#pragma once

#include "platform/core/reflect/ListenerEvent.h"

namespace brenloch {

// What opened a message or video window (a level's trigger or station). The window raises the caller's
// finished event when it closes; it holds the caller as a Ref, so a caller destroyed meanwhile is skipped.
class IWindowCaller {
public:
    virtual ~IWindowCaller() = default;
    virtual engine::ListenerEvent<>& finished() = 0;
};

}  // namespace brenloch
