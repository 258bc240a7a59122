#include "platform/text/RtlText.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void RtlText::Reflect(TypeBuilder<RtlText>& type) {
    type.Property("text", &RtlText::text, &RtlText::SetText);
}
ENGINE_REFLECTION(RtlText);

}  // namespace engine
