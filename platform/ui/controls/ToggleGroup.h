#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: one turning on turns the others off. Without allowSwitchOff, the toggle
// that is on cannot be turned off while no other is on.
class ToggleGroup : public MonoBehaviour {
public:
    ENGINE_REFLECTED(ToggleGroup);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // Turns every other toggle off, telling their listeners when `notify`.
    void NotifyToggleOn(const Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // Whether the toggle may turn off now.
    bool AllowsOff(const Toggle& toggle) const;
    void SetAllTogglesOff(bool notify = true);

private:
    void TurnOffAllBut(const Toggle* kept, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
