/*
 * Scales the turn by the frame time, so its speed does not depend on the frame rate: 90 degrees
 * per second over a 0.02 second frame turns 1.8 degrees.
 */
#include "src/gameplay/movers/Rotator.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void Rotator::Reflect(engine::TypeBuilder<Rotator>& type) {
    type.Field("angularVelocity", &Rotator::angularVelocity);
}
ENGINE_REFLECTION(Rotator);

void Rotator::Update() {
    transform().Rotate(angularVelocity * engine::Time::deltaTime());
}

}  // namespace brenloch
