/*
 * Registers the marker with reflection; it has no fields or methods to expose.
 */
#include "src/gameplay/creatures/movement/FollowTarget.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void FollowTarget::Reflect(engine::TypeBuilder<FollowTarget>&) {}
ENGINE_REFLECTION(FollowTarget);

}  // namespace brenloch
