#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

// Raises `panel` smoothly while one of its input fields has focus, far enough that the field's lower
// edge stays `margin` above an on-screen keyboard assumed `keyboardHeight` pixels tall, and lowers it
// back when focus ends. When the screen itself has shrunk for the keyboard, only what the shrinking did
// not cover is added. The screen height without a keyboard is the reference for that shrinking; it is
// taken whenever no keyboard is shown, so a resize after start-up is followed.
class KeyboardLift : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(KeyboardLift);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The first watched field that exists, runs and has focus, or null.
    engine::TMP_InputField* GetFocusedField() const;
    float keyboardHeight() const { return keyboardHeight_; }
    // 0 or less switches lifting off.
    void SetKeyboardHeight(float pixels) { keyboardHeight_ = pixels; }

    engine::Ref<engine::RectTransform> panel;
    std::vector<engine::Ref<engine::TMP_InputField>> inputFields;

private:
    float TargetY(const engine::TMP_InputField& field) const;
    // Screen pixels per unit of the panel's parent.
    float PixelsPerUnit(const engine::Camera* camera) const;

    float keyboardHeight_ = 24.0f;
    float margin_ = 24.0f;
    float smoothTime_ = 0.12f;
    engine::Ref<engine::Canvas> rootCanvas_;
    float homeY_ = 0.0f;
    float velocity_ = 0.0f;
    float referenceScreenHeight_ = 0.0f;
};

}  // namespace brenloch
