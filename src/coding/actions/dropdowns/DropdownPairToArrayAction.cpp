/*
 * Mirrors the choices of two dropdowns into one array for as long as the state is active. OnEnter
 * looks both up, listens to those it finds and stores once; after that each change calls Store
 * again, which rewrites both entries from the cached references.
 */
#include "src/coding/actions/dropdowns/DropdownPairToArrayAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/Dropdown.h"
#include "src/coding/actions/dropdowns/DropdownChoice.h"

namespace brenloch {

namespace {

std::string TextOf(const engine::Ref<engine::Dropdown>& dropdown) {
    return dropdown != nullptr ? DropdownChoice::SelectedText(*dropdown) : std::string();
}

}  // namespace

void DropdownPairToArrayAction::Reflect(engine::TypeBuilder<DropdownPairToArrayAction>& type) {
    type.Field("firstObject", &DropdownPairToArrayAction::firstObject)
        .Field("secondObject", &DropdownPairToArrayAction::secondObject)
        .Field("result", &DropdownPairToArrayAction::result);
}
ENGINE_REFLECTION(DropdownPairToArrayAction);

void DropdownPairToArrayAction::OnEnter() {
    first_ = DropdownOf(firstObject);
    second_ = DropdownOf(secondObject);
    // One callback serves both dropdowns, because Store reads the two choices itself and does not
    // need the changed value.
    const engine::OwnedCallback<int> store{callbackOwner(), [this](int) { Store(); }};
    if (first_ != nullptr)
        firstListener_.Listen(first_, store);
    if (second_ != nullptr)
        secondListener_.Listen(second_, store);
    Store();
}

// Stop does nothing on a listener that was never started, so a dropdown missing at entry needs no
// check here.
void DropdownPairToArrayAction::OnExit() {
    firstListener_.Stop();
    secondListener_.Stop();
}

engine::Ref<engine::Dropdown> DropdownPairToArrayAction::DropdownOf(
    const engine::FsmOwnerDefault& owner) const {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(owner);
    return object != nullptr ? object->GetComponent<engine::Dropdown>() : nullptr;
}

void DropdownPairToArrayAction::Store() {
    // The size is set first so that positions 0 and 1 exist whatever length the array had.
    result.Resize(2);
    result.Set(0, TextOf(first_));
    result.Set(1, TextOf(second_));
    result.SaveChanges();
}

}  // namespace brenloch
