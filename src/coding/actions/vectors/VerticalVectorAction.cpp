/*
 * Builds a vector from one float on entry, stores it and finishes in the same call.
 */
#include "src/coding/actions/vectors/VerticalVectorAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void VerticalVectorAction::Reflect(engine::TypeBuilder<VerticalVectorAction>& type) {
    type.Field("value", &VerticalVectorAction::value).Field("store", &VerticalVectorAction::store);
}
ENGINE_REFLECTION(VerticalVectorAction);

void VerticalVectorAction::Reset() {
    value = 0.0f;
    store = {};
}

void VerticalVectorAction::OnEnter() {
    // All three components are written, so the former x and z are lost.
    store.SetValue({0.0f, value.Value(), 0.0f});
    Finish();
}

}  // namespace brenloch
