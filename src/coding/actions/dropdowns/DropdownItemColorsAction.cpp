/*
 * Paints the item images under a dropdown's template in one pass on entry. OnEnter leaves the
 * lookup and painting to Colour and uses its result to decide whether finishEvent is sent, then
 * finishes either way.
 */
#include "src/coding/actions/dropdowns/DropdownItemColorsAction.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "platform/ui/controls/Toggle.h"

namespace brenloch {

void DropdownItemColorsAction::Reflect(engine::TypeBuilder<DropdownItemColorsAction>& type) {
    type.Field("gameObject", &DropdownItemColorsAction::gameObject)
        .Field("colors", &DropdownItemColorsAction::colors)
        .Field("finishEvent", &DropdownItemColorsAction::finishEvent);
}
ENGINE_REFLECTION(DropdownItemColorsAction);

void DropdownItemColorsAction::Reset() {
    gameObject = {};
    colors.clear();
    finishEvent = {};
}

void DropdownItemColorsAction::OnEnter() {
    if (Colour())
        fsm().Event(finishEvent);
    Finish();
}

bool DropdownItemColorsAction::Colour() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    const engine::Ref<engine::TMP_Dropdown> dropdown =
        target != nullptr ? target->GetComponent<engine::TMP_Dropdown>() : nullptr;
    if (dropdown == nullptr || dropdown->templateTransform() == nullptr)
        return false;
    // The argument true brings in inactive objects as well, so a template that is switched off
    // still yields its toggles.
    const auto toggles =
        dropdown->templateTransform()->gameObject().GetComponentsInChildren<engine::Toggle>(true);
    // With five toggles and three colours, the last two toggles keep the colour they have; surplus
    // colours are ignored.
    const std::size_t count = std::min(toggles.size(), colors.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A toggle without an image still uses up its colour, so later pairs stay aligned.
        if (const auto image = toggles[i]->gameObject().GetComponent<engine::Image>())
            image->SetColor(colors[i].Value());
    }
    return true;
}

}  // namespace brenloch
