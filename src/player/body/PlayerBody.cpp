/*
 * Wires the player's parts together at wake-up and afterwards decides, frame by frame, whether the
 * rigid body may interpolate. Awake saves the interpolation mode, builds the id table and
 * subscribes to death and footstep events; Start relies on what Awake stored when it places the
 * body. Teleports pass through StartGrace, which switches interpolation off, and Update brings the
 * saved mode back once CanAct holds again. A death leads to a delayed scene reload, and OnDestroy
 * removes the handlers by the ids kept when they were added.
 */
#include "src/player/body/PlayerBody.h"

#include <algorithm>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/DuplicateKeyError.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/effects/SurfaceEffectProbe.h"
#include "src/level/health/Health.h"
#include "src/level/variants/VariantSelector.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "src/player/camera/CameraRig.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/input/InputReader.h"
#include "src/player/motor/MovementMotor.h"
#include "src/player/states/actions/EffectActionState.h"
#include "src/player/states/actions/ThrowState.h"
#include "src/player/states/harm/HurtState.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/DiveSlamState.h"
#include "src/player/states/jumping/GlideState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "src/player/states/movement/DashState.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "src/player/states/movement/SphereProbeMoveState.h"

namespace brenloch {
namespace {

engine::Ref<PlayerBody> currentPlayerBody;

// The states in which the player moves freely under physics, in the order they are tested. Each
// acting state class joins this list when it is built; until then no state acts.
ActingStates PlayerActingStates() {
    // CanAct tests the selected state against this list, so a state left out of it keeps
    // interpolation off for as long as it is selected.
    return ActingStates::Of<GroundMoveState, JumpLaunchState, AirborneState, GlideState, DiveSlamState,
                            DashState, ThrowState, EffectActionState, SphereProbeMoveState, HurtState>();
}

}  // namespace

PlayerBody::PlayerBody() : actingStates_(PlayerActingStates()) {}

engine::Ref<PlayerBody> PlayerBody::Instance() {
    return currentPlayerBody;
}

void PlayerBody::SetInstance(engine::Ref<PlayerBody> body) {
    currentPlayerBody = std::move(body);
}

void PlayerBody::Awake() {
    currentPlayerBody = engine::Ref<PlayerBody>(*this);
    defaultSpawn_ = transform().position();
    selector_ = GetComponent<StateSelector>();
    // Must be read before the next line switches interpolation off; in the reverse order None
    // would be saved and RestoreInterpolation would have nothing to bring back.
    savedInterpolation_ = rigidbody->interpolation();
    rigidbody->SetInterpolation(engine::RigidbodyInterpolation::None);
    // Kept apart from the public health field, so OnDestroy removes the handler from the object it
    // was added to even if the field is reassigned meanwhile.
    subscribedHealth_ = health;
    diedHandler_ = health->Died.Add(*this, &PlayerBody::OnDied);
    BuildStateTable();
    SubscribeToRelays();
}

void PlayerBody::BuildStateTable() {
    stateTable_.clear();
    states_ = gameObject().GetComponents<SelectableState>();
    for (const auto& state : states_) {
        // A taken id makes emplace keep the old entry and return false, so a duplicate stops the
        // build instead of one state hiding the other. With ids 3, 5 and 3, the third insertion
        // throws, and Awake ends before the relays are subscribed.
        if (!stateTable_.emplace(state->stateId(), state).second) {
            throw engine::DuplicateKeyError("two states of the player have the id " +
                                            std::to_string(state->stateId()));
        }
    }
}

void PlayerBody::SubscribeToRelays() {
    for (const auto& relay : animationEventRelays) {
        // The relay is stored beside both handler ids, because an id can only be given back to the
        // event that issued it.
        RelaySubscription subscription{relay};
        // Handlers that hold the body alone, which the event copies without an allocation at each call:
        // footsteps come every few frames.
        auto& secondary = relay->event(AnimationEventRelay::kSecondaryFootstepEvent);
        subscription.secondary = secondary.Add(*this, [this] { OnSecondaryFootstep(); });
        auto& primary = relay->event(AnimationEventRelay::kPrimaryFootstepEvent);
        subscription.primary = primary.Add(*this, [this] { OnPrimaryFootstep(); });
        relaySubscriptions_.push_back(subscription);
    }
}

void PlayerBody::Start() {
    SubscribeToUiMode();
    surfaceProbes_ = GetComponentsInChildren<SurfaceEffectProbe>();
    // Needs the wake-up position that Awake stored, which is the fallback when no checkpoint has
    // been reached.
    PlaceAt(GetSpawnPosition());
}

void PlayerBody::SubscribeToUiMode() {
    uiMode_ = UiModeController::Instance();
    // Without a controller the cursor is left as it is, the body gets no mode changes, and the
    // null uiMode_ makes OnDestroy skip the removal.
    if (uiMode_ == nullptr) {
        return;
    }
    UiModeController::SetCursorVisible(false);
    uiModeHandler_ = uiMode_->UiModeEntered().Add(*this, &PlayerBody::MakeKinematic);
    playModeHandler_ = uiMode_->PlayModeEntered().Add(*this, &PlayerBody::MakeDynamic);
}

void PlayerBody::Update() {
    RecordCameraPose();
    // This step and the next test CanAct in opposite senses, so a mode restored here is not
    // suppressed again in the same frame.
    RestoreInterpolation();
    SuppressInterpolation();
}

void PlayerBody::OnDestroy() {
    for (const auto& subscription : relaySubscriptions_) {
        if (subscription.relay != nullptr) {
            subscription.relay->event(AnimationEventRelay::kPrimaryFootstepEvent)
                .Remove(subscription.primary);
            subscription.relay->event(AnimationEventRelay::kSecondaryFootstepEvent)
                .Remove(subscription.secondary);
        }
    }
    relaySubscriptions_.clear();
    if (subscribedHealth_ != nullptr) {
        subscribedHealth_->Died.Remove(diedHandler_);
    }
    if (uiMode_ != nullptr) {
        uiMode_->UiModeEntered().Remove(uiModeHandler_);
        uiMode_->PlayModeEntered().Remove(playModeHandler_);
    }
}

engine::Vector3 PlayerBody::GetSpawnPosition() const {
    const auto records = SaveStore::GetCheckpointsInScene(engine::SceneManager::GetActiveScene().name());
    // The search stops at the first match: with records unreached, reached, reached, the second
    // one is used, not the last.
    const auto reached =
        std::find_if(records.begin(), records.end(), [](const auto& record) { return record.reached; });
    if (reached == records.end()) {
        return defaultSpawn_;
    }
    return {reached->position.x, reached->position.y, reached->position.z};
}

bool PlayerBody::CanAct() const {
    // The two tests are not the same: SetKinematicHold changes the hold without touching the rigid
    // body, and the rigid body can be made kinematic without the hold.
    if (rigidbody->isKinematic() || kinematicHold_) {
        return false;
    }
    // The comparison is strict, so a grace of zero seconds is over at once: a teleport at time 12
    // sets the end to 12, and 12 < 12 is false.
    if (engine::Time::time() < graceEnd_) {
        return false;
    }
    // A missing selector, or one with no current state, counts as not acting, so interpolation
    // stays off until a state is selected.
    if (selector_ == nullptr || selector_->current() == nullptr) {
        return false;
    }
    return actingStates_.Includes(*selector_->current());
}

void PlayerBody::TeleportTo(const engine::Vector3& position) {
    PlaceAt(position);
}

void PlayerBody::TeleportToWithRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Sets position and rotation in one call instead of going through PlaceAt, so it has to start
    // the grace itself.
    StartGrace(0.0f);
    transform().SetPositionAndRotation(position, rotation);
}

