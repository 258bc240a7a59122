#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/gameplay/objectives/Objective.h"

namespace engine {
class Animator;
class Component;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace brenloch {

class PlayerBody;

// A level exit: while it is current and the player stands in its trigger, a prompt shows and the input
// action (or the HUD's action button) starts the exit. The player's input goes off, a ride object takes
// the player's place and travels to the ride target, the fade renderers dissolve, the hidden body spins
// to the exit point and the scene loads. The exit runs at most once; the objective never completes,
// leaving the scene ends it.
class InputPromptObjective : public Objective {
public:
    ENGINE_REFLECTED(InputPromptObjective);

    static constexpr std::string_view kArrivedState = "Arrived";
    static constexpr float kRideSeconds = 1.0f;
    static constexpr float kArrivedWaitSeconds = 4.0f;
    // The fade renderers' material property that dissolves them while the exit plays.
    static constexpr std::string_view kFadeProperty = "_Fade";
    static constexpr float kFadeFrom = 1.5f;
    static constexpr float kFadeTo = 0.0f;
    static constexpr float kFadeSeconds = 2.0f;
    static constexpr float kFadeWaitSeconds = 4.0f;
    static constexpr float kExitMoveSeconds = 1.0f;
    static constexpr float kSpinDegreesPerSecond = 500.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool started() const { return started_; }

    engine::InputActionProperty inputAction;
    std::string sceneName;
    engine::Ref<engine::Transform> exitPoint;
    engine::Ref<engine::Transform> rideTarget;
    engine::Ref<engine::Component> rideObject;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Renderer>> fadeRenderers;
    engine::Ref<engine::GameObject> promptObject;

private:
    void ShowPrompt(bool shown);
    void StartExit();
    engine::Coroutine ExitSequence();
    void RideInPlaceOf(PlayerBody& player);
    engine::Coroutine PlayArrival();
    engine::Coroutine FadeOut();
    engine::Coroutine MoveToExit(PlayerBody& player);

    bool started_ = false;
    engine::InputActionEvent::Handle startedHandle_ = 0;
};

}  // namespace brenloch
