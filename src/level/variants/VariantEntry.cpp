/*
 * Describes every field of a variant entry to reflection, the two saved flags included; a selector
 * that restores the entry overwrites whatever those flags held before.
 */
#include "src/level/variants/VariantEntry.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void VariantEntry::Reflect(engine::TypeBuilder<VariantEntry>& type) {
    type.Field("id", &VariantEntry::id)
        .Field("owned", &VariantEntry::owned)
        .Field("selected", &VariantEntry::selected)
        .Field("variantObject", &VariantEntry::variantObject)
        .Field("icon", &VariantEntry::icon)
        .Field("currencyId", &VariantEntry::currencyId)
        .Field("price", &VariantEntry::price);
}
ENGINE_REFLECTION(VariantEntry);

}  // namespace brenloch
