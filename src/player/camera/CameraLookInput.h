#pragma once

#include <array>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {
class InputActionCallbackContext;
}

namespace brenloch {

// The camera rig's look input: the last value reported by each of three look callbacks, which the rig
// reads every frame. A value stays until the next callback of its action; a canceled action reports 0.
// The three action fields feed the callbacks from their performed and canceled phases while the
// component is enabled (and are enabled with it); an empty action field feeds nothing.
class CameraLookInput : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CameraLookInput);

    void OnEnable() override;
    void OnDisable() override;

    void OnVerticalLook(const engine::InputActionCallbackContext& context);
    void OnHorizontalLook(const engine::InputActionCallbackContext& context);
    void OnTurn(const engine::InputActionCallbackContext& context);

    // Look movement of the latest callback (a mouse delta, say), used once per frame as it is.
    float verticalLookDelta() const { return verticalLookDelta_; }
    float horizontalLookDelta() const { return horizontalLookDelta_; }
    // A continuous turn rate (a stick, say).
    float turnAxis() const { return turnAxis_; }

    engine::InputActionProperty verticalLookAction;
    engine::InputActionProperty horizontalLookAction;
    engine::InputActionProperty turnAction;

private:
    // An action field and the callback its phases feed.
    struct Feed {
        engine::InputActionProperty CameraLookInput::*action;
        void (CameraLookInput::*callback)(const engine::InputActionCallbackContext&);
    };
    // The handles of one action's performed and canceled subscriptions.
    struct Subscription {
        engine::InputActionEvent::Handle performed = 0;
        engine::InputActionEvent::Handle canceled = 0;
    };
    static const std::array<Feed, 3>& Feeds();

    float verticalLookDelta_ = 0.0f;
    float horizontalLookDelta_ = 0.0f;
    float turnAxis_ = 0.0f;
    std::array<Subscription, 3> subscriptions_{};
};

}  // namespace brenloch
