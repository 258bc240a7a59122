#pragma once

#include <memory>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventTriggerType.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace engine {

// Receives every pointer message of its object and raises the callbacks of the entries listening to
// that kind of event, in entry order. Scenes list the entries under "triggers", each with its event's
// name ("eventID": "PointerDown") and its callback's listeners.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    ENGINE_REFLECTED(EventTrigger);

    struct Entry {
        ENGINE_REFLECTED(Entry);

        EventTriggerType eventID = EventTriggerType::PointerClick;
        ListenerEvent<BaseEventData&> callback;
    };

    // Shared, so that code can keep an entry and add listeners to it later.
    std::vector<std::shared_ptr<Entry>>& triggers() { return triggers_; }
    const std::vector<std::shared_ptr<Entry>>& triggers() const { return triggers_; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    void Raise(EventTriggerType id, BaseEventData& eventData);

    std::vector<std::shared_ptr<Entry>> triggers_;
};

}  // namespace engine
