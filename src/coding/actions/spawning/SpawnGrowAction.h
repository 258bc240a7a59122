#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/math/AnimationCurve.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmActivation.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// Creates an instance of a resources prefab at position (world, or local under parent when
// worldPosition is off), stores it and grows it from nothing to unit scale along curve over duration
// (at least 0.01 s). The growing runs on the machine's component, so it completes and finishes the
// action even when the state is left first (that late finish is then ignored). An empty name or a
// missing prefab finishes at once with an error.
class SpawnGrowAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SpawnGrowAction);

    static constexpr float kShortestDuration = 0.01f;

    engine::FsmString prefabName;
    engine::FsmString folder;
    engine::FsmOwnerDefault parent;
    engine::FsmVector3 position;
    engine::FsmBool worldPosition;
    engine::FsmGameObject storeObject;
    engine::FsmFloat duration;
    engine::AnimationCurve curve = DefaultCurve();
    engine::FsmBool renameToPrefab;

    void Reset() override;
    void OnEnter() override;

private:
    static engine::AnimationCurve DefaultCurve();
    static engine::Coroutine GrowIn(engine::Ref<engine::GameObject> instance, engine::AnimationCurve curve,
                                    float duration, engine::FsmActivation activation);

    // The instance made, or none when the spawn failed.
    engine::Ref<engine::GameObject> Spawn();

    engine::Ref<engine::GameObject> instance_;
};

}  // namespace brenloch
