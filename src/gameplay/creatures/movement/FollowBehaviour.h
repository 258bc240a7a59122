#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

namespace brenloch {

class CreatureAnimator;
class CreatureBody;
class FollowTarget;
class RigidbodyMover;

// Follows the first FollowTarget that comes within the radius of the detection centre, with the
// creature's rigid body; a follower left far behind is put onto its target at once, and one that has
// arrived faces the camera. It ends itself once the target leaves the radius.
class FollowBehaviour : public SelectableState {
public:
    ENGINE_REFLECTED(FollowBehaviour);

    // A follower this far or farther from its target is put onto it.
    static constexpr float kCatchUpDistance = 24.0f;
    // At this rigid-body speed or below the follower has arrived.
    static constexpr float kArrivedSpeed = 0.2f;

    void Awake() override;
    // Searches a target; whether one was found.
    bool CanEnter() override;
    void Tick() override;

    const engine::Ref<FollowTarget>& target() const { return target_; }

    engine::Ref<CreatureBody> body;
    engine::Ref<engine::Transform> detectionCentre;
    float radius = 0.0f;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void SearchTarget();
    bool TargetIsWithinRadius() const;
    void Follow();
    bool HasParts();

    engine::Ref<RigidbodyMover> mover_;
    engine::Ref<CreatureAnimator> animator_;
    engine::Ref<engine::Rigidbody> rigidBody_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<FollowTarget> target_;
};

}  // namespace brenloch
