/*
 * Spawns a prefab on entry and hands its growth to a coroutine instead of to per-frame updates.
 * Spawn loads, parents, places and flattens the instance; OnEnter then passes it to GrowIn with
 * copies of the curve and duration and the activation of this entry. GrowIn is static and works on
 * those parameters alone, so a later entry that replaces instance_ does not disturb a growth under
 * way. The action finishes in OnEnter when there is no instance or no host component, else at the
 * end of the coroutine.
 */
#include "src/coding/actions/spawning/SpawnGrowAction.h"

#include <algorithm>
#include <string>

#include "platform/content/Resources.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/spawning/PrefabPath.h"

namespace brenloch {

void SpawnGrowAction::Reflect(engine::TypeBuilder<SpawnGrowAction>& type) {
    type.Field("prefabName", &SpawnGrowAction::prefabName)
        .Field("folder", &SpawnGrowAction::folder)
        .Field("parent", &SpawnGrowAction::parent)
        .Field("position", &SpawnGrowAction::position)
        .Field("worldPosition", &SpawnGrowAction::worldPosition)
        .Field("storeObject", &SpawnGrowAction::storeObject)
        .Field("duration", &SpawnGrowAction::duration)
        .Field("curve", &SpawnGrowAction::curve)
        .Field("renameToPrefab", &SpawnGrowAction::renameToPrefab);
}
ENGINE_REFLECTION(SpawnGrowAction);

engine::AnimationCurve SpawnGrowAction::DefaultCurve() {
    // Runs from 0 at time 0 to 1 at time 1, the range of normalised time over which GrowIn reads
    // the curve.
    return engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

void SpawnGrowAction::Reset() {
    prefabName = std::string();
    folder = std::string();
    parent = engine::FsmOwnerDefault::Specify({});
    position = engine::Vector3::zero();
    worldPosition = true;
    storeObject = {};
    duration = 0.5f;
    curve = DefaultCurve();
    renameToPrefab = true;
}

void SpawnGrowAction::OnEnter() {
    instance_ = Spawn();
    engine::FsmComponent* host = fsm().owner();
    if (instance_ == nullptr || host == nullptr) {
        Finish();
        return;
    }
    // GrowIn finishes through the activation taken now, not through the action, so a growth that
    // outlasts the state does not end a newer entry.
    host->StartCoroutine(GrowIn(instance_, curve, duration.Value(), activation()));
}

engine::Ref<engine::GameObject> SpawnGrowAction::Spawn() {
    const std::string name = prefabName.Value();
    if (name.empty()) {
        LogError("no prefab name to spawn and grow");
        return nullptr;
    }
    const std::string path = PrefabPath::Join(folder.Value(), name);
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (prefab == nullptr) {
        LogError("no resource prefab to spawn and grow at " + path);
        return nullptr;
    }
    const engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(*prefab);
    engine::Transform& placed = instance->transform();
    const engine::Ref<engine::GameObject> holder = fsm().GetOwnerDefaultTarget(parent);
    // Passing false keeps the local values instead of the world pose: the prefab's rotation then
    // counts relative to the parent. The position is set just below.
    if (holder != nullptr)
        placed.SetParent(&holder->transform(), false);
    // Local placement needs both a holder and worldPosition off; without a holder the position is
    // a world point whatever worldPosition says.
    if (holder != nullptr && !worldPosition.Value())
        placed.SetLocalPosition(position.Value());
    else
        placed.SetPosition(position.Value());
    // The name is prefabName as given, without the folder.
    if (renameToPrefab.Value())
        instance->SetName(name);
    // Flattened before it is stored, so the instance is not handed out at full size.
    placed.SetLocalScale(engine::Vector3::zero());
    storeObject.SetValue(instance);
    return instance;
}

engine::Coroutine SpawnGrowAction::GrowIn(engine::Ref<engine::GameObject> instance,
                                          engine::AnimationCurve curve, float duration,
                                          engine::FsmActivation activation) {
    // The floor keeps the division by length below valid: a duration of 0 or less becomes 0.01.
    const float length = std::max(kShortestDuration, duration);
    for (float t = 0.0f; t < length;) {
        // Time is added before the curve is read, so the first scale is already one frame in: with
        // length 0.5 and frames of 0.1 s the curve is read at 0.2, then at 0.4. The last step may
        // pass length, and the clamp holds it at 1.
        t += engine::Time::deltaTime();
        // The instance may be destroyed during a wait, so it is tested again after each resume.
        if (instance == nullptr)
            break;
        instance->transform().SetLocalScale(engine::Vector3::one() *
                                            curve.Evaluate(std::clamp(t / length, 0.0f, 1.0f)));
        co_await engine::NextFrame{};
    }
    // A curve need not end at 1, so the final scale is set outright.
    if (instance != nullptr)
        instance->transform().SetLocalScale(engine::Vector3::one());
    // Reached after the break too, so a destroyed instance still ends the action.
    activation.Finish();
}

}  // namespace brenloch
