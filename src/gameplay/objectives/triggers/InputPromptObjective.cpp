/*
 * Runs a level exit as a timed coroutine chain. The trigger callbacks switch the prompt and the
 * input action on and off, and two inputs lead to StartExit: the action's started event and the
 * action button polled in Update. StartExit lets one run through and launches ExitSequence, which
 * awaits its stages in turn. Tweens run alongside the fixed waits, so the wait constants, not the
 * tweens, pace the stages. The scene load hangs on the completion of the last move.
 */
#include "src/gameplay/objectives/triggers/InputPromptObjective.h"

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/gameplay/messages/HudControls.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerCollider.h"
#include "src/player/input/InputReader.h"
#include "src/ui/windows/ActionSwitch.h"

namespace brenloch {

void InputPromptObjective::OnEnable() {
    if (engine::InputAction* action = inputAction.action()) {
        // The handle is kept so that OnDisable can remove this same handler; the captured Ref is
        // tested because the callback may outlive the objective.
        startedHandle_ =
            action->started().Add(*this, [self = engine::Ref<InputPromptObjective>(this)](const auto&) {
                if (self != nullptr)
                    self->StartExit();
            });
    }
}

void InputPromptObjective::OnDisable() {
    if (engine::InputAction* action = inputAction.action())
        action->started().Remove(startedHandle_);
}

void InputPromptObjective::OnDestroy() {
    StopAllCoroutines();
}

void InputPromptObjective::Update() {
    // The button is polled only while the prompt is visible, which ties it to the player being in
    // the trigger. Without a prompt object this route does nothing and only the input action can
    // start the exit.
    if (promptObject != nullptr && promptObject->activeInHierarchy() && ActionButtonPressed())
        StartExit();
}

void InputPromptObjective::OnTriggerEnter(engine::Collider& other) {
    if (!active() || !IsPlayerCollider(other))
        return;
    // The action is enabled on entry and disabled on leaving, so that its started event is tied to
    // the trigger as well.
    SetActionEnabled(inputAction, true);
    ShowPrompt(true);
    SetActionPromptShown(true);
}

void InputPromptObjective::OnTriggerExit(engine::Collider& other) {
    if (!active() || !IsPlayerCollider(other))
        return;
    SetActionEnabled(inputAction, false);
    ShowPrompt(false);
    SetActionPromptShown(false);
}

void InputPromptObjective::ShowPrompt(bool shown) {
    if (promptObject != nullptr)
        promptObject->SetActive(shown);
}

void InputPromptObjective::StartExit() {
    // Both inputs can arrive for the same press; the flag lets the first through and is set before
    // the coroutine starts.
    if (started_)
        return;
    ShowPrompt(false);
    SetActionEnabled(inputAction, false);
    started_ = true;
    StartCoroutine(ExitSequence());
}

// After the ride is set up, the stages take about 4 + 4 + 1 = 9 seconds. Player input goes off
// first, so the player cannot steer during the sequence.
engine::Coroutine InputPromptObjective::ExitSequence() {
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player == nullptr) {
        engine::Debug::LogError("Level exit found no player body; the exit does not run", this);
        co_return;
    }
    if (player->inputReader != nullptr)
        player->inputReader->DisableActions();
    RideInPlaceOf(*player);
    co_await PlayArrival();
    co_await FadeOut();
    co_await MoveToExit(*player);
}

void InputPromptObjective::RideInPlaceOf(PlayerBody& player) {
    if (rideObject != nullptr && player.visualObject != nullptr) {
        engine::Transform& ride = rideObject->transform();
        // The pose is copied while the visual is still showing, so the ride object appears exactly
        // where the player was seen.
        ride.SetPositionAndRotation(player.visualObject->transform().position(),
                                    player.visualObject->transform().rotation());
    }
    if (player.visualObject != nullptr)
        player.visualObject->gameObject().SetActive(false);
    if (rideObject != nullptr)
        rideObject->gameObject().SetActive(true);
    // A kinematic body is not driven by gravity or forces, which would otherwise work against the
    // tween in MoveToExit.
    if (player.rigidbody != nullptr)
        player.rigidbody->SetIsKinematic(true);
    // Both tweens start together and are not awaited. They last 1 second and so end about 3
    // seconds before the 4-second wait in PlayArrival does.
    if (rideObject != nullptr && rideTarget != nullptr) {
        engine::TransformTweens::RotateQuaternion(rideObject->transform(), rideTarget->rotation(),
                                                  kRideSeconds);
        engine::TransformTweens::Move(rideObject->transform(), rideTarget->position(), kRideSeconds);
    }
}

engine::Coroutine InputPromptObjective::PlayArrival() {
    if (animator != nullptr)
        animator->Play(kArrivedState);
    co_await engine::WaitForSeconds{kArrivedWaitSeconds};
}

engine::Coroutine InputPromptObjective::FadeOut() {
    for (const engine::Ref<engine::Renderer>& renderer : fadeRenderers) {
        if (renderer == nullptr)
            continue;
        // One tween starts per renderer and the single wait follows the loop, so all of them
        // dissolve at the same time. The fade takes 2 of the 4 seconds waited; the rest is a
        // pause. The callback holds its own Ref and tests it on each update, as a renderer may go
        // away midway.
        engine::Tweens::Float(kFadeFrom, kFadeTo, kFadeSeconds,
                              {*this, [renderer](float value) {
                                   // The renderer's first material instance, as its single material.
                                   if (renderer != nullptr && !renderer->materials().empty())
                                       renderer->materials().front().SetFloat(kFadeProperty, value);
                               }});
    }
    co_await engine::WaitForSeconds{kFadeWaitSeconds};
}

engine::Coroutine InputPromptObjective::MoveToExit(PlayerBody& player) {
    engine::Transform& body = player.transform();
    // Without an exit point the body moves to where it already is, so the tween still runs its
    // second and its completion still loads the scene.
    const engine::Vector3 target = exitPoint != nullptr ? exitPoint->position() : body.position();
    // The spin is scaled by frame time: a 0.02-second frame turns the body 10 degrees, about 500
    // over the whole move. The completion callback carries its own copy of the scene name and so
    // does not read it from the objective.
    engine::TransformTweens::Move(body, target, kExitMoveSeconds)
        .OnUpdate({*this,
                   [bodyRef = engine::Ref<engine::Transform>(&body)] {
                       if (bodyRef != nullptr)
                           bodyRef->Rotate(engine::Vector3::up(),
                                           engine::Time::deltaTime() * kSpinDegreesPerSecond);
                   }})
        .OnComplete({*this, [scene = sceneName] {
                         if (engine::Ref<SceneLoader> loader = SceneLoader::Instance())
                             loader->LoadScene(scene).Forget();
                         else
                             engine::Debug::LogError("Level exit found no scene loader to load '" + scene +
                                                     "'");
                     }});
    co_await engine::WaitForSeconds{kExitMoveSeconds};
}

void InputPromptObjective::Reflect(engine::TypeBuilder<InputPromptObjective>& type) {
    type.Inherits<Objective>()
        .Field("inputAction", &InputPromptObjective::inputAction)
        .Field("sceneName", &InputPromptObjective::sceneName)
        .Field("exitPoint", &InputPromptObjective::exitPoint)
        .Field("rideTarget", &InputPromptObjective::rideTarget)
        .Field("rideObject", &InputPromptObjective::rideObject)
        .Field("animator", &InputPromptObjective::animator)
        .Field("fadeRenderers", &InputPromptObjective::fadeRenderers)
        .Field("promptObject", &InputPromptObjective::promptObject);
}
ENGINE_REFLECTION(InputPromptObjective);

}  // namespace brenloch
