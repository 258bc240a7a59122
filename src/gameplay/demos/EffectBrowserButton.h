#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"

namespace brenloch {

// A button of the effect browser: kind 1 goes to the previous effect, kind 2 to the next; while the
// pointer is over it the browser shows its hint and spawns nothing on a click.
class EffectBrowserButton : public engine::MonoBehaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerClickHandler {
public:
    ENGINE_REFLECTED(EffectBrowserButton);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    int kind = 1;
};

}  // namespace brenloch
