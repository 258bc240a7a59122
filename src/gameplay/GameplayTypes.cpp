#include "src/gameplay/GameplayTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/gameplay/health/Health.h"
#include "src/gameplay/variants/VariantSelector.h"

namespace brenloch {

void RegisterGameplayTypes() {
    engine::RegisterType<Health>("Health");
    engine::RegisterType<VariantSelector>("VariantSelector");
}

}  // namespace brenloch
