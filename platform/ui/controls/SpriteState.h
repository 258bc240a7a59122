#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Sprite.h"

namespace engine {

// The sprites a control's sprite swap shows on its target image in each state but the normal one
// (which shows the image's own sprite); a missing one shows the image's own sprite too.
struct SpriteState {
    ENGINE_REFLECTED(SpriteState);

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

}  // namespace engine
