#pragma once

#include <array>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionProperty.h"

namespace brenloch {

// The player's input: two movement axes, eight button actions whose press raises a flag that every reader
// sees until the end of that frame, and the swing button as held. Menus, windows, panels and rides switch
// all eleven actions off and on with DisableActions / EnableActions. While the player types into a field
// that has the keyboard, the keys are the field's: the axes read 0 and no press but the menu's counts. An
// empty action field throws engine::NullReferenceError in the operation that needs it.
class InputReader : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The axis values, clamped to [-1, 1].
    float GetMoveX() const;
    float GetMoveY() const;
    engine::Vector2 GetMoveVector() const;

    bool IsJumpHeld() const;
    bool IsSwingHeld() const { return swingHeld_; }

    // True from the press until the end of the frame the press started in.
    bool WasJumpPressed() const { return jumpPressed_; }
    bool WasEffectActionPressed() const { return effectActionPressed_; }
    bool WasThrowPressed() const { return throwPressed_; }
    bool WasDivePressed() const { return divePressed_; }
    bool WasDashPressed() const { return dashPressed_; }
    bool WasInteractPressed() const { return interactPressed_; }
    bool WasHomingUsePressed() const { return homingUsePressed_; }
    bool WasMenuPressed() const { return menuPressed_; }
    // Lets the consumer of the menu press take it, so no other reader of the frame acts on it again.
    void SetWasMenuPressed(bool pressed) { menuPressed_ = pressed; }

    void EnableActions();
    void DisableActions();
    // Whether the actions are on: EnableActions and DisableActions switch them all together, and so do
    // enabling and disabling the reader.
    bool ActionsEnabled() const;

    ENGINE_REFLECTED(InputReader);

    engine::InputActionProperty moveXAction;
    engine::InputActionProperty moveYAction;
    engine::InputActionProperty jumpAction;
    engine::InputActionProperty effectAction;
    engine::InputActionProperty throwAction;
    engine::InputActionProperty diveAction;
    engine::InputActionProperty dashAction;
    engine::InputActionProperty menuAction;
    engine::InputActionProperty interactAction;
    engine::InputActionProperty homingUseAction;
    engine::InputActionProperty swingAction;

private:
    // A button action and the flag its press raises for one frame.
    struct PressedButton {
        engine::InputActionProperty InputReader::*action;
        bool InputReader::*flag;
    };
    static const std::array<PressedButton, 8>& PressedButtons();
    static float ReadAxis(const engine::InputActionProperty& property);
    void ForEachAction(void (engine::InputAction::*operation)());

    void AttachCallbacks();
    void DetachCallbacks();
    void Press(bool InputReader::*flag);
    void ClearStalePresses();

    bool jumpPressed_ = false;
    bool effectActionPressed_ = false;
    bool throwPressed_ = false;
    bool divePressed_ = false;
    bool dashPressed_ = false;
    bool interactPressed_ = false;
    bool homingUsePressed_ = false;
    bool swingHeld_ = false;
    bool menuPressed_ = false;

    std::array<engine::InputActionEvent::Handle, 8> pressedHandles_{};
    engine::InputActionEvent::Handle swingStartedHandle_ = 0;
    engine::InputActionEvent::Handle swingCanceledHandle_ = 0;
    // The frame of the latest press; a press whose end-of-frame reset was cut short (the object was
    // deactivated in that frame) is cleared when the reader runs again.
    int lastPressFrame_ = -1;
};

}  // namespace brenloch
