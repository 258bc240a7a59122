#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// A screen that any click, or releasing the return action, dismisses back to the home window.
class ReturnWindow : public UiWindow {
public:
    ENGINE_REFLECTED(ReturnWindow);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Open() override;
    void Close() override;

    // Only while open.
    void Return();

    engine::InputActionProperty returnAction;

private:
    ListenerSet listeners_;
};

}  // namespace brenloch
