/*
 * Keeps one Detour crowd in line with the current navigation mesh and moves the agents through it.
 * Agents enter with Add and stay in agents_ even while they have no place in the crowd, so that a
 * crowd made later can take them in. EnsureCrowd drops the crowd when the mesh build changes, and
 * MakeCrowd puts the listed agents into the new one. Each frame Step sets speed limits, updates
 * the crowd and lets the agents follow it. A crowdIndex_ of -1 means not in the crowd, a
 * listIndex_ of -1 not in agents_.
 */
#include "platform/nav/NavAgentCrowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWorld.h"

namespace engine {

NavAgentCrowd& NavAgentCrowd::Get() {
    // Never destroyed: agents that outlive the program's statics still leave it safely.
    static NavAgentCrowd* crowd = new NavAgentCrowd;
    return *crowd;
}

NavAgentCrowd::NavAgentCrowd() : crowd_(nullptr, dtFreeCrowd) {
    // The hook keeps this pointer, which stays valid because the single instance lives until the
    // program ends.
    Engine::Get().AddResetHook([this] { Reset(); });
}

NavAgentCrowd::~NavAgentCrowd() = default;

// Clears both indices of the agents before forgetting them, so a later Remove by one of them
// touches neither the crowd nor the list.
void NavAgentCrowd::Reset() {
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->listIndex_ = -1;
    }
    agents_.clear();
    crowd_.reset();
    meshBuild_ = -1;
    capacity_ = kInitialCapacity;
}

void NavAgentCrowd::StepFrame() {
    Get().Step(Time::deltaTime());
}

bool NavAgentCrowd::EnsureCrowd() {
    NavMeshWorld& world = NavMeshWorld::Get();
    const dtNavMesh* mesh = world.detourMesh();
    if (world.buildCount() == meshBuild_)
        return crowd_ != nullptr;
    // Recorded before the crowd is made: an Add during MakeCrowd then finds this build already
    // handled instead of starting over, and a mesh that fails is not tried again on each frame.
    meshBuild_ = world.buildCount();
    crowd_.reset();
    // The old indices belonged to the crowd just freed.
    for (NavMeshAgent* agent : agents_)
        agent->crowdIndex_ = -1;
    if (mesh == nullptr)
        return false;
    return MakeCrowd(*mesh);
}

bool NavAgentCrowd::MakeCrowd(const dtNavMesh& mesh) {
    crowd_.reset(dtAllocCrowd());
    // Detour takes the mesh as non-const, hence the cast.
    if (!crowd_->init(capacity_, kMaxAgentRadius, const_cast<dtNavMesh*>(&mesh))) {
        Debug::LogError("NavMeshAgent: the crowd could not be set up on the mesh");
        crowd_.reset();
        return false;
    }
    // A new crowd: every running agent stands again where its transform is and asks again for its path.
    const std::vector<NavMeshAgent*> running = agents_;
    // Runs over a copy, so changes to agents_ while agents join cannot disturb the loop.
    for (NavMeshAgent* agent : running) {
        agent->crowdIndex_ = -1;
        agent->Join();
        // An agent that was moving goes on if it found a place on the mesh and its destination was
        // accepted; otherwise it stops counting as moving.
        if (agent->moving_)
            agent->moving_ = agent->isOnNavMesh() && RequestMove(*agent, agent->destination_);
    }
    return true;
}

// The capacity of a crowd is fixed by init, so growing means a new crowd with twice the room, up
// to kCapacityLimit. Indices from before the call are no longer valid.
bool NavAgentCrowd::Grow() {
    const dtNavMesh* mesh = NavMeshWorld::Get().detourMesh();
    if (capacity_ >= kCapacityLimit || mesh == nullptr)
        return false;
    capacity_ = std::min(capacity_ * 2, kCapacityLimit);
    return MakeCrowd(*mesh);
}

void NavAgentCrowd::Step(float deltaTime) {
    // EnsureCrowd comes first, so a new mesh is taken up even in a frame with no time passed. The
    // negated comparison also turns away NaN.
    if (!EnsureCrowd() || !(deltaTime > 0.0f))
        return;
    for (NavMeshAgent* agent : agents_) {
        // The limits have to be in place before the update, which moves the agents by them.
        if (agent->crowdIndex_ >= 0)
            LimitSpeed(*agent, agent->BrakingSpeed(*crowd_->getAgent(agent->crowdIndex_)));
    }
    crowd_->update(deltaTime, nullptr);
    // Following the crowd neither adds nor removes agents.
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0)
            agent->FollowCrowd(*crowd_->getAgent(agent->crowdIndex_), deltaTime);
    }
}

