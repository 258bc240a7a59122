/*
 * Turns a behaviour off and, after the end of the frame, on again, in a coroutine that Refresh
 * starts for its own reference.
 */
#include "src/gameplay/utilities/layout/LayoutRefresher.h"

#include "platform/core/async/EndOfFrame.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void LayoutRefresher::Reflect(engine::TypeBuilder<LayoutRefresher>& type) {
    type.Field("behaviour", &LayoutRefresher::behaviour)
        .Method("Refresh", &LayoutRefresher::Refresh)
        .Required({"behaviour"});
}
ENGINE_REFLECTION(LayoutRefresher);

void LayoutRefresher::Refresh() {
    if (HasRequiredReference(behaviour, *this, "behaviour"))
        StartCoroutine(Toggle(behaviour));
}

// Taken by value, so the coroutine keeps its own reference across the wait.
engine::Coroutine LayoutRefresher::Toggle(engine::Ref<engine::Behaviour> behaviour) {
    behaviour->SetEnabled(false);
    co_await engine::EndOfFrame{};
    // The behaviour may be destroyed during the wait, so it is tested again.
    if (behaviour != nullptr)
        behaviour->SetEnabled(true);
}

}  // namespace brenloch
