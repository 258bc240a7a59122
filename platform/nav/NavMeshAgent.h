#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

struct dtCrowdAgent;

namespace engine {

class NavAgentCrowd;

// Walks its game object over the active scene's navigation mesh. While it runs it is one agent of the
// scene's Detour crowd, placed at the mesh point nearest its transform's foot point (the transform's
// position baseOffset below it; isOnNavMesh tells whether one was found within reach); the frame loop
// steps the crowd once per frame after Update and moves each agent's transform, baseOffset above the
// agent's point on the mesh, turning it toward its velocity at angularSpeed. Disabling takes the agent
// out of the crowd; enabling puts it back where its transform stands. Moving the transform by hand does
// not move the agent: Warp does.
//
// An agent brakes so as to come to rest stoppingDistance short of its destination, and asking again for
// a destination it is already that close to does not move it: a chaser that sets its target's position
// every frame stands off at its stopping distance.
class NavMeshAgent final : public Behaviour {
public:
    ENGINE_REFLECTED(NavMeshAgent);

    // How far from its transform an agent looks for the mesh when it is placed.
    static constexpr float kPlacementReach = 2.0f;

    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Asks for a path to the mesh point nearest `target`, replacing any earlier request; false (with an
    // error logged when the agent is off the mesh) when the agent or the target is off the mesh.
    bool SetDestination(const Vector3& target);
    // The target of the last accepted request.
    const Vector3& destination() const { return destination_; }
    // Drops the path; the agent slows to a stop.
    void ResetPath();
    // Puts the agent at the mesh point nearest `position` (its transform follows); true when one was
    // found within reach. The path is dropped.
    bool Warp(const Vector3& position);

    // True while the crowd still looks for the requested path.
    bool pathPending() const;
    bool hasPath() const;
    // The distance left along the path's known corners, then straight on to the destination; 0 without
    // a path.
    float remainingDistance() const;
    Vector3 velocity() const;

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    // Degrees per second the transform turns toward the agent's velocity.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float angularSpeed);
    // The path ends (the agent stops) once it is this close to its destination.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float stoppingDistance);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // How far above the agent's point on the mesh its transform stands (0.5 for a unit cube whose pivot
    // is its centre); setting it moves a placed agent's transform at once.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float baseOffset);

protected:
    void EngineEnabled() override;
    void EngineDisabled() override;

private:
    friend class NavAgentCrowd;

    void Join();
    void Leave();
    void PushParameters();
    // The transform's position for the agent's point on the mesh.
    Vector3 StandingPoint(const float* meshPoint) const;
    // Before a crowd step: the speed the agent may still reach and stop stoppingDistance short of its
    // destination.
    float BrakingSpeed(const dtCrowdAgent& agent) const;
    // After a crowd step: follows the crowd's agent with the transform and ends the path at the
    // destination.
    void FollowCrowd(const dtCrowdAgent& agent, float deltaTime);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float baseOffset_ = 0.0f;

    int crowdIndex_ = -1;
    // The agent's place among the crowd's running agents, -1 while it is not one.
    int listIndex_ = -1;
    bool moving_ = false;
    Vector3 destination_;
};

}  // namespace engine
