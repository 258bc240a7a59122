#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "src/player/states/PlayerBodyState.h"
#include "src/ui/menustates/MenuViewSteps.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brenloch {

// The menu view around the player: pressing the menu action on the ground turns the player towards the
// camera and makes it hop; when the hop lands the view camera takes over from the player camera and
// flies to the view point, while the menu window opens and the cursor shows. Pressing menu again (or
// the hub's use button) once the view camera has arrived leaves, and the view camera flies back.
class MenuViewState : public PlayerBodyState {
public:
    static constexpr float kFaceTurnSeconds = 0.3f;
    static constexpr float kHopPower = 3.0f;
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kFlightSeconds = MenuViewSteps::kFlightSeconds;
    // Unscaled: the menu may pause the game.
    static constexpr float kOpenDelaySeconds = 0.1f;

    ENGINE_REFLECTED(MenuViewState);

    bool CanEnter() override;
    void Tick() override;
    void SitDown();
    void StandUp();

    bool open() const { return open_; }
    bool arrived() const { return arrived_; }
    bool seated() const { return seated_; }

    engine::Ref<engine::Transform> viewPoint;
    engine::Ref<engine::Transform> viewCamera;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // Whether the state is the shop or the energy station, which carry the menu view on.
    static bool CarriesTheView(const SelectableState* state);
    // Whether the state replacing this one carries the view on.
    bool FollowOnTakesOver() const;
    // Whether this state or one carrying its view on is current, so a landing hop may still sit down.
    bool ViewWanted() const;
    void CloseMenu();

    engine::Tween hop_;
    engine::Tween openDelay_;
    bool open_ = false;
    bool arrived_ = false;
    bool seated_ = false;
    bool leaving_ = false;
};

}  // namespace brenloch
