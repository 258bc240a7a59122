/*
 * Turns input actions into values that other code polls. The axes and the jump-held test are read
 * from their actions on demand, while button presses arrive through started callbacks that raise a
 * flag for the frame, and swing keeps its flag from started to canceled. Enabling drops leftover
 * press flags, switches the actions on and attaches the callbacks; disabling switches the actions
 * off and detaches them. The typing check sits in each read and callback, so the actions
 * themselves stay enabled while the player types.
 */
#include "src/player/input/InputReader.h"

#include <algorithm>

#include "platform/core/async/RaiseForThisFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "src/foundation/windows/TypingFocus.h"

namespace brenloch {

namespace {

using Property = engine::InputActionProperty InputReader::*;

// The order in which all eleven actions are switched on and off.
constexpr std::array<Property, 11> kAllActions = {
    &InputReader::moveXAction,     &InputReader::moveYAction, &InputReader::jumpAction,
    &InputReader::effectAction,    &InputReader::throwAction, &InputReader::menuAction,
    &InputReader::diveAction,      &InputReader::dashAction,  &InputReader::interactAction,
    &InputReader::homingUseAction, &InputReader::swingAction,
};

}  // namespace

const std::array<InputReader::PressedButton, 8>& InputReader::PressedButtons() {
    // The flags are private, so this table lives in a member function, while kAllActions needs
    // only public fields. A button's place here is also the place of its handle in
    // pressedHandles_. Swing is absent because it is tracked as held, not as a one-frame press.
    static const std::array<PressedButton, 8> buttons = {{
        {&InputReader::jumpAction, &InputReader::jumpPressed_},
        {&InputReader::effectAction, &InputReader::effectActionPressed_},
        {&InputReader::throwAction, &InputReader::throwPressed_},
        {&InputReader::diveAction, &InputReader::divePressed_},
        {&InputReader::dashAction, &InputReader::dashPressed_},
        {&InputReader::menuAction, &InputReader::menuPressed_},
        {&InputReader::interactAction, &InputReader::interactPressed_},
        {&InputReader::homingUseAction, &InputReader::homingUsePressed_},
    }};
    return buttons;
}

float InputReader::ReadAxis(const engine::InputActionProperty& property) {
    // The typing test comes first, so an empty action field does not throw while the player types.
    if (TypingFocus::IsTyping())
        return 0.0f;
    return std::clamp(property.RequireAction().ReadValue<float>(), -1.0f, 1.0f);
}

float InputReader::GetMoveX() const {
    return ReadAxis(moveXAction);
}

float InputReader::GetMoveY() const {
    return ReadAxis(moveYAction);
}

engine::Vector2 InputReader::GetMoveVector() const {
    // Each axis is clamped on its own and the pair is not normalised: a full diagonal gives (1,
    // 1), whose length is about 1.41.
    return {GetMoveX(), GetMoveY()};
}

bool InputReader::IsJumpHeld() const {
    return !TypingFocus::IsTyping() && jumpAction.RequireAction().IsPressed();
}

void InputReader::ForEachAction(void (engine::InputAction::*operation)()) {
    // An empty field throws at its turn. With diveAction empty, the six actions listed before it
    // are already switched and the rest are not.
    for (Property property : kAllActions)
        ((this->*property).RequireAction().*operation)();
}

void InputReader::EnableActions() {
    ForEachAction(&engine::InputAction::Enable);
}

void InputReader::DisableActions() {
    // The callbacks stay attached, so EnableActions alone is enough to bring presses back.
    ForEachAction(&engine::InputAction::Disable);
}

bool InputReader::ActionsEnabled() const {
    // One action can answer for all eleven only as long as none of them is switched separately.
    return moveXAction.RequireAction().enabled();
}

void InputReader::OnEnable() {
    ClearStalePresses();
    EnableActions();
    AttachCallbacks();
}

void InputReader::OnDisable() {
    DisableActions();
    DetachCallbacks();
}

void InputReader::AttachCallbacks() {
    const engine::Ref<InputReader> self(this);
    const auto& buttons = PressedButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The flag is captured as a pointer to member, so Press can both compare it with the
        // menu's flag and raise it on this reader.
        pressedHandles_[i] = (this->*buttons[i].action)
                                 .RequireAction()
                                 .started()
                                 .Add(*this, [self, flag = buttons[i].flag](const auto&) {
                                     if (self != nullptr)
                                         self->Press(flag);
                                 });
    }
    engine::InputAction& swing = swingAction.RequireAction();
    swingStartedHandle_ = swing.started().Add(*this, [self](const auto&) {
        if (self != nullptr && !TypingFocus::IsTyping())
            self->swingHeld_ = true;
    });
    // The release counts even while the player types; otherwise a swing begun before typing would
    // stay held after the button was let go.
    swingCanceledHandle_ = swing.canceled().Add(*this, [self](const auto&) {
        if (self != nullptr)
            self->swingHeld_ = false;
    });
}

void InputReader::DetachCallbacks() {
    const auto& buttons = PressedButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        (this->*buttons[i].action).RequireAction().started().Remove(pressedHandles_[i]);
    engine::InputAction& swing = swingAction.RequireAction();
    swing.started().Remove(swingStartedHandle_);
    swing.canceled().Remove(swingCanceledHandle_);
}

void InputReader::Press(bool InputReader::*flag) {
    // The menu's key (Escape) types nothing, so it still counts while the player types.
    if (flag != &InputReader::menuPressed_ && TypingFocus::IsTyping())
        return;
    // Recorded for ClearStalePresses, which uses it to tell a press of the current frame from a
    // leftover one.
    lastPressFrame_ = engine::Time::frameCount();
    StartCoroutine(engine::RaiseForThisFrame(this->*flag));
}

void InputReader::ClearStalePresses() {
    // A press made in frame 120 survives if the reader is enabled again in frame 120, but is
    // dropped if that happens in frame 125.
    if (lastPressFrame_ == engine::Time::frameCount())
        return;
    for (const auto& button : PressedButtons())
        this->*button.flag = false;
}

void InputReader::Reflect(engine::TypeBuilder<InputReader>& type) {
    type.Field("moveXAction", &InputReader::moveXAction)
        .Field("moveYAction", &InputReader::moveYAction)
        .Field("jumpAction", &InputReader::jumpAction)
        .Field("effectAction", &InputReader::effectAction)
        .Field("throwAction", &InputReader::throwAction)
        .Field("diveAction", &InputReader::diveAction)
        .Field("dashAction", &InputReader::dashAction)
        .Field("menuAction", &InputReader::menuAction)
        .Field("interactAction", &InputReader::interactAction)
        .Field("homingUseAction", &InputReader::homingUseAction)
        .Field("swingAction", &InputReader::swingAction)
        .Method("EnableActions", &InputReader::EnableActions)
        .Method("DisableActions", &InputReader::DisableActions);
}
ENGINE_REFLECTION(InputReader);

}  // namespace brenloch
