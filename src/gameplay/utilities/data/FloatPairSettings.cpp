/*
 * Registers the two object references and the two floats with the reflection builder under their
 * member names; there is no other behaviour here.
 */
#include "src/gameplay/utilities/data/FloatPairSettings.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void FloatPairSettings::Reflect(engine::TypeBuilder<FloatPairSettings>& type) {
    type.Field("firstObject", &FloatPairSettings::firstObject)
        .Field("secondObject", &FloatPairSettings::secondObject)
        .Field("firstValue", &FloatPairSettings::firstValue)
        .Field("secondValue", &FloatPairSettings::secondValue);
}
ENGINE_REFLECTION(FloatPairSettings);

}  // namespace brenloch
