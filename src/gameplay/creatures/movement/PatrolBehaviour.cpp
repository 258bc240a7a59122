/*
 * Each tick measures how far the creature is from its current waypoint; on arrival it schedules
 * NextWaypoint, which advances the index and hands the position to the body's NavDestination. The
 * waiting_ flag ties the two together: Tick sets it with the scheduled call and NextWaypoint
 * clears it, so one arrival schedules one advance.
 */
#include "src/gameplay/creatures/movement/PatrolBehaviour.h"

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavMeshAgent.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"

namespace brenloch {

void PatrolBehaviour::Reflect(engine::TypeBuilder<PatrolBehaviour>& type) {
    type.Inherits<SelectableState>()
        .Field("waypoints", &PatrolBehaviour::waypoints)
        .Field("body", &PatrolBehaviour::body)
        .Field("waitTime", &PatrolBehaviour::waitTime)
        .Method("NextWaypoint", &PatrolBehaviour::NextWaypoint)
        .Required({"body", "waypoints"});
}
ENGINE_REFLECTION(PatrolBehaviour);

void PatrolBehaviour::Awake() {
    if (HasRequiredReference(body, *this, "body"))
        destination_ = body->destination;
}

void PatrolBehaviour::OnEnter() {
    current_ = nullptr;
    // NextWaypoint adds one before it reads the list, so starting at -1 makes each entry begin at
    // waypoint 0.
    index_ = -1;
    if (HasRequiredReference(body, *this, "body") && HasRequiredReference(body->agent, *this, "body.agent"))
        body->agent->SetStoppingDistance(kStoppingDistance);
    NextWaypoint();
}

void PatrolBehaviour::Tick() {
    if (waiting_ || !HasReachedCurrentWaypoint())
        return;
    // The name has to match the method registered in Reflect.
    Invoke("NextWaypoint", waitTime);
    waiting_ = true;
}

void PatrolBehaviour::NextWaypoint() {
    if (waypoints.empty())
        return;
    // With three waypoints, index 2 gives (2 + 1) % 3 = 0; the empty check above keeps the divisor
    // from being zero.
    index_ = (index_ + 1) % static_cast<int>(waypoints.size());
    current_ = waypoints[index_];
    waiting_ = false;
    if (!HasRequiredReference(current_, *this, "waypoints") ||
        !HasRequiredReference(destination_, *this, "body.destination"))
        return;
    destination_->SetDestination(current_->position());
}

bool PatrolBehaviour::HasReachedCurrentWaypoint() const {
    if (current_ == nullptr || body == nullptr || body->agent == nullptr)
        return false;
    return engine::Vector3::Distance(transform().position(), current_->position()) <=
           body->agent->stoppingDistance();
}

}  // namespace brenloch
