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

// Sends visible when the target's position falls inside the camera's view (the main camera when none
// is set), not visible when it falls outside or behind the camera.
class ViewportVisibilityAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ViewportVisibilityAction);

    engine::FsmOwnerDefault gameObject;
    engine::Ref<engine::Camera> camera;
    engine::FsmEvent visibleEvent;
    engine::FsmEvent notVisibleEvent;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Check();
};

}  // namespace brenloch
