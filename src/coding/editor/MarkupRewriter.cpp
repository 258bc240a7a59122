/*
 * Repaints a field's display each time its text changes. Start finds the field and subscribes,
 * each change runs Show, and Show passes the text through Rewrite to the field's text component.
 * The listener number kept from Start lets OnDestroy unsubscribe.
 */
#include "src/coding/editor/MarkupRewriter.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/regex/Regex.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"

namespace brenloch {

void MarkupRewriter::Reflect(engine::TypeBuilder<MarkupRewriter>&) {}
ENGINE_REFLECTION(MarkupRewriter);

void MarkupRewriter::Start() {
    inputField = GetComponent<engine::TMP_InputField>();
    if (inputField != nullptr)
        listener_ =
            inputField->onValueChanged().AddListener(*this, [this](const std::string& text) { Show(text); });
}

void MarkupRewriter::OnDestroy() {
    if (inputField != nullptr)
        inputField->onValueChanged().RemoveListener(listener_);
}

std::string MarkupRewriter::Rewrite(const std::string& text) {
    static const engine::Regex strip(editor::MarkupStripPattern);
    static const engine::Regex word(editor::MarkupWordPattern);
    // Stripping comes first, so it sees the player's text alone and not the markup that the word
    // replacement adds.
    return word.Replace(strip.Replace(text, ""), editor::MarkupWordReplacement);
}

void MarkupRewriter::Show(const std::string& text) {
    const engine::Ref<engine::TMP_Text>& shown = inputField->textComponent();
    if (shown == nullptr)
        return;
    shown->SetRichText(true);
    shown->SetText(Rewrite(text));
    shown->ForceMeshUpdate();
}

}  // namespace brenloch
