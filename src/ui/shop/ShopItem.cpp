/*
 * Looks the entry up anew on each call, so a stale index gives null.
 */
#include "src/ui/shop/ShopItem.h"

#include "src/level/variants/VariantSelector.h"

namespace brenloch {

VariantEntry* ShopItem::entry() const {
    if (selector == nullptr || index >= selector->entries.size())
        return nullptr;
    return &selector->entries[index];
}

}  // namespace brenloch
