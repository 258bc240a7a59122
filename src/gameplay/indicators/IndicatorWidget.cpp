/*
 * Applies visibility, tint, arrow angle and distance text to one HUD marker. Awake finds the image
 * and label that the setters write to, and a setter whose part is missing does nothing to it.
 * Visibility is the game object's active state, with no separate flag to keep in step.
 */
#include "src/gameplay/indicators/IndicatorWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Image.h"

namespace brenloch {

void IndicatorWidget::Awake() {
    image_ = GetComponent<engine::Image>();
    label_ = GetComponentInChildren<engine::TMP_Text>(true);
}

void IndicatorWidget::SetVisible(bool visible) {
    gameObject().SetActive(visible);
}

bool IndicatorWidget::IsVisible() const {
    return gameObject().activeInHierarchy();
}

void IndicatorWidget::SetArrowAngle(float degrees) {
    if (arrow != nullptr)
        arrow->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void IndicatorWidget::SetDistance(float distance) {
    // Rounds down, so 12.9 becomes 12. The cap keeps the cast within int range, and a negative or
    // NaN distance becomes -1, the mark for no distance.
    const int whole = distance >= 0.0f ? static_cast<int>(std::floor(std::min(distance, 2.0e9f))) : -1;
    if (whole == lastWholeDistance_)
        return;
    lastWholeDistance_ = whole;
    if (label_ != nullptr)
        label_->SetText(whole == -1 ? std::string(kNoDistanceText) : std::to_string(whole) + kDistanceSuffix);
}

void IndicatorWidget::SetColor(const engine::Color& color) {
    if (image_ != nullptr)
        image_->SetColor(color);
}

void IndicatorWidget::SetLabelRotation(const engine::Quaternion& rotation) {
    if (label_ != nullptr)
        label_->transform().SetRotation(rotation);
}

void IndicatorWidget::Reflect(engine::TypeBuilder<IndicatorWidget>& type) {
    type.Field("offScreenKind", &IndicatorWidget::offScreenKind).Field("arrow", &IndicatorWidget::arrow);
}
ENGINE_REFLECTION(IndicatorWidget);

}  // namespace brenloch
