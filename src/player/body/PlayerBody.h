#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/OwnedCallback.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/bodies/RigidbodyInterpolation.h"
#include "src/player/body/ActingStates.h"

namespace engine {
class Animator;
class Behaviour;
class Camera;
class Collider;
class Component;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace brenloch {

class AnimationEventRelay;
class AnimatorRelay;
class CameraRig;
class GroundCheck;
class Health;
class InputReader;
class MovementMotor;
class PlayerTriggerRelay;
class SelectableState;
class StateSelector;
class SurfaceEffectProbe;
class UiModeController;
class VariantSelector;

// The player character's hub on its root object: the rest of the game reaches the player's parts
// through it. It keeps the player's states by id, places the player at the start of a scene, keeps
// rigid-body interpolation off around teleports and while the player does not move freely, holds the
// body kinematic while a user interface has the focus, and reloads the scene some time after death.
class PlayerBody : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kMenuWindowName = "Menu";
    static constexpr float kReloadDelaySeconds = 5.0f;
    static constexpr std::string_view kSecondaryFootstepLine = "Secondary footstep";

    ENGINE_REFLECTED(PlayerBody);
    PlayerBody();

    // The scene's player body: the last one that woke up (kept after it is destroyed).
    static engine::Ref<PlayerBody> Instance();
    static void SetInstance(engine::Ref<PlayerBody> body);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The position of the first reached checkpoint of the active scene, in stored order; else where the
    // body stood when it woke up.
    engine::Vector3 GetSpawnPosition() const;
    // Whether the player moves freely under physics: not kinematic, past the teleport grace time, in
    // one of the acting states.
    bool CanAct() const;
    void TeleportTo(const engine::Vector3& position);
    void TeleportToWithRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Keeps interpolation off for at least that long from now.
    void SuspendInterpolation(float seconds);
    void SetKinematic(bool on);
    void MakeKinematic() { SetKinematic(true); }
    void MakeDynamic() { SetKinematic(false); }
    // The state of that id, or none.
    engine::Ref<SelectableState> GetStateById(int id) const;
    void OpenMenuWindow();
    void CloseMenuWindow();

    // Per-frame steps.
    void RecordCameraPose();
    void RestoreInterpolation();
    void SuppressInterpolation();

    // The health's dead flag.
    bool IsDead() const;
    void OnDied(Health& health);
    void OnPrimaryFootstep();
    void OnSecondaryFootstep();
    // Reloads the scene through the scene loader kReloadDelaySeconds of real time from now.
    void ScheduleReload();

    const engine::Vector3& defaultSpawn() const { return defaultSpawn_; }
    const std::unordered_map<int, engine::Ref<SelectableState>>& stateTable() const { return stateTable_; }
    const engine::Ref<StateSelector>& selector() const { return selector_; }
    engine::RigidbodyInterpolation savedInterpolation() const { return savedInterpolation_; }
    float graceEnd() const { return graceEnd_; }
    bool exhausted() const { return exhausted_; }
    void SetExhausted(bool on) { exhausted_ = on; }
    bool waterEntered() const { return waterEntered_; }
    void SetWaterEntered(bool on) { waterEntered_ = on; }
    bool airJumpUsed() const { return airJumpUsed_; }
    void SetAirJumpUsed(bool on) { airJumpUsed_ = on; }
    bool kinematicHold() const { return kinematicHold_; }
    void SetKinematicHold(bool on) { kinematicHold_ = on; }
    const engine::Vector3& cameraLocalPosition() const { return cameraLocalPosition_; }
    void SetCameraLocalPosition(const engine::Vector3& position) { cameraLocalPosition_ = position; }
    const engine::Quaternion& cameraLocalRotation() const { return cameraLocalRotation_; }
    void SetCameraLocalRotation(const engine::Quaternion& rotation) { cameraLocalRotation_ = rotation; }
    // The probes under the player that place footstep effects, gathered at start.
    const std::vector<engine::Ref<SurfaceEffectProbe>>& surfaceProbes() const { return surfaceProbes_; }
    void SetSurfaceProbes(std::vector<engine::Ref<SurfaceEffectProbe>> probes) {
        surfaceProbes_ = std::move(probes);
    }
    // The state classes in which the player acts; the player's own list unless replaced.
    void SetActingStates(ActingStates states) { actingStates_ = std::move(states); }

    engine::Ref<InputReader> inputReader;
    engine::Ref<engine::Camera> playerCamera;
    // Hidden while the player is shown elsewhere; its pose is copied.
    engine::Ref<engine::Component> visualObject;
    // Hidden during messages and cutscenes.
    engine::Ref<engine::Component> hudObject;
    // Switches the player's own movement on and off.
    engine::Ref<engine::Behaviour> movementBehaviour;
    engine::Ref<CameraRig> cameraRig;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::Ref<GroundCheck> groundCheck;
    engine::Ref<AnimatorRelay> animatorRelay;
    engine::Ref<MovementMotor> motor;
    engine::Ref<PlayerTriggerRelay> triggerRelay;
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::GameObject> waterGuard;
    std::vector<engine::Ref<AnimationEventRelay>> animationEventRelays;
    engine::Ref<Health> health;
    engine::Ref<VariantSelector> variantSelector;

private:
    void BuildStateTable();
    void SubscribeToRelays();
    void SubscribeToUiMode();
    void PlaceAt(const engine::Vector3& position);
    void StartGrace(float seconds);

    engine::Vector3 defaultSpawn_;
    std::vector<engine::Ref<SelectableState>> states_;
    std::unordered_map<int, engine::Ref<SelectableState>> stateTable_;
    engine::Ref<StateSelector> selector_;
    std::vector<engine::Ref<SurfaceEffectProbe>> surfaceProbes_;
    engine::RigidbodyInterpolation savedInterpolation_ = engine::RigidbodyInterpolation::None;
    float graceEnd_ = 0.0f;
    bool exhausted_ = false;
    bool waterEntered_ = false;
    bool airJumpUsed_ = false;
    bool kinematicHold_ = false;
    engine::Vector3 cameraLocalPosition_;
    engine::Quaternion cameraLocalRotation_ = engine::Quaternion::identity();
    ActingStates actingStates_;

    struct RelaySubscription {
        engine::Ref<AnimationEventRelay> relay;
        engine::MulticastEvent<>::HandlerId primary = 0;
        engine::MulticastEvent<>::HandlerId secondary = 0;
    };
    std::vector<RelaySubscription> relaySubscriptions_;
    engine::Ref<Health> subscribedHealth_;
    engine::MulticastEvent<Health&>::HandlerId diedHandler_ = 0;
    engine::Ref<UiModeController> uiMode_;
    engine::MulticastEvent<>::HandlerId uiModeHandler_ = 0;
    engine::MulticastEvent<>::HandlerId playModeHandler_ = 0;
    engine::OwnedCallback<> reload_;
};

}  // namespace brenloch
