/*
 * Stores a shown flag and passes it on to the icon object.
 */
#include "src/foundation/windows/HealthBarIcon.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void HealthBarIcon::SetShown(bool value) {
    // Stored before Apply, which reads it; without an icon object the flag is kept for a later
    // wake or enable.
    shown = value;
    Apply();
}

void HealthBarIcon::Awake() {
    Apply();
}

void HealthBarIcon::OnEnable() {
    Apply();
}

void HealthBarIcon::Apply() {
    if (iconObject != nullptr)
        iconObject->SetActive(shown);
}

void HealthBarIcon::Reflect(engine::TypeBuilder<HealthBarIcon>& type) {
    type.Field("iconObject", &HealthBarIcon::iconObject).Field("shown", &HealthBarIcon::shown);
}
ENGINE_REFLECTION(HealthBarIcon);

}  // namespace brenloch
