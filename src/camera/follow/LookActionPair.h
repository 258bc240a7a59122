#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"

namespace brenloch {

// Two look actions read as floats: horizontal and vertical. Both are enabled while the component is
// enabled. An empty action field reads 0 and is skipped when enabling and disabling.
class LookActionPair : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    float ReadHorizontal() const;
    float ReadVertical() const;
    void EnableActions();
    void DisableActions();

    ENGINE_REFLECTED(LookActionPair);

    engine::InputActionProperty horizontalLookAction;
    engine::InputActionProperty verticalLookAction;

private:
    static float Read(const engine::InputActionProperty& property);
    void ForBoth(void (engine::InputAction::*operation)());
};

}  // namespace brenloch
