#pragma once

#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/IPointerClickHandler.h"

namespace engine {

// A control that raises onClick when it is clicked with the left button while running and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_REFLECTED(Button);

    ListenerEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ListenerEvent<> onClick_;
};

}  // namespace engine
