/*
 * Keeps a list of toggles and turns the others off when one turns on. A toggle registers itself,
 * asks AllowsOff before turning off and reports turning on; the group then calls back into the
 * members' setters, which do nothing for those already off.
 */
#include "platform/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Toggle.h"

namespace engine {

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}
ENGINE_REFLECTION(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // References that have become null are dropped on the same pass.
    std::erase_if(toggles_,
                  [&](const Ref<Toggle>& member) { return member.get() == &toggle || member == nullptr; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    TurnOffAllBut(&toggle, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& member) { return member != nullptr && member->isOn(); });
}

bool ToggleGroup::AllowsOff(const Toggle& toggle) const {
    if (allowSwitchOff_ || !isActiveAndEnabled())
        return true;
    // With A alone on, A may not turn off; with A and B both on, either may.
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& member) {
        return member != nullptr && member.get() != &toggle && member->isOn();
    });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Each toggle asks AllowsOff, so without this the last one on would refuse. The group's own
    // setting is put back afterwards.
    allowSwitchOff_ = true;
    TurnOffAllBut(nullptr, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
    // A listener may change the group; the members at the time are turned off.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& member : members) {
        if (member == nullptr || member.get() == kept)
            continue;
        if (notify)
            member->SetIsOn(false);
        else
            member->SetIsOnWithoutNotify(false);
    }
}

}  // namespace engine
