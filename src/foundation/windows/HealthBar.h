#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/HealthBarIcon.h"

namespace brenloch {

// The HUD's health display: a row of icons, the first n of them shown.
class HealthBar : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HealthBar);

    void Awake() override;
    // Shows the first n icons; n is clamped to 0..iconCount.
    void SetValue(int n);

    std::vector<engine::Ref<HealthBarIcon>> icons;
    int iconCount = 0;
    int shownValue = 0;
};

}  // namespace brenloch
