/*
 * Registers a target's references by name for reflection. TargetCountObjective takes the health
 * from each entry when it is enabled and uses the others when that health dies; the target point
 * matters only together with an animator.
 */
#include "src/gameplay/objectives/counts/TargetEntry.h"

#include "platform/animation/Animator.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/level/health/Health.h"

namespace brenloch {

void TargetEntry::Reflect(engine::TypeBuilder<TargetEntry>& type) {
    type.Field("health", &TargetEntry::health)
        .Field("animator", &TargetEntry::animator)
        .Field("targetPoint", &TargetEntry::targetPoint)
        .Field("objectToHide", &TargetEntry::objectToHide)
        .Field("particles", &TargetEntry::particles);
}
ENGINE_REFLECTION(TargetEntry);

}  // namespace brenloch
