/*
 * Picks from an array the game objects whose place among their siblings falls inside a range, and
 * writes them to another array, once per entry into the state.
 */
#include "src/coding/actions/arrays/ObjectsBetweenSiblingsAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void ObjectsBetweenSiblingsAction::Reflect(engine::TypeBuilder<ObjectsBetweenSiblingsAction>& type) {
    type.Field("objects", &ObjectsBetweenSiblingsAction::objects)
        .Field("low", &ObjectsBetweenSiblingsAction::low)
        .Field("high", &ObjectsBetweenSiblingsAction::high)
        .Field("result", &ObjectsBetweenSiblingsAction::result);
}
ENGINE_REFLECTION(ObjectsBetweenSiblingsAction);

void ObjectsBetweenSiblingsAction::Reset() {
    objects = {};
    low = {};
    high = {};
    result = {};
}

void ObjectsBetweenSiblingsAction::OnEnter() {
    Run();
    Finish();
}

void ObjectsBetweenSiblingsAction::Run() {
    std::vector<engine::Ref<engine::GameObject>> between;
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(objects)) {
        const int sibling = object->transform().GetSiblingIndex();
        // Both bounds are excluded: low 1 and high 4 keep siblings 2 and 3. Bounds that are equal,
        // adjacent or reversed keep nothing.
        if (sibling > low.Value() && sibling < high.Value())
            between.push_back(object);
    }
    // The write comes after the whole array has been read, and it also happens with an empty list
    // when no object lies in the range.
    ArrayValues::WriteObjects(result, between);
}

}  // namespace brenloch
