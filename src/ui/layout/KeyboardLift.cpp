/*
 * Raises a panel so that its focused input field clears the on-screen keyboard. Awake finds the
 * panel, the root canvas and the fields, Start records the resting height, and Update then picks a
 * target, home or the result of TargetY, and damps the panel's y towards it. TargetY reckons in
 * screen pixels and uses PixelsPerUnit to turn the result back into panel units. OnDisable puts
 * the panel back at once.
 */
#include "src/ui/layout/KeyboardLift.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"

namespace brenloch {
namespace {

// Below this many pixels per unit the panel's scale is unusable.
constexpr float kLiftMinimumScale = 0.0001f;

float ScreenY(const engine::Camera* camera, const engine::Vector3& worldPoint) {
    return engine::RectTransformUtility::WorldToScreenPoint(camera, worldPoint).y;
}

float CurrentScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

}  // namespace

void KeyboardLift::Reflect(engine::TypeBuilder<KeyboardLift>& type) {
    type.Field("panel", &KeyboardLift::panel)
        .Field("inputFields", &KeyboardLift::inputFields)
        .Field("keyboardHeight", &KeyboardLift::keyboardHeight_)
        .Field("margin", &KeyboardLift::margin_)
        .Field("smoothTime", &KeyboardLift::smoothTime_);
}
ENGINE_REFLECTION(KeyboardLift);

void KeyboardLift::Awake() {
    if (panel == nullptr)
        panel = dynamic_cast<engine::RectTransform*>(&transform());
    if (panel == nullptr) {
        engine::Debug::LogError("The keyboard lift has no panel to move.", this);
        SetEnabled(false);
        return;
    }
    const engine::Ref<engine::Canvas> canvas = panel->GetComponentInParent<engine::Canvas>(true);
    if (canvas == nullptr) {
        engine::Debug::LogError("The keyboard lift's panel is on no canvas.", this);
        SetEnabled(false);
        return;
    }
    // The panel may sit on a nested canvas, while TargetY needs the render mode and camera of the
    // root.
    rootCanvas_ = &canvas->rootCanvas();
    // Fields that were assigned are kept; otherwise those under the panel are gathered, inactive
    // ones included.
    if (inputFields.empty())
        inputFields = panel->GetComponentsInChildren<engine::TMP_InputField>(true);
}

void KeyboardLift::Start() {
    if (panel == nullptr)
        return;
    homeY_ = panel->anchoredPosition().y;
    velocity_ = 0.0f;
    referenceScreenHeight_ = CurrentScreenHeight();
}

void KeyboardLift::Update() {
    if (panel == nullptr || rootCanvas_ == nullptr)
        return;
    // Holds the height of the last frame without a keyboard, so that TargetY can tell how far the
    // screen has shrunk since.
    if (!engine::TouchScreenKeyboard::visible())
        referenceScreenHeight_ = CurrentScreenHeight();
    const engine::TMP_InputField* field = GetFocusedField();
    // Focus, not the keyboard's visibility, starts the lift, and a keyboard height of 0 or less
    // turns it off.
    const float target = field != nullptr && keyboardHeight_ > 0.0f ? TargetY(*field) : homeY_;
    const engine::Vector2 position = panel->anchoredPosition();
    // SmoothDamp keeps its speed in velocity_ between frames, which is why OnDisable zeroes it
    // after placing the panel directly. Unscaled time keeps the panel moving while game time is
    // stopped.
    const float y =
        engine::Mathf::SmoothDamp(position.y, target, velocity_, smoothTime_,
                                  std::numeric_limits<float>::infinity(), engine::Time::unscaledDeltaTime());
    panel->SetAnchoredPosition({position.x, y});
}

void KeyboardLift::OnDisable() {
    if (panel != nullptr)
        panel->SetAnchoredPosition({panel->anchoredPosition().x, homeY_});
    velocity_ = 0.0f;
}

engine::TMP_InputField* KeyboardLift::GetFocusedField() const {
    for (const engine::Ref<engine::TMP_InputField>& field : inputFields) {
        if (field != nullptr && field->isActiveAndEnabled() && field->isFocused())
            return field.get();
    }
    return nullptr;
}

float KeyboardLift::TargetY(const engine::TMP_InputField& field) const {
    const bool overlay = rootCanvas_->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    // On an overlay canvas world points already are screen pixels, so no camera takes part.
    const engine::Camera* camera = overlay ? nullptr : rootCanvas_->worldCamera().get();
    const float scale = PixelsPerUnit(camera);
    // Dividing by a scale near zero would send the panel far away, so it rests at home instead.
    if (scale <= kLiftMinimumScale)
        return homeY_;
    float bottom = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& corner : engine::RectTransform::Require(field.gameObject()).GetWorldCorners())
        bottom = std::min(bottom, ScreenY(camera, corner));
    // Takes out the lift already applied, giving the field's bottom as if the panel were at home.
    // Without this the target would sink as the panel rose.
    bottom -= (panel->anchoredPosition().y - homeY_) * scale;
    const float shrink = std::max(referenceScreenHeight_ - CurrentScreenHeight(), 0.0f);
    // Where the screen shrinks for the keyboard, that part is already cleared: a keyboard height
    // of 800 and a screen gone from 2000 to 1700 leave 500.
    const float keyboard = std::max(keyboardHeight_ - shrink, 0.0f);
    const float need = scale * margin_ + keyboard - bottom;
    // With scale 2, margin 10, keyboard 500 and bottom 300, the need is 20 + 500 - 300 = 220
    // pixels, a lift of 110 units. A field that is high enough gives a negative need and no lift.
    return std::max(need, 0.0f) / scale + homeY_;
}

float KeyboardLift::PixelsPerUnit(const engine::Camera* camera) const {
    // Measured in the parent's space because the anchored position is in the parent's units; a
    // panel without a parent uses its own.
    const engine::Transform& frame = panel->parent() != nullptr ? *panel->parent() : *panel;
    const float up = ScreenY(camera, frame.TransformPoint({0.0f, 1.0f, 0.0f}));
    const float origin = ScreenY(camera, frame.TransformPoint({0.0f, 0.0f, 0.0f}));
    return std::abs(up - origin);
}

}  // namespace brenloch
