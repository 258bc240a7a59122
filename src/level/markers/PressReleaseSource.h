#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace brenloch {

// Turns the pointer going down and up on its UI object into a press and a release event, which a
// scene may wire (a sound, an animation) as well as code.
class PressReleaseSource : public engine::MonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    ENGINE_REFLECTED(PressReleaseSource);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    engine::ListenerEvent<> pressEvent;
    engine::ListenerEvent<> releaseEvent;
};

}  // namespace brenloch
