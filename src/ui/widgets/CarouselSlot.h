#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace brenloch {

// A place of a carousel: the anchor its entry sits under and the label that shows the entry's number.
struct CarouselSlot {
    ENGINE_REFLECTED(CarouselSlot);

    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::Text> label;
};

}  // namespace brenloch
