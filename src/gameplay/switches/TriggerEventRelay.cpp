/*
 * Relays trigger callbacks to scene events: when a collider enters or leaves and its object
 * carries the configured tag, the matching event is raised without passing the collider on.
 * Nothing is counted, so two tagged colliders entering raise the enter event twice.
 */
#include "src/gameplay/switches/TriggerEventRelay.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"

namespace brenloch {

void TriggerEventRelay::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag))
        enterEvent.Invoke();
}

void TriggerEventRelay::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(tag))
        exitEvent.Invoke();
}

void TriggerEventRelay::Reflect(engine::TypeBuilder<TriggerEventRelay>& type) {
    type.Field("enterEvent", &TriggerEventRelay::enterEvent)
        .Field("exitEvent", &TriggerEventRelay::exitEvent)
        .Field("tag", &TriggerEventRelay::tag);
}
ENGINE_REFLECTION(TriggerEventRelay);

}  // namespace brenloch
