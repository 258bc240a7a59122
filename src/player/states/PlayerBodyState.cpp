/*
 * Gives the ability states built on it their references to the player body and the helpers they
 * share. Start fills the references once, so a derived Start has to run this one before it reads
 * them, and the helpers that use them do so without testing them. Each animation event handler is
 * recorded as it is added, and OnDestroy works from that record.
 */
#include "src/player/states/PlayerBodyState.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/camera/Camera.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/input/InputReader.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/motor/MovementMotor.h"

namespace brenloch {
namespace {

// The motor then steers along the camera's heading.
constexpr float kCameraHeading = -1.0f;

}  // namespace

void PlayerBodyState::Start() {
    SelectableState::Start();
    // With no body nothing is copied, and HasCollaborators answers false at its first test.
    if (playerBody == nullptr)
        return;
    input_ = playerBody->inputReader;
    motor_ = playerBody->motor;
    body_ = playerBody->rigidbody;
    relay_ = playerBody->animatorRelay;
    groundCheck_ = playerBody->groundCheck;
    camera_ = playerBody->playerCamera;
}

void PlayerBodyState::OnDestroy() {
    for (const EventSubscription& subscription : eventSubscriptions_) {
        // The id belongs to one numbered event of one relay, so all three values are needed to
        // take the handler off. A relay that is already gone is passed over.
        if (subscription.relay != nullptr)
            subscription.relay->event(subscription.number).Remove(subscription.id);
    }
    eventSubscriptions_.clear();
}

bool PlayerBodyState::HasCollaborators() const {
    return playerBody != nullptr && input_ != nullptr && body_ != nullptr && relay_ != nullptr &&
           groundCheck_ != nullptr && camera_ != nullptr;
}

void PlayerBodyState::RequestStickMove(float speed, float turnTime) {
    motor_->Request(input_->GetMoveX(), input_->GetMoveY(), speed, turnTime, kCameraHeading);
}

void PlayerBodyState::SubscribeToAnimationEvent(int number, engine::OwnedCallback<> handler) {
    if (playerBody == nullptr)
        return;
    for (const engine::Ref<AnimationEventRelay>& relay : playerBody->animationEventRelays) {
        if (relay == nullptr)
            continue;
        // Makes one record for each relay that is set: a body with three of them gets the handler
        // three times, under three ids.
        eventSubscriptions_.push_back({relay, number, relay->event(number).Add(handler)});
    }
}

engine::Ref<engine::GameObject> PlayerBodyState::HubButtonObject(
    engine::Ref<HoldButton> SceneReferences::*button) {
    // The hub is looked up at the moment of the call. A caller that keeps the result from its own
    // Start does not pick up a hub that appears later.
    const engine::Ref<SceneReferences> hub = SceneReferences::Instance();
    if (hub == nullptr || (*hub).*button == nullptr)
        return nullptr;
    return engine::Ref<engine::GameObject>(&((*hub).*button)->gameObject());
}

void PlayerBodyState::PlayPlayerSound(std::string_view name, bool followPlayer) {
    PlaySoundAt(name, playerPosition(), followPlayer ? &transform() : nullptr);
}

void PlayerBodyState::SpawnEffect(const engine::Ref<engine::GameObject>& effect,
                                  const engine::Vector3& position, float lifetime) {
    if (effect == nullptr)
        return;
    const engine::Ref<engine::GameObject> copy =
        engine::Object::Instantiate(*effect, position, engine::Quaternion::identity());
    // The delayed destroy is arranged right away, so the caller holds no reference and has nothing
    // to tidy up on exit.
    engine::Object::Destroy(copy, lifetime);
}

engine::Vector3 PlayerBodyState::playerPosition() const {
    return transform().position();
}

bool PlayerBodyState::isGrounded() const {
    // Needs groundCheck_, so call it only after Start has copied one from the body.
    return groundCheck_->IsGrounded();
}

void PlayerBodyState::Reflect(engine::TypeBuilder<PlayerBodyState>& type) {
    type.Inherits<SelectableState>().Field("playerBody", &PlayerBodyState::playerBody);
}
ENGINE_REFLECTION(PlayerBodyState);

}  // namespace brenloch
