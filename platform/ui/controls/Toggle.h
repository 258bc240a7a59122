#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a left click while running and interactable flips isOn. onValueChanged is raised
// with the new state whenever it actually changes. Its graphic (the check mark) is shown only while on.
// In a running group, turning on turns the group's other toggles off, and the group may refuse turning
// off the last toggle that is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_REFLECTED(Toggle);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    const Ref<Graphic>& graphic() const { return graphic_; }
    void SetGraphic(Ref<Graphic> graphic);
    const Ref<ToggleGroup>& group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    ListenerEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ListenerEvent<bool> onValueChanged_;
};

}  // namespace engine
