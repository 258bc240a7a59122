/*
 * Keeps a line-number gutter in step with the input field on its own object and colours the
 * language's keywords and brackets in the field's displayed text. Both are redone from the field's
 * raw text on each change, numbers first. At start just the numbers are written, so the colours
 * first appear with a change.
 */
#include "src/coding/editor/LineNumberMarkers.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void LineNumberMarkers::Reflect(engine::TypeBuilder<LineNumberMarkers>& type) {
    type.Field("lineNumbersText", &LineNumberMarkers::lineNumbersText);
}
ENGINE_REFLECTION(LineNumberMarkers);

void LineNumberMarkers::Start() {
    inputField = GetComponent<engine::TMP_InputField>();
    if (inputField == nullptr)
        return;
    listener_ = inputField->onValueChanged().AddListener(*this, [this](const std::string&) {
        UpdateLineNumbers();
        ApplyMarkers();
    });
    UpdateLineNumbers();
}

void LineNumberMarkers::OnDestroy() {
    if (inputField != nullptr)
        inputField->onValueChanged().RemoveListener(listener_);
}

void LineNumberMarkers::UpdateLineNumbers() {
    if (inputField == nullptr || lineNumbersText == nullptr)
        return;
    // Uses the editor's own numbering, so both gutters count lines alike.
    lineNumbersText->SetText(CodeEditor::LineNumbers(inputField->text()));
}

void LineNumberMarkers::ApplyMarkers() {
    if (inputField == nullptr || inputField->textComponent() == nullptr)
        return;
    std::string shown =
        TextRules::ReplaceAll(inputField->text(), language::ExprKeyword, editor::ExprKeywordMarkup);
    // Each pass works on the result of the one before, markup included. A marker's markup must
    // therefore not contain a word or bracket that a later pass replaces.
    shown = TextRules::ReplaceAll(std::move(shown), language::CallKeyword, editor::CallKeywordMarkup);
    shown = TextRules::ReplaceAll(std::move(shown), language::OpenBracket, editor::OpenBracketMarkup);
    shown = TextRules::ReplaceAll(std::move(shown), language::CloseBracket, editor::CloseBracketMarkup);
    // The markup goes to the text component and not into the field's text, so the program stays
    // plain and the next change starts again from unmarked text.
    inputField->textComponent()->SetText(shown);
}

}  // namespace brenloch
