/*
 * Turns its object a little every frame and destroys it when a timer set at start-up runs out.
 */
#include "src/gameplay/gadgets/ExpiringSpinner.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ExpiringSpinner::Reflect(engine::TypeBuilder<ExpiringSpinner>& type) {
    type.Field("spinSpeed", &ExpiringSpinner::spinSpeed).Method("Expire", &ExpiringSpinner::Expire);
}
ENGINE_REFLECTION(ExpiringSpinner);

void ExpiringSpinner::Start() {
    // The name matches the one given in Reflect, so rename both together.
    Invoke("Expire", kLifetime);
}

void ExpiringSpinner::Update() {
    transform().Rotate({0.0f, 0.0f, engine::Time::deltaTime() * spinSpeed});
}

void ExpiringSpinner::Expire() {
    Destroy(gameObject());
}

}  // namespace brenloch
