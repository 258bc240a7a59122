/*
 * Clears an array of game objects once on entering the state, optionally destroying the objects
 * first.
 */
#include "src/coding/actions/arrays/DestroyArrayObjectsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void DestroyArrayObjectsAction::Reflect(engine::TypeBuilder<DestroyArrayObjectsAction>& type) {
    type.Field("objects", &DestroyArrayObjectsAction::objects)
        .Field("destroy", &DestroyArrayObjectsAction::destroy);
}
ENGINE_REFLECTION(DestroyArrayObjectsAction);

void DestroyArrayObjectsAction::Reset() {
    objects = {};
    destroy = engine::FsmBool(true);
}

void DestroyArrayObjectsAction::OnEnter() {
    Run();
    Finish();
}

void DestroyArrayObjectsAction::Run() {
    if (objects.IsNone())
        return;
    // The objects have to be read before the resize below, which drops the references to them.
    // With destroy off they live on and just leave the array.
    if (destroy.Value())
        for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(objects))
            engine::Object::Destroy(object);
    // Runs for both settings of destroy, so the array ends up empty either way.
    objects.Resize(0);
    objects.SaveChanges();
}

}  // namespace brenloch