void PlayerBody::SuspendInterpolation(float seconds) {
    StartGrace(seconds);
}

void PlayerBody::PlaceAt(const engine::Vector3& position) {
    // Interpolation goes off before the position is written; otherwise the rendered body could be
    // blended between the old place and the new one.
    StartGrace(0.0f);
    transform().SetPosition(position);
}

void PlayerBody::StartGrace(float seconds) {
    // The later end wins, so a short request cannot cut a longer one: at time 10 with the end at
    // 13, a request for 1 second gives 11 and 13 stays.
    graceEnd_ = std::max(graceEnd_, engine::Time::time() + seconds);
    rigidbody->SetInterpolation(engine::RigidbodyInterpolation::None);
}

void PlayerBody::SetKinematic(bool on) {
    rigidbody->SetIsKinematic(on);
    // The hold follows the flag both ways, so MakeDynamic also clears a hold that was set through
    // SetKinematicHold.
    kinematicHold_ = on;
}

engine::Ref<SelectableState> PlayerBody::GetStateById(int id) const {
    const auto found = stateTable_.find(id);
    return found != stateTable_.end() ? found->second : engine::Ref<SelectableState>();
}

void PlayerBody::OpenMenuWindow() {
    WindowManager::Instance()->Open(kMenuWindowName);
}

