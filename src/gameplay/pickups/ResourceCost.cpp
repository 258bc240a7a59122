/*
 * Both methods compare the bank's main currency with the price, and an amount equal to the price
 * is enough.
 */
#include "src/gameplay/pickups/ResourceCost.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/Transform.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/save/SaveStore.h"

namespace brenloch {

bool ResourceCost::CanAfford(const engine::Component* caller, int price) {
    (void)caller;
    auto bank = ResourceBank::Instance();
    return bank != nullptr && bank->GetAmount(ResourceKinds::kMainCurrencyId) >= static_cast<float>(price);
}

bool ResourceCost::TrySpend(const engine::Component* caller, const std::string& taskKey, int price) {
    // The check comes before any change, so a refused payment leaves both bank and save untouched.
    auto bank = ResourceBank::Instance();
    if (bank == nullptr || bank->GetAmount(ResourceKinds::kMainCurrencyId) < static_cast<float>(price)) {
        engine::Debug::LogError(std::string(kNotEnoughText));
        return false;
    }
    // Without a caller the payment is still made, at a default position.
    const engine::Vector3 position = caller != nullptr ? caller->transform().position() : engine::Vector3();
    // Spending is a negative addition: a price of 50 adds -50. The record follows, with the task
    // key as both its id and its save key.
    bank->AddAt(ResourceKinds::kMainCurrencyId, -static_cast<float>(price), position);
    TaskRecord record;
    record.id = taskKey;
    record.score = 0;
    record.value = 1.0f;
    SaveStore::SaveTaskRecord(taskKey, std::move(record));
    return true;
}

}  // namespace brenloch
