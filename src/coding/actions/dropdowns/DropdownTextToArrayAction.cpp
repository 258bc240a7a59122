/*
 * Records a dropdown's chosen text in an array on entry and again at each change. OnEnter first
 * checks the target, the dropdown and the kind of values in the array, and finishes with nothing
 * written if one of them fails; otherwise the state keeps listening and Write does the storing
 * until OnExit.
 */
#include "src/coding/actions/dropdowns/DropdownTextToArrayAction.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/Dropdown.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/dropdowns/DropdownChoice.h"

namespace brenloch {

void DropdownTextToArrayAction::Reflect(engine::TypeBuilder<DropdownTextToArrayAction>& type) {
    type.Field("gameObject", &DropdownTextToArrayAction::gameObject)
        .Field("texts", &DropdownTextToArrayAction::texts)
        .Field("append", &DropdownTextToArrayAction::append)
        .Field("index", &DropdownTextToArrayAction::index)
        .Field("clearFirst", &DropdownTextToArrayAction::clearFirst);
}
ENGINE_REFLECTION(DropdownTextToArrayAction);

void DropdownTextToArrayAction::Reset() {
    gameObject = {};
    texts = {};
    append = true;
    index = 0;
    clearFirst = false;
}

void DropdownTextToArrayAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    if (target == nullptr) {
        Finish();
        return;
    }
    dropdown_ = target->GetComponent<engine::Dropdown>();
    if (dropdown_ == nullptr) {
        LogError("no Dropdown on " + target->name());
        Finish();
        return;
    }
    if (HoldsOtherThanTexts()) {
        LogError("the array " + texts.Name() + " does not hold texts");
        Finish();
        return;
    }
    listener_.Listen(dropdown_, {callbackOwner(), [this](int) { Write(); }});
    Write();
}

void DropdownTextToArrayAction::OnExit() {
    listener_.Stop();
}

bool DropdownTextToArrayAction::HoldsOtherThanTexts() const {
    // An unset or empty array has no element to judge by, so it is accepted.
    if (texts.IsNone() || texts.Length() == 0)
        return false;
    const engine::FsmValue first = texts.Get(0);
    const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&first);
    const auto* engineObject = std::get_if<engine::Ref<engine::Object>>(&first);
    // A null object reference in the first slot counts as an empty slot, not as a value of another
    // kind, so such an array can still take texts.
    const bool empty =
        (object != nullptr && *object == nullptr) || (engineObject != nullptr && *engineObject == nullptr);
    return !empty && !ArrayValues::TextOf(first).has_value();
}

void DropdownTextToArrayAction::Write() {
    if (texts.IsNone() || dropdown_ == nullptr)
        return;
    const std::string text = DropdownChoice::SelectedText(*dropdown_);
    // Emptying happens at every write, not just on entry, so together with append the array holds
    // only the latest text.
    if (clearFirst.Value())
        texts.Resize(0);
    int position = texts.Length();
    if (append.Value()) {
        texts.Resize(position + 1);
    } else {
        // A negative index is taken as 0. With three elements, index 5 grows the array to six and
        // writes the last one, while index 1 overwrites in place; appending would write at
        // position 3.
        position = std::max(index.Value(), 0);
        if (position >= texts.Length())
            texts.Resize(position + 1);
    }
    texts.Set(position, text);
    texts.SaveChanges();
}

}  // namespace brenloch
