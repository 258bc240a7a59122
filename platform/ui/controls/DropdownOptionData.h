#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Sprite.h"

namespace engine {

// One option of a dropdown: its text and its image (either may be missing).
struct DropdownOptionData {
    ENGINE_REFLECTED(DropdownOptionData);

    std::string text;
    Ref<Sprite> image;
};

}  // namespace engine
