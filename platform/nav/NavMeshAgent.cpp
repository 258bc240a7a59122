/*
 * Ties a game object's transform to one agent of the shared crowd. Joining places the agent and
 * snaps the transform to it; from then on the crowd owns the position, and FollowCrowd copies it
 * back and turns the object. The moving_ flag marks an accepted request that has not ended, and
 * the path getters report nothing without it. BrakingSpeed and FollowCrowd both measure the
 * distance left with NavAgentRemaining, so braking and arrival agree on a planned path.
 */
#include "platform/nav/NavMeshAgent.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavAgentCrowd.h"

namespace engine {
namespace {

// Closer than this to its destination the path counts as walked, whatever the stopping distance.
constexpr float kNavAgentArrival = 0.05f;
// Slower than this (metres per second) an agent keeps its facing.
constexpr float kNavAgentTurnSpeed = 0.1f;

Vector3 NavAgentPoint(const float* point) {
    return {point[0], point[1], point[2]};
}

// These three states cover a request from its submission until the planner answers; a failed or
// valid target is no longer pending.
bool NavAgentPending(const dtCrowdAgent& agent) {
    const unsigned char state = agent.targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along the known corners, then straight on to the target.
float NavAgentRemaining(const dtCrowdAgent& agent) {
    // Detour keeps only the next few corners, so the last leg bridges the gap to the target. From
    // (0,0,0) with corners (3,0,0) and (3,0,4) and target (3,0,10) the sum is 3 + 4 + 6 = 13; when
    // the last corner is the target, that leg adds 0.
    Vector3 from = NavAgentPoint(agent.npos);
    float distance = 0.0f;
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = NavAgentPoint(&agent.cornerVerts[i * 3]);
        distance += Vector3::Distance(from, corner);
        from = corner;
    }
    return distance + Vector3::Distance(from, NavAgentPoint(agent.targetPos));
}

}  // namespace

// Bound through the setters, so a reflected write has the same effects as a call, such as passing
// a new radius on to the crowd.
void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& type) {
    type.Property("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed)
        .Property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::SetAcceleration)
        .Property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::SetAngularSpeed)
        .Property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::SetStoppingDistance)
        .Property("radius", &NavMeshAgent::radius, &NavMeshAgent::SetRadius)
        .Property("height", &NavMeshAgent::height, &NavMeshAgent::SetHeight)
        .Property("baseOffset", &NavMeshAgent::baseOffset, &NavMeshAgent::SetBaseOffset);
}
ENGINE_REFLECTION(NavMeshAgent);

// The crowd lists its agents by raw pointer, so the agent must leave before its memory goes.
NavMeshAgent::~NavMeshAgent() {
    NavAgentCrowd::Get().Remove(*this);
}

void NavMeshAgent::EngineEnabled() {
    Join();
}

void NavMeshAgent::EngineDisabled() {
    moving_ = false;
    NavAgentCrowd::Get().Remove(*this);
}

// Takes baseOffset off to search from the foot point, and StandingPoint adds it back. If no mesh
// is in reach there is no crowd agent and the transform stays where it is.
void NavMeshAgent::Join() {
    NavAgentCrowd& crowd = NavAgentCrowd::Get();
    crowdIndex_ = crowd.Add(*this, transform().position() - Vector3::up() * baseOffset_, kPlacementReach);
    if (const dtCrowdAgent* agent = crowd.Agent(*this))
        transform().SetPosition(StandingPoint(agent->npos));
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        Debug::LogError("NavMeshAgent: SetDestination on an agent that is not on the navigation mesh", this);
        return false;
    }
    // A refused target returns before any member changes, so the earlier destination and moving_
    // stay as they were.
    if (!NavAgentCrowd::Get().RequestMove(*this, target))
        return false;
    destination_ = target;
    moving_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    moving_ = false;
    NavAgentCrowd::Get().ResetMove(*this);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    moving_ = false;
    NavAgentCrowd& crowd = NavAgentCrowd::Get();
    // Leaves the crowd before moving, so that Join places a new agent at the new position. An
    // inactive agent only has its transform moved.
    crowd.Remove(*this);
    transform().SetPosition(position);
    if (isActiveAndEnabled())
        Join();
    return isOnNavMesh();
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* agent = NavAgentCrowd::Get().Agent(*this);
    return agent != nullptr && moving_ && NavAgentPending(*agent);
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* agent = NavAgentCrowd::Get().Agent(*this);
    return agent != nullptr && moving_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* agent = NavAgentCrowd::Get().Agent(*this);
    if (agent == nullptr || !moving_)
        return 0.0f;
    // Infinity while planning keeps a caller's "remaining < threshold" test from taking an
    // unplanned path for an arrival.
    return NavAgentPending(*agent) ? std::numeric_limits<float>::infinity() : NavAgentRemaining(*agent);
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = NavAgentCrowd::Get().Agent(*this);
    return agent != nullptr ? NavAgentPoint(agent->vel) : Vector3{};
}

