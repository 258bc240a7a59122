/*
 * Shows or hides an icon object from one flag, applied again on waking and enabling; a null object
 * is skipped.
 */
#include "ui/HealthBarIcon.h"

namespace brenloch {

void HealthBarIcon::SetShown(bool value) {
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

}  // namespace brenloch
