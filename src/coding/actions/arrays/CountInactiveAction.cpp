/*
 * Filters an array down to its live game objects, counts the inactive ones and stores the number,
 * once per entry into the state.
 */
#include "src/coding/actions/arrays/CountInactiveAction.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void CountInactiveAction::Reflect(engine::TypeBuilder<CountInactiveAction>& type) {
    type.Field("objects", &CountInactiveAction::objects).Field("count", &CountInactiveAction::count);
}
ENGINE_REFLECTION(CountInactiveAction);

void CountInactiveAction::Reset() {
    objects = {};
    count = {};
}

void CountInactiveAction::OnEnter() {
    Run();
    Finish();
}

void CountInactiveAction::Run() {
    const std::vector<engine::Ref<engine::GameObject>> live = ArrayValues::Objects(objects);
    // Elements that ArrayValues::Objects leaves out are not counted as inactive, and an array
    // without live objects stores 0. The cast turns the signed difference type of std::count_if
    // into the int that count holds.
    count.SetValue(static_cast<int>(std::count_if(
        live.begin(), live.end(), [](const auto& object) { return !object->activeInHierarchy(); })));
}

}  // namespace brenloch
