/*
 * Copies a dropdown's chosen index and text into state machine variables, once or on every update.
 * OnEnter and OnUpdate share Read, which looks the target and its dropdown up afresh each time, so
 * a replaced component is picked up by the next read. If either is missing, a warning is logged
 * and the variables keep their earlier values.
 */
#include "src/coding/actions/dropdowns/GetDropdownSelectionAction.h"

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "src/coding/actions/dropdowns/DropdownChoice.h"
#include "src/coding/actions/dropdowns/RightToLeftLabel.h"

namespace brenloch {

void GetDropdownSelectionAction::Reflect(engine::TypeBuilder<GetDropdownSelectionAction>& type) {
    type.Field("gameObject", &GetDropdownSelectionAction::gameObject)
        .Field("index", &GetDropdownSelectionAction::index)
        .Field("text", &GetDropdownSelectionAction::text)
        .Field("fixRightToLeft", &GetDropdownSelectionAction::fixRightToLeft)
        .Field("fixMethod", &GetDropdownSelectionAction::fixMethod)
        .Field("everyFrame", &GetDropdownSelectionAction::everyFrame);
}
ENGINE_REFLECTION(GetDropdownSelectionAction);

void GetDropdownSelectionAction::Reset() {
    gameObject = {};
    index = {};
    text = {};
    fixRightToLeft = false;
    fixMethod = std::string();
    everyFrame = false;
}

void GetDropdownSelectionAction::OnEnter() {
    Read();
    // The first read is done before this test, so the variables are filled on entry in both modes.
    if (!everyFrame)
        Finish();
}

void GetDropdownSelectionAction::OnUpdate() {
    Read();
}

void GetDropdownSelectionAction::Read() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    if (target == nullptr) {
        LogWarning("no dropdown object to read");
        return;
    }
    // A text-mesh dropdown wins when the object has both kinds; the shared base type lets the rest
    // of the method treat them alike.
    engine::Ref<engine::DropdownBase> dropdown = target->GetComponent<engine::TMP_Dropdown>();
    if (dropdown == nullptr)
        dropdown = target->GetComponent<engine::Dropdown>();
    if (dropdown == nullptr) {
        LogWarning("no dropdown on " + target->name());
        return;
    }
    // The index is stored as it stands, even when it lies outside the options and the text below
    // comes out empty.
    index.SetValue(dropdown->value());
    // With no variable to receive the text, the label is neither looked up nor converted.
    if (text.IsNone())
        return;
    const std::string label = DropdownChoice::SelectedText(*dropdown);
    text.SetValue(fixRightToLeft.Value() ? RightToLeftLabel::Fix(label, fixMethod.Value()) : label);
}

}  // namespace brenloch
