/*
 * Seats the player on a ride whose trigger they touch and takes them off again. Trigger contact
 * records the candidate, and either that contact or a later interact press in Update calls Mount,
 * which starts the ride and sets the flag that CanEnter reports. OnEnter then fixes the player to
 * the seat and listens for the ride's finish, so it relies on Mount having set ride_ first. OnExit
 * reads finished_ to choose between the jump to the exit point and getting off on the spot.
 */
#include "src/player/states/traversal/RideSeatState.h"

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/audio/SoundNames.h"
#include "src/foundation/save/records/SavedPosition.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"
#include "src/player/ride/SplineRide.h"

namespace brenloch {

void RideSeatState::Update() {
    if (candidate_ == nullptr) {
        // Update runs repeatedly, so the flag limits the calls to the moments when the prompt has
        // to change.
        if (promptShown_)
            ShowActionPrompt(false);
        return;
    }
    if (!promptShown_)
        ShowActionPrompt(true);
    // A ride that is already riding cannot be mounted.
    if (!seated_ && !candidate_->riding() && input_->WasInteractPressed())
        Mount(candidate_);
}

void RideSeatState::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<SplineRide> ride = other.GetComponent<SplineRide>();
    if (ride == nullptr)
        return;
    // Recorded even when the ride is already riding, so that Update can mount it once it stops
    // while the player is still in the trigger.
    candidate_ = ride;
    if (ride->riding())
        return;
    if (ride->startByItself)
        Mount(ride);
    else if (ride->promptObject != nullptr)
        ride->promptObject->SetActive(true);
}

void RideSeatState::OnTriggerExit(engine::Collider& other) {
    engine::Ref<SplineRide> ride = other.GetComponent<SplineRide>();
    // Only leaving the current candidate clears it. With overlapping triggers, entering A and then
    // B makes B the candidate, and leaving A afterwards keeps B.
    if (ride == nullptr || ride != candidate_)
        return;
    if (candidate_->promptObject != nullptr)
        candidate_->promptObject->SetActive(false);
    candidate_ = nullptr;
}

void RideSeatState::Mount(const engine::Ref<SplineRide>& ride) {
    ride_ = ride;
    if (ride_->promptObject != nullptr)
        ride_->promptObject->SetActive(false);
    ride_->StartRide();
    // Mount does not seat the player itself; from here on CanEnter returns true, and OnEnter does
    // the seating.
    seated_ = true;
}

void RideSeatState::OnEnter() {
    // Kept so that Dismount restores the same collider that is switched here.
    collider_ = playerBody->playerCollider;
    playerBody->SuspendInterpolation(0.0f);
    body_->SetIsKinematic(true);
    if (collider_ != nullptr)
        collider_->SetIsTrigger(true);
    // The parent comes first because the two zeros below are local: they put the player exactly on
    // the seat, whereas before this line they would refer to the old parent.
    transform().SetParent(ride_->seat.get());
    transform().SetLocalPosition(engine::Vector3::zero());
    transform().SetLocalEulerAngles(engine::Vector3::zero());
    relay_->PlaySeatState();
    if (playerBody->triggerRelay != nullptr)
        playerBody->triggerRelay->SetEnabled(false);
    SetRidingHud(true);
    finishedHandler_ = ride_->finishedEvent.AddListener(*this, [self = engine::Ref<RideSeatState>(this)] {
        if (self != nullptr)
            self->OnRideFinished();
    });
}

void RideSeatState::Tick() {
    relay_->SetSeatBlend(ride_->GetSteer());
    if (ride_->boostRequested())
        relay_->TriggerSeat();
}

void RideSeatState::OnRideFinished() {
    // Set before deactivating, because OnExit takes this flag as the sign of a completed ride.
    finished_ = true;
    Deactivate();
}

void RideSeatState::OnExit() {
    seated_ = false;
    // Removed before StopRide below, so a finish event raised by stopping could not call back into
    // this exit.
    if (ride_ != nullptr)
        ride_->finishedEvent.RemoveListener(finishedHandler_);
    if (!finished_) {
        // Replaced before the end: the ride stops and the player gets off where it is.
        if (ride_ != nullptr)
            ride_->StopRide();
        Dismount();
        ride_ = nullptr;
        return;
    }
    Dismount();
    // Comes after Dismount, so the seat no longer carries the player during the jump, and before
    // ride_ is cleared, because the exit point is read from it.
    JumpToExit();
    ride_ = nullptr;
    candidate_ = nullptr;
    // Cleared for the next ride; otherwise an interrupted ride would later be treated as a
    // finished one.
    finished_ = false;
}

// Without an exit point there is neither a jump nor a write, so coordinates stored earlier stay as
// they are.
void RideSeatState::JumpToExit() {
    const engine::Ref<engine::Transform> exit = ride_ != nullptr ? ride_->exitPoint : nullptr;
    if (exit == nullptr)
        return;
    playerBody->SuspendInterpolation(kLeaveInterpolationPause);
    engine::TransformTweens::Jump(transform(), exit->position(), kExitJumpPower, 1, kExitJumpSeconds)
        .SetEase(engine::Ease::Linear);
    // The target is stored, not the player's own position, which is still on its way there while
    // the tween runs.
    const engine::Vector3 at = exit->position();
    for (int coordinate = 0; coordinate < 3; ++coordinate)
        engine::PlayerPrefs::SetFloat(ExitKey(coordinate), at[coordinate]);
}

std::string RideSeatState::ExitKey(int coordinate) {
    return std::string(SoundNames::kCheckpoint) + SavedPosition::kMemberNames.at(coordinate);
}

void RideSeatState::Dismount() {
    transform().SetParent(homeParent.get());
    body_->SetIsKinematic(false);
    if (collider_ != nullptr)
        collider_->SetIsTrigger(false);
    if (playerBody->triggerRelay != nullptr)
        playerBody->triggerRelay->SetEnabled(true);
    SetRidingHud(false);
}

void RideSeatState::SetRidingHud(bool riding) {
    engine::Ref<SceneReferences> hub = SceneReferences::Instance();
    if (hub == nullptr)
        return;
    if (riding)
        hub->HideMainHud();
    else
        hub->ShowMainHud();
    if (hub->seatHud != nullptr)
        hub->seatHud->SetActive(riding);
}

void RideSeatState::ShowActionPrompt(bool shown) {
    promptShown_ = shown;
    if (engine::Ref<SceneReferences> hub = SceneReferences::Instance())
        hub->SetActionPromptVisible(shown);
}

void RideSeatState::Reflect(engine::TypeBuilder<RideSeatState>& type) {
    type.Inherits<PlayerBodyState>().Field("homeParent", &RideSeatState::homeParent);
}
ENGINE_REFLECTION(RideSeatState);

}  // namespace brenloch
