#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Transform;
}

namespace brenloch {

class CreatureAnimator;
class CreatureBody;
class PlayerBody;
class RigidbodyMover;

// A flying creature that brings the player home: once the player has been in the water for a second and is
// still alive, it flies to its pickup point, lifts the player, carries them behind the screen transition to
// above their spawn point and sets them down there, healed if they died on the way.
class RescueCarrier : public SelectableState {
public:
    ENGINE_REFLECTED(RescueCarrier);

    static constexpr float kWatchSeconds = 1.0f;
    static constexpr float kHoldDelaySeconds = 0.05f;
    static constexpr float kPickupDelaySeconds = 1.0f;
    static constexpr float kPickupSeconds = 0.5f;
    static constexpr float kLiftHeight = 10.0f;
    static constexpr float kLiftSeconds = 2.0f;
    static constexpr float kDropHeight = 10.0f;
    static constexpr float kReleaseHeight = 3.0f;
    static constexpr float kDescentSeconds = 2.0f;

    void Start() override;
    void Update() override;
    bool CanEnter() override { return needed_; }
    void Tick() override {}

    bool needed() const { return needed_; }

    engine::Ref<CreatureBody> body;
    engine::Ref<PlayerBody> player;
    engine::Ref<engine::Transform> pickupPoint;

protected:
    void OnEnter() override;

private:
    void Watch();
    // Whether the parts the carry moves are all set (each missing one logged once).
    bool HasCarryParts() const;
    void FlyToPickup();
    void Lift();
    void BringHome();
    void Release();

    engine::Ref<RigidbodyMover> mover_;
    engine::Ref<CreatureAnimator> animator_;
    engine::Ref<engine::Transform> savedParent_;
    bool needed_ = false;
    float watchTimer_ = 0.0f;
};

}  // namespace brenloch
