/*
 * Turns clicks on a referenced button into the component's own `clicked` event, with the listener
 * attached on enabling and taken off on disabling, so that owners subscribe without touching the
 * button itself.
 */
#include "src/ui/shop/CallbackButton.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void CallbackButton::Reflect(engine::TypeBuilder<CallbackButton>& type) {
    type.Field("button", &CallbackButton::button)
        .Method("Show", &CallbackButton::Show)
        .Method("Hide", &CallbackButton::Hide);
}
ENGINE_REFLECTION(CallbackButton);

void CallbackButton::OnEnable() {
    listeners_.AddClickRaising(button, *this, &CallbackButton::clicked);
}

void CallbackButton::OnDisable() {
    listeners_.RemoveAll();
}

void CallbackButton::Show() {
    gameObject().SetActive(true);
}

void CallbackButton::Hide() {
    gameObject().SetActive(false);
}

}  // namespace brenloch
