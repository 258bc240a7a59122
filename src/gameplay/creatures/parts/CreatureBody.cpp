/*
 * Registers the creature's part references with reflection and holds no logic of its own. None of
 * them is marked required here, so the behaviours that use a part check it themselves before
 * relying on it.
 */
#include "src/gameplay/creatures/parts/CreatureBody.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"

namespace brenloch {

void CreatureBody::Reflect(engine::TypeBuilder<CreatureBody>& type) {
    type.Field("destination", &CreatureBody::destination)
        .Field("animator", &CreatureBody::animator)
        .Field("agent", &CreatureBody::agent)
        .Field("mover", &CreatureBody::mover)
        .Field("body", &CreatureBody::body);
}
ENGINE_REFLECTION(CreatureBody);

}  // namespace brenloch
