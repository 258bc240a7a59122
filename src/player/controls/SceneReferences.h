#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

class TouchDragArea;
class HoldButton;
class Joystick;

// The level scene's HUD pieces and on-screen touch controls, so that the player's states and level code
// reach them without searching the scene: read-only getters of the controls' current values, and the
// show and hide operations that several features share. The last hub to wake is the instance; it lives
// and dies with its scene. Every field is required: a getter or toggle whose field is empty throws
// engine::NullReferenceError, which the frame logs.
class SceneReferences : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SceneReferences);

    static engine::Ref<SceneReferences> Instance();

    void Awake() override;

    void HideMainHud();
    void ShowMainHud();
    // Shows or hides the action button as the HUD's action prompt.
    void SetActionPromptVisible(bool visible);
    void SetButton7Visible(bool visible);
    // Shows or hides the task button as the HUD's task prompt.
    void SetTaskPromptVisible(bool visible);

    // The sticks' directions, each axis snapped when that stick snaps it.
    engine::Vector2 GetMoveStickDirection() const;
    engine::Vector2 GetSecondStickDirection() const;
    // The drag area's movement this frame in screen pixels; zero when it is not dragged.
    engine::Vector2 GetDragDelta() const;

    // True in the frame the button went down.
    bool button1Pressed() const;
    bool button2Pressed() const;
    bool button3Pressed() const;
    bool button4Pressed() const;
    bool button5Pressed() const;
    // The action button's pressed flag.
    bool controlsFlag() const;
    bool button7Pressed() const;
    bool button10Pressed() const;
    // The touch menu button: stations and the place ability read it.
    bool useButtonPressed() const;
    bool button12Pressed() const;
    bool button13Pressed() const;
    bool button14Pressed() const;
    // True from the frame the button went down until its release.
    bool button1Held() const;
    bool button9Held() const;

    engine::Ref<engine::GameObject> mainHud;
    engine::Ref<Joystick> moveStick;
    engine::Ref<TouchDragArea> dragArea;
    engine::Ref<HoldButton> button1;
    engine::Ref<HoldButton> button2;
    engine::Ref<HoldButton> button3;
    engine::Ref<HoldButton> button4;
    engine::Ref<HoldButton> button5;
    engine::Ref<HoldButton> actionButton;
    engine::Ref<HoldButton> button7;
    engine::Ref<HoldButton> taskButton;
    engine::Ref<HoldButton> button9;
    engine::Ref<HoldButton> button10;
    engine::Ref<HoldButton> useButton;
    engine::Ref<HoldButton> button12;
    engine::Ref<engine::GameObject> seatHud;
    engine::Ref<Joystick> secondStick;
    engine::Ref<HoldButton> button13;
    engine::Ref<HoldButton> button14;
};

}  // namespace brenloch
