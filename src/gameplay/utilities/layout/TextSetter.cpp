/*
 * Copies the stored text into each listed target; with an empty list nothing happens.
 */
#include "src/gameplay/utilities/layout/TextSetter.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"

namespace brenloch {

void TextSetter::Reflect(engine::TypeBuilder<TextSetter>& type) {
    type.Field("texts", &TextSetter::texts)
        .Field("text", &TextSetter::text)
        .Method("Apply", &TextSetter::Apply);
}
ENGINE_REFLECTION(TextSetter);

void TextSetter::Apply() {
    for (const engine::Ref<engine::Text>& target : texts) {
        // Empty slots are skipped, so one missing target does not stop the rest.
        if (target != nullptr)
            target->SetText(text);
    }
}

}  // namespace brenloch
