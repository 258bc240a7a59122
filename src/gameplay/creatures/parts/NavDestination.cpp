/*
 * Passes targets to the navigation agent, at once when it is enabled and on the mesh, otherwise
 * through a coroutine that waits for that moment. Separately, Update reports the agent's speed to
 * the animator every frame, which also keeps the animator's damping going.
 */
#include "src/gameplay/creatures/parts/NavDestination.h"

#include "platform/core/async/WaitUntil.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavMeshAgent.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/CreatureAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"

namespace brenloch {

void NavDestination::Reflect(engine::TypeBuilder<NavDestination>& type) {
    type.Field("agent", &NavDestination::agent)
        .Field("body", &NavDestination::body)
        .Required({"body", "agent"});
}
ENGINE_REFLECTION(NavDestination);

void NavDestination::Start() {
    // The animator is read from the body once, so the body's field must be set by the time this
    // runs.
    if (HasRequiredReference(body, *this, "body"))
        animator_ = body->animator;
}

void NavDestination::Update() {
    if (!HasRequiredReference(agent, *this, "agent") || !HasRequiredReference(body, *this, "body") ||
        !HasRequiredReference(animator_, *this, "body.animator"))
        return;
    animator_->SetSpeed(agent->velocity().magnitude());
}

void NavDestination::SetDestination(const engine::Vector3& target) {
    if (!HasRequiredReference(agent, *this, "agent"))
        return;
    if (AgentCanTakeDestination()) {
        agent->SetDestination(target);
        return;
    }
    // Ending the earlier wait first leaves one coroutine pending, so an older target cannot be set
    // after this one.
    StopCoroutine(pendingWait_);
    pendingWait_ = StartCoroutine(SetDestinationOnceReady(target));
}

bool NavDestination::AgentCanTakeDestination() const {
    return agent != nullptr && agent->isActiveAndEnabled() && agent->isOnNavMesh();
}

// The target is taken by value because the coroutine outlives the call, and a reference could
// dangle by the time it resumes.
engine::Coroutine NavDestination::SetDestinationOnceReady(engine::Vector3 target) {
    const engine::WaitUntil agentReady([this] { return AgentCanTakeDestination(); });
    co_await agentReady;
    // The wait is over, so the handle is cleared and a later SetDestination has no finished
    // coroutine to stop.
    pendingWait_ = {};
    agent->SetDestination(target);
}

}  // namespace brenloch
