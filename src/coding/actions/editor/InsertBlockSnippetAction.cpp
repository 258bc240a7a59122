/*
 * Appends an indented code block to an input field when the command asks for one, then moves the
 * caret into place and focuses the field. The indentation is worked out from the field's old text
 * and serves twice: to build the block and to find the caret's place in the result.
 */
#include "src/coding/actions/editor/InsertBlockSnippetAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void InsertBlockSnippetAction::Reflect(engine::TypeBuilder<InsertBlockSnippetAction>& type) {
    type.Field("target", &InsertBlockSnippetAction::target)
        .Field("command", &InsertBlockSnippetAction::command);
}
ENGINE_REFLECTION(InsertBlockSnippetAction);

void InsertBlockSnippetAction::Reset() {
    target = {};
    command = {};
}

// Counts the leading spaces of the last line and adds four: "a\n  b" gives 2 + 4 = 6. A line of
// spaces alone counts in full, because the search then yields npos and the minimum picks the
// line's size. Tabs are not counted.
std::string InsertBlockSnippetAction::IndentBelow(const std::string& text) {
    const std::size_t lastBreak = text.rfind('\n');
    const std::string_view lastLine = lastBreak == std::string::npos
                                          ? std::string_view(text)
                                          : std::string_view(text).substr(lastBreak + 1);
    const std::size_t spaces = std::min(lastLine.find_first_not_of(' '), lastLine.size());
    return std::string(spaces + 4, ' ');
}

std::string InsertBlockSnippetAction::Snippet(const std::string& command, const std::string& text) {
    // The second trim removes spaces that taking out the marker may leave at the ends.
    const std::string head(TextRules::Trim(
        TextRules::ReplaceAll(std::string(TextRules::Trim(command)), editor::SnippetMarker, "")));
    const std::string indent = IndentBelow(text);
    return TextRules::Concat({head, editor::SnippetBreak1, indent, editor::SnippetBreak2, indent,
                              editor::SnippetBreak3, indent, editor::SnippetEnd});
}

void InsertBlockSnippetAction::OnEnter() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(target);
    const auto field = object != nullptr ? object->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field == nullptr || !TextRules::Trim(command.Value()).ends_with(editor::SnippetTrigger))
        return Finish();
    std::string text = field->text();
    // Must be taken before a line break is added below: with "    x" as the last line it is 8, but
    // behind a new break the last line would be empty and give 4, which no longer matches the
    // block.
    const std::string indent = IndentBelow(text);
    const std::string snippet = Snippet(command.Value(), text);
    if (!text.empty() && !text.ends_with(editor::LineBreak))
        text += editor::LineBreak;
    text += snippet;
    field->SetText(text);
    // The search runs from the end, so an equal piece of earlier text is not taken for the one in
    // the new block.
    const std::string anchor = TextRules::Concat({editor::LineBreak, indent, editor::CaretMarker});
    const std::size_t at = text.rfind(anchor) + anchor.size();
    // The offset found is in bytes while the caret counts code points; a two-byte letter in front
    // of it moves the caret by one, not two.
    field->SetCaretPosition(
        static_cast<int>(TextRules::CodePointCount(std::string_view(text).substr(0, at))));
    field->ForceLabelUpdate();
    field->Select();
    field->ActivateInputField();
    Finish();
}

}  // namespace brenloch
