#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace brenloch {

// Stages an animated moment from three input actions: holding the first drives a bool of one animator,
// the third fires a trigger, and the second runs a short timed sequence across two animators that ends
// by raising an object.
class AnimationInputDemo : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTriggerName = "Act";
    static constexpr std::string_view kHeldBoolName = "Held";
    // The same parameter a window's animator opens with.
    static constexpr std::string_view kSequenceBoolName = "Open";
    static constexpr float kTriggerWait = 0.6f;
    static constexpr float kSequenceWait = 0.8f;
    static constexpr float kRaiseHeight = 100.0f;
    static constexpr float kRaiseDuration = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnSequenceAction(const engine::InputActionCallbackContext& context);
    void OnTriggerAction(const engine::InputActionCallbackContext& context);
    engine::Coroutine Sequence();

    ENGINE_REFLECTED(AnimationInputDemo);

    engine::InputActionProperty holdAction;
    engine::InputActionProperty sequenceAction;
    engine::InputActionProperty triggerAction;
    engine::Ref<engine::Animator> triggerAnimator;
    engine::Ref<engine::Animator> holdAnimator;
    engine::Ref<engine::Animator> sequenceAnimator;
    engine::Ref<engine::Component> raisedTarget;

private:
    engine::InputActionEvent::Handle sequenceHandle_ = 0;
    engine::InputActionEvent::Handle triggerHandle_ = 0;
};

}  // namespace brenloch
