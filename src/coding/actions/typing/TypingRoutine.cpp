/*
 * Keeps a copy of the field's text in the coroutine, extends it by one character at a time and
 * writes the whole copy back. The field is tested at the start and after each wait, because it can
 * be destroyed while the coroutine is suspended.
 */
#include "src/coding/actions/typing/TypingRoutine.h"

#include "platform/core/async/WaitForSeconds.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "src/coding/actions/typing/TypingAction.h"

namespace brenloch {

engine::Coroutine TypingRoutine::Append(engine::Ref<engine::InputFieldBase> field, std::string typed,
                                        const engine::FsmFloat& delay, engine::FsmActivation keep,
                                        bool moveTextEnd) {
    (void)keep;
    if (field == nullptr)
        co_return;
    if (!field->text().empty())
        field->SetText(field->text() + std::string(TypingAction::kLineBreakText));
    // Read after the line break is set, so that each later write contains it.
    std::string built = field->text();
    for (const char32_t character : engine::Utf8::Decode(typed)) {
        built += engine::Utf8::Encode(std::u32string(1, character));
        field->SetText(built);
        if (moveTextEnd)
            field->MoveTextEnd(false);
        co_await engine::WaitForSeconds(delay.Value());
        if (field == nullptr)
            co_return;
    }
}

}  // namespace brenloch
