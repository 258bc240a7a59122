#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace brenloch {

// A creature that strolls between its waypoints in random order, now and then idles at one, notices
// its target when it comes within the notice distance in front of it, runs up to it and reacts when
// close. It moves its own transform (no navigation mesh, no physics) and drives its animator's speed
// and triggers. Once noticed, the target stays noticed until it is beyond the notice distance.
class CreatureWander : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CreatureWander);

    static constexpr const char* kSpeedParameter = "Speed";
    static constexpr const char* kReactTrigger = "React";
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kStopTrigger = "Stop";
    static constexpr const char* kHitTrigger = "Hit";
    // Closer than this to its waypoint the creature has reached it.
    static constexpr float kWaypointReach = 0.5f;
    // Turning covers this fraction of the remaining turn per second.
    static constexpr float kTurnRate = 5.0f;
    // How long a reaction holds the creature before it may react again.
    static constexpr float kReactSeconds = 1.0f;

    void Start() override;
    void Update() override;

    // Reacts to the target, unless already reacting.
    void React();
    // Stops the creature for good.
    void Stop();
    void PlayHit();
    // Whether the target lies within the view angle of the creature's forward (any distance); keeps
    // the direction to it.
    bool CanSeeTarget();
    // Runs toward the target when farther than the reach distance, else reacts.
    void ApproachOrReact(float distanceToTarget);

    int waypointIndex() const { return waypointIndex_; }
    bool hasNoticed() const { return noticed_; }
    bool isReacting() const { return reacting_; }
    bool isIdling() const { return idling_; }
    bool isStopped() const { return stopped_; }

    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<engine::Transform> target;
    float walkSpeed = 2.0f;
    float runSpeed = 4.0f;
    float noticeDistance = 10.0f;
    float reachDistance = 2.0f;
    float idleChance = 0.1f;
    float idleTime = 3.0f;
    float viewAngle = 90.0f;

private:
    void WatchTarget();
    void MoveToward(const engine::Vector3& point, float speed);
    void Patrol();
    void PickWaypoint();
    void SetTrigger(const char* trigger);
    engine::Coroutine Idle();
    engine::Coroutine HoldReaction();

    engine::Ref<engine::Animator> animator_;
    int waypointIndex_ = 0;
    bool noticed_ = false;
    bool reacting_ = false;
    bool idling_ = false;
    bool stopped_ = false;
    float distance_ = 0.0f;
    engine::Vector3 direction_;
};

}  // namespace brenloch
