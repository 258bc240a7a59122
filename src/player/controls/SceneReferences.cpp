/*
 * Forwards each query and toggle straight to the control behind it and caches no value, so an
 * answer is as fresh as that control's own state. The only state of its own is the file-level
 * reference that Awake sets and Instance hands out. Presses go through PressedOf and button
 * visibility through SetObjectActive, so a change to either rule is made in one place.
 */
#include "src/player/controls/SceneReferences.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/controls/TouchDragArea.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/joystick/Joystick.h"

namespace brenloch {

namespace {

// Empty until a hub has woken, so code that runs earlier, such as another object's Awake, can get
// an empty reference from Instance.
engine::Ref<SceneReferences> currentSceneReferences;

bool PressedOf(const engine::Ref<HoldButton>& button) {
    return button->pressed();
}

// Switches the button's whole game object, not just the button component.
void SetObjectActive(const engine::Ref<HoldButton>& button, bool active) {
    button->gameObject().SetActive(active);
}

}  // namespace

engine::Ref<SceneReferences> SceneReferences::Instance() {
    return currentSceneReferences;
}

void SceneReferences::Awake() {
    // Replaces an earlier hub without a check, so with two hubs the order of waking decides.
    currentSceneReferences = this;
}

void SceneReferences::HideMainHud() {
    // Hiding is a plain switch and not counted: after two features hide the HUD, a single
    // ShowMainHud brings it back for both.
    mainHud->SetActive(false);
}

void SceneReferences::ShowMainHud() {
    mainHud->SetActive(true);
}

void SceneReferences::SetActionPromptVisible(bool visible) {
    SetObjectActive(actionButton, visible);
}

void SceneReferences::SetButton7Visible(bool visible) {
    SetObjectActive(button7, visible);
}

void SceneReferences::SetTaskPromptVisible(bool visible) {
    // The task button has a toggle but no pressed getter here; code that needs its press goes
    // through the public field.
    SetObjectActive(taskButton, visible);
}

engine::Vector2 SceneReferences::GetMoveStickDirection() const {
    return moveStick->direction();
}

engine::Vector2 SceneReferences::GetSecondStickDirection() const {
    return secondStick->direction();
}

engine::Vector2 SceneReferences::GetDragDelta() const {
    // Not a plain read: the first call in a frame makes the drag area measure its movement, so
    // callers get this frame's value even before the area's own Update.
    return dragArea->delta();
}

bool SceneReferences::button1Pressed() const {
    return PressedOf(button1);
}

bool SceneReferences::button2Pressed() const {
    return PressedOf(button2);
}

bool SceneReferences::button3Pressed() const {
    return PressedOf(button3);
}

bool SceneReferences::button4Pressed() const {
    return PressedOf(button4);
}

bool SceneReferences::button5Pressed() const {
    return PressedOf(button5);
}

bool SceneReferences::controlsFlag() const {
    // Reads the same button that SetActionPromptVisible shows and hides, so the prompt and this
    // input belong together.
    return PressedOf(actionButton);
}

bool SceneReferences::button7Pressed() const {
    return PressedOf(button7);
}

bool SceneReferences::button10Pressed() const {
    return PressedOf(button10);
}

bool SceneReferences::useButtonPressed() const {
    return PressedOf(useButton);
}

bool SceneReferences::button12Pressed() const {
    return PressedOf(button12);
}

bool SceneReferences::button13Pressed() const {
    return PressedOf(button13);
}

bool SceneReferences::button14Pressed() const {
    return PressedOf(button14);
}

bool SceneReferences::button1Held() const {
    // Button 1 is offered both ways: button1Pressed for a single action per press, this one for an
    // action that lasts as long as the finger stays down.
    return button1->held();
}

bool SceneReferences::button9Held() const {
    // Button 9 is offered only as a held state.
    return button9->held();
}

void SceneReferences::Reflect(engine::TypeBuilder<SceneReferences>& type) {
    // The seat HUD is registered and public but has no show or hide method here, so its users
    // switch the object themselves.
    type.Field("mainHud", &SceneReferences::mainHud)
        .Field("moveStick", &SceneReferences::moveStick)
        .Field("dragArea", &SceneReferences::dragArea)
        .Field("button1", &SceneReferences::button1)
        .Field("button2", &SceneReferences::button2)
        .Field("button3", &SceneReferences::button3)
        .Field("button4", &SceneReferences::button4)
        .Field("button5", &SceneReferences::button5)
        .Field("actionButton", &SceneReferences::actionButton)
        .Field("button7", &SceneReferences::button7)
        .Field("taskButton", &SceneReferences::taskButton)
        .Field("button9", &SceneReferences::button9)
        .Field("button10", &SceneReferences::button10)
        .Field("useButton", &SceneReferences::useButton)
        .Field("button12", &SceneReferences::button12)
        .Field("seatHud", &SceneReferences::seatHud)
        .Field("secondStick", &SceneReferences::secondStick)
        .Field("button13", &SceneReferences::button13)
        .Field("button14", &SceneReferences::button14)
        .Method("HideMainHud", &SceneReferences::HideMainHud)
        .Method("ShowMainHud", &SceneReferences::ShowMainHud)
        .Method("SetActionPromptVisible", &SceneReferences::SetActionPromptVisible)
        .Method("SetButton7Visible", &SceneReferences::SetButton7Visible)
        .Method("SetTaskPromptVisible", &SceneReferences::SetTaskPromptVisible);
}
ENGINE_REFLECTION(SceneReferences);

}  // namespace brenloch
