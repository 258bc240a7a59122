/*
 * Describes the forwarder to reflection with no fields or methods, so its two events are not
 * listed there.
 */
#include "src/level/switches/TriggerColliderForwarder.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TriggerColliderForwarder::Reflect(engine::TypeBuilder<TriggerColliderForwarder>&) {}
ENGINE_REFLECTION(TriggerColliderForwarder);

}  // namespace brenloch
