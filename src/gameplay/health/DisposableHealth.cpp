/*
 * Runs the inherited death handling first and destroys the game object afterwards, so Health::Die
 * is called while the object is still there.
 */
#include "src/gameplay/health/DisposableHealth.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void DisposableHealth::Die() {
    Health::Die();
    engine::Object::Destroy(gameObject());
}

void DisposableHealth::Reflect(engine::TypeBuilder<DisposableHealth>& type) {
    type.Inherits<Health>();
}
ENGINE_REFLECTION(DisposableHealth);

}  // namespace brenloch
