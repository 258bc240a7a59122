/*
 * Reports the marker's current transform height afresh on each call; nothing is cached.
 */
#include "src/level/markers/WaterSurfaceMarker.h"

#include "platform/core/object/Transform.h"

namespace brenloch {

float WaterSurfaceMarker::surfaceHeight() const {
    return transform().position().y;
}

}  // namespace brenloch
