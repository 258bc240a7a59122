#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brenloch {

// Grows the game objects of an array from their scales on entry to (1, 1, 1) over duration seconds of
// game time, then finishes. A duration of 0 or less gives full size on the first update; without an
// array the action finishes at once.
class GrowObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GrowObjectsAction);

    engine::FsmArray gameObjects;
    engine::FsmFloat duration{0.5f};

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    struct Growing {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 startScale;
    };

    std::vector<Growing> growing_;
    float timer_ = 0.0f;
};

}  // namespace brenloch
