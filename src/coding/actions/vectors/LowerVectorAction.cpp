/*
 * Reads a vector variable on entry, writes it back with y reduced by a whole number and finishes
 * in the same call.
 */
#include "src/coding/actions/vectors/LowerVectorAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void LowerVectorAction::Reflect(engine::TypeBuilder<LowerVectorAction>& type) {
    type.Field("amount", &LowerVectorAction::amount).Field("vector", &LowerVectorAction::vector);
}
ENGINE_REFLECTION(LowerVectorAction);

void LowerVectorAction::Reset() {
    amount = 0;
    vector = {};
}

void LowerVectorAction::OnEnter() {
    const engine::Vector3 value = vector.Value();
    // A negative amount raises y: 2 with an amount of -3 becomes 5.
    vector.SetValue({value.x, value.y - static_cast<float>(amount.Value()), value.z});
    Finish();
}

}  // namespace brenloch
