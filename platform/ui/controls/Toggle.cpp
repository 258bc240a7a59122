#include "platform/ui/controls/Toggle.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/events/PointerEventData.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    // Loading the state tells no listener.
    type.Inherits<Selectable>()
        .Property("graphic", &Toggle::graphic, &Toggle::SetGraphic)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
        .Field("onValueChanged", &Toggle::onValueChanged_);
}
ENGINE_REFLECTION(Toggle);

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    graphic_ = std::move(graphic);
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    isOn_ = on;
    ShowGraphic();
    if (notify)
        onValueChanged_.Invoke(on);
}

void Toggle::ShowGraphic() const {
    if (graphic_ != nullptr)
        graphic_->SetEnabled(isOn_);
}

}  // namespace engine
