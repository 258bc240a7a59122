/*
 * Registers RtlText for reflection as derived from TextMeshProUGUI, adding no properties.
 */
#include "platform/text/RtlText.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void RtlText::Reflect(TypeBuilder<RtlText>& type) {
    type.Inherits<TextMeshProUGUI>();
}
ENGINE_REFLECTION(RtlText);

}  // namespace engine
