#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class NavMeshAgent;
}

namespace brenloch {

class CreatureAnimator;
class CreatureBody;

// Sends a creature's agent to its targets over the navigation mesh and shows the agent's speed on the
// creature's animator. A target given while the agent cannot take it (disabled, or not on the mesh yet)
// waits until it can; a later target replaces a waiting one.
class NavDestination : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(NavDestination);

    void Start() override;
    void Update() override;

    void SetDestination(const engine::Vector3& target);

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<CreatureBody> body;

private:
    bool AgentCanTakeDestination() const;
    engine::Coroutine SetDestinationOnceReady(engine::Vector3 target);

    engine::Ref<CreatureAnimator> animator_;
    engine::CoroutineHandle pendingWait_;
};

}  // namespace brenloch
