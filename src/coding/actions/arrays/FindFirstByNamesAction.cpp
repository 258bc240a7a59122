/*
 * Searches an array of game objects for one whose name is listed in a second array, then reports
 * the outcome through a stored object and an event. The search runs once, in OnEnter, before the
 * action finishes.
 */
#include "src/coding/actions/arrays/FindFirstByNamesAction.h"

#include <algorithm>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void FindFirstByNamesAction::Reflect(engine::TypeBuilder<FindFirstByNamesAction>& type) {
    type.Field("names", &FindFirstByNamesAction::names)
        .Field("objects", &FindFirstByNamesAction::objects)
        .Field("result", &FindFirstByNamesAction::result)
        .Field("found", &FindFirstByNamesAction::found)
        .Field("notFound", &FindFirstByNamesAction::notFound);
}
ENGINE_REFLECTION(FindFirstByNamesAction);

void FindFirstByNamesAction::Reset() {
    names = {};
    objects = {};
    result = {};
    found = {};
    notFound = {};
}

void FindFirstByNamesAction::OnEnter() {
    Run();
    Finish();
}

void FindFirstByNamesAction::Run() {
    // Clearing first means that a miss does not leave the object of an earlier run in result.
    result.SetValue(nullptr);
    const std::vector<engine::FsmValue> wanted = names.Values();
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(objects)) {
        // The order of objects decides, not that of names: names B, A with objects A, B gives A. A
        // name element without text yields an empty optional, which equals no string.
        const bool named = std::any_of(wanted.begin(), wanted.end(), [&](const engine::FsmValue& name) {
            return ArrayValues::TextOf(name) == object->name();
        });
        if (named) {
            // Stored before the event goes out, so whatever reacts to found can already read the
            // object.
            result.SetValue(object);
            fsm().Event(found);
            return;
        }
    }
    fsm().Event(notFound);
}

}  // namespace brenloch
