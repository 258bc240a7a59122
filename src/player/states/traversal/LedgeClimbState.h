#pragma once

#include <string>

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/physics/queries/RaycastHit.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Pulls the falling player up onto a ledge ahead. A ray down from the sensor must find a walkable top
// within maxDrop, and a ray forward just above it must find free space. The climb snaps to a grip
// point, then moves onto the ledge along a curve: the high climb for a ledge found within
// highThreshold of the sensor, the low climb otherwise. The animation's climb-end event ends it.
class LedgeClimbState : public PlayerBodyState {
public:
    // The number of the animation event relays' ledge-climb end event.
    static constexpr int kClimbEndEvent = 8;
    static constexpr float kStickThreshold = 0.5f;
    static constexpr float kNormalThreshold = 0.5f;
    static constexpr float kClearanceLift = 0.2f;
    static constexpr float kClearanceLength = 2.0f;
    static constexpr float kGripSeconds = 0.1f;
    static constexpr float kLedgeDepth = 0.5f;
    static constexpr float kLowClimbSeconds = 0.5f;
    static constexpr float kHighClimbSeconds = 1.0f;

    ENGINE_REFLECTED(LedgeClimbState);

    void Awake() override;
    void Start() override;
    bool CanEnter() override;
    void Tick() override {}

    void ClimbHigh();
    void ClimbLow();

    const engine::RaycastHit& ledgeHit() const { return ledgeHit_; }

    engine::Ref<engine::Transform> sensor;
    engine::LayerMask ledgeLayers;
    float rayLength = 0.0f;
    float maxDrop = 0.0f;
    float lowUp = 0.0f;
    float lowForward = 0.0f;
    // The ease of the climb from the grip onto the ledge; straight by default.
    engine::AnimationCurve lowCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float highThreshold = 0.0f;
    float highUp = 0.0f;
    float highForward = 0.0f;
    engine::AnimationCurve highCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::string highClimbSound = "ClimbHigh";
    std::string lowClimbSound = "ClimbLow";

protected:
    void OnEnter() override;

private:
    struct Climb {
        float up;
        float forward;
        const std::string& sound;
        void (AnimatorRelay::*playState)();
        float seconds;
        const engine::AnimationCurve& curve;
    };

    void KeepSettingsInRange();
    void Run(const Climb& climb);

    engine::RaycastHit ledgeHit_;
};

}  // namespace brenloch
