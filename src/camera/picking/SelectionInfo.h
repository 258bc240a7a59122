#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

// One selection as the picking controller reports it: the moved transform of the item and how the tap
// that picked it went. A new record per selection.
class SelectionInfo {
public:
    SelectionInfo(engine::Ref<engine::Transform> transform, bool isDoubleTap, bool isLongTap)
        : transform(std::move(transform)), isDoubleTap(isDoubleTap), isLongTap(isLongTap) {}

    engine::Ref<engine::Transform> transform;
    bool isDoubleTap = false;
    bool isLongTap = false;
};

}  // namespace brenloch
