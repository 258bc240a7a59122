/*
 * Fills a row of health icons from the child components on waking, and starts with every icon
 * shown.
 */
#include "src/foundation/windows/HealthBar.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void HealthBar::Awake() {
    icons = GetComponentsInChildren<HealthBarIcon>(true);
    iconCount = static_cast<int>(icons.size());
    SetValue(iconCount);
}

void HealthBar::SetValue(int n) {
    // With 5 icons, 7 becomes 5 and -1 becomes 0; a value of 3 shows indexes 0 to 2.
    shownValue = std::clamp(n, 0, iconCount);
    for (int i = 0; i < iconCount; ++i) {
        if (icons[i] != nullptr)
            icons[i]->SetShown(i < shownValue);
    }
}

void HealthBar::Reflect(engine::TypeBuilder<HealthBar>& type) {
    type.Field("icons", &HealthBar::icons).Field("iconCount", &HealthBar::iconCount);
}
ENGINE_REFLECTION(HealthBar);

}  // namespace brenloch
