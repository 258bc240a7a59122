/*
 * Checks a whole array of objects and reports the outcome as one of two events. OnEnter and
 * OnUpdate share Run, which reads the array afresh each time, so changes to it or to the objects
 * show up in the next check.
 */
#include "src/coding/actions/arrays/AllObjectsActiveAction.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void AllObjectsActiveAction::Reflect(engine::TypeBuilder<AllObjectsActiveAction>& type) {
    type.Field("objects", &AllObjectsActiveAction::objects)
        .Field("allActive", &AllObjectsActiveAction::allActive)
        .Field("notAll", &AllObjectsActiveAction::notAll)
        .Field("everyFrame", &AllObjectsActiveAction::everyFrame);
}
ENGINE_REFLECTION(AllObjectsActiveAction);

void AllObjectsActiveAction::Reset() {
    objects = {};
    allActive = {};
    notAll = {};
    everyFrame = false;
}

void AllObjectsActiveAction::OnEnter() {
    Run();
    // Without everyFrame the action finishes after one check; otherwise it stays running so that
    // OnUpdate can repeat it.
    if (!everyFrame)
        Finish();
}

void AllObjectsActiveAction::OnUpdate() {
    Run();
}

void AllObjectsActiveAction::Run() {
    const std::vector<engine::FsmValue> values = objects.Values();
    // The scan stops at the first failing element. Two active objects and one text element give
    // notAll, because ObjectOf returns none for the text.
    const bool all = std::all_of(values.begin(), values.end(), [](const engine::FsmValue& value) {
        const engine::Ref<engine::GameObject> object = ArrayValues::ObjectOf(value);
        return object != nullptr && object->activeInHierarchy();
    });
    fsm().Event(all ? allActive : notAll);
}

}  // namespace brenloch
