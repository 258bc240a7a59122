#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Transform;
}

namespace brenloch {

class CreatureBody;
class NavDestination;

// Walks a creature around a loop of waypoints on the navigation mesh, in order and the last followed
// by the first, pausing the wait time at each. The patrol never ends itself; an advance scheduled at a
// waypoint still fires after the patrol was left.
class PatrolBehaviour : public SelectableState {
public:
    ENGINE_REFLECTED(PatrolBehaviour);

    // Set on the agent on entry: the creature has reached a waypoint this close to it.
    static constexpr float kStoppingDistance = 2.0f;

    void Awake() override;
    bool CanEnter() override { return true; }
    // Schedules the next waypoint once the creature reached the current one.
    void Tick() override;
    // Sends the creature to the waypoint after the current one; nothing without waypoints.
    void NextWaypoint();

    int index() const { return index_; }
    bool isWaiting() const { return waiting_; }

    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<CreatureBody> body;
    float waitTime = 0.0f;

protected:
    void OnEnter() override;

private:
    bool HasReachedCurrentWaypoint() const;

    engine::Ref<NavDestination> destination_;
    int index_ = -1;
    engine::Ref<engine::Transform> current_;
    bool waiting_ = false;
};

}  // namespace brenloch
