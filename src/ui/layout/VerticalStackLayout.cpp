/*
 * Registers the column for reflection with the fields it inherits from the vertical layout group.
 */
#include "src/ui/layout/VerticalStackLayout.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void VerticalStackLayout::Reflect(engine::TypeBuilder<VerticalStackLayout>& type) {
    type.Inherits<engine::VerticalLayoutGroup>();
}
ENGINE_REFLECTION(VerticalStackLayout);

}  // namespace brenloch
