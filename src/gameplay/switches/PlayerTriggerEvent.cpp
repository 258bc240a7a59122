/*
 * Passes on only those trigger entries that IsPlayerCollider accepts; nothing is remembered
 * between them, so a player who leaves and comes back raises the event again.
 */
#include "src/gameplay/switches/PlayerTriggerEvent.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void PlayerTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other))
        enteredEvent.Invoke();
}

void PlayerTriggerEvent::Reflect(engine::TypeBuilder<PlayerTriggerEvent>& type) {
    type.Field("enteredEvent", &PlayerTriggerEvent::enteredEvent);
}
ENGINE_REFLECTION(PlayerTriggerEvent);

}  // namespace brenloch
