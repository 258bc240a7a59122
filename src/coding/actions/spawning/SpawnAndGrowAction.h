#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Creates an instance of a resources prefab (at its own place unless position and rotation are set,
// under parent when it holds an object), stores it and grows it from nothing to its own scale: each
// frame by deltaTime x growSpeed of the remaining difference. It finishes once within 0.001 of full
// size, or when the instance is gone; an empty path or a missing prefab finishes it at once.
class SpawnAndGrowAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SpawnAndGrowAction);

    static constexpr float kCloseEnough = 0.001f;

    engine::FsmString prefabPath;
    engine::FsmGameObject parent;
    engine::FsmVector3 position;
    engine::FsmQuaternion rotation;
    engine::FsmGameObject store;
    engine::FsmFloat growSpeed;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    // Whether an instance was made.
    bool Spawn();

    engine::Ref<engine::GameObject> spawned_;
    engine::Vector3 targetScale_;
};

}  // namespace brenloch
