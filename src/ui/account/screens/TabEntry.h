#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/controls/Button.h"

namespace brenloch {

// One choice of a tab selector: its button, the object shown while it is selected, and the graphic whose
// colour marks the selection.
struct TabEntry {
    ENGINE_REFLECTED(TabEntry);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::Graphic> graphic;
};

}  // namespace brenloch
