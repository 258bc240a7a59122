/*
 * Scales a list of objects up by hand, frame by frame, without the tween library. OnEnter records
 * each transform with its scale at that moment, and OnUpdate blends from those recorded scales by
 * elapsed time, so rounding doesn't build up between frames.
 */
#include "src/coding/actions/tweens/GrowObjectsAction.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void GrowObjectsAction::Reflect(engine::TypeBuilder<GrowObjectsAction>& type) {
    type.Field("gameObjects", &GrowObjectsAction::gameObjects)
        .Field("duration", &GrowObjectsAction::duration);
}
ENGINE_REFLECTION(GrowObjectsAction);

void GrowObjectsAction::Reset() {
    gameObjects = {};
    duration = 0.5f;
}

void GrowObjectsAction::OnEnter() {
    // The same action can be entered again, so entries and time from the last run must go.
    growing_.clear();
    timer_ = 0.0f;
    if (gameObjects.IsNone()) {
        Finish();
        return;
    }
    for (const engine::FsmValue& value : gameObjects.Values()) {
        const engine::Ref<engine::GameObject> object = ArrayValues::ObjectOf(value);
        if (object != nullptr)
            growing_.push_back(
                {engine::Ref<engine::Transform>(&object->transform()), object->transform().localScale()});
    }
}

void GrowObjectsAction::OnUpdate() {
    timer_ += engine::Time::deltaTime();
    const float length = duration.Value();
    // With duration 0.5 and 0.25 s elapsed, t is 0.5, and a start scale of 0 gives 0.5. The clamp
    // makes the last step land on full size, and the length test avoids dividing by zero.
    const float t = length > 0.0f ? std::clamp(timer_ / length, 0.0f, 1.0f) : 1.0f;
    for (const Growing& entry : growing_) {
        // An object may be destroyed while it grows; the others carry on.
        if (entry.transform != nullptr)
            entry.transform->SetLocalScale(
                engine::Vector3::Lerp(entry.startScale, engine::Vector3::one(), t));
    }
    if (t >= 1.0f)
        Finish();
}

}  // namespace brenloch
