#pragma once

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

// A button that offers an amount of one resource kind for an amount of another. A click asks the owner
// for the exchange; the button is usable only while the bank holds the offered amount.
class ResourceCostButton : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ResourceCostButton);

    void Start() override;
    void OnDestroy() override;

    // Raises exchangeRequested with the offer and the request.
    void OnClick();
    // Interactable exactly while the bank holds the offered amount.
    void Refresh();

    const ResourceAmount& offer() const { return offer_; }
    const ResourceAmount& request() const { return request_; }

    engine::Ref<engine::Button> button;
    int offeredKind = 0;
    int offeredAmount = 0;
    int requestedKind = 0;
    int requestedAmount = 0;
    // Told the offer and the request.
    engine::MulticastEvent<ResourceAmount, ResourceAmount> exchangeRequested;

private:
    ResourceAmount offer_;
    ResourceAmount request_;
    ListenerSet listeners_;
};

}  // namespace brenloch