void PlayerBody::CloseMenuWindow() {
    WindowManager::Instance()->Close(kMenuWindowName);
}

void PlayerBody::RecordCameraPose() {
    if (!HasRequiredReference(playerCamera, *this, "playerCamera"))
        return;
    // While the camera object is inactive, the last pose recorded from an active camera stays in
    // place.
    if (playerCamera->gameObject().activeInHierarchy()) {
        cameraLocalPosition_ = playerCamera->transform().localPosition();
        cameraLocalRotation_ = playerCamera->transform().localRotation();
    }
}

void PlayerBody::RestoreInterpolation() {
    // When the saved mode is None and interpolation is off, the two are equal and the physics sync
    // is skipped as well.
    if (rigidbody->interpolation() != savedInterpolation_ && CanAct()) {
        // Pushes pending transform changes, such as a teleport, into physics first, so that
        // interpolation resumes from the new pose and not from the old one.
        engine::Physics::SyncTransforms();
        rigidbody->SetInterpolation(savedInterpolation_);
    }
}

void PlayerBody::SuppressInterpolation() {
    // Testing the mode first avoids setting it again each frame, and still catches a mode that
    // other code switched on while the player cannot act.
    if (rigidbody->interpolation() != engine::RigidbodyInterpolation::None && !CanAct()) {
        rigidbody->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
}

bool PlayerBody::IsDead() const {
    return health->isDead();
}

void PlayerBody::OnDied(Health&) {
    ScheduleReload();
}

void PlayerBody::OnPrimaryFootstep() {
    // The list is gathered once in Start and can be replaced by SetSurfaceProbes, so each entry is
    // tested before use.
    for (const auto& probe : surfaceProbes_) {
        if (probe != nullptr) {
            probe->TriggerPrimary();
        }
    }
}

void PlayerBody::OnSecondaryFootstep() {
    engine::Debug::Log(kSecondaryFootstepLine);
    for (const auto& probe : surfaceProbes_) {
        if (probe != nullptr) {
            probe->TriggerSecondary();
        }
    }
}

void PlayerBody::ScheduleReload() {
    // Built on the first call and reused afterwards. The lambda captures nothing and looks the
    // loader up when the delay ends, so the loader present at that moment is the one that counts.
    if (!reload_) {
        reload_ = [] {
            if (auto loader = SceneLoader::Instance())
                loader->OpenTransitionScreen();
            else
                engine::Debug::LogError(
                    "The player was knocked out, but the scene has no scene loader to reload it.");
        };
    }
    // The last argument asks for real time, so the wait goes on while game time is slowed or
    // stopped.
    engine::Tweens::DelayedCall(kReloadDelaySeconds, reload_, true);
}

void PlayerBody::Reflect(engine::TypeBuilder<PlayerBody>& type) {
    type.Field("inputReader", &PlayerBody::inputReader)
        .Field("playerCamera", &PlayerBody::playerCamera)
        .Field("visualObject", &PlayerBody::visualObject)
        .Field("hudObject", &PlayerBody::hudObject)
        .Field("movementBehaviour", &PlayerBody::movementBehaviour)
        .Field("cameraRig", &PlayerBody::cameraRig)
        .Field("rigidbody", &PlayerBody::rigidbody)
        .Field("animators", &PlayerBody::animators)
        .Field("groundCheck", &PlayerBody::groundCheck)
        .Field("animatorRelay", &PlayerBody::animatorRelay)
        .Field("motor", &PlayerBody::motor)
        .Field("triggerRelay", &PlayerBody::triggerRelay)
        .Field("playerCollider", &PlayerBody::playerCollider)
        .Field("waterGuard", &PlayerBody::waterGuard)
        .Field("animationEventRelays", &PlayerBody::animationEventRelays)
        .Field("health", &PlayerBody::health)
        .Field("variantSelector", &PlayerBody::variantSelector)
        .Method("MakeKinematic", &PlayerBody::MakeKinematic)
        .Method("MakeDynamic", &PlayerBody::MakeDynamic)
        .Method("OpenMenuWindow", &PlayerBody::OpenMenuWindow)
        .Method("CloseMenuWindow", &PlayerBody::CloseMenuWindow)
        .Method("OnPrimaryFootstep", &PlayerBody::OnPrimaryFootstep)
        .Method("OnSecondaryFootstep", &PlayerBody::OnSecondaryFootstep)
        .Required({"playerCamera"});
}
ENGINE_REFLECTION(PlayerBody);

}  // namespace brenloch
