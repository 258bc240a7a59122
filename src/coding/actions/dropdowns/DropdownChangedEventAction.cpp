/*
 * Forwards a dropdown's value changes to the state machine from OnEnter until OnExit, without ever
 * calling Finish.
 */
#include "src/coding/actions/dropdowns/DropdownChangedEventAction.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace brenloch {

void DropdownChangedEventAction::Reflect(engine::TypeBuilder<DropdownChangedEventAction>& type) {
    type.Field("gameObject", &DropdownChangedEventAction::gameObject)
        .Field("changedEvent", &DropdownChangedEventAction::changedEvent);
}
ENGINE_REFLECTION(DropdownChangedEventAction);

void DropdownChangedEventAction::Reset() {
    gameObject = {};
    changedEvent = {};
}

void DropdownChangedEventAction::OnEnter() {
    // The callback ignores the new value and reads changedEvent at each change, not at entry. If
    // UpdateCache fails, nothing is registered and the Stop in OnExit has nothing to remove.
    if (UpdateCache(fsm().GetOwnerDefaultTarget(gameObject)))
        listener_.Listen(cachedComponent(), {callbackOwner(), [this](int) { fsm().Event(changedEvent); }});
}

void DropdownChangedEventAction::OnExit() {
    listener_.Stop();
}

}  // namespace brenloch
