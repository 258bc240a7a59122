/*
 * Keeps an on/off state in step with a check graphic, an optional group and listeners. Clicks and
 * both setters go through Set, where the group may refuse turning off. Joining a running group
 * while on turns the other members off without telling listeners.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/PointerEventData.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    // Loading the state tells no listener.
    type.Inherits<Selectable>()
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged_);
}
ENGINE_REFLECTION(Toggle);

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    graphic_ = std::move(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // The old group must let go first, while group_ still points to it.
    if (group_ != nullptr)
        group_->UnregisterToggle(*this);
    group_ = std::move(group);
    if (group_ == nullptr)
        return;
    group_->RegisterToggle(*this);
    if (isOn_ && group_->isActiveAndEnabled())
        group_->NotifyToggleOn(*this, false);
}

void Toggle::OnDestroy() {
    if (group_ != nullptr)
        group_->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_ || (!on && group_ != nullptr && !group_->AllowsOff(*this)))
        return;
    // The state changes before the group is told: the other members ask AllowsOff as they turn
    // off, and must find this toggle on.
    isOn_ = on;
    ShowGraphic();
    if (on && group_ != nullptr && group_->isActiveAndEnabled())
        group_->NotifyToggleOn(*this, notify);
    // Comes last, so listeners find the graphic and the rest of the group already updated.
    if (notify)
        onValueChanged_.Invoke(on);
}

void Toggle::ShowGraphic() const {
    if (graphic_ != nullptr)
        graphic_->SetEnabled(isOn_);
}

}  // namespace engine
