/*
 * Searches an array for a game object and stores its position, on entering the state and, with
 * everyFrame on, again on each update.
 */
#include "src/coding/actions/arrays/IndexOfObjectAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void IndexOfObjectAction::Reflect(engine::TypeBuilder<IndexOfObjectAction>& type) {
    type.Field("objects", &IndexOfObjectAction::objects)
        .Field("object", &IndexOfObjectAction::object)
        .Field("index", &IndexOfObjectAction::index)
        .Field("everyFrame", &IndexOfObjectAction::everyFrame);
}
ENGINE_REFLECTION(IndexOfObjectAction);

void IndexOfObjectAction::Reset() {
    objects = {};
    object = {};
    index = {};
    everyFrame = false;
}

void IndexOfObjectAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void IndexOfObjectAction::OnUpdate() {
    Run();
}

void IndexOfObjectAction::Run() {
    const engine::Ref<engine::GameObject> wanted = object.Value();
    // The raw values are searched rather than a filtered list of live objects, so empty elements
    // keep their place: looking for A in none, A gives 1.
    const std::vector<engine::FsmValue> values = objects.Values();
    int found = -1;
    // A null wanted skips the loop, so it gives -1 even if the array has empty elements. The test
    // on found ends the search at the first match, which matters with duplicates.
    for (std::size_t i = 0; wanted != nullptr && found < 0 && i < values.size(); ++i)
        if (ArrayValues::ObjectOf(values[i]) == wanted)
            found = static_cast<int>(i);
    index.SetValue(found);
}

}  // namespace brenloch
