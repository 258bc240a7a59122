#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace engine {
class Camera;
}  // namespace engine

namespace brenloch {

// Every frame, sends leave and finishes once the target is no longer in the right part of the camera's
// view (viewport x 0.55 to 1, y 0 to 1, in front of the camera). Without a camera set it looks through
// the main camera.
class RightViewCheckAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(RightViewCheckAction);

    static constexpr float kRightPartStart = 0.55f;

    engine::FsmOwnerDefault gameObject;
    engine::Ref<engine::Camera> camera;
    engine::FsmEvent leaveEvent;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Check();
};

}  // namespace brenloch