void NavMeshAgent::FollowCrowd(const dtCrowdAgent& agent, float deltaTime) {
    Transform& body = transform();
    body.SetPosition(StandingPoint(agent.npos));
    // Height is dropped so the object stays upright on slopes. The squared compare avoids a root,
    // and the threshold keeps a nearly still agent from turning on tiny velocities or looking
    // along a zero vector.
    const Vector3 heading{agent.vel[0], 0.0f, agent.vel[2]};
    if (angularSpeed_ > 0.0f && heading.sqrMagnitude() > kNavAgentTurnSpeed * kNavAgentTurnSpeed)
        body.SetRotation(Quaternion::RotateTowards(body.rotation(), Quaternion::LookRotation(heading),
                                                   angularSpeed_ * deltaTime));
    // Only a planned path can arrive, since a pending one has no dependable corners. The 0.05
    // floor lets an agent with stopping distance 0 finish without hitting the exact point.
    if (moving_ && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
        NavAgentRemaining(agent) <= std::max(stoppingDistance_, kNavAgentArrival))
        ResetPath();
}

Vector3 NavMeshAgent::StandingPoint(const float* meshPoint) const {
    return NavAgentPoint(meshPoint) + Vector3::up() * baseOffset_;
}

float NavMeshAgent::BrakingSpeed(const dtCrowdAgent& agent) const {
    if (!moving_ || stoppingDistance_ <= 0.0f)
        return speed_;
    // A request not yet planned has no corners: straight on to its target.
    const float remaining =
        agent.targetState == DT_CROWDAGENT_TARGET_VALID
            ? NavAgentRemaining(agent)
            : Vector3::Distance(NavAgentPoint(agent.npos), NavAgentPoint(agent.targetPos));
    // The top speed that still stops within the room left is sqrt(2 * acceleration * room). With
    // acceleration 8, a room of 0.25 gives 2; a room of 4 gives 8, which speed_ then caps at 3.5.
    // Clamping a negative acceleration to 0 keeps the root real.
    const float room = remaining - stoppingDistance_;
    if (room <= 0.0f)
        return 0.0f;
    return std::min(speed_, std::sqrt(2.0f * std::max(acceleration_, 0.0f) * room));
}

void NavMeshAgent::PushParameters() {
    NavAgentCrowd::Get().UpdateParameters(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    PushParameters();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = acceleration;
    PushParameters();
}

// Not pushed to the crowd: FollowCrowd reads it at each call, as it does the stopping distance.
void NavMeshAgent::SetAngularSpeed(float angularSpeed) {
    angularSpeed_ = angularSpeed;
}

void NavMeshAgent::SetStoppingDistance(float stoppingDistance) {
    stoppingDistance_ = stoppingDistance;
}

void NavMeshAgent::SetRadius(float radius) {
    radius_ = radius;
    PushParameters();
}

void NavMeshAgent::SetHeight(float height) {
    height_ = height;
    PushParameters();
}

void NavMeshAgent::SetBaseOffset(float baseOffset) {
    baseOffset_ = baseOffset;
    if (const dtCrowdAgent* agent = NavAgentCrowd::Get().Agent(*this))
        transform().SetPosition(StandingPoint(agent->npos));
}

}  // namespace engine
