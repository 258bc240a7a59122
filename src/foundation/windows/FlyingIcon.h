#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/ui/canvas/Image.h"

namespace brenloch {

// A reward icon in the air, between two screen positions.
struct FlyingIcon {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Transform> transform;
    engine::Vector3 start;
    engine::Vector3 end;
    float duration = 0.0f;
    // 0 to 1.
    float progress = 0.0f;
};

}  // namespace brenloch
