/*
 * Registers Rotator as the reflected base; the turning itself is inherited from Rotator::Update.
 */
#include "src/gameplay/movers/LocalSpinner.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void LocalSpinner::Reflect(engine::TypeBuilder<LocalSpinner>& type) {
    type.Inherits<Rotator>();
}
ENGINE_REFLECTION(LocalSpinner);

}  // namespace brenloch
