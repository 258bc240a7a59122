#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Every frame, turns the object about the vertical to face the point under the mouse on the horizontal
// plane at height (seen through the main camera). A point within the square root of kMinSqrDistance of
// the object, or a view ray running along the plane, leaves the rotation as it is. It never finishes.
class FaceMousePointAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FaceMousePointAction);

    static constexpr float kMinSqrDistance = 0.001f;
    // A view ray whose vertical direction is smaller than this meets the plane too far off to use.
    static constexpr float kMinVerticalDirection = 1e-5f;

    engine::FsmOwnerDefault gameObject;
    engine::FsmFloat height;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Face();

    engine::Ref<engine::GameObject> object_;
};

}  // namespace brenloch
