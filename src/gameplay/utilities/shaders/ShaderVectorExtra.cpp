/*
 * Registers the name and the four floats under their member names; ShaderVectorLibrary keeps these
 * sets in its extras and finds them by name.
 */
#include "src/gameplay/utilities/shaders/ShaderVectorExtra.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ShaderVectorExtra::Reflect(engine::TypeBuilder<ShaderVectorExtra>& type) {
    type.Field("name", &ShaderVectorExtra::name)
        .Field("value0", &ShaderVectorExtra::value0)
        .Field("value1", &ShaderVectorExtra::value1)
        .Field("value2", &ShaderVectorExtra::value2)
        .Field("value3", &ShaderVectorExtra::value3);
}
ENGINE_REFLECTION(ShaderVectorExtra);

}  // namespace brenloch
