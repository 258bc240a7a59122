#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/resources/ResourceAmount.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class Button;
}

namespace brenloch {

class ResourceCostButton;

// The offers for trading other resources into currency. While enabled it passes on its buttons' exchange
// requests and the clicks of its first and back buttons to the window that owns it.
class ExchangePanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ExchangePanel);

    void OnEnable() override;
    void OnDisable() override;

    // Each offer usable exactly while the bank holds what it offers.
    void RefreshButtons();
    // Activate or deactivate the panel's object.
    void Show();
    void Hide();

    std::vector<engine::Ref<ResourceCostButton>> buttons;
    engine::Ref<engine::Button> firstButton;
    engine::Ref<engine::Button> backButton;
    engine::MulticastEvent<> backRequested;
    engine::MulticastEvent<> firstRequested;
    // Told the offer and the request of the clicked button.
    engine::MulticastEvent<ResourceAmount, ResourceAmount> exchangeRequested;

private:
    void ForwardExchange(ResourceAmount offer, ResourceAmount request);

    ListenerSet listeners_;
};

}  // namespace brenloch
