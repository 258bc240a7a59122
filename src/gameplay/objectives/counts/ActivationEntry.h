#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class TriggerEventRelay;

// One counted activation: the relay whose enter event counts, and an object shown when it does.
struct ActivationEntry {
    ENGINE_REFLECTED(ActivationEntry);

    engine::Ref<TriggerEventRelay> relay;
    // Optional.
    engine::Ref<engine::GameObject> objectToShow;
};

}  // namespace brenloch
