/*
 * Registers the name, the two whole numbers and the four floats under their member names;
 * ShaderVectorLibrary finds entries by name, and ShaderVectorApplier reads first, second, value0
 * and value2.
 */
#include "src/gameplay/utilities/shaders/ShaderVectorEntry.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ShaderVectorEntry::Reflect(engine::TypeBuilder<ShaderVectorEntry>& type) {
    type.Field("name", &ShaderVectorEntry::name)
        .Field("first", &ShaderVectorEntry::first)
        .Field("second", &ShaderVectorEntry::second)
        .Field("value0", &ShaderVectorEntry::value0)
        .Field("value1", &ShaderVectorEntry::value1)
        .Field("value2", &ShaderVectorEntry::value2)
        .Field("value3", &ShaderVectorEntry::value3);
}
ENGINE_REFLECTION(ShaderVectorEntry);

}  // namespace brenloch
