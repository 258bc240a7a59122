#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// A dash along the ground: pushing the stick past the dead zone and pressing dash locks the stick
// direction and the camera heading of that moment, and the motor drives the player that way at
// dashSpeed, hardly turning, until the dash animation's end event; the state ends kEndDelay seconds
// later. The hub's dash button shows while a dash is possible.
class DashState : public PlayerBodyState {
public:
    // The number of the animation event relays' dash end event.
    static constexpr int kDashEndEvent = 6;
    static constexpr float kStickDeadZone = 0.2f;
    // So large that the dash keeps its direction.
    static constexpr float kTurnSmoothTime = 1000.0f;
    static constexpr float kEndDelay = 0.4f;

    ENGINE_REFLECTED(DashState);

    void Start() override;
    void Update() override;
    bool CanEnter() override;
    void Tick() override;
    // The dash animation has ended: the motor stops and the state ends kEndDelay seconds later, even
    // when the state is no longer current by then.
    void OnDashEnd();

    bool moving() const { return moving_; }
    float dashHeading() const { return dashHeading_; }
    const engine::Ref<engine::GameObject>& hudObject() const { return hudObject_; }

    float dashSpeed = 0.0f;
    std::string dashSound = "Dash";

protected:
    void OnEnter() override;

private:
    float CameraHeading() const;

    float dashX_ = 0.0f;
    float dashY_ = 0.0f;
    float dashHeading_ = 0.0f;
    bool moving_ = false;
    engine::Ref<engine::GameObject> hudObject_;
};

}  // namespace brenloch
