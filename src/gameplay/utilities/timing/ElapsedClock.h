#pragma once

#include <string>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace brenloch {

// A clock that runs from 2:12 each time it is enabled and shows minutes and seconds; the animator's
// held flag follows the hold action, and each press of the press action turns the target a little
// about its up axis.
class ElapsedClock : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ElapsedClock);

    static constexpr float kStartSeconds = 132.0f;
    static constexpr const char* kHeldParameter = "Held";
    static constexpr float kTurnSeconds = 0.5f;
    // About 11.5 degrees around the up axis.
    static inline const engine::Quaternion kTurnedRotation{-0.000741f, 0.100074f, 0.002016f, 0.994978f};

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // "mm:ss" of whole minutes and the whole seconds left over.
    static std::string Format(float seconds);

    const std::string& clockText() const { return clockText_; }
    float elapsed() const { return elapsed_; }

    engine::InputActionProperty holdAction;
    engine::InputActionProperty pressAction;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Animator> animator;

private:
    void Turn();

    std::string clockText_;
    float elapsed_ = 0.0f;
    engine::InputActionEvent::Handle pressHandle_ = 0;
};

}  // namespace brenloch
