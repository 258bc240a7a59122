/*
 * Combines a behaviour's own enabled flag with the component's live state, so EngineEnabled and
 * EngineDisabled go out when the combined state changes.
 */
#include "platform/core/object/Behaviour.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!live())
        return;
    if (enabled) {
        EngineEnabled();
    } else {
        EngineDisabled();
    }
}

void Behaviour::EngineActivated() {
    if (enabled_)
        EngineEnabled();
}

void Behaviour::EngineDeactivated() {
    if (enabled_)
        EngineDisabled();
}

}  // namespace engine
