#pragma once

#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A control that raises onClick when it is clicked with the left button while running and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<Button>& type);

    ListenerEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ListenerEvent<> onClick_;
};

}  // namespace engine
