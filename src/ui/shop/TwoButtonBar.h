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

// Two buttons side by side, each raising its own event for the owner while the component is enabled.
class TwoButtonBar : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TwoButtonBar);

    void OnEnable() override;
    void OnDisable() override;

    // Activate or deactivate the component's object.
    void Show();
    void Hide();

    engine::Ref<engine::Button> firstButton;
    engine::Ref<engine::Button> secondButton;
    engine::MulticastEvent<> firstClicked;
    engine::MulticastEvent<> secondClicked;

private:
    ListenerSet listeners_;
};

}  // namespace brenloch
