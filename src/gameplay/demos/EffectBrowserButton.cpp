/*
 * Forwards pointer events on a button to the single EffectBrowserDemo, passing its kind along;
 * without a browser in the scene the events do nothing.
 */
#include "src/gameplay/demos/EffectBrowserButton.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/demos/EffectBrowserDemo.h"

namespace brenloch {

void EffectBrowserButton::Reflect(engine::TypeBuilder<EffectBrowserButton>& type) {
    type.Field("kind", &EffectBrowserButton::kind);
}
ENGINE_REFLECTION(EffectBrowserButton);

void EffectBrowserButton::OnPointerEnter(engine::PointerEventData&) {
    if (const auto browser = EffectBrowserDemo::Instance()) {
        // While this is set the browser's Update ignores mouse releases, so clicking the button
        // does not also spawn an effect behind it.
        browser->SetPointerOverButton(true);
        browser->ShowHint(kind);
    }
}

void EffectBrowserButton::OnPointerExit(engine::PointerEventData&) {
    if (const auto browser = EffectBrowserDemo::Instance()) {
        browser->SetPointerOverButton(false);
        browser->ClearHint();
    }
}

void EffectBrowserButton::OnPointerClick(engine::PointerEventData&) {
    if (const auto browser = EffectBrowserDemo::Instance())
        browser->Cycle(kind);
}

}  // namespace brenloch
