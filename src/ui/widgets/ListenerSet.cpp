/*
 * Attaches a handler to one phase of an input action and queues the closure that detaches it in
 * RemoveAll.
 */
#include "src/ui/widgets/ListenerSet.h"

#include "platform/input/actions/InputAction.h"

namespace brenloch {

engine::InputActionEvent& ListenerSet::Started(engine::InputAction& action) {
    return action.started();
}

engine::InputActionEvent& ListenerSet::Canceled(engine::InputAction& action) {
    return action.canceled();
}

void ListenerSet::AddAction(const engine::InputActionProperty& property, Phase phase,
                            engine::OwnedCallback<const engine::InputActionCallbackContext&> handler) {
    engine::InputAction* action = property.action();
    if (action == nullptr)
        return;
    const engine::InputActionEvent::Handle handle = phase(*action).Add(std::move(handler));
    // phase is called again on removal to reach the same event, and keep holds the reference so
    // that the raw action pointer stays usable until then.
    removers_.push_back(
        [keep = property.reference(), action, phase, handle] { phase(*action).Remove(handle); });
}

}  // namespace brenloch
