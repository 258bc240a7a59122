#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
}

namespace brenloch {

// A button whose click raises `clicked` for the window that owns it, while the component is enabled.
class CallbackButton : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CallbackButton);

    void OnEnable() override;
    void OnDisable() override;

    // Activate or deactivate the component's object.
    void Show();
    void Hide();

    engine::Ref<engine::Button> button;
    engine::MulticastEvent<> clicked;

private:
    ListenerSet listeners_;
};

}  // namespace brenloch
