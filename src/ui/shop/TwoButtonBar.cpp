/*
 * Relays clicks on two referenced buttons as separate events, so the owner can give each its own
 * action. The links to the buttons last from OnEnable to OnDisable.
 */
#include "src/ui/shop/TwoButtonBar.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TwoButtonBar::Reflect(engine::TypeBuilder<TwoButtonBar>& type) {
    type.Field("firstButton", &TwoButtonBar::firstButton)
        .Field("secondButton", &TwoButtonBar::secondButton)
        .Method("Show", &TwoButtonBar::Show)
        .Method("Hide", &TwoButtonBar::Hide);
}
ENGINE_REFLECTION(TwoButtonBar);

void TwoButtonBar::OnEnable() {
    listeners_.AddClickRaising(firstButton, *this, &TwoButtonBar::firstClicked);
    listeners_.AddClickRaising(secondButton, *this, &TwoButtonBar::secondClicked);
}

void TwoButtonBar::OnDisable() {
    // Clears both links at once, so the next OnEnable starts from an empty set.
    listeners_.RemoveAll();
}

void TwoButtonBar::Show() {
    gameObject().SetActive(true);
}

void TwoButtonBar::Hide() {
    gameObject().SetActive(false);
}

}  // namespace brenloch
