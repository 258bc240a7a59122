#pragma once

#include <vector>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Colours the items of the target's text-mesh dropdown list: the image on the object of the i-th
// toggle under the item template (inactive ones included, in hierarchy order) gets colours[i], as far
// as both lists go; then it sends finishEvent. Without a dropdown or template it just finishes.
class DropdownItemColorsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DropdownItemColorsAction);

    engine::FsmOwnerDefault gameObject;
    std::vector<engine::FsmColor> colors;
    engine::FsmEvent finishEvent;

    void Reset() override;
    void OnEnter() override;

private:
    // Whether the items were coloured.
    bool Colour();
};

}  // namespace brenloch
