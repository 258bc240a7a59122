#pragma once

#include <memory>
#include <vector>

#include "platform/core/math/Vector3.h"

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace engine {

class NavMeshAgent;

// The Detour crowd of the running navigation agents on the active scene's mesh. It is made on the first
// agent and made again, with every running agent put back where its transform stands, when the mesh is
// built anew. The frame loop steps it once per frame after Update.
class NavAgentCrowd {
public:
    // The crowd starts with room for this many agents and doubles its room when full, up to the limit.
    static constexpr int kInitialCapacity = 512;
    static constexpr int kCapacityLimit = 8192;
    static constexpr float kMaxAgentRadius = 2.0f;

    static NavAgentCrowd& Get();
    ~NavAgentCrowd();

    // Moves every agent by `deltaTime` seconds and their transforms after them.
    void Step(float deltaTime);

    // The crowd index of the agent placed at the mesh point nearest `position` within `reach`, or -1.
    int Add(NavMeshAgent& agent, const Vector3& position, float reach);
    void Remove(NavMeshAgent& agent);
    void UpdateParameters(const NavMeshAgent& agent);
    // The top speed of the agent's next step (its own speed, or less while it brakes).
    void LimitSpeed(const NavMeshAgent& agent, float speed);
    // False when `target` is off the mesh.
    bool RequestMove(const NavMeshAgent& agent, const Vector3& target);
    void ResetMove(const NavMeshAgent& agent);
    // The crowd's agent, or null for one that is not in the crowd.
    const dtCrowdAgent* Agent(const NavMeshAgent& agent) const;

    // The parameters the crowd moves an agent with; the benchmark gives raw Detour the same.
    static dtCrowdAgentParams ParametersOf(const NavMeshAgent& agent);

private:
    NavAgentCrowd();
    static void StepFrame();
    // Makes the crowd again when the mesh has changed; false while there is no mesh.
    bool EnsureCrowd();
    // A crowd of the current capacity on `mesh`, with every running agent put back; false when it
    // cannot be set up.
    bool MakeCrowd(const dtNavMesh& mesh);
    // Doubles the capacity and makes the crowd again; false at the limit.
    bool Grow();
    void Reset();
    // Adds the agent to the running agents unless it is there already, and takes it out; both in constant
    // time, through the agent's place in the list.
    void Enlist(NavMeshAgent& agent);
    void Unlist(NavMeshAgent& agent);

    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    int meshBuild_ = -1;
    int capacity_ = kInitialCapacity;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
