/*
 * Awake puts the window and the busy indicator into their hidden state, and Reveal later activates
 * and opens the window; either reference may be missing.
 */
#include "src/foundation/loading/screen/RevealPanel.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace brenloch {

void RevealPanel::Reflect(engine::TypeBuilder<RevealPanel>& type) {
    type.Field("window", &RevealPanel::window)
        .Field("busyIndicator", &RevealPanel::busyIndicator)
        .Method("ShowBusy", &RevealPanel::ShowBusy)
        .Method("HideBusy", &RevealPanel::HideBusy)
        .Method("Reveal", &RevealPanel::Reveal);
}
ENGINE_REFLECTION(RevealPanel);

void RevealPanel::Awake() {
    if (window != nullptr) {
        if (auto group = window->GetComponent<engine::CanvasGroup>(); group != nullptr) {
            // Set before the object is switched off, so that when Reveal activates it the group
            // starts out transparent and lets clicks through.
            group->SetAlpha(0.0f);
            group->SetBlocksRaycasts(false);
        }
        window->gameObject().SetActive(false);
    }
    if (busyIndicator != nullptr)
        busyIndicator->SetActive(false);
}

void RevealPanel::ShowBusy() {
    SetBusyVisible(true);
}

void RevealPanel::HideBusy() {
    SetBusyVisible(false);
}

void RevealPanel::Reveal() {
    SetBusyVisible(true);
    // Open runs only on the change from inactive to active; a repeated Reveal just shows the busy
    // indicator again.
    if (window == nullptr || window->gameObject().activeSelf())
        return;
    window->gameObject().SetActive(true);
    window->Open();
}

void RevealPanel::SetBusyVisible(bool visible) {
    if (busyIndicator != nullptr)
        busyIndicator->SetActive(visible);
}

}  // namespace brenloch
