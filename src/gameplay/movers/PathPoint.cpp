/*
 * Passes the player's entry into the trigger on to the entered callback and reports the point's
 * world position; the reflected fields are plain data that this code does not act on.
 */
#include "src/gameplay/movers/PathPoint.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/PlayerCollider.h"

namespace brenloch {

void PathPoint::Reflect(engine::TypeBuilder<PathPoint>& type) {
    type.Field("produce", &PathPoint::produce)
        .Field("advanceOnEvent", &PathPoint::advanceOnEvent)
        .Field("advanceOnDamage", &PathPoint::advanceOnDamage)
        .Field("facePlayer", &PathPoint::facePlayer)
        .Field("waitTime", &PathPoint::waitTime);
}
ENGINE_REFLECTION(PathPoint);

void PathPoint::OnTriggerEnter(engine::Collider& other) {
    // Calling an empty std::function throws, so a point whose callback is not set ignores the
    // player.
    if (entered && IsPlayerCollider(other))
        entered();
}

engine::Vector3 PathPoint::Position() const {
    return transform().position();
}

}  // namespace brenloch
