#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace brenloch::test::shop {

// A resource bank holding the two currencies with these amounts; it is the bank's instance from the next
// frame on (its start makes it so).
inline engine::Ref<ResourceBank> MakeShopBank(float coins, float gems) {
    return window_scene::MakeComponent<ResourceBank>("Bank", [&](ResourceBank& made) {
        made.entries = {ResourceEntry{.record = ResourceRecord{std::string(ResourceKinds::kMainCurrencyId),
                                                               nullptr, 0.0f},
                                      .startingAmount = coins},
                        ResourceEntry{.record = ResourceRecord{std::string(ResourceKinds::kSecondCurrencyId),
                                                               nullptr, 0.0f},
                                      .startingAmount = gems}};
    });
}

}  // namespace brenloch::test::shop
