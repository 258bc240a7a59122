/*
 * Runs the same check on entry and on updates: it turns the target's position into a viewport
 * point, logs it, and then either waits for the next check or sends the event and finishes. The
 * target is resolved again for each check and nothing is kept in between.
 */
#include "src/coding/actions/pointer/RightViewCheckAction.h"

#include <sstream>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/render/camera/Camera.h"
#include "src/coding/actions/pointer/ActionCamera.h"

namespace brenloch {

void RightViewCheckAction::Reflect(engine::TypeBuilder<RightViewCheckAction>& type) {
    type.Field("gameObject", &RightViewCheckAction::gameObject)
        .Field("camera", &RightViewCheckAction::camera)
        .Field("leaveEvent", &RightViewCheckAction::leaveEvent);
}
ENGINE_REFLECTION(RightViewCheckAction);

void RightViewCheckAction::Reset() {
    gameObject = {};
    camera = nullptr;
    leaveEvent = {};
}

void RightViewCheckAction::OnEnter() {
    Check();
}

void RightViewCheckAction::OnUpdate() {
    Check();
}

void RightViewCheckAction::Check() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    const std::optional<engine::Vector3> point = ActionCamera::ViewportPointOf(target, camera);
    // Without a target or a camera no event is sent and the action goes on waiting. A point exists
    // only with a target, so target can be used below.
    if (!point)
        return;
    const engine::Vector3& v = *point;
    std::ostringstream line;
    line << "viewport point of " << target->name() << ": (" << v.x << ", " << v.y << ", " << v.z << ")";
    engine::Debug::Log(line.str());
    // The bounds are inclusive. (0.7, 0.5, 4) stays in, (0.5, 0.5, 4) is too far left, and a
    // negative z is out whatever x and y are.
    if (v.z >= 0.0f && v.x >= kRightPartStart && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f)
        return;
    fsm().Event(leaveEvent);
    Finish();
}

}  // namespace brenloch
