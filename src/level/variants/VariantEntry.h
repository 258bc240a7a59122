#pragma once

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Sprite.h"
#include "src/foundation/resources/ResourceKinds.h"

namespace brenloch {

// One visual variant of a variant selector, as the scene configures it and the shop lists it. The owned
// and selected flags are saved per id.
struct VariantEntry {
    ENGINE_REFLECTED(VariantEntry);

    std::string id;
    bool owned = false;
    bool selected = false;
    // Shown exactly while the variant is selected.
    engine::Ref<engine::GameObject> variantObject{};
    engine::Ref<engine::Sprite> icon{};
    // The resource bank id the price is paid in.
    std::string currencyId{ResourceKinds::kMainCurrencyId};
    int price = 0;
};

}  // namespace brenloch
