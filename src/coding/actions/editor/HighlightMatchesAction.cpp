/*
 * Keeps a marked-up copy of an input field's text on display while the state is active. Entry
 * subscribes to the field's changes and shows the current text once; exit unsubscribes with the
 * listener number saved on entry. Each change passes through the same Show and Highlight path.
 */
#include "src/coding/actions/editor/HighlightMatchesAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void HighlightMatchesAction::Reflect(engine::TypeBuilder<HighlightMatchesAction>& type) {
    type.Field("target", &HighlightMatchesAction::target);
}
ENGINE_REFLECTION(HighlightMatchesAction);

void HighlightMatchesAction::Reset() {
    target = {};
}

std::string HighlightMatchesAction::Highlight(const std::string& text) {
    static const engine::Regex pattern(editor::HighlightPattern);
    // "$0" puts the whole match back between the opening and closing markup.
    static const std::string wrapped = TextRules::Concat({editor::MatchOpen, "$0", editor::MatchClose});
    return pattern.Replace(text, wrapped);
}

void HighlightMatchesAction::OnEnter() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    field_ = object != nullptr ? object->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field_ == nullptr)
        return;
    listener_ = field_->onValueChanged().AddListener(callbackOwner(),
                                                     [this](const std::string& text) { Show(text); });
    // The listener reports only later changes, so the text already present is shown here.
    Show(field_->text());
}

void HighlightMatchesAction::OnExit() {
    if (field_ != nullptr)
        field_->onValueChanged().RemoveListener(listener_);
    listener_ = -1;
}

void HighlightMatchesAction::Show(const std::string& text) {
    // The markup goes to the text component and not into the field, so the next pass again starts
    // from unmarked text.
    if (field_->textComponent() != nullptr)
        field_->textComponent()->SetText(Highlight(text));
}

}  // namespace brenloch
