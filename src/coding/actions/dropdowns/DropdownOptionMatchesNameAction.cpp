/*
 * Compares a dropdown's chosen text with an object's name once on entry and branches the state
 * machine on the result. The text comes from DropdownChoice, so an out-of-range choice takes part
 * in the comparison as an empty string.
 */
#include "src/coding/actions/dropdowns/DropdownOptionMatchesNameAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "src/coding/actions/dropdowns/DropdownChoice.h"

namespace brenloch {

void DropdownOptionMatchesNameAction::Reflect(engine::TypeBuilder<DropdownOptionMatchesNameAction>& type) {
    type.Field("gameObject", &DropdownOptionMatchesNameAction::gameObject)
        .Field("object", &DropdownOptionMatchesNameAction::object)
        .Field("matchEvent", &DropdownOptionMatchesNameAction::matchEvent)
        .Field("noMatchEvent", &DropdownOptionMatchesNameAction::noMatchEvent);
}
ENGINE_REFLECTION(DropdownOptionMatchesNameAction);

void DropdownOptionMatchesNameAction::Reset() {
    gameObject = {};
    object = {};
    matchEvent = {};
    noMatchEvent = {};
}

void DropdownOptionMatchesNameAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    const engine::Ref<engine::GameObject> named = object.Value();
    const engine::Ref<engine::TMP_Dropdown> dropdown =
        target != nullptr ? target->GetComponent<engine::TMP_Dropdown>() : nullptr;
    // Both references are checked before either is read, and a missing one sends neither event.
    // With nothing validly chosen, the empty text leads to noMatchEvent unless the object's name
    // is empty too.
    if (named != nullptr && dropdown != nullptr)
        fsm().Event(DropdownChoice::SelectedText(*dropdown) == named->name() ? matchEvent : noMatchEvent);
    Finish();
}

}  // namespace brenloch
