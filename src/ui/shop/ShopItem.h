#pragma once

#include <cstddef>

#include "platform/core/object/Ref.h"

namespace brenloch {

class VariantSelector;
struct VariantEntry;

// One entry of a variant selector as the shop lists it. It refers to the selector's own entry rather
// than holding a copy, so the shop always sees the entry's current owned and selected flags.
struct ShopItem {
    engine::Ref<VariantSelector> selector;
    std::size_t index = 0;

    // The selector's live entry; none once the selector is gone or has no entry at the index.
    VariantEntry* entry() const;
};

}  // namespace brenloch
