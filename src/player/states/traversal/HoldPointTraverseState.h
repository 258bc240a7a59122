#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Collider;
}

namespace brenloch {

class HoldPoint;

// Carries the player along a hold point's path. Inside the hold point's trigger its prompt shows and
// interact starts the traverse: the player is held kinematic at the first anchor while the animations
// start, and when the animation raises the traverse start event the player tilts forward and moves at
// the hold point's speed to the front point, the back point and the second anchor, then straightens up
// and the state ends.
class HoldPointTraverseState : public PlayerBodyState {
public:
    // The number of the animation event relays' traverse start event.
    static constexpr int kTraverseStartEvent = 5;
    static constexpr float kTiltDegrees = 90.0f;
    static constexpr float kTiltSeconds = 1.0f;

    ENGINE_REFLECTED(HoldPointTraverseState);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool CanEnter() override;
    void Tick() override {}
    // The traverse start event: the three legs, when the state is current.
    void BeginTraverse();

    const engine::Ref<HoldPoint>& holdPoint() const { return holdPoint_; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // Moves to each of the points from `leg` on, one after the other, then finishes.
    void MoveLeg(int leg);
    engine::Vector3 LegEnd(int leg) const;
    void FinishTraverse();

    engine::Ref<HoldPoint> holdPoint_;
};

}  // namespace brenloch
