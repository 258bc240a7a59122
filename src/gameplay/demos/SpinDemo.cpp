/*
 * Rotates its object a little each frame, in its own or in world space.
 */
#include "src/gameplay/demos/SpinDemo.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void SpinDemo::Reflect(engine::TypeBuilder<SpinDemo>& type) {
    type.Field("rate", &SpinDemo::rate).Field("space", &SpinDemo::space);
}
ENGINE_REFLECTION(SpinDemo);

void SpinDemo::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 seconds gives 1.8 degrees.
    const engine::Vector3 turn = rate * engine::Time::deltaTime();
    if (space == kLocalSpace)
        transform().Rotate(turn, engine::Space::Self);
    else if (space == kWorldSpace)
        transform().Rotate(turn, engine::Space::World);
}

}  // namespace brenloch
