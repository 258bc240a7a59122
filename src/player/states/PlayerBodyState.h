#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace brenloch {

class AnimationEventRelay;
class AnimatorRelay;
class GroundCheck;
class HoldButton;
class InputReader;
class MovementMotor;
class PlayerBody;
class SceneReferences;

// A player state that works on the scene's player body: at start it copies the body's collaborators
// (input, motor, rigid body, animator relay, ground check, camera) into its own references and never
// looks them up again. It offers what the player's abilities share: subscribing to one event of every
// animation event relay of the body (removed again when the state is destroyed), the stick's motor
// request, the HUD object of a hub button, sounds and short-lived effect copies.
class PlayerBodyState : public SelectableState {
public:
    ENGINE_REFLECTED(PlayerBodyState);

    void Start() override;
    void OnDestroy() override;

    // Whether the body and the collaborators the state copied from it are all there.
    bool HasCollaborators() const;

    engine::Ref<PlayerBody> playerBody;

protected:
    PlayerBodyState() = default;

    // Asks the motor to move the player with the stick at that speed, turning with that smoothing
    // time, along the camera's heading; renewed every frame the state is current.
    void RequestStickMove(float speed, float turnTime);
    // Adds the handler to the event of that number of every animation event relay of the body.
    void SubscribeToAnimationEvent(int number, engine::OwnedCallback<> handler);
    // The game object of that hub button, or none without a hub or the button.
    static engine::Ref<engine::GameObject> HubButtonObject(engine::Ref<HoldButton> SceneReferences::*button);
    // Plays the sound at the player's position, moving with the player when asked to.
    void PlayPlayerSound(std::string_view name, bool followPlayer = false);
    // A copy of the effect at the position, unturned, destroyed after `lifetime` seconds.
    static void SpawnEffect(const engine::Ref<engine::GameObject>& effect, const engine::Vector3& position,
                            float lifetime);
    engine::Vector3 playerPosition() const;
    bool isGrounded() const;

    engine::Ref<InputReader> input_;
    engine::Ref<MovementMotor> motor_;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<AnimatorRelay> relay_;
    engine::Ref<GroundCheck> groundCheck_;
    engine::Ref<engine::Camera> camera_;

private:
    struct EventSubscription {
        engine::Ref<AnimationEventRelay> relay;
        int number = 0;
        engine::MulticastEvent<>::HandlerId id = 0;
    };

    std::vector<EventSubscription> eventSubscriptions_;
};

}  // namespace brenloch
