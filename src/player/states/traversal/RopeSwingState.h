#pragma once

#include <array>
#include <vector>

#include "platform/core/math/Plane.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/tween/Tween.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Collider;
class LineRenderer;
class Transform;
}  // namespace engine

namespace brenloch {

class SwingPoint;

// Swinging on a rope. While not current the state looks, every searchInterval seconds, for the nearest
// swing point in reach, in the camera's view and in sight. Holding the swing action then attaches the
// player: parented to the point's attach point, the player flies to the hanging spot and swings along a
// sine while a rope line runs from the hand to the attach point. Letting go releases the player with
// an upward push.
class RopeSwingState : public PlayerBodyState {
public:
    static constexpr float kAttachFlightSpeed = 15.0f;
    static constexpr float kRestPitch = -90.0f;

    ENGINE_REFLECTED(RopeSwingState);

    void Update() override;
    bool CanEnter() override;
    void Tick() override;

    // Chooses the nearest qualifying swing point as the candidate, or none.
    void FindSwingPoint();
    bool IsCandidateValid();

    const engine::Ref<SwingPoint>& candidate() const { return candidate_; }
    bool swinging() const { return swinging_; }
    float phase() const { return phase_; }
    const engine::Ref<engine::LineRenderer>& rope() const { return rope_; }

    engine::Ref<engine::Transform> releaseParent;
    std::vector<engine::Ref<engine::Transform>> handPoints;
    engine::Ref<engine::LineRenderer> ropePrefab;
    float swingSpeed = 0.0f;
    float maxSwingAngle = 90.0f;
    float releaseVelocity = 0.0f;
    float hangDistance = 0.0f;
    float searchRadius = 0.0f;
    engine::LayerMask swingLayers;
    engine::LayerMask sightLayers;
    float searchInterval = 0.1f;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // The tests a swing point's collider passes before its distance counts: on the swing layers, not a
    // trigger hidden from queries, inside the camera's view.
    bool IsReachableShape(const engine::Collider& collider);
    bool IsInSight(const SwingPoint& point) const;
    void RefillFrustum();
    void StartAttachFlight(const engine::Vector3& away);

    engine::Ref<SwingPoint> candidate_;
    engine::Ref<engine::Collider> candidateCollider_;
    engine::Ref<engine::Transform> pivot_;
    engine::Ref<engine::Transform> swingVisual_;
    engine::Ref<engine::Transform> handPoint_;
    engine::Ref<engine::LineRenderer> rope_;
    std::array<engine::Plane, 6> frustumPlanes_{};
    engine::Tween attachFlight_;
    bool swinging_ = false;
    float phase_ = 0.0f;
    float searchTimer_ = 0.0f;
};

}  // namespace brenloch
