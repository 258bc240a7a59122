#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace brenloch {

class SplineRide;

// Seats the player on a spline ride. In a ride's trigger its prompt shows and interact mounts (a ride
// that starts by itself mounts on contact; one already riding cannot be mounted). Seated, the player is
// a kinematic, trigger-only child of the ride's seat, the ride HUD replaces the main HUD and the relay
// mirrors the steering. When the ride finishes, the player jumps off onto the ride's exit point, which
// is written to the player preferences.
class RideSeatState : public PlayerBodyState {
public:
    static constexpr float kExitJumpPower = 15.0f;
    static constexpr float kExitJumpSeconds = 1.0f;
    static constexpr float kLeaveInterpolationPause = 1.0f;
    // The player-preference key of one coordinate of the exit point (0 x, 1 y, 2 z): the checkpoint
    // sound's name followed by the name of that member of a saved position.
    static std::string ExitKey(int coordinate);

    ENGINE_REFLECTED(RideSeatState);

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool CanEnter() override { return seated_; }
    void Tick() override;

    bool seated() const { return seated_; }
    const engine::Ref<SplineRide>& candidate() const { return candidate_; }
    const engine::Ref<SplineRide>& ride() const { return ride_; }

    engine::Ref<engine::Transform> homeParent;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Mount(const engine::Ref<SplineRide>& ride);
    void OnRideFinished();
    // Back under the home parent as a dynamic, solid body with water detection and the main HUD.
    void Dismount();
    // The jump onto the ride's exit point, which is remembered in the player preferences.
    void JumpToExit();
    void SetRidingHud(bool riding);
    void ShowActionPrompt(bool shown);

    bool seated_ = false;
    bool promptShown_ = false;
    bool finished_ = false;
    engine::Ref<SplineRide> candidate_;
    engine::Ref<SplineRide> ride_;
    engine::Ref<engine::Collider> collider_;
    engine::ListenerEvent<>::HandlerId finishedHandler_ = 0;
};

}  // namespace brenloch
