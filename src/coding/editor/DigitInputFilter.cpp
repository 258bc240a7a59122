/*
 * Listens to the source field and writes a filtered copy of its text to the target, leaving the
 * field itself untouched. Nothing is written at start, so the target keeps its own text until the
 * first change.
 */
#include "src/coding/editor/DigitInputFilter.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/regex/Regex.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/EditorMarkup.h"

namespace brenloch {

void DigitInputFilter::Reflect(engine::TypeBuilder<DigitInputFilter>& type) {
    type.Field("source", &DigitInputFilter::source).Field("target", &DigitInputFilter::target);
}
ENGINE_REFLECTION(DigitInputFilter);

void DigitInputFilter::Start() {
    if (source == nullptr)
        return;
    listener_ = source->onValueChanged().AddListener(*this, [this](const std::string& text) {
        if (target != nullptr)
            target->SetText(Filter(text));
    });
}

void DigitInputFilter::OnDestroy() {
    if (source != nullptr)
        source->onValueChanged().RemoveListener(listener_);
}

std::string DigitInputFilter::Filter(const std::string& text) {
    // Compiled once and shared by later calls. "a1 b2" becomes "_1 _2", and a tab is replaced too.
    static const engine::Regex other(R"([^\p{Nd}\n\r ])");
    return other.Replace(text, editor::FilterReplacement);
}

}  // namespace brenloch
