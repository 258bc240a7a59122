#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One icon of the health bar: shows or hides its icon object.
class HealthBarIcon : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HealthBarIcon);

    void SetShown(bool shown);
    bool Shown() const { return shown; }

    // The stored flag is applied again whenever the icon wakes or is enabled.
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::GameObject> iconObject;
    bool shown = false;

private:
    void Apply();
};

}  // namespace brenloch
