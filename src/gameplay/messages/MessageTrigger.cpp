/*
 * Shows a message once, either on entry or on a press inside the trigger. Presses arrive by two
 * routes, the input action's started event and the HUD button polled in Update, and both lead to
 * Show, as does entry. Show sets shown_ only after the window has accepted the message. While the
 * message runs the main HUD is hidden, and the handler from WatchForClose brings it back.
 */
#include "src/gameplay/messages/MessageTrigger.h"

#include <memory>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/gameplay/messages/HudControls.h"
#include "src/gameplay/messages/WindowLookup.h"
#include "src/player/body/PlayerCollider.h"
#include "src/ui/windows/ActionSwitch.h"
#include "src/ui/windows/MessageWindow.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

void MessageTrigger::Start() {
    if (engine::InputAction* action = interactAction.action()) {
        // The handle is kept so that OnDestroy can remove this handler from the action. Presses
        // count only inside the trigger and only when entry does not already open the message.
        startedHandle_ =
            action->started().Add(*this, [self = engine::Ref<MessageTrigger>(this)](const auto&) {
                if (self != nullptr && self->inside_ && !self->openOnEnter)
                    self->Show();
            });
    }
}

void MessageTrigger::OnEnable() {
    SetActionEnabled(interactAction, true);
}

void MessageTrigger::OnDisable() {
    SetActionEnabled(interactAction, false);
}

void MessageTrigger::OnDestroy() {
    if (engine::InputAction* action = interactAction.action())
        action->started().Remove(startedHandle_);
}

void MessageTrigger::Update() {
    if (inside_ && !openOnEnter && ActionButtonPressed())
        Show();
}

void MessageTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    inside_ = true;
    // Once the message has been shown, later entries no longer bring up the indicator.
    if (!shown_)
        ShowIndicator(true);
    if (openOnEnter)
        Show();
    else
        SetActionPromptShown(true);
}

void MessageTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayerCollider(other))
        return;
    inside_ = false;
    ShowIndicator(false);
    SetActionPromptShown(false);
}

void MessageTrigger::Show() {
    // Both press routes can fire for one press, and Show is also exposed through reflection;
    // repeated calls end here.
    if (shown_)
        return;
    MessageWindow* window = FindWindow<MessageWindow>(WindowNames::kMessage, *this);
    // Returns without setting shown_, so a try blocked by an open window can be made again later.
    if (window == nullptr || window->isOpen)
        return;
    if (!window->Show(lines, speakerAnchor, playerAnchor, engine::Ref<IWindowCaller>(this)))
        return;
    // A message without lines has already closed inside Show; the HUD then stays as it is.
    const bool running = window->isOpen;
    // Subscribing for a message that has already closed would leave a handler waiting for the
    // window's next finish, which belongs to another message.
    if (running)
        WatchForClose(*window);
    shown_ = true;
    ShowIndicator(false);
    SetActionPromptShown(false);
    shownEvent.Invoke();
    if (running)
        SetMainHudShown(false);
}

void MessageTrigger::WatchForClose(MessageWindow& window) {
    // The handler needs its own id to unsubscribe, but Add returns that id only after the lambda
    // is built. Both share one heap cell, filled in once Add returns.
    auto handler = std::make_shared<engine::MulticastEvent<>::HandlerId>(0);
    *handler = window.finished.Add(*this, [windowRef = engine::Ref<MessageWindow>(&window), handler] {
        // Removing itself makes the handler run once, so later messages in the same window do not
        // trigger it.
        if (windowRef != nullptr)
            windowRef->finished.Remove(*handler);
        SetMainHudShown(true);
    });
}

void MessageTrigger::ShowIndicator(bool shown) {
    if (indicator != nullptr)
        indicator->SetActive(shown);
}

void MessageTrigger::Reflect(engine::TypeBuilder<MessageTrigger>& type) {
    type.Field("interactAction", &MessageTrigger::interactAction)
        .Field("openOnEnter", &MessageTrigger::openOnEnter)
        .Field("lines", &MessageTrigger::lines)
        .Field("playerAnchor", &MessageTrigger::playerAnchor)
        .Field("indicator", &MessageTrigger::indicator)
        .Field("speakerAnchor", &MessageTrigger::speakerAnchor)
        .Field("shownEvent", &MessageTrigger::shownEvent)
        .Field("finishedEvent", &MessageTrigger::finishedEvent)
        .Method("Show", &MessageTrigger::Show);
}
ENGINE_REFLECTION(MessageTrigger);

}  // namespace brenloch
