#pragma once

#include "platform/core/object/Component.h"

namespace engine {

// A component that can be enabled and disabled. It is running (isActiveAndEnabled) while it is
// enabled and its game object is active in the hierarchy.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && live(); }

protected:
    Behaviour() = default;

    // Sent when the behaviour starts and stops running.
    virtual void EngineEnabled() {}
    virtual void EngineDisabled() {}

    void EngineActivated() override;
    void EngineDeactivated() override;

private:
    bool enabled_ = true;
};

}  // namespace engine