// Returns the index in the crowd, or -1 if the agent has no place there. The agent is listed
// before any of the checks, so even then it gets another try when a crowd is next made.
int NavAgentCrowd::Add(NavMeshAgent& agent, const Vector3& position, float reach) {
    EnsureStageHook<&NavAgentCrowd::StepFrame>(FrameStage::Update);
    const bool crowdReady = EnsureCrowd();
    Enlist(agent);
    if (!crowdReady)
        return -1;
    const std::array<float, 3> extents{reach, reach, reach};
    dtQueryFilter filter;
    dtPolyRef polygon = 0;
    Vector3 nearest;
    crowd_->getNavMeshQuery()->findNearestPoly(&position.x, extents.data(), &filter, &polygon, &nearest.x);
    // The search covers a box, whose corners lie farther away than reach: a point off by reach on
    // all three axes is about 1.73 times reach away and is rejected here.
    if (polygon == 0 || Vector3::Distance(position, nearest) > reach)
        return -1;
    const dtCrowdAgentParams parameters = ParametersOf(agent);
    const int index = crowd_->addAgent(&nearest.x, &parameters);
    if (index >= 0)
        return index;
    // Growing puts every running agent back into the new crowd, this one too.
    if (Grow())
        return agent.crowdIndex_;
    Debug::LogError("NavMeshAgent: the crowd is full", &agent);
    return -1;
}

void NavAgentCrowd::Remove(NavMeshAgent& agent) {
    if (crowd_ != nullptr && agent.crowdIndex_ >= 0)
        crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    Unlist(agent);
}

// Does nothing for an agent already listed, which is the case when MakeCrowd lets the running
// agents join again.
void NavAgentCrowd::Enlist(NavMeshAgent& agent) {
    if (agent.listIndex_ >= 0)
        return;
    agent.listIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
}

void NavAgentCrowd::Unlist(NavMeshAgent& agent) {
    if (agent.listIndex_ < 0)
        return;
    // The last agent takes the leaving one's place.
    NavMeshAgent* last = agents_.back();
    agents_[static_cast<std::size_t>(agent.listIndex_)] = last;
    last->listIndex_ = agent.listIndex_;
    agents_.pop_back();
    // Has to come last: if the leaving agent is itself the last one, the lines above have just
    // written its old index back.
    agent.listIndex_ = -1;
}

// Needs an agent that is in the crowd. It changes a copy of the current parameters, so everything
// but the top speed stays as it was.
void NavAgentCrowd::LimitSpeed(const NavMeshAgent& agent, float speed) {
    const dtCrowdAgent& moved = *crowd_->getAgent(agent.crowdIndex_);
    const float limit = std::max(speed, 0.0f);
    if (moved.params.maxSpeed == limit)
        return;
    dtCrowdAgentParams parameters = moved.params;
    parameters.maxSpeed = limit;
    crowd_->updateAgentParameters(agent.crowdIndex_, &parameters);
}

// Sends the full set again, including the agent's own speed, which replaces a lower limit from
// LimitSpeed until the next Step.
void NavAgentCrowd::UpdateParameters(const NavMeshAgent& agent) {
    if (crowd_ == nullptr || agent.crowdIndex_ < 0)
        return;
    const dtCrowdAgentParams parameters = ParametersOf(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &parameters);
}

// Moves the target to the nearest point on the mesh within the crowd's search box. It gives false
// if there is none, if the agent is not in the crowd or if Detour refuses the request.
bool NavAgentCrowd::RequestMove(const NavMeshAgent& agent, const Vector3& target) {
    if (crowd_ == nullptr || agent.crowdIndex_ < 0)
        return false;
    dtPolyRef polygon = 0;
    Vector3 nearest;
    crowd_->getNavMeshQuery()->findNearestPoly(&target.x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0),
                                               &polygon, &nearest.x);
    return polygon != 0 && crowd_->requestMoveTarget(agent.crowdIndex_, polygon, &nearest.x);
}

void NavAgentCrowd::ResetMove(const NavMeshAgent& agent) {
    if (crowd_ != nullptr && agent.crowdIndex_ >= 0)
        crowd_->resetMoveTarget(agent.crowdIndex_);
}

// The pointer leads into the crowd's own storage, so do not keep it past a rebuild, growth or
// Reset.
const dtCrowdAgent* NavAgentCrowd::Agent(const NavMeshAgent& agent) const {
    return crowd_ != nullptr && agent.crowdIndex_ >= 0 ? crowd_->getAgent(agent.crowdIndex_) : nullptr;
}

dtCrowdAgentParams NavAgentCrowd::ParametersOf(const NavMeshAgent& agent) {
    // Zeroed first, so fields not set below, such as the query filter type, are 0; that matches
    // the filter 0 used in RequestMove.
    dtCrowdAgentParams parameters{};
    // The crowd was set up for radii up to kMaxAgentRadius. The ranges below scale with the
    // clamped radius: 0.5 gives 6 for neighbours and 15 for path shortcuts.
    parameters.radius = std::clamp(agent.radius(), 0.01f, kMaxAgentRadius);
    parameters.height = std::max(agent.height(), 0.01f);
    parameters.maxAcceleration = std::max(agent.acceleration(), 0.0f);
    parameters.maxSpeed = std::max(agent.speed(), 0.0f);
    parameters.collisionQueryRange = parameters.radius * 12.0f;
    parameters.pathOptimizationRange = parameters.radius * 30.0f;
    parameters.separationWeight = 2.0f;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                             DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return parameters;
}

}  // namespace engine
