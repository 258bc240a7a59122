/*
 * Registers the four insets with the reflection system under their field names; the derived sums
 * horizontal and vertical are not registered.
 */
#include "platform/ui/layout/RectOffset.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void RectOffset::Reflect(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}
ENGINE_REFLECTION(RectOffset);

}  // namespace engine
