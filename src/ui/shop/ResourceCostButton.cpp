/*
 * Builds its offer and request once in Start from the kind and amount fields, then sends those two
 * values with each click; it moves no resources itself. Refresh reads the bank on demand, so the
 * owner must call it after the bank's amounts change.
 */
#include "src/ui/shop/ResourceCostButton.h"

#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"

namespace brenloch {

void ResourceCostButton::Reflect(engine::TypeBuilder<ResourceCostButton>& type) {
    type.Field("button", &ResourceCostButton::button)
        .Field("offeredKind", &ResourceCostButton::offeredKind)
        .Field("offeredAmount", &ResourceCostButton::offeredAmount)
        .Field("requestedKind", &ResourceCostButton::requestedKind)
        .Field("requestedAmount", &ResourceCostButton::requestedAmount)
        .Method("OnClick", &ResourceCostButton::OnClick)
        .Method("Refresh", &ResourceCostButton::Refresh);
}
ENGINE_REFLECTION(ResourceCostButton);

void ResourceCostButton::Start() {
    offer_ = ResourceAmount{std::string(ResourceKinds::GetResourceId(offeredKind)), offeredAmount};
    request_ = ResourceAmount{std::string(ResourceKinds::GetResourceId(requestedKind)), requestedAmount};
    // The click listener stays from Start to OnDestroy, so disabling the component in between does
    // not take it off.
    listeners_.AddClick(button, ListenerSet::Calling(*this, &ResourceCostButton::OnClick));
    Refresh();
}

void ResourceCostButton::OnDestroy() {
    listeners_.RemoveAll();
}

void ResourceCostButton::OnClick() {
    exchangeRequested.Invoke(offer_, request_);
}

void ResourceCostButton::Refresh() {
    if (button == nullptr)
        return;
    const engine::Ref<ResourceBank> bank = ResourceBank::Instance();
    const float owned = bank != nullptr ? bank->GetAmount(ResourceKinds::GetResourceId(offeredKind)) : 0.0f;
    // An exact match is enough: for an offer of 10, owning 10 enables the button and 9.5 does not.
    // Without a bank, 0 counts as owned.
    button->SetInteractable(owned >= static_cast<float>(offeredAmount));
}

}  // namespace brenloch
